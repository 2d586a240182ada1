/*
 * Provides the test's own direct access to a database, apart from the connections of the code
 * under test. Create picks the implementation by backend, and each one opens its connection at the
 * first query or statement and reuses it afterwards. The SQLite file is left for its folder's
 * owner to remove, while the PostgreSQL variant creates its database on construction and drops it
 * on destruction, so it must outlive whatever uses the URL. SQL errors surface as exceptions on
 * both.
 */
#include "TestDatabase.h"

#include <sqlite3.h>
#include <pqxx/pqxx>

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace floe {

namespace {

class SqliteTestDatabase : public TestDatabase {
public:
    explicit SqliteTestDatabase(std::string path) : path(std::move(path)) {}
    ~SqliteTestDatabase() override {
        if (db) {
            sqlite3_close(db);
        }
    }

    std::string Url() const override { return "sqlite:" + path; }

    std::int64_t QueryInt(const std::string& sql) override {
        Open();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
        // Stays 0 when the query returns no row; a NULL also reads as 0, matching the PostgreSQL
        // variant.
        std::int64_t value = 0;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
        }
        // An unfinalized statement would make sqlite3_close refuse to close the connection.
        sqlite3_finalize(statement);
        return value;
    }

    void Execute(const std::string& sql) override {
        Open();
        char* message = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            // Copied first, because the message buffer is freed before the throw.
            const std::string text = message ? message : "error";
            sqlite3_free(message);
            throw std::runtime_error(text);
        }
    }

private:
    void Open() {
        if (!db && sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + path);
        }
        // Waits up to 10 seconds for a lock held by another connection instead of failing at once
        // with a busy error.
        sqlite3_busy_timeout(db, 10000);
    }

    std::string path;
    sqlite3* db = nullptr;
};

class PgTestDatabase : public TestDatabase {
public:
    PgTestDatabase(std::string socket, std::string name) : socket(std::move(socket)), name(std::move(name)) {
        // The new database does not exist yet, so the command is sent from the "postgres" one.
        // CREATE DATABASE cannot run inside a transaction block, hence the nontransaction.
        pqxx::connection admin(Connection("postgres"));
        pqxx::nontransaction work(admin);
        // Needs this->name: the parameter of the same name has already been moved from.
        work.exec("CREATE DATABASE " + this->name);
    }

    ~PgTestDatabase() override {
        // Closes the own session before the drop; FORCE ends those that others still hold.
        connection.reset();
        try {
            pqxx::connection admin(Connection("postgres"));
            pqxx::nontransaction work(admin);
            work.exec("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
        } catch (const std::exception&) {
            // The cluster goes away with the test run anyway.
        }
    }

    std::string Url() const override { return "postgresql:///" + name + "?host=" + socket + "&user=floe"; }

    std::int64_t QueryInt(const std::string& sql) override {
        // Without a surrounding transaction each statement takes effect at once, and no snapshot
        // stays open between checks.
        pqxx::nontransaction work(Open());
        const pqxx::result rows = work.exec(sql);
        return rows.empty() || rows[0][0].is_null() ? 0 : rows[0][0].as<std::int64_t>();
    }

    void Execute(const std::string& sql) override {
        pqxx::nontransaction work(Open());
        work.exec(sql);
    }

private:
    std::string Connection(const std::string& database) const {
        return "host=" + socket + " user=floe dbname=" + database;
    }

    pqxx::connection& Open() {
        if (!connection) {
            connection = std::make_unique<pqxx::connection>(Connection(name));
        }
        return *connection;
    }

    std::string socket;
    std::string name;
    std::unique_ptr<pqxx::connection> connection;
};

}  // namespace

std::unique_ptr<TestDatabase> TestDatabase::Create(Backend backend, const std::string& folder) {
    if (backend == Backend::SQLITE) {
        return std::make_unique<SqliteTestDatabase>(folder + "/floe.sqlite");
    }
    const char* socket = std::getenv("FLOE_TEST_PG_SOCKET");
    if (!socket || !*socket) {
        throw std::runtime_error("FLOE_TEST_PG_SOCKET is not set; run the PostgreSQL tests through CTest");
    }
    // The process id separates test processes running in parallel and the counter separates
    // databases within one: floe_test_4711_0, then floe_test_4711_1. The name needs no quoting in
    // SQL, having only lower-case letters, digits and underscores.
    static std::atomic<int> counter{0};
    const std::string name = "floe_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    return std::make_unique<PgTestDatabase>(socket, name);
}

std::string BackendName(Backend backend) { return backend == Backend::SQLITE ? "Sqlite" : "Postgres"; }

}  // namespace floe
