// The floe program's headless sign-in against floe-server: settings from the command line or
// the data folder's server.json, the account it prints, and its failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../GameProgram.h"
#include "OnlineFixture.h"

namespace floe::test {
namespace {

// Tests here start the floe program with --signin and judge it by its exit status, the JSON on its
// standard output and its log. The fixture supplies only the server and its key and certificate
// files.
class HeadlessSignInTest : public OnlineFixture {
protected:
    using Outcome = GameProgram::Outcome;
    Outcome Run(const std::vector<std::string>& arguments) { return game.Run(arguments); }
    std::string DataDir(const char* name) { return (temp.path / name).string(); }
    // The complete set of options for one sign-in. Tests vary the data folder to choose the
    // install and the authority file to choose whether the server is trusted.
    std::vector<std::string> SignInArguments(const std::string& dataDir, const std::string& caFile) {
        return {"--headless", "--signin", "--server",   server->Url(), "--signing-key-file", server->KeyFile(),
                "--ca-file",  caFile,     "--data-dir", dataDir,       "--report",           "-"};
    }
    std::string Log() { return game.Log(); }

    GameProgram game{temp.path / "floe-stderr.log"};
};

TEST_F(HeadlessSignInTest, PrintsTheAccountAndSignsTheSameInstallInAgain) {
    Outcome first = Run(SignInArguments(DataDir("player"), TestCertificates::Get().caFile));
    ASSERT_EQ(first.status, 0) << first.out << Log();
    // Parsed with exceptions off, so output that is not JSON fails the next assertion with its
    // text shown.
    auto account = nlohmann::json::parse(first.out, nullptr, false);
    ASSERT_TRUE(account.is_object()) << first.out;
    EXPECT_FALSE(account.value("uid", "").empty());
    // A new account is named after its uid: uid 7 gives "Bear 7".
    EXPECT_EQ(account.value("name", ""), "Bear " + account.value("uid", ""));
    EXPECT_EQ(account.value("energy", ""), "0");
    // A sort of 0 stands for no place in the ranking; places count from 1.
    EXPECT_EQ(account["ranking"], (nlohmann::json{{"sort", 0}, {"energy", "0"}})) << "not ranked without energy";

    EXPECT_EQ(Log().find(OnlineServer::SIGNING_KEY), std::string::npos) << "the key never reaches the log";
    // The same data folder again, so the account has to be the one made above; the third start,
    // from a fresh folder, must get another.
    Outcome again = Run(SignInArguments(DataDir("player"), TestCertificates::Get().caFile));
    ASSERT_EQ(again.status, 0) << Log();
    EXPECT_EQ(nlohmann::json::parse(again.out).value("uid", ""), account.value("uid", ""));

    Outcome other = Run(SignInArguments(DataDir("someone-else"), TestCertificates::Get().caFile));
    ASSERT_EQ(other.status, 0) << Log();
    EXPECT_NE(nlohmann::json::parse(other.out).value("uid", ""), account.value("uid", ""));
}

TEST_F(HeadlessSignInTest, TakesTheServerFromTheDataFoldersFile) {
    const std::string data = DataDir("configured");
    std::filesystem::create_directories(data);
    // The key lies beside server.json and is named there without a folder, so the program has to
    // find it relative to the data folder.
    std::filesystem::copy_file(server->KeyFile(), data + "/signing.key");
    // The address is written with a slash at its end, which the program must cope with when it
    // builds request addresses.
    WriteFile(data + "/server.json", nlohmann::json{{"server", server->Url() + "/"},
                                                    {"signingKeyFile", "signing.key"},
                                                    {"caFile", TestCertificates::Get().caFile}}
                                         .dump());
    // No server, key or authority is given on the command line, so all three have to come from the
    // file.
    Outcome o = Run({"--headless", "--signin", "--data-dir", data, "--report", "-"});
    ASSERT_EQ(o.status, 0) << o.out << Log();
    EXPECT_FALSE(nlohmann::json::parse(o.out).value("uid", "").empty());
}

TEST_F(HeadlessSignInTest, FailsClearlyWithoutATrustedServerOrAUsableSetting) {
    // Status 1 means the sign-in was tried and failed, and a report with an error is still
    // printed. The cases below expect 2, for settings with which no sign-in can start.
    Outcome untrusted = Run(SignInArguments(DataDir("untrusted"), TestCertificates::Get().otherCaFile));
    EXPECT_EQ(untrusted.status, 1);
    EXPECT_TRUE(nlohmann::json::parse(untrusted.out, nullptr, false).contains("error")) << untrusted.out;
    EXPECT_NE(Log().find("certificate"), std::string::npos);

    // `said` is a piece of the message expected in the log, so each case must fail for its own
    // reason and not merely fail. The plain http address needs no server behind it, as its scheme
    // alone is refused.
    struct Case {
        const char* label;
        std::vector<std::string> arguments;
        const char* said;
    } cases[] = {
        {"plain http", {"--server", "http://127.0.0.1:1", "--signing-key-file", server->KeyFile()}, "https://"},
        {"no key", {"--server", server->Url()}, "signing key"},
        {"missing key file", {"--server", server->Url(), "--signing-key-file", DataDir("nothing")}, "cannot read"},
        {"no server", {}, "needs a game server"},
    };
    for (const Case& c : cases) {
        // Nothing here puts a server.json into this folder, so a setting a case leaves out is
        // really missing.
        std::vector<std::string> arguments = {"--headless", "--signin", "--data-dir", DataDir("bad"), "--report", "-"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        Outcome o = Run(arguments);
        EXPECT_EQ(o.status, 2) << c.label;
        EXPECT_NE(Log().find(c.said), std::string::npos) << c.label;
    }
}

// The run-time switches used to be made at their first use, after the first requests had gone
// out with no version, no package and the market the previous launch had stored.
TEST_F(HeadlessSignInTest, EveryRequestCarriesTheBuildOfThisLaunch) {
    // Both kinds of start share one data folder, because the test depends on what an earlier
    // launch stored there.
    const std::string data = DataDir("player");
    std::vector<std::string> channel = SignInArguments(data, TestCertificates::Get().caFile);
    channel.insert(channel.end(), {"--build", "taptap"});
    const std::vector<std::string> signIn = SignInArguments(data, TestCertificates::Get().caFile);
    // Ninety frames are two seconds of play at 45 frames a second, enough for the requests made
    // while a level starts.
    const std::vector<std::string> levelRun = {"--headless",
                                               "--level",
                                               "10",
                                               "--frames",
                                               "90",
                                               "--server",
                                               server->Url(),
                                               "--signing-key-file",
                                               server->KeyFile(),
                                               "--ca-file",
                                               TestCertificates::Get().caFile,
                                               "--data-dir",
                                               data};
    for (std::vector<std::string> start : {signIn, levelRun}) {
        // Repeated in each round: the development launch of the round before may have stored its
        // own market, and then an old value could no longer be told from the right one.
        ASSERT_EQ(Run(channel).status, 0) << Log();
        start.insert(start.end(), {"--build", "dev"});
        // The exit status is left unchecked, as only the requests in the log matter here.
        Run(start);
        std::vector<std::string> requests;
        std::istringstream log(Log());
        for (std::string line; std::getline(log, line);) {
            // Parameters travel either in the address or in the body. An address line without "?"
            // carries none and is skipped; its parameters are then looked for in a "data = " line.
            const bool query = line.find("url = ") != std::string::npos && line.find('?') != std::string::npos;
            if (query || line.find("data = ") != std::string::npos) requests.push_back(line);
        }
        // Without a request the loop below would check nothing and the test would pass.
        ASSERT_FALSE(requests.empty()) << "the development build logs every request: " << Log();
        for (const std::string& request : requests) {
            EXPECT_NE(request.find("gameVr=1.0.0-dev"), std::string::npos) << request;
            EXPECT_NE(request.find("packageName=com.gleamtide.floe"), std::string::npos) << request;
            EXPECT_NE(request.find("market=GooglePlay"), std::string::npos) << "not the last launch's: " << request;
        }
    }
}

}  // namespace
}  // namespace floe::test
