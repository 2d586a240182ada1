// Base of the API tests: a fresh database on the backend under test, a
// real floe-server on loopback in front of it, and a signing client.
#pragma once

#include "support/ApiClient.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace floe {

class ApiTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        database = TestDatabase::Create(GetParam(), folder.Path());
        StartServer();
    }

    // (Re)starts the server on the same database, with `configJson` merged over the defaults.
    void StartServer(const std::string& configJson = {}, const std::vector<std::string>& extra = {}) {
        client.reset();
        server.reset();
        ServerProcess::Options options;
        options.databaseUrl = database->Url();
        options.folder = folder.Path();
        options.configJson = configJson;
        options.extraArguments = extra;
        server = ServerProcess::Start(options);
        client = std::make_unique<ApiClient>(server->Port());
    }

    static ApiClient::Fields Auth(const Player& player, ApiClient::Fields more = {}) {
        ApiClient::Fields fields = {{"uid", std::to_string(player.uid)}, {"token", player.token}};
        fields.insert(fields.end(), more.begin(), more.end());
        return fields;
    }

    // A player with a unique identity and secret.
    Player NewPlayer(const std::string& name, const std::string& country = {}) {
        return client->SignIn("device-" + name, "install-secret-of-" + name, country);
    }

    TempDir folder;
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<ApiClient> client;
};

// Runs a suite on SQLite and on PostgreSQL; CTest registers each half on its own.
#define FLOE_ON_BOTH_BACKENDS(Suite)                                             \
    INSTANTIATE_TEST_SUITE_P(Sqlite, Suite, ::testing::Values(Backend::SQLITE)); \
    INSTANTIATE_TEST_SUITE_P(Postgres, Suite, ::testing::Values(Backend::POSTGRESQL))

}  // namespace floe
