// Where the game server's settings come from and what is refused.
#include <gtest/gtest.h>

#include <string>

#include "../GameFixture.h"
#include "game/online/OnlineSettings.h"

namespace floe::test {
namespace {

// The current settings are static and outlive a test, so the destructor puts empty ones back for
// the next test.
class OnlineSettingsTest : public GameFixture {
protected:
    ~OnlineSettingsTest() override { OnlineSettings::SetCurrent({}); }
    std::string Data(const std::string& name) { return (*Device::DataFolder() / name).string(); }
    void WriteData(const std::string& name, const std::string& text) { WriteFile(Data(name), text); }
};

// Calls Configure(server, key file, authority file) repeatedly while the data folder fills up, so
// each block builds on the files written before it.
TEST_F(OnlineSettingsTest, TheDataFoldersFileFillsWhatTheOptionsLeaveOut) {
    ASSERT_TRUE(OnlineSettings::Configure("", "", "").Ok());
    EXPECT_FALSE(OnlineSettings::Current().HasServer()) << "nothing anywhere: offline";

    WriteData("keys/play.key", "Abcdefgh12345678\n");
    WriteData("ca.pem", "-----BEGIN CERTIFICATE-----\n");
    WriteData("server.json", R"({"server": "https://127.0.0.1:8443/", "signingKeyFile": "keys/play.key",
                                 "caFile": "ca.pem"})");
    ASSERT_TRUE(OnlineSettings::Configure("", "", "").Ok());
    // The address in the file ends in a slash and the stored one does not, so paths can be
    // appended without doubling it.
    EXPECT_EQ(OnlineSettings::Current().serverUrl, "https://127.0.0.1:8443");
    EXPECT_EQ(OnlineSettings::Current().signingKey, "Abcdefgh12345678") << "the line break is not part of it";
    EXPECT_EQ(OnlineSettings::Current().caFile, Data("ca.pem"));
    EXPECT_EQ(Device::ServerUrl(), "https://127.0.0.1:8443");

    WriteData("other.key", "Zyxwvuts87654321");
    // Only the key is given as an option here; the server address still comes from server.json.
    ASSERT_TRUE(OnlineSettings::Configure("", Data("other.key"), "").Ok());
    EXPECT_EQ(OnlineSettings::Current().signingKey, "Zyxwvuts87654321") << "an option replaces the file's value";
    EXPECT_EQ(OnlineSettings::Current().serverUrl, "https://127.0.0.1:8443");

    // The address differs from the one in server.json, so the file's key and authority no longer
    // apply. With a key option the call succeeds and caFile is empty; without one it fails for
    // lack of a key.
    ASSERT_TRUE(OnlineSettings::Configure("https://games.example:9000", Data("other.key"), "").Ok());
    EXPECT_EQ(OnlineSettings::Current().caFile, "") << "another server takes nothing from the file";
    EXPECT_FALSE(OnlineSettings::Configure("https://games.example:9000", "", "").Ok())
        << "the file's key never goes to another server";
}

TEST_F(OnlineSettingsTest, BadSettingsAreRefusedWithAReasonAndChangeNothing) {
    WriteData("good.key", "Abcdefgh12345678");
    WriteData("short.key", "short");
    WriteData("spaced.key", "Abcdefgh 12345678");
    // A valid configuration goes in first, so that each refusal below has something it could
    // wrongly overwrite.
    ASSERT_TRUE(OnlineSettings::Configure("https://127.0.0.1:1", Data("good.key"), "").Ok());
    // The first three texts after the label are the options, file is the content of server.json,
    // and reason is a fragment the error message must contain.
    struct Case {
        const char* label;
        std::string server, key, ca, file;
        const char* reason;
    } cases[] = {
        {"plain http", "http://127.0.0.1:1", Data("good.key"), "", "", "https://"},
        {"a query in the address", "https://127.0.0.1:1/?x=1", Data("good.key"), "", "", "queries"},
        {"no key", "https://127.0.0.1:1", "", "", "", "signing key"},
        {"missing key file", "https://127.0.0.1:1", Data("none.key"), "", "", "cannot read"},
        {"short key", "https://127.0.0.1:1", Data("short.key"), "", "", "shorter than 16"},
        {"key with a space", "https://127.0.0.1:1", Data("spaced.key"), "", "", "spaces"},
        {"missing authority", "https://127.0.0.1:1", Data("good.key"), Data("none.pem"), "", "does not exist"},
        {"file not JSON", "", "", "", "{server:", "not a JSON object"},
        {"file member not a text", "", "", "", R"({"server": 8443})", "must be a text"},
    };
    for (const Case& c : cases) {
        // server.json is rewritten for each case, with "{}" when the case brings none, so a broken
        // file from one row cannot cause the refusal of another.
        WriteData("server.json", c.file.empty() ? "{}" : c.file);
        Status status = OnlineSettings::Configure(c.server, c.key, c.ca);
        ASSERT_FALSE(status.Ok()) << c.label;
        EXPECT_NE(status.ErrorMessage().find(c.reason), std::string::npos) << c.label << ": " << status.ErrorMessage();
        EXPECT_EQ(OnlineSettings::Current().serverUrl, "https://127.0.0.1:1") << c.label;
        // Both good.key and spaced.key begin with these eight letters, so the search would notice
        // either key being quoted in a message.
        EXPECT_EQ(status.ErrorMessage().find("Abcdefgh"), std::string::npos) << "the key is never shown";
    }
}

}  // namespace
}  // namespace floe::test
