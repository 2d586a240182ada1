// A SQLite connection in WAL mode. Write transactions start IMMEDIATE and
// are serialised inside the process, so writers queue on a lock instead of
// spinning on SQLITE_BUSY; readers run beside them on their own snapshot.
#pragma once

#include "SqlConnection.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace floe {

class SqliteConnection : public SqlConnection {
public:
    // `synchronous` is the PRAGMA value: "FULL" (durable at each commit) or "NORMAL".
    static std::unique_ptr<SqliteConnection> Open(const std::string& path, const std::string& synchronous,
                                                  std::shared_ptr<std::mutex> writerLock, std::string& error);
    ~SqliteConnection() override;

    SqlDialect Dialect() const override { return SqlDialect::SQLITE; }
    void Begin(TransactionKind kind) override;
    void Commit() override;
    void Rollback() override;
    SqlRows Run(const SqlStatement& statement, const std::vector<SqlValue>& params) override;
    void Execute(const std::string& sql) override;

    // False once a transaction has ended, also when SQLite ended it after an error.
    bool InTransaction() const;

private:
    SqliteConnection(sqlite3* db, std::shared_ptr<std::mutex> writerLock);
    sqlite3_stmt* Prepared(const SqlStatement& statement);
    [[noreturn]] void Fail(int code, const std::string& what);

    sqlite3* db;
    std::shared_ptr<std::mutex> writerLock;
    std::unique_lock<std::mutex> writerHeld;
    std::unordered_map<std::string, sqlite3_stmt*> statements;
};

}  // namespace floe
