/*
 * Issues random bearer tokens and resolves them back to their account. Only a hex BLAKE2b hash of
 * each token is stored, together with its owner and expiry time. Issuing and lookup both run under
 * the database lock. Issuing also deletes every expired token before it inserts the new one.
 */
#include "auth/token_service.h"

#include "db/sqlite_database.h"
#include "store/timestamps.h"

#include <sodium.h>

#include <array>

namespace portal {
namespace {

std::string toHex(const unsigned char *bytes, std::size_t size)
{
    // sodium_bin2hex needs room for a terminating NUL. For 32 bytes the string holds 65
    // characters, and dropping the NUL leaves 64.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

std::string tokenHash(const std::string &token)
{
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char *>(token.data()),
                       token.size(), nullptr, 0);
    return toHex(digest.data(), digest.size());
}

} // namespace

std::string TokenService::issue(std::int64_t userId)
{
    std::array<unsigned char, 32> secret{};
    randombytes_buf(secret.data(), secret.size());
    // The caller receives 64 hex characters, while the database only ever receives their hash.
    const auto token = toHex(secret.data(), secret.size());
    const auto now = unixNow();

    auto guard = database_.lock();
    database_.prepare("DELETE FROM tokens WHERE expira <= ?1").bind(1, now).run();
    auto insert = database_.prepare("INSERT INTO tokens (token_hash, usuario_id, expira) VALUES (?1, ?2, ?3)");
    // The expiry is the current time plus the lifetime in the same units. In seconds, a time of
    // 1000 and a 3600-second lifetime store 4600.
    insert.bind(1, tokenHash(token)).bind(2, userId).bind(3, now + lifetime_.count()).run();
    return token;
}

TokenLookup TokenService::lookup(const std::string &token)
{
    auto guard = database_.lock();
    auto statement = database_.prepare(
        "SELECT t.expira, u.id, u.role, u.rfc FROM tokens t JOIN usuarios u ON u.id = t.usuario_id "
        "WHERE t.token_hash = ?1");
    statement.bind(1, tokenHash(token));
    // An unknown token gives a default TokenLookup. An expired one is reported separately and
    // stays in the table until the next issue deletes it.
    if (!statement.step()) return {};
    // A token whose expiry equals the current time already counts as expired, matching the <= in
    // issue's deletion.
    if (statement.integer(0) <= unixNow()) return {.check = TokenCheck::expired, .caller = {}};
    return {.check = TokenCheck::valid,
            .caller = Caller{.id = statement.integer(1), .role = statement.text(2), .rfc = statement.text(3)}};
}

} // namespace portal
