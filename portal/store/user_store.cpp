/*
 * Keeps portal accounts in the usuarios table of a shared SQLite connection. Each method holds the
 * database lock while it prepares, binds and steps one statement. Reads go through readUser, which
 * maps columns by position, and firstUser, which gives the first row or nothing. Insert and update
 * stamp their dates with isoNow and return the stored row through RETURNING, so callers see what
 * the database kept.
 */
#include "store/user_store.h"

#include "db/sqlite_database.h"
#include "store/timestamps.h"

namespace portal {
namespace {

// The column order here must match the indexes in readUser and the RETURNING lists of insert and
// update.
constexpr std::string_view selectColumns =
    "SELECT id, email, nombre, razon, rfc, role, password_hash, fecha_alta, fecha_mod FROM usuarios ";

UserRecord readUser(const SqliteStatement &row)
{
    return UserRecord{.id = row.integer(0),
                      .email = row.text(1),
                      .nombre = row.text(2),
                      .razon = row.text(3),
                      .rfc = row.text(4),
                      .role = row.text(5),
                      .passwordHash = row.text(6),
                      .fechaAlta = row.text(7),
                      .fechaMod = row.text(8)};
}

std::optional<UserRecord> firstUser(SqliteStatement &statement)
{
    // A statement with no row, such as an unknown e-mail or id, gives an empty optional.
    if (!statement.step()) return std::nullopt;
    return readUser(statement);
}

} // namespace

std::optional<UserRecord> UserStore::findByEmail(const std::string &email)
{
    auto guard = database_.lock();
    auto statement = database_.prepare(std::string(selectColumns) + "WHERE email = ?1");
    statement.bind(1, email);
    return firstUser(statement);
}

std::optional<UserRecord> UserStore::findById(std::int64_t id)
{
    auto guard = database_.lock();
    auto statement = database_.prepare(std::string(selectColumns) + "WHERE id = ?1");
    statement.bind(1, id);
    return firstUser(statement);
}

std::vector<UserRecord> UserStore::all()
{
    auto guard = database_.lock();
    auto statement = database_.prepare(std::string(selectColumns) + "ORDER BY id");
    std::vector<UserRecord> users;
    while (statement.step()) users.push_back(readUser(statement));
    return users;
}

bool UserStore::isEmpty()
{
    auto guard = database_.lock();
    auto statement = database_.prepare("SELECT COUNT(*) FROM usuarios");
    // COUNT(*) always yields exactly one row, so the result of step is not checked.
    statement.step();
    return statement.integer(0) == 0;
}

std::optional<UserRecord> UserStore::insert(const NewUser &user)
{
    auto guard = database_.lock();
    // One timestamp, bound once as ?7, fills both fecha_alta and fecha_mod, so a new account
    // starts with equal dates.
    const auto now = isoNow();
    // With an e-mail that already exists, DO NOTHING inserts no row, so RETURNING yields nothing
    // and firstUser reports the duplicate as empty.
    auto statement = database_.prepare(
        "INSERT INTO usuarios (email, nombre, razon, rfc, role, password_hash, fecha_alta, fecha_mod) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7) ON CONFLICT (email) DO NOTHING "
        "RETURNING id, email, nombre, razon, rfc, role, password_hash, fecha_alta, fecha_mod");
    statement.bind(1, user.email).bind(2, user.nombre).bind(3, user.razon).bind(4, user.rfc);
    statement.bind(5, user.role).bind(6, user.passwordHash).bind(7, now);
    auto inserted = firstUser(statement);
    // Steps past any remaining rows so the statement is run to its end while the lock is still
    // held.
    while (statement.step()) {
    }
    return inserted;
}

std::optional<UserRecord> UserStore::update(const std::string &email, const std::string &nombre,
                                            const std::string &role, const std::string &passwordHash)
{
    auto guard = database_.lock();
    auto statement = database_.prepare(
        "UPDATE usuarios SET nombre = ?2, role = ?3, password_hash = ?4, fecha_mod = ?5 WHERE email = ?1 "
        "RETURNING id, email, nombre, razon, rfc, role, password_hash, fecha_alta, fecha_mod");
    // fecha_alta is left untouched and only fecha_mod gets the current time. An e-mail that
    // matches no account returns no row, which gives an empty optional.
    statement.bind(1, email).bind(2, nombre).bind(3, role).bind(4, passwordHash).bind(5, isoNow());
    auto updated = firstUser(statement);
    while (statement.step()) {
    }
    return updated;
}

bool UserStore::remove(std::int64_t id)
{
    auto guard = database_.lock();
    auto statement = database_.prepare("DELETE FROM usuarios WHERE id = ?1");
    statement.bind(1, id).run();
    // changes() counts the rows touched by the last statement, so an unknown id returns false. The
    // guard is still held at this point, so no other statement can run in between.
    return database_.changes() > 0;
}

} // namespace portal
