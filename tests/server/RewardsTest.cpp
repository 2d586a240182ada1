// Share rewards, stamps, page rewards, the role for many falls, statistics.
#include "ApiTestFixture.h"

#include "ServerConfig.h"
#include "UtcTime.h"

namespace floe {

namespace {

using Json = nlohmann::json;

const char* const SHARE = "/api/user-share.api";
const char* const STAMP_REWARD = "/api/stamp-reward.api";

// Percent is a parameter of text type because the server takes it only as text: "100" passes,
// while the number 100 is refused with 2.7 further down. The other members stay fixed, so a test
// varies only the level and the result it shares.
Json Report(const std::string& config, const std::string& percent) {
    return Json{{"pic", 3},         {"copyWriter", 2},         {"energy", 4}, {"position", 9}, {"percent", percent},
                {"config", config}, {"shareType", "Instagram"}};
}

// Keeps the order of the reply. The callers compare with ordered vectors, so they check the order
// in which stamps are reported as well as which ones.
std::vector<int> Numbers(const Json& stamps) {
    std::vector<int> numbers;
    for (const auto& stamp : stamps) {
        numbers.push_back(stamp.at("number").get<int>());
    }
    return numbers;
}

}  // namespace

class Rewards : public ApiTest {
protected:
    // The report travels as JSON text inside one request field, hence the dump() instead of a
    // nested object.
    Json Share(const Player& player, const Json& report) {
        return client->Call(SHARE, Auth(player, {{"data", report.dump()}}));
    }

