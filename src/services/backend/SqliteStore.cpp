/*
 * Runs the store's SQL on one SQLite connection. The constructor opens the file, sets the
 * connection up and creates the tables; afterwards Begin, Commit and Rollback frame the work that
 * Query and Execute do. Both take their statements from Prepare, which caches them by SQL text
 * until the destructor. A busy or locked database is thrown as Conflict, other failures as
 * std::runtime_error.
 */
#include "services/backend/SqliteStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace vellora {

SqliteStore::SqliteStore(const std::filesystem::path& file) {
    const int opened = sqlite3_open_v2(file.c_str(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        // A failed open usually still gives a handle, which holds the message and must be closed;
        // without one the text comes from the code.
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
    // Set first, so that the setup below already waits up to 5 seconds for another process.
    sqlite3_busy_timeout(db_, BusyTimeoutMs);
    try {
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = FULL");
        Run("PRAGMA foreign_keys = ON");
        Run("BEGIN IMMEDIATE");
        Run(Schema("INTEGER PRIMARY KEY").c_str());
        Run("COMMIT");
    } catch (...) {
        // The destructor does not run when a constructor throws, so the handle is closed here.
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteStore::~SqliteStore() {
    // sqlite3_close refuses to close a connection that still has statements.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteStore::Fail(int code, const std::string& what) {
    const std::string message = what + ": " + sqlite3_errmsg(db_);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw Conflict(message);
    throw std::runtime_error(message);
}

void SqliteStore::Run(const char* sql) {
    char* error = nullptr;
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errstr(code);
        sqlite3_free(error);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw Conflict(message);
        throw std::runtime_error("sqlite: " + message);
    }
}

// Writers take the lock at the start, so a busy file shows at BEGIN (after
// the busy timeout) rather than as a deadlock halfway.
void SqliteStore::Begin() { Run("BEGIN IMMEDIATE"); }
void SqliteStore::Commit() { Run("COMMIT"); }
void SqliteStore::Rollback() {
    // Autocommit is on when no transaction is open, as after a failed BEGIN or when SQLite has
    // already rolled back by itself.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* SqliteStore::Prepare(const std::string& sql, const std::vector<Value>& params) {
    sqlite3_stmt*& statement = statements_[sql];
    if (!statement) {
        const int code = sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
        if (code != SQLITE_OK) {
            statements_.erase(sql);
            Fail(code, "prepare");
        }
    }
    // A statement must be reset before it can be bound again, and clearing stops values of the
    // previous use from leaking in.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // SQLite reads $1, $2 … as names, numbered by first appearance: bind by name.
    for (size_t i = 0; i < params.size(); ++i) {
        // In "b = $2 AND a = $1" SQLite gives $2 index 1 and $1 index 2, so params[0] is bound at
        // index 2.
        const int index = sqlite3_bind_parameter_index(statement, ("$" + std::to_string(i + 1)).c_str());
        if (index == 0) continue;
        int code;
        if (const auto* number = std::get_if<int64_t>(&params[i])) code = sqlite3_bind_int64(statement, index, *number);
        else {
            const std::string& text = std::get<std::string>(params[i]);
            // SQLITE_TRANSIENT makes SQLite copy the text.
            code = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        if (code != SQLITE_OK) Fail(code, "bind");
    }
    return statement;
}

std::vector<BackendStore::Row> SqliteStore::Query(const std::string& sql, const std::vector<Value>& params) {
    sqlite3_stmt* statement = Prepare(sql, params);
    std::vector<Row> rows;
    for (;;) {
        const int code = sqlite3_step(statement);
        if (code == SQLITE_DONE) break;
        if (code != SQLITE_ROW) Fail(code, "query"); // the next Prepare resets the statement
        Row row;
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) {
            // Values come back as text, numbers included, and NULL becomes an empty string.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            row.emplace_back(text ? std::string(text, sqlite3_column_bytes(statement, c)) : std::string());
        }
        rows.push_back(std::move(row));
    }
    sqlite3_reset(statement);
    return rows;
}

int64_t SqliteStore::Execute(const std::string& sql, const std::vector<Value>& params) {
    sqlite3_stmt* statement = Prepare(sql, params);
    const int code = sqlite3_step(statement);
    if (code != SQLITE_DONE && code != SQLITE_ROW) Fail(code, "execute");
    sqlite3_reset(statement);
    return sqlite3_changes(db_);
}

} // namespace vellora
