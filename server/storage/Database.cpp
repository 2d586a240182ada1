/*
 * Opens a database from its URL, migrates it and runs units of work as transactions. Transact is
 * the outer layer: it picks the SQLite writer or a pooled connection and repeats attempts that end
 * busy. RunPooled does one attempt between Acquire and Release. The pool's idle list and its open
 * count are shared by all threads and guarded by one mutex.
 */
#include "Database.h"

#include "PgConnection.h"
#include "Schema.h"
#include "SqlError.h"
#include "SqliteConnection.h"
#include "SqliteWriter.h"

#include <chrono>
#include <random>
#include <thread>

namespace floe {

namespace {

constexpr int MAX_ATTEMPTS = 5;

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

Database::Database(SqlDialect dialect, Factory factory, std::size_t poolSize, std::string description)
    : dialect(dialect), factory(std::move(factory)), poolSize(poolSize), description(std::move(description)) {}

Result<std::unique_ptr<Database>> Database::Open(const std::string& url, std::size_t poolSize,
                                                 const std::string& sqliteSynchronous) {
    if (poolSize == 0) {
        poolSize = 1;
    }
    std::unique_ptr<Database> database;
    std::string path;
    // Every SQLite connection opened here, pooled or writer, is given this same mutex; the
    // factory's copy of the pointer keeps it alive.
    auto writerLock = std::make_shared<std::mutex>();
    if (StartsWith(url, "sqlite:")) {
        path = url.substr(7);
        if (path.empty()) {
            return Error{"sqlite: needs a file path"};
        }
        if (sqliteSynchronous != "FULL" && sqliteSynchronous != "NORMAL") {
            return Error{"SQLite synchronous mode must be FULL or NORMAL"};
        }
        database.reset(new Database(
            SqlDialect::SQLITE,
            [path, sqliteSynchronous, writerLock](std::string& error) -> std::unique_ptr<SqlConnection> {
                return SqliteConnection::Open(path, sqliteSynchronous, writerLock, error);
            },
            poolSize, "sqlite"));
    } else if (StartsWith(url, "postgresql://") || StartsWith(url, "postgres://")) {
        database.reset(new Database(
            SqlDialect::POSTGRESQL,
            [url](std::string& error) -> std::unique_ptr<SqlConnection> { return PgConnection::Open(url, error); },
            poolSize, "postgresql"));
    } else {
        return Error{"database URL must start with sqlite: or postgresql://"};
    }

    // Opening one connection now makes a bad URL or an unreachable server fail at start. The
    // schema is migrated on it before any work can run, and the connection then becomes the pool's
    // first idle one.
    std::string error;
    auto connection = database->Acquire(error);
    if (!connection) {
        return Error{"cannot open database: " + error};
    }
    try {
        Schema::Migrate(*connection);
    } catch (const SqlError& failure) {
        return Error{std::string("schema migration failed: ") + failure.what()};
    }
    database->Release(std::move(connection));
    // Opened after the migration, and outside the pool, so it does not use up one of the poolSize
    // places.
    if (database->dialect == SqlDialect::SQLITE) {
        auto writerConnection = SqliteConnection::Open(path, sqliteSynchronous, writerLock, error);
        if (!writerConnection) {
            return Error{"cannot open the database for writing: " + error};
        }
        database->writer = std::make_unique<SqliteWriter>(std::move(writerConnection));
    }
    return database;
}

// Defined here because the header only forward-declares SqliteWriter, and unique_ptr needs the
// complete type to delete it.
Database::~Database() = default;

std::string Database::Describe() const { return description; }

std::unique_ptr<SqlConnection> Database::Acquire(std::string& error) {
    {
        std::unique_lock<std::mutex> guard(lock);
        // `open` counts idle and lent connections together. The caller blocks while poolSize are
        // open and none is idle, so work that calls Transact again from inside can wait on the
        // connection it holds itself.
        available.wait(guard, [&] { return !idle.empty() || open < poolSize; });
        if (!idle.empty()) {
            auto connection = std::move(idle.back());
            idle.pop_back();
            return connection;
        }
        // The place is reserved under the lock, but connecting happens outside it, so a slow
        // connect does not hold up other threads.
        ++open;
    }
    auto connection = factory(error);
    if (!connection) {
        std::lock_guard<std::mutex> guard(lock);
        // Gives the reserved place back and wakes a waiter, which may then try to connect itself.
        --open;
        available.notify_one();
    }
    return connection;
}

// Null means the connection was dropped: the count falls, so a later Acquire may open a
// replacement.
void Database::Release(std::unique_ptr<SqlConnection> connection) {
    std::lock_guard<std::mutex> guard(lock);
    if (connection) {
        idle.push_back(std::move(connection));
    } else {
        --open;
    }
    available.notify_one();
}

Status Database::RunPooled(TransactionKind kind, const UnitOfWork& work) {
    std::string error;
    auto connection = Acquire(error);
    if (!connection) {
        return Error{"cannot connect: " + error, true};
    }
    try {
        connection->Begin(kind);
        // Returning false from the work rolls back but is still a success for the caller; only
        // exceptions become errors.
        if (work(*connection)) {
            connection->Commit();
        } else {
            connection->Rollback();
        }
        Release(std::move(connection));
        return Status::Success();
    } catch (const SqlError& failure) {
        connection->Rollback();
        // A lost connection is not put back; the pool opens a new one.
        Release(failure.ConnectionLost() ? nullptr : std::move(connection));
        return failure.AsError();
    } catch (const std::exception& failure) {
        connection->Rollback();
        Release(std::move(connection));
        return Error{std::string("unexpected failure: ") + failure.what()};
    }
}

// The work may run up to MAX_ATTEMPTS times, so it must reset any results it captured and keep
// effects outside the database until Transact has succeeded.
Status Database::Transact(TransactionKind kind, const UnitOfWork& work) {
    thread_local std::minstd_rand jitter(std::random_device{}());
    Status outcome;
    for (int attempt = 1; attempt <= MAX_ATTEMPTS; ++attempt) {
        outcome = writer && kind == TransactionKind::WRITE ? writer->Run(work) : RunPooled(kind, work);
        if (outcome.Ok() || !outcome.Fault().busy) {
            return outcome;
        }
        // The random wait keeps colliding transactions from meeting again in step, and its bound
        // doubles each time: 1 to 10 ms after the first attempt, 1 to 20 ms after the second.
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + static_cast<int>(jitter() % (5u << attempt))));
    }
    return outcome;
}

}  // namespace floe