    Json Claim(const Player& player, const std::string& page) {
        return client->Call(STAMP_REWARD, Auth(player, {{"modeNumber", page}}));
    }
};

TEST_P(Rewards, ShareRewardOncePerUtcDay) {
    const Player player = NewPlayer("sharer");
    // This run leaves the player with 4 energy, which the totals below build on: 4 + 20 for the
    // share = 24.
    ASSERT_TRUE(
        client->Upload(player, Json::array({ApiClient::Record("10", 4, 9, "1700000001")})).value("status", false));

    const Json first = Share(player, Report("10", "100"));
    ASSERT_TRUE(first.value("status", false)) << first.dump();
    EXPECT_EQ(first["data"]["energy"], 20);
    EXPECT_TRUE(first["data"]["energyTotal"].is_number_integer());
    EXPECT_EQ(first["data"]["energyTotal"], 24);
    EXPECT_EQ(first["data"]["energyGlobal"], "24");
    EXPECT_EQ(Numbers(first["data"]["stamps"]), std::vector<int>({21})) << "first share";

    // An identical share on the same day is still accepted, but it pays 0 and the total stays at
    // 24.
    const Json again = Share(player, Report("10", "100"));
    EXPECT_EQ(again["data"]["energy"], 0);
    EXPECT_EQ(again["data"]["energyTotal"], 24);

    // Signing in again with the same device and secret reads back what the server stored, not what
    // the share reply said. The date has 19 characters, a 10-character day, a space and the time.
    const Player reread = client->SignIn("device-sharer", "install-secret-of-sharer");
    const std::string date = reread.auth.at("lastShareDate");
    ASSERT_EQ(date.size(), 19u);
    EXPECT_EQ(date.substr(0, 10), UtcTime::Date(UtcTime::Now()));
    EXPECT_EQ(date[10], ' ');

    // As if the rewarded share was yesterday.
    database->Execute("UPDATE users SET last_share_at = last_share_at - 86400");
    struct Case {
        const char* what;
        Json report;
        int energy;
    };
    // The cases run in order on one player and depend on each other. The first two do not qualify
    // and must leave the day's reward unspent, so that the third still gets 20. The fourth then
    // finds it spent.
    const std::vector<Case> cases = {
        {"tutorial run", Report("guide", "100"), 0},
        {"not a full result", Report("10", "99"), 0},
        {"full result on a new day", Report("11", "100"), 20},
        {"second full result that day", Report("10", "100"), 0},
    };
    for (const auto& c : cases) {
        const Json reply = Share(player, c.report);
        ASSERT_TRUE(reply.value("status", false)) << c.what << ": " << reply.dump();
        EXPECT_EQ(reply["data"]["energy"], c.energy) << c.what;
    }
    // Two shares before the table and four in it make 6. Shares without a reward count too.
    EXPECT_EQ(database->QueryInt("SELECT shares FROM users"), 6);

    // The share type may be a number as well as text like "Instagram".
    Json twitter = Report("10", "100");
    twitter["shareType"] = 6;
    EXPECT_TRUE(Share(player, twitter).value("status", false));
    Json unknown = Report("10", "100");
    unknown["likes"] = 1;
    Json numberPercent = Report("10", "100");
    numberPercent["percent"] = 100;
    // An unknown member and a percent of the wrong type fail on the shape of the report (2.7). The
    // third is well formed but names a level the server does not know (4.1).
    const std::vector<std::pair<Json, std::string>> refused = {
        {unknown, "2.7"}, {numberPercent, "2.7"}, {Report("12", "100"), "4.1"}};
    for (const auto& [report, code] : refused) {
        EXPECT_EQ(Share(player, report).value("code", ""), code) << report.dump();
    }
    // Only the share with the numeric type was added to the 6. The three refused ones left no
    // trace.
    EXPECT_EQ(database->QueryInt("SELECT shares FROM users"), 7);
}

TEST_P(Rewards, FinishedPageRewardIsPaidOnce) {
    const Player player = NewPlayer("collector");
    std::vector<int> won;
    int stamp = 0;
    for (const char* level : {"10", "20", "30", "40"}) {
        // The position that completes each level: 9 columns for "10", 5 for "40" and 7 for "20"
        // and "30". Anything less would not clear the level and so would win no stamp.
        const std::int64_t full = std::string(level) == "10" ? 9 : std::string(level) == "40" ? 5 : 7;
        // The runs bring 0 energy, so whatever the player owns at the end came from the page
        // reward. The counter doubles as the time stamp and as the number of levels cleared so
        // far.
        const Json reply =
            client->Upload(player, Json::array({ApiClient::Record(level, 0, full, std::to_string(++stamp))}));
        ASSERT_TRUE(reply.value("status", false)) << reply.dump();
        for (int number : Numbers(reply["data"]["stamps"])) {
            won.push_back(number);
        }
        // A claim follows each level. The first three meet an unfinished page (6.2). After the
        // fourth level the page is complete and the claim succeeds with code "0", which is the one
        // payment this test expects.
        EXPECT_EQ(Claim(player, "1").value("code", ""), stamp < 4 ? "6.2" : "0") << "after level " << level;
    }
    EXPECT_EQ(won, std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(database->QueryInt("SELECT energy FROM users"), 100) << "the last claim above paid page 1";

    // The three refusals differ: page 1 is already paid (6.3), page 2 is not finished (6.2), and
    // page 11 lies past the ten pages of the table (6.1).
    const Json twice = Claim(player, "1");
    EXPECT_FALSE(twice.value("status", true));
    EXPECT_EQ(twice.value("code", ""), "6.3");
    EXPECT_EQ(Claim(player, "2").value("code", ""), "6.2");
    EXPECT_EQ(Claim(player, "11").value("code", ""), "6.1");
    EXPECT_EQ(database->QueryInt("SELECT energy FROM users"), 100);
    // The reward also goes into the world total, and just as the player's energy it must be added
    // once.
    EXPECT_EQ(database->QueryInt("SELECT COALESCE(SUM(energy), 0) FROM world_energy"), 100);

    const Player reread = client->SignIn("device-collector", "install-secret-of-collector");
    const Json& page = reread.auth.at("stamps")[0];
    // In this reply locked is 1 for what has been won and 0 for what has not, as page 2 shows
    // below. The receive member tells that the reward was collected.
    EXPECT_EQ(page.at("locked"), 1);
    EXPECT_EQ(page.at("receive"), 1);
    for (const auto& entry : page.at("stamps")) {
        EXPECT_EQ(entry.at("locked"), 1);
    }
    EXPECT_EQ(reread.auth.at("stamps")[1].at("locked"), 0);
}

TEST_P(Rewards, ClaimReplyCarriesRoleAndShareRaise) {
    // Small targets so one test reaches pages 6 and 10.
    Json config = Json::parse(ServerConfig::DefaultText());
    // Rules that ask for cleared levels have no target, so they are skipped and stay out of reach
    // here. Every rule that counts something is met at 2.
    for (auto& page : config["stampPages"]) {
        for (auto& entry : page["stamps"]) {
            if (entry["rule"].contains("target")) {
                entry["rule"]["target"] = 2;
            }
        }
    }
    config["deathRole"]["deaths"] = 2;
    // Only the two changed sections are passed on. Settings that are not named keep their
    // defaults, such as the 20 energy for a share.
    StartServer(Json{{"stampPages", config["stampPages"]}, {"deathRole", config["deathRole"]}}.dump());

    const Player player = NewPlayer("faller");
    // Both runs stop at 2 and 3 of 9 columns, so they count as two falls and no clear, and they
    // bring 1 + 1 = 2 energy. That meets the lowered targets for energy and falls, but stamps 21
    // to 24 need shares and are still absent.
    const Json falls =
        client->Upload(player, Json::array({ApiClient::Record("10", 1, 2, "1"), ApiClient::Record("10", 1, 3, "2")}));
    ASSERT_TRUE(falls.value("status", false)) << falls.dump();
    EXPECT_EQ(Numbers(falls["data"]["stamps"]), std::vector<int>({17, 18, 19, 20, 25, 26, 27, 32}));
    const Player reread = client->SignIn("device-faller", "install-secret-of-faller");
    EXPECT_EQ(reread.auth.at("roles"), Json::parse(R"([{"id":1},{"id":2},{"id":3},{"id":4}])"));

    const Json role = Claim(player, "10");
    ASSERT_TRUE(role.value("status", false)) << role.dump();
    EXPECT_EQ(role["data"]["roleId"], 3);
    EXPECT_EQ(role["data"]["shareEnergy"], 20);

    // Shares at 50 percent earn no energy but do count as shares. The second one reaches the
    // target of 2 and wins all four stamps of page 6 together.
    Share(player, Report("10", "50"));
    const Json shared = Share(player, Report("10", "50"));
    EXPECT_EQ(Numbers(shared["data"]["stamps"]), std::vector<int>({21, 22, 23, 24}));
    const Json raise = Claim(player, "6");
    ASSERT_TRUE(raise.value("status", false)) << raise.dump();
    // Page 6 grants no role, shown as 0. It raises the energy for a share from 20 to 30 instead.
    EXPECT_EQ(raise["data"]["roleId"], 0);
    EXPECT_EQ(raise["data"]["shareEnergy"], 30);
    // The 2 comes from the two runs and the other 800 from the two claims. The shares at 50
    // percent added nothing.
    EXPECT_EQ(raise["data"]["energy"], 2 + 500 + 300);
    // The reward for today is still unspent, so this first full result pays the raised 30.
    EXPECT_EQ(Share(player, Report("10", "100"))["data"]["energy"], 30);
}

TEST_P(Rewards, StatisticsCountSteps) {
    // Equal steps on one day add up in a single row, so the two calls for step 4 must read back as
    // a count of 2.
    for (const char* step : {"4", "4", "20"}) {
        EXPECT_TRUE(client->Call("/api/service-stat.api", {{"step", step}}).value("status", false));
    }
    // The step arrives as text. Zero, letters and an empty value are all refused with the same
    // code.
    for (const char* step : {"0", "abc", ""}) {
        EXPECT_EQ(client->Call("/api/service-stat.api", {{"step", step}}).value("code", ""), "2.4") << step;
    }
    const std::string today = UtcTime::Date(UtcTime::Now());
    EXPECT_EQ(database->QueryInt("SELECT count FROM step_stats WHERE step = 4 AND day = '" + today + "'"), 2);
    EXPECT_EQ(database->QueryInt("SELECT count FROM step_stats WHERE step = 20"), 1);
}

// Tests written with TEST_P run only when their suite is instantiated, so the suite needs this
// line.
FLOE_ON_BOTH_BACKENDS(Rewards);

}  // namespace floe
