#pragma once

#include "auth/caller.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace portal {

class SqliteDatabase;

enum class TokenCheck { valid, unknown, expired };

struct TokenLookup {
    TokenCheck check = TokenCheck::unknown;
    Caller caller;
};

// Bearer tokens: 256 random bits, handed out in hex, kept only as their BLAKE2b-256 hash with
// an expiry time, so a copy of the database opens no session.
class TokenService {
public:
    TokenService(SqliteDatabase &database, std::chrono::seconds lifetime)
        : database_(database), lifetime_(lifetime) {}

    std::string issue(std::int64_t userId);
    TokenLookup lookup(const std::string &token);

private:
    SqliteDatabase &database_;
    std::chrono::seconds lifetime_;
};

} // namespace portal
