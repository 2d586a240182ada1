// The one writer of a SQLite database in this process. Units of work from
// all request threads queue here and run one after another on the writer's
// own connection; whatever queued up while the previous commit was being
// made to disk runs in one shared transaction, each unit inside its own
// savepoint, so many requests share one durable commit (group commit) and
// a unit that is undone or fails leaves the others untouched.
#pragma once

#include "Result.h"
#include "SqliteConnection.h"
#include "UnitOfWork.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace floe {

class SqliteWriter {
public:
    explicit SqliteWriter(std::unique_ptr<SqliteConnection> connection);
    ~SqliteWriter();
    SqliteWriter(const SqliteWriter&) = delete;
    SqliteWriter& operator=(const SqliteWriter&) = delete;

    // Runs `work` and waits until its changes are committed (or undone).
    Status Run(const UnitOfWork& work);

private:
    struct Job;
    void Loop();
    void RunBatch(std::deque<Job*>& batch);

    std::unique_ptr<SqliteConnection> connection;
    std::mutex lock;
    std::condition_variable wake;
    std::deque<Job*> queue;
    bool stopping = false;
    std::thread thread;
};

}  // namespace floe
