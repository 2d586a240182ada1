/*
 * Runs units of work from many threads on one thread and commits them in shared transactions. Run
 * puts a pointer to its Job in the queue and blocks on the job's future, while Loop takes jobs out
 * under the lock and calls RunBatch without it, so callers can go on queueing during a commit.
 * RunBatch hands out results only after the commit or rollback, so a caller isn't told of success
 * before its changes are committed.
 */
#include "SqliteWriter.h"

#include "SqlError.h"

#include <future>

namespace floe {

namespace {
constexpr std::size_t MAX_BATCH = 256;
}

// Lives on the stack of Run, which waits for `done`, so the queue can hold plain pointers.
struct SqliteWriter::Job {
    const UnitOfWork* work;
    std::promise<Status> done;
};

// `thread` is the last member declared, so the lock, queue and flag Loop uses are built before it
// starts.
SqliteWriter::SqliteWriter(std::unique_ptr<SqliteConnection> connection)
    : connection(std::move(connection)), thread([this] { Loop(); }) {}

SqliteWriter::~SqliteWriter() {
    {
        // Set under the lock, or Loop could miss the wake-up between testing the flag and going to
        // sleep.
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

Status SqliteWriter::Run(const UnitOfWork& work) {
    Job job{&work, {}};
    auto result = job.done.get_future();
    {
        std::lock_guard<std::mutex> guard(lock);
        queue.push_back(&job);
    }
    wake.notify_one();
    return result.get();
}

void SqliteWriter::Loop() {
    for (;;) {
        std::deque<Job*> batch;
        {
            std::unique_lock<std::mutex> guard(lock);
            wake.wait(guard, [&] { return stopping || !queue.empty(); });
            // Stopping ends the loop only when the queue is empty: jobs already queued still run.
            if (queue.empty()) {
                return;
            }
            // With 300 jobs waiting, this batch takes 256 and the next one 44.
            while (!queue.empty() && batch.size() < MAX_BATCH) {
                batch.push_back(queue.front());
                queue.pop_front();
            }
        }
        RunBatch(batch);
    }
}

void SqliteWriter::RunBatch(std::deque<Job*>& batch) {
    std::vector<Status> results(batch.size());
    const auto failAll = [&](const std::string& message, bool busy) {
        for (auto& result : results) {
            result = Error{message, busy};
        }
    };
    try {
        connection->Begin(TransactionKind::WRITE);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            connection->Execute("SAVEPOINT unit");
            bool keep = false;
            try {
                keep = (*batch[i]->work)(*connection);
            } catch (const SqlError& failure) {
                results[i] = failure.AsError();
            } catch (const std::exception& failure) {
                results[i] = Error{std::string("unexpected failure: ") + failure.what()};
            }
            if (!connection->InTransaction()) {
                // Some errors (a full disk, I/O) end the whole transaction:
                // nothing of this batch was kept.
                throw SqlError("the write transaction was lost", true);
            }
            // ROLLBACK TO undoes the changes but leaves the savepoint open, so a RELEASE must
            // follow.
            connection->Execute(keep && results[i].Ok() ? "RELEASE unit" : "ROLLBACK TO unit; RELEASE unit");
        }
        connection->Commit();
    } catch (const SqlError& failure) {
        connection->Rollback();
        // Overwrites results of units that had succeeded too, since their changes went with the
        // transaction.
        failAll(failure.what(), true);
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        batch[i]->done.set_value(results[i]);
    }
}

}  // namespace floe
