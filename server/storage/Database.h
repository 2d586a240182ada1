// The storage entry point: opens either backend from its URL, creates or
// migrates the schema, and runs units of work as transactions: reads on
// pooled connections, writes on pooled connections (PostgreSQL) or through
// the process's one SQLite writer. Storage failures end here and come back
// as values.
#pragma once

#include "Result.h"
#include "SqlConnection.h"
#include "UnitOfWork.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace floe {

class SqliteWriter;

class Database {
public:
    // `url` is "sqlite:PATH" or "postgresql://..." (also "postgres://...").
    static Result<std::unique_ptr<Database>> Open(const std::string& url, std::size_t poolSize,
                                                  const std::string& sqliteSynchronous);

    ~Database();

    // Conflicts are retried a few times before a busy error is returned
    // (`busy`: conflicts kept happening; worth a retry by the client).
    Status Transact(TransactionKind kind, const UnitOfWork& work);

    SqlDialect Dialect() const { return dialect; }
    std::string Describe() const;

private:
    using Factory = std::function<std::unique_ptr<SqlConnection>(std::string& error)>;
    Database(SqlDialect dialect, Factory factory, std::size_t poolSize, std::string description);

    std::unique_ptr<SqlConnection> Acquire(std::string& error);
    void Release(std::unique_ptr<SqlConnection> connection);
    Status RunPooled(TransactionKind kind, const UnitOfWork& work);

    SqlDialect dialect;
    Factory factory;
    std::size_t poolSize;
    std::string description;

    std::mutex lock;
    std::condition_variable available;
    std::vector<std::unique_ptr<SqlConnection>> idle;
    std::size_t open = 0;
    std::unique_ptr<SqliteWriter> writer;
};

}  // namespace floe
