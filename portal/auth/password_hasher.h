#pragma once

#include <string>

namespace portal {

// argon2id hashes in libsodium's self-describing text form.
std::string hashPassword(const std::string &password);
bool verifyPassword(const std::string &hash, const std::string &password);
// Spends the same work as a real check, so an unknown account answers as slowly as a known one.
void verifyAgainstNothing(const std::string &password);

} // namespace portal
