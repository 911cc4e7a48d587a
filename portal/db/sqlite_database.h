#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace portal {

class SqliteStatement;

// One SQLite connection shared by the server's worker threads. Callers hold `lock()` for the
// whole of one unit of work, so statements never interleave.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const std::filesystem::path &file);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    [[nodiscard]] std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }

    // Runs fixed SQL text without parameters (schema, settings).
    void execute(std::string_view sql);
    SqliteStatement prepare(std::string_view sql);
    int changes() const;

private:
    sqlite3 *connection_ = nullptr;
    std::mutex mutex_;
};

// A prepared statement; values only ever reach SQL through the bind calls.
class SqliteStatement {
public:
    SqliteStatement(sqlite3 *connection, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    SqliteStatement &bind(int index, std::string_view text);
    SqliteStatement &bind(int index, std::int64_t value);
    SqliteStatement &bind(int index, double value);

    // Advances to the next row; false when there is none left.
    bool step();
    // Runs a statement that yields no rows.
    void run();

    std::string text(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;

private:
    sqlite3 *connection_;
    sqlite3_stmt *statement_ = nullptr;
};

} // namespace portal
