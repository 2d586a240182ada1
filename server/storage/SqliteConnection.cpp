/*
 * Runs statements on one SQLite handle in WAL mode. A write transaction first takes the mutex
 * behind writerLock, then SQLite's own write lock, and keeps both until Commit or Rollback; read
 * transactions skip the mutex. Run fetches a statement from the connection's cache, binds the
 * parameters, collects all rows as text and resets it. Failing SQLite calls after opening surface
 * as SqlError, with busy states marked retryable.
 */
#include "SqliteConnection.h"

#include "SqlError.h"

#include <sqlite3.h>

namespace floe {

namespace {
constexpr int BUSY_TIMEOUT_MS = 10000;
constexpr long long MMAP_BYTES = 4LL << 30;
}  // namespace

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::string& path, const std::string& synchronous,
                                                         std::shared_ptr<std::mutex> writerLock, std::string& error) {
    // SQLite's allocation statistics take one process-wide mutex on every
    // allocation; with many reader threads that mutex is the bottleneck.
    static std::once_flag configured;
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    sqlite3* db = nullptr;
    // NOMUTEX drops SQLite's per-connection locking, so one connection must not be used by two
    // threads at once.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        // SQLite usually hands back a handle even when opening fails, and it has to be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    std::unique_ptr<SqliteConnection> connection(new SqliteConnection(db, std::move(writerLock)));
    try {
        connection->Execute("PRAGMA journal_mode=WAL");
        connection->Execute("PRAGMA synchronous=" + synchronous);
        connection->Execute("PRAGMA foreign_keys=ON");
        // Reads through a memory map share the OS page cache instead of one small cache per connection.
        connection->Execute("PRAGMA mmap_size=" + std::to_string(MMAP_BYTES));
        connection->Execute("PRAGMA cache_size=-65536");
    } catch (const SqlError& failure) {
        error = failure.what();
        return nullptr;
    }
    return connection;
}

// writerLock must not be null. this-> names the member, because the parameter is emptied by the
// move; defer_lock leaves the mutex free until Begin.
SqliteConnection::SqliteConnection(sqlite3* db, std::shared_ptr<std::mutex> writerLock)
    : db(db), writerLock(std::move(writerLock)), writerHeld(*this->writerLock, std::defer_lock) {}

SqliteConnection::~SqliteConnection() {
    // Statements go first: sqlite3_close refuses a handle that still has unfinalised ones.
    for (auto& [name, statement] : statements) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
}

void SqliteConnection::Fail(int code, const std::string& what) {
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    throw SqlError(what + ": " + sqlite3_errmsg(db), primary == SQLITE_BUSY || primary == SQLITE_LOCKED);
}

void SqliteConnection::Begin(TransactionKind kind) {
    if (kind == TransactionKind::WRITE) {
        writerHeld.lock();
        // IMMEDIATE takes the write lock now, so waiting or failing as busy happens here and not
        // at the first write in the middle of the work.
        const int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            writerHeld.unlock();
            Fail(code, "begin");
        }
        return;
    }
    // A plain BEGIN is deferred: in WAL mode the snapshot is fixed by the first read, not here.
    const int code = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Fail(code, "begin");
    }
}

void SqliteConnection::Commit() {
    const int code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        // A failed COMMIT leaves the transaction open; end it so the
        // connection is clean for the next request.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (writerHeld.owns_lock()) {
            writerHeld.unlock();
        }
        Fail(code, "commit");
    }
    if (writerHeld.owns_lock()) {
        writerHeld.unlock();
    }
}

void SqliteConnection::Rollback() {
    // SQLite may have rolled back by itself after a serious error, and a ROLLBACK without a
    // transaction is an error; the mutex is released either way.
    if (!sqlite3_get_autocommit(db)) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (writerHeld.owns_lock()) {
        writerHeld.unlock();
    }
}

bool SqliteConnection::InTransaction() const { return sqlite3_get_autocommit(db) == 0; }

sqlite3_stmt* SqliteConnection::Prepared(const SqlStatement& statement) {
    // The name alone is the key, so two statements sharing a name would both run the SQL prepared
    // first.
    const auto found = statements.find(statement.name);
    if (found != statements.end()) {
        return found->second;
    }
    sqlite3_stmt* prepared = nullptr;
    const int code = sqlite3_prepare_v3(db, statement.sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    if (code != SQLITE_OK) {
        Fail(code, std::string("prepare ") + statement.name);
    }
    statements.emplace(statement.name, prepared);
    return prepared;
}

SqlRows SqliteConnection::Run(const SqlStatement& statement, const std::vector<SqlValue>& params) {
    sqlite3_stmt* prepared = Prepared(statement);
    sqlite3_reset(prepared);
    // A reset keeps old bindings; without this a parameter not passed now would reuse the last
    // run's value.
    sqlite3_clear_bindings(prepared);
    for (std::size_t i = 0; i < params.size(); ++i) {
        const std::string name = "$" + std::to_string(i + 1);
        // Looked up by name, since SQLite treats $1 as a name and numbers parameters by first
        // appearance.
        const int index = sqlite3_bind_parameter_index(prepared, name.c_str());
        if (index == 0) {
            throw SqlError(std::string("statement ") + statement.name + " has no parameter " + name, false);
        }
        int code = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
            code = sqlite3_bind_int64(prepared, index, *number);
        } else if (const auto* text = std::get_if<std::string>(&params[i])) {
            code = sqlite3_bind_text(prepared, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        } else {
            code = sqlite3_bind_null(prepared, index);
        }
        if (code != SQLITE_OK) {
            Fail(code, std::string("bind ") + statement.name);
        }
    }
    SqlRows rows;
    const int columns = sqlite3_column_count(prepared);
    for (;;) {
        const int code = sqlite3_step(prepared);
        if (code == SQLITE_DONE) {
            break;
        }
        if (code != SQLITE_ROW) {
            sqlite3_reset(prepared);
            Fail(code, std::string("run ") + statement.name);
        }
        SqlRows::Row row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int column = 0; column < columns; ++column) {
            if (sqlite3_column_type(prepared, column) == SQLITE_NULL) {
                row.emplace_back(std::nullopt);
            } else {
                // The text is fetched before its length, since sqlite3_column_text may convert the
                // cell and the byte count must be that of the converted text.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
                row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(prepared, column))));
            }
        }
        rows.Add(std::move(row));
    }
    sqlite3_reset(prepared);
    return rows;
}

void SqliteConnection::Execute(const std::string& sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        // Copied before the free, as message belongs to SQLite's allocator.
        const std::string text = message ? message : "error";
        sqlite3_free(message);
        throw SqlError("execute: " + text, (code & 0xff) == SQLITE_BUSY);
    }
}

}  // namespace floe
