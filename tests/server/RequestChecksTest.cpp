// Every request passes the signature, time window, form and size checks;
// paths outside the API answer with the envelope too.
#include "ApiTestFixture.h"

#include "FormCodec.h"
#include "RequestSigner.h"

#include <chrono>
#include <cstdlib>
#include <map>

namespace floe {

namespace {

// Seconds since the Unix epoch, the unit of the "time" field in each signed request.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

const char* const GAME_INFO = "/api/service-gameInfo.api";

}  // namespace

class RequestChecks : public ApiTest {};

// Each case changes one option of an otherwise correct request, so the expected code belongs to
// that change alone: 2.2 for the signature, 2.3 for the time.
TEST_P(RequestChecks, SignatureAndTimeCases) {
    struct Case {
        const char* what;
        ApiClient::Options options;
        bool accepted;
        const char* code;
    };
    ApiClient::Options wrongKey;
    wrongKey.key = "AnotherKey123456";
    ApiClient::Options missing;
    missing.sign = false;
    ApiClient::Options garbage;
    garbage.signature = "0123456789abcdef0123456789abcdef";
    ApiClient::Options stale;
    // The tested offsets stay a minute or more away from a five-minute mark: 360 seconds is
    // refused in both directions and 240 is accepted. A slow run therefore does not tip a case
    // over.
    stale.time = Now() - 360;
    ApiClient::Options future;
    future.time = Now() + 360;
    ApiClient::Options slightlyOff;
    slightlyOff.time = Now() - 240;
    ApiClient::Options raw;
    // Sending the body without percent-encoding works here because the values hold no character
    // that the form treats specially.
    raw.encode = false;

    const std::vector<Case> cases = {
        {"correct signature", ApiClient::Options{}, true, "0"},
        {"signed with another key", wrongKey, false, "2.2"},
        {"no signature", missing, false, "2.2"},
        {"made-up signature", garbage, false, "2.2"},
        {"time 6 min old", stale, false, "2.3"},
        {"time 6 min ahead", future, false, "2.3"},
        {"time 4 min old", slightlyOff, true, "0"},
        {"unencoded body of plain values", raw, true, "0"},
    };
    for (const auto& c : cases) {
        const auto reply = client->Send(GAME_INFO, {}, c.options);
        // Refusals also come with HTTP 200; the caller has to read "status" and "code" in the
        // body.
        EXPECT_EQ(reply.httpStatus, 200) << c.what;
        // The default is the opposite of the expected value, so a reply without "status" fails the
        // check.
        EXPECT_EQ(reply.body.value("status", !c.accepted), c.accepted) << c.what << ": " << reply.body.dump();
        EXPECT_EQ(reply.body.value("code", ""), c.code) << c.what;
        EXPECT_TRUE(reply.body.contains("message")) << c.what;
    }
}

TEST_P(RequestChecks, ValueChangedAfterSigningIsRefused) {
    // "step" must stay the first entry, because it is changed by its index below.
    ApiClient::Fields fields = {{"step", "3"}, {"gameVr", "1.0.0"}, {"time", std::to_string(Now())}};
    // The map puts the fields into the key order that signing needs. The signature is added to the
    // list only afterwards, as it does not cover itself.
    std::map<std::string, std::string> signing(fields.begin(), fields.end());
    fields.emplace_back("signature", RequestSigner::Signature(signing, ServerProcess::SIGNING_KEY));
    // The untouched form must pass first. Only then does the refusal below show that the changed
    // value, and not something else in the form, broke the signature.
    EXPECT_TRUE(client->PostRaw("/api/service-stat.api", FormCodec::Build(fields)).body.value("status", false));
    fields[0].second = "4";
    const auto tampered = client->PostRaw("/api/service-stat.api", FormCodec::Build(fields)).body;
    EXPECT_FALSE(tampered.value("status", true));
    EXPECT_EQ(tampered.value("code", ""), "2.2");
}

// The name is signed in plain form and sent encoded, so the rename succeeds only if the server
// decodes before it checks the signature. Reading it back from the ranking shows that it was also
// stored unchanged.
TEST_P(RequestChecks, SignatureCoversDecodedValues) {
    // A value holding "&", "=", "%", "+", "#" and non-ASCII text only survives percent-encoded.
    const Player player = NewPlayer("encoded");
    const std::string name = "Ä&B=C%+#é";
    const auto renamed = client->Call("/api/user-rename.api", Auth(player, {{"name", name}}));
    ASSERT_TRUE(renamed.value("status", false)) << renamed.dump();
    const auto ranking = client->Call("/api/ranking-individual.api", Auth(player, {{"page", "1"}, {"pageSize", "20"}}));
    EXPECT_EQ(ranking["data"]["user"]["name"], name);
}

// The form is checked before the signature. The signature here covers only "time", yet the bad
// UTF-8 and the long value answer 2.1 and 2.5, not 2.2.
TEST_P(RequestChecks, MalformedFormsAreRefused) {
    const std::string now = std::to_string(Now());
    struct Case {
        const char* what;
        std::string body;
        const char* code;
    };
    std::map<std::string, std::string> signing = {{"time", now}};
    const std::string signature = RequestSigner::Signature(signing, ServerProcess::SIGNING_KEY);
    // An empty body is a valid form without fields, so it passes the form check and fails with 2.2
    // for the absent signature.
    const std::vector<Case> cases = {
        {"field repeated", "time=" + now + "&time=" + now + "&signature=" + signature, "2.1"},
        {"broken escape", "time=" + now + "%G1&signature=" + signature, "2.1"},
        {"entry without =", "time=" + now + "&oops&signature=" + signature, "2.1"},
        {"not UTF-8", "name=%FF&time=" + now + "&signature=" + signature, "2.1"},
        {"empty body", "", "2.2"},
        {"value too long", "step=" + std::string(5000, '1') + "&time=" + now + "&signature=" + signature, "2.5"},
    };
    for (const auto& c : cases) {
        const auto reply = client->PostRaw(GAME_INFO, c.body);
        EXPECT_EQ(reply.httpStatus, 200) << c.what;
        EXPECT_FALSE(reply.body.value("status", true)) << c.what;
        EXPECT_EQ(reply.body.value("code", ""), c.code) << c.what << ": " << reply.body.dump();
    }
}

// The size limit answers with a real HTTP error, 413, unlike the form errors above, but the body
// still carries the usual code.
TEST_P(RequestChecks, OversizedBodyIsRefusedBeforeReading) {
    const auto reply = client->PostRaw(GAME_INFO, "data=" + std::string(300000, 'x'));
    EXPECT_EQ(reply.httpStatus, 413);
    EXPECT_EQ(reply.body.value("code", ""), "2.10");
}

// These requests are unsigned and empty but do not answer 2.2, so the path is judged before the
// signature. The listed paths get HTTP 200 with 2.8, an unknown one gets 404 with 2.9, and a GET
// on a POST path gets 405.
TEST_P(RequestChecks, PathsOutsideTheApi) {
    for (const char* path : {"/api/user-uploadLevels.api", "/api/service-updateData.api", "/api/service-updates.api",
                             "/api/user-upload.api", "/api/user-info.api"}) {
        const auto reply = client->PostRaw(path, "");
        EXPECT_EQ(reply.httpStatus, 200) << path;
        EXPECT_FALSE(reply.body.value("status", true)) << path;
        EXPECT_EQ(reply.body.value("code", ""), "2.8") << path;
    }
    const auto unknown = client->PostRaw("/api/nothing.api", "");
    EXPECT_EQ(unknown.httpStatus, 404);
    EXPECT_EQ(unknown.body.value("code", ""), "2.9");
    const auto get = client->Get(GAME_INFO);
    EXPECT_EQ(get.httpStatus, 405);
    EXPECT_FALSE(get.body.value("status", true));
}

TEST_P(RequestChecks, HealthReportsTheDatabase) {
    const auto reply = client->Get("/health");
    EXPECT_EQ(reply.httpStatus, 200);
    EXPECT_TRUE(reply.body.value("status", false));
    // The health reply names the backend, so it is compared with the one this run was started for.
    EXPECT_EQ(reply.body["data"]["database"], GetParam() == Backend::SQLITE ? "sqlite" : "postgresql");
    EXPECT_EQ(reply.body["data"]["levels"], 6);
}

TEST_P(RequestChecks, LogKeepsNoSecrets) {
    // Signing in sends the identity and the secret, and the calls below send the token, so each of
    // them had a chance to reach the log.
    const Player player = NewPlayer("logged");
    client->Call("/api/ranking-individual.api", Auth(player, {{"page", "1"}, {"pageSize", "20"}}));
    client->Upload(player, nlohmann::json::array({ApiClient::Record("10", 2, 9, "1700000000")}));
    // The client goes first because its open connection would delay the stop. The log is read
    // after the server has ended, so nothing more can be added to it.
    client.reset();
    ASSERT_TRUE(server->Stop());
    const std::string log = server->LogText();
    // Proves that the requests were logged at all; with an empty log the checks for absent values
    // below would pass without meaning anything.
    EXPECT_NE(log.find("\"path\":\"/api/user-uploadDetail.api\""), std::string::npos);
    EXPECT_EQ(log.find(player.token), std::string::npos);
    EXPECT_EQ(log.find("install-secret-of-logged"), std::string::npos);
    EXPECT_EQ(log.find("signature"), std::string::npos);
    EXPECT_EQ(log.find("device-logged"), std::string::npos);
}

// StartServer takes no certificate and creates a plain client, so this test stops the running
// server and starts its own with the same database and folder.
TEST_P(RequestChecks, ServesHttpsWithTheGivenCertificate) {
    const std::string cert = folder.File("cert.pem");
    const std::string key = folder.File("key.pem");
    // Creates a self-signed certificate for the loopback address and needs the openssl program on
    // the machine. Its output is discarded, so the exit status checked below is the only sign of
    // failure.
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + cert + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    client.reset();
    server.reset();
    ServerProcess::Options options;
    options.databaseUrl = database->Url();
    options.folder = folder.Path();
    options.certFile = cert;
    options.keyFile = key;
    server = ServerProcess::Start(options);

    // A self-signed certificate has no known issuer, so the client is given the certificate file
    // itself.
    ApiClient secure(server->Port(), true, cert);
    const auto reply = secure.Send(GAME_INFO, {}, ApiClient::Options{});
    EXPECT_TRUE(reply.body.value("status", false)) << reply.body.dump();
    ApiClient plain(server->Port());
    // A plain HTTP request to the HTTPS port gets no usable reply, and the client reports that by
    // throwing.
    EXPECT_THROW(plain.Send(GAME_INFO, {}, ApiClient::Options{}), std::runtime_error);
}

FLOE_ON_BOTH_BACKENDS(RequestChecks);

}  // namespace floe
