/*
 * Wraps one SQLite connection and the statements prepared on it, turning each failing call into a
 * std::runtime_error that carries SQLite's own message. The database opens and configures the
 * connection, and prepare hands a statement the raw connection, which the statement uses to
 * compile itself and to read error messages, so a statement must not outlive its database. A
 * statement is bound, then stepped row by row, with its column getters read between steps.
 */
#include "db/sqlite_database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace portal {
namespace {

[[noreturn]] void fail(sqlite3 *connection, std::string_view what)
{
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(connection));
}

} // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path &file)
{
    // NOMUTEX drops SQLite's own per-connection locking, so the mutex behind lock() is what keeps
    // threads from using the connection at once.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &connection_, flags, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle that must be closed; a null handle means SQLite
        // could not even allocate one.
        const std::string message = connection_ ? sqlite3_errmsg(connection_) : "out of memory";
        sqlite3_close(connection_);
        throw std::runtime_error("cannot open database " + file.string() + ": " + message);
    }
    // Waits up to 5 seconds for a lock held by another connection or process before a statement
    // reports busy.
    sqlite3_busy_timeout(connection_, 5000);
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=NORMAL");
    // Foreign keys are off by default and set per connection, so this must run on every open for
    // the schema's cascade to act.
    execute("PRAGMA foreign_keys=ON");
}

SqliteDatabase::~SqliteDatabase()
{
    sqlite3_close(connection_);
}

void SqliteDatabase::execute(std::string_view sql)
{
    char *error = nullptr;
    const std::string text(sql);
    // sqlite3_exec runs each statement of the text in turn, which lets the whole schema batch go
    // in one call; the error text it allocates is freed before throwing.
    if (sqlite3_exec(connection_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("sql failed: " + message);
    }
}

SqliteStatement SqliteDatabase::prepare(std::string_view sql)
{
    return SqliteStatement(connection_, sql);
}

int SqliteDatabase::changes() const
{
    return sqlite3_changes(connection_);
}

SqliteStatement::SqliteStatement(sqlite3 *connection, std::string_view sql)
    : connection_(connection)
{
    // The length is passed, so the text need not end in NUL; with a null tail pointer only its
    // first statement is compiled.
    if (sqlite3_prepare_v2(connection_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr)
        != SQLITE_OK)
        fail(connection_, "prepare");
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement_);
}

SqliteStatement &SqliteStatement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string_view may end before step
    // runs.
    if (sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8)
        != SQLITE_OK)
        fail(connection_, "bind");
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, std::int64_t value)
{
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) fail(connection_, "bind");
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, double value)
{
    if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK) fail(connection_, "bind");
    return *this;
}

bool SqliteStatement::step()
{
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    // Any other result, such as a constraint violation, becomes an exception; fail never returns,
    // so no value follows.
    fail(connection_, "step");
}

void SqliteStatement::run()
{
    while (step()) {
    }
}

std::string SqliteStatement::text(int column) const
{
    const auto *bytes = sqlite3_column_text(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    // A NULL column gives a null pointer and so an empty string; the byte count is read after the
    // text so it matches the converted bytes.
    return bytes ? std::string(reinterpret_cast<const char *>(bytes), static_cast<std::size_t>(size))
                 : std::string();
}

std::int64_t SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(statement_, column);
}

} // namespace portal
