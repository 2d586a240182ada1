// A PostgreSQL connection that goes away: the transaction runs again on a
// new connection, and /health answers 503 while the database refuses
// connections and 200 once it takes them again. SQLite has no connection
// to lose.
#include "ApiTestFixture.h"
#include "storage/Database.h"
#include "storage/PgConnection.h"

#include <gtest/gtest.h>

namespace floe {

namespace {

// Ends the session that runs it, as a restarted or failed-over server would.
constexpr SqlStatement END_OWN_SESSION = {"end_own_session", "SELECT pg_terminate_backend(pg_backend_pid())"};
constexpr SqlStatement ONE = {"one", "SELECT 1"};

// Run from the cluster's "postgres" database: no session may refuse
// connections to its own database.
void AllowConnections(const TestDatabase& database, bool allow) {
    const std::string url = database.Url();
    const std::size_t start = url.find("///") + 3;
    const std::string name = url.substr(start, url.find('?') - start);
    std::string error;
    const auto admin = PgConnection::Open(url.substr(0, start) + "postgres" + url.substr(start + name.size()), error);
    ASSERT_TRUE(admin) << error;
    admin->Execute("ALTER DATABASE " + name + " ALLOW_CONNECTIONS " + (allow ? "true" : "false"));
    if (!allow) {
        admin->Execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + name + "'");
    }
}

}  // namespace

class LostConnection : public ::testing::TestWithParam<Backend> {};

TEST_P(LostConnection, WorkRunsAgainOnANewConnection) {
    TempDir folder;
    const auto testDatabase = TestDatabase::Create(GetParam(), folder.Path());
    // One pooled connection: put back after it was lost, it would be the
    // one every further attempt gets.
    auto opened = Database::Open(testDatabase->Url(), 1, "NORMAL");
    ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
    Database& database = **opened;

    int attempts = 0;
    const Status survived = database.Transact(TransactionKind::READ, [&](SqlConnection& db) {
        ++attempts;
        db.Run(attempts == 1 ? END_OWN_SESSION : ONE, {});
        return true;
    });
    EXPECT_TRUE(survived.Ok()) << survived.ErrorMessage();
    EXPECT_EQ(attempts, 2);

    const Status after = database.Transact(TransactionKind::WRITE, [](SqlConnection& db) {
        db.Run(ONE, {});
        return true;
    });
    EXPECT_TRUE(after.Ok()) << after.ErrorMessage();
}

class DatabaseOutage : public ApiTest {};

TEST_P(DatabaseOutage, HealthFollowsTheDatabase) {
    ASSERT_EQ(client->Get("/health").httpStatus, 200);
    AllowConnections(*database, false);
    const auto down = client->Get("/health");
    AllowConnections(*database, true);
    EXPECT_EQ(down.httpStatus, 503);
    EXPECT_FALSE(down.body.value("status", true));
    EXPECT_EQ(down.body.value("code", ""), "9.2") << "a database that does not answer is worth a retry";
    EXPECT_FALSE(down.body.contains("data"));

    const auto up = client->Get("/health");
    EXPECT_EQ(up.httpStatus, 200);
    EXPECT_TRUE(up.body.value("status", false));
    EXPECT_EQ(up.body["data"]["database"], "postgresql");
}

INSTANTIATE_TEST_SUITE_P(Postgres, LostConnection, ::testing::Values(Backend::POSTGRESQL));
INSTANTIATE_TEST_SUITE_P(Postgres, DatabaseOutage, ::testing::Values(Backend::POSTGRESQL));

}  // namespace floe
