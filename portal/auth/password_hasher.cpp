/*
 * Hashes and verifies passwords with libsodium's argon2id at its interactive limits, giving a
 * self-describing text string. The decoy hash used for unknown accounts is computed once, on first
 * use.
 */
#include "auth/password_hasher.h"

#include <sodium.h>

#include <stdexcept>

namespace portal {

std::string hashPassword(const std::string &password)
{
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("password hashing ran out of memory");
    // crypto_pwhash_str_alg writes a NUL-terminated string into the array, so it converts to a
    // std::string directly.
    return hash;
}

bool verifyPassword(const std::string &hash, const std::string &password)
{
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void verifyAgainstNothing(const std::string &password)
{
    static const std::string decoy = hashPassword("corvantes-decoy");
    verifyPassword(decoy, password);
}

} // namespace portal
