// The storage entry point: opens either backend from its URL, creates or
// migrates the schema, and runs units of work as transactions on pooled
// connections. Storage failures end here and come back as values.
#pragma once

#include "SqlConnection.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct DatabaseError {
    std::string message;
    bool busy = false; // conflicts kept happening; worth a retry by the client
};

class Database {
public:
    // `url` is "sqlite:PATH" or "postgresql://..." (also "postgres://...").
    static std::variant<std::unique_ptr<Database>, std::string> Open(
        const std::string& url, std::size_t poolSize, const std::string& sqliteSynchronous);

    // The work returns true to commit and false to roll back. It may run
    // more than once when the backend reports a conflict, so it must not
    // keep effects outside the transaction from an earlier attempt.
    using Work = std::function<bool(SqlConnection&)>;
    std::optional<DatabaseError> Transact(TransactionKind kind, const Work& work);

    SqlDialect Dialect() const { return dialect; }
    std::string Describe() const;

private:
    using Factory = std::function<std::unique_ptr<SqlConnection>(std::string& error)>;
    Database(SqlDialect dialect, Factory factory, std::size_t poolSize, std::string description);

    std::unique_ptr<SqlConnection> Acquire(std::string& error);
    void Release(std::unique_ptr<SqlConnection> connection);

    SqlDialect dialect;
    Factory factory;
    std::size_t poolSize;
    std::string description;

    std::mutex lock;
    std::condition_variable available;
    std::vector<std::unique_ptr<SqlConnection>> idle;
    std::size_t open = 0;
};
