// Game information: goal stages, world total, update notice, country codes.
#include "ApiTestFixture.h"

namespace floe {

namespace {

using Json = nlohmann::json;
const char* const GAME_INFO = "/api/service-gameInfo.api";

}  // namespace

class GameInfo : public ApiTest {};

// The goal is the end of the stage that holds the world total. A total of 0 falls in stage 1 and
// gives "9"; 18 falls in stage 2 and gives "99".
TEST_P(GameInfo, ReplyShapeAndStages) {
    // SetUp already started a server with the defaults. This restart applies the stages and store
    // values while keeping the still empty database.
    StartServer(R"({"stageGoals":[{"stage":1,"start":"0","end":"9"},{"stage":2,"start":"10","end":"99"},
        {"stage":3,"start":"100","end":"999"}],
        "store":{"uploadUrl":"https://example.invalid/floe","storeAndroid":"","storeIos":"ios","uploadTip":true}})");
    const Json fresh = client->Call(GAME_INFO);
    ASSERT_TRUE(fresh.value("status", false)) << fresh.dump();
    const Json& data = fresh.at("data");
    for (const char* key : {"update", "force", "uploadTip"}) {
        EXPECT_TRUE(data.at(key).is_boolean()) << key;
    }
    // Energies are JSON strings, not numbers, which is why the values below are compared with
    // quoted text.
    for (const char* key :
         {"uploadUrl", "storeAndroid", "storeIos", "goalEnergy", "currentEnergy", "ipCountryCode", "rankCountryCode"}) {
        EXPECT_TRUE(data.at(key).is_string()) << key;
    }
    EXPECT_EQ(data.at("uploadUrl"), "https://example.invalid/floe");
    EXPECT_EQ(data.at("storeIos"), "ios");
    EXPECT_EQ(data.at("uploadTip"), true);
    EXPECT_EQ(data.at("goalEnergy"), "9");
    EXPECT_EQ(data.at("currentEnergy"), "0");
    // No address file was given and nobody has earned energy, so both country codes are empty
    // strings rather than missing.
    EXPECT_EQ(data.at("ipCountryCode"), "");
    EXPECT_EQ(data.at("rankCountryCode"), "");
    EXPECT_EQ(data.at("stageGoal"), Json::parse(R"([{"stage":1,"start":"0","end":"9"},
        {"stage":2,"start":"10","end":"99"},{"stage":3,"start":"100","end":"999"}])"));

    const Player player = NewPlayer("miner", "mo");
    int stamp = 0;
    Json records = Json::array();
    for (int i = 0; i < 3; ++i) {
        // Each record gets its own stamp, and all three count: 3 * 6 = 18 in the total below.
        records.push_back(ApiClient::Record("11", 6, 1, std::to_string(++stamp)));
    }
    ASSERT_TRUE(client->Upload(player, records).value("status", false));
    const Json later = client->Call(GAME_INFO);
    EXPECT_EQ(later["data"]["currentEnergy"], "18");
    EXPECT_EQ(later["data"]["goalEnergy"], "99");
    EXPECT_EQ(later["data"]["rankCountryCode"], "CN") << "the leading country, as the client shows it";
}

// Versions compare part by part as numbers: 1.10 is above the minimum 1.5, though it sorts below
// it as text. Missing parts count as zero, so 1.5.0 meets the minimum and 2.0 equals the latest
// 2.0.0. An empty version is treated as too old and forces the update.
TEST_P(GameInfo, UpdateNoticeFromConfiguredVersions) {
    StartServer(R"({"versions":{"latest":"2.0.0","minimum":"1.5"}})");
    struct Case {
        const char* version;
        bool update;
        bool force;
    };
    const std::vector<Case> cases = {{"1.0.9", true, true}, {"1.5.0", true, false},  {"1.10", true, false},
                                     {"2.0", false, false}, {"2.0.1", false, false}, {"", true, true}};
    for (const auto& c : cases) {
        ApiClient::Options options;
        options.gameVersion = c.version;
        const Json data = client->Send(GAME_INFO, {}, options).body.at("data");
        EXPECT_EQ(data.at("update"), c.update) << c.version;
        EXPECT_EQ(data.at("force"), c.force) << c.version;
    }
}

TEST_P(GameInfo, CountryCodesFromAddressAndCaller) {
    folder.Write("ip.csv", "# first,last,country\n\"10.0.0.0\",\"10.255.255.255\",\"DE\"\n2130706432,2147483647,AQ\n");
    StartServer({}, {"--ip-country-file", folder.File("ip.csv")});
    ApiClient::Options hongKong;
    hongKong.countryCode = "hk";
    const Json data = client->Send(GAME_INFO, {}, hongKong).body.at("data");
    EXPECT_EQ(data.at("ipCountryCode"), "AQ");
    // With no energy in the database there is no leading country. The caller's own "hk" decides,
    // accepted in lower case and folded into CN.
    EXPECT_EQ(data.at("rankCountryCode"), "CN");
}

FLOE_ON_BOTH_BACKENDS(GameInfo);

}  // namespace floe
