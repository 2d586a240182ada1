// The game service's achievements and leaderboards: best values kept, unlock times, the full
// achievement list, the top of a board with the caller's rank, and every refused field.
#include "ApiTestFixture.h"

#include "GameServiceKeys.h"

#include <string>

namespace floe {

namespace {

using Json = nlohmann::json;

const char* const ACHIEVEMENT_REPORT = "/api/achievement-report.api";
const char* const ACHIEVEMENT_LIST = "/api/achievement-list.api";
const char* const LEADERBOARD_REPORT = "/api/leaderboard-report.api";
const char* const LEADERBOARD_TOP = "/api/leaderboard-top.api";

// Finds one achievement in a list reply. A key that is not there gives a null value, which makes
// the caller's comparison fail; a reply without "data" throws from at().
Json Entry(const Json& list, const std::string& key) {
    for (const auto& achievement : list.at("data").at("achievements"))
        if (achievement.at("key") == key) return achievement;
    return Json();
}

}  // namespace

// The helpers add the player's uid and token through Auth and return the whole reply, so a test
// can check the code as well as the data.
class GameService : public ApiTest {
protected:
    Json ReportAchievement(const Player& player, const std::string& key, const std::string& progress) {
        return client->Call(ACHIEVEMENT_REPORT, Auth(player, {{"key", key}, {"progress", progress}}));
    }
    // The score is passed as text, the way the form carries it, so even the largest 64-bit value
    // arrives digit for digit.
    Json ReportScore(const Player& player, const std::string& board, const std::string& score) {
        return client->Call(LEADERBOARD_REPORT, Auth(player, {{"board", board}, {"score", score}}));
    }
    Json Top(const Player& player, const std::string& board) {
        return client->Call(LEADERBOARD_TOP, Auth(player, {{"board", board}}));
    }
};

// The server keeps the maximum of all reports: 40, then 20, still answers 40. Reaching 100 sets
// "reached" and the unlock time, and neither later report takes them back.
TEST_P(GameService, AchievementKeepsBestProgressAndUnlocksOnceAtHundred) {
    const Player player = NewPlayer("climber");
    const std::string key = "achievement_ralax_piano_hard";

    Json reply = ReportAchievement(player, key, "40");
    ASSERT_EQ(reply["code"], "0") << reply.dump();
    // Comparing the whole object also fails on a missing or additional member. Before the unlock
    // the time is an empty string, not null.
    EXPECT_EQ(reply["data"], (Json{{"key", key}, {"progress", 40}, {"reached", false}, {"unlockTime", ""}}));

    EXPECT_EQ(ReportAchievement(player, key, "20")["data"]["progress"], 40);
    reply = ReportAchievement(player, key, "100");
    EXPECT_EQ(reply["data"]["progress"], 100);
    EXPECT_TRUE(reply["data"]["reached"].get<bool>());
    const std::string unlockTime = reply["data"]["unlockTime"];
    // The time comes from the server's clock, so only its length of 19 characters can be checked
    // here.
    EXPECT_EQ(unlockTime.size(), std::string("yyyy-MM-dd HH:mm:ss").size()) << unlockTime;

    // Reporting a reached achievement again changes nothing, its unlock time included.
    reply = ReportAchievement(player, key, "100");
    EXPECT_EQ(reply["data"]["unlockTime"], unlockTime);
    // A report of 0 is valid and is answered with the kept 100; it does not reset the achievement.
    EXPECT_EQ(ReportAchievement(player, key, "0")["data"]["progress"], 100);
}

TEST_P(GameService, ListHoldsEveryAchievementReachedOrNot) {
    const Player player = NewPlayer("lister");
    // The second player reports an achievement that the first one never does, so a list that mixed
    // up players would show it as reached.
    const Player other = NewPlayer("other");
    ASSERT_EQ(ReportAchievement(player, "achievement_10_ice_cubes", "100")["code"], "0");
    ASSERT_EQ(ReportAchievement(player, "achievement_inspirationeasy", "57")["code"], "0");
    ASSERT_EQ(ReportAchievement(other, "achievement_hard_work", "100")["code"], "0");
    // The platform's second name of the success achievement counts for the first.
    ASSERT_EQ(ReportAchievement(player, GameServiceKeys::ACHIEVEMENT_DIVINE, "100")["code"], "0");

    const Json list = client->Call(ACHIEVEMENT_LIST, Auth(player));
    ASSERT_EQ(list["code"], "0") << list.dump();
    const auto keys = GameServiceKeys::Achievements();
    // The sizes must match before the loop below indexes both lists. The reply follows the order
    // of GameServiceKeys::Achievements() and includes achievements without a report.
    ASSERT_EQ(list["data"]["achievements"].size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(list["data"]["achievements"][i]["key"], keys[i]);

    EXPECT_TRUE(Entry(list, "achievement_10_ice_cubes")["reached"].get<bool>());
    // This was reported under ACHIEVEMENT_DIVINE, but it is found under the key of SUCCESS_BAND,
    // so the server maps the name before storing or listing it.
    EXPECT_TRUE(Entry(list, GameServiceKeys::SUCCESS_BAND.key)["reached"].get<bool>());
    EXPECT_EQ(Entry(list, "achievement_inspirationeasy")["progress"], 57);
    EXPECT_FALSE(Entry(list, "achievement_inspirationeasy")["reached"].get<bool>());
    // Another player's achievement is not the caller's.
    EXPECT_EQ(Entry(list, "achievement_hard_work"),
              (Json{{"key", "achievement_hard_work"}, {"progress", 0}, {"reached", false}, {"unlockTime", ""}}));
}

// A report answers with the caller's kept best and rank, not with the score just sent: 48, then
// 12, still answers 48.
TEST_P(GameService, LeaderboardKeepsTheHighestScore) {
    const Player player = NewPlayer("scorer");
    Json reply = ReportScore(player, GameServiceKeys::LEADERBOARD_DEATH, "48");
    ASSERT_EQ(reply["code"], "0") << reply.dump();
    EXPECT_EQ(reply["data"]["board"], GameServiceKeys::LEADERBOARD_DEATH);
    EXPECT_EQ(reply["data"]["user"]["score"], 48);
    // The only player on the board has rank 1; ranks start there because 0 means no score.
    EXPECT_EQ(reply["data"]["user"]["rank"], 1);

    EXPECT_EQ(ReportScore(player, GameServiceKeys::LEADERBOARD_DEATH, "12")["data"]["user"]["score"], 48);
    // Scores are 64-bit, and each board keeps its own.
    const std::string largest = "9223372036854775807";
    // The number is compared as its JSON text. A detour through a double would round
    // 9223372036854775807, and the test could then miss a lost digit.
    EXPECT_EQ(ReportScore(player, GameServiceKeys::LEADERBOARD_ICE_CUBE, largest)["data"]["user"]["score"].dump(),
              largest);
    // The huge score went to another board, so this one must still show 48.
    EXPECT_EQ(Top(player, GameServiceKeys::LEADERBOARD_DEATH)["data"]["user"]["score"], 48);
    // A player without a score on the board still gets an own row, with rank 0, score 0 and the
    // account's uid and name.
    EXPECT_EQ(Top(player, GameServiceKeys::LEADERBOARD_ATTEMPT)["data"]["user"],
              (Json{{"rank", 0}, {"uid", player.uid}, {"name", player.auth["username"]}, {"score", 0}}));
}

// With 100 + i / 2, players 0 and 1 share 100, players 20 and 21 share 110, and player 22 alone
// has 111. The board therefore begins with 22, 20, 21.
TEST_P(GameService, TopHoldsTwentyRowsAndTheCallersRank) {
    const std::string board = GameServiceKeys::LEADERBOARD_ATTEMPT;
    std::vector<Player> players;
    // Accounts are created in loop order, so a smaller index means an older account, which the tie
    // checks below rely on.
    for (int i = 0; i < 23; ++i) {
        players.push_back(NewPlayer("runner" + std::to_string(i)));
        // Two players share each score, so ties must go to the older account.
        ASSERT_EQ(ReportScore(players.back(), board, std::to_string(100 + i / 2))["code"], "0");
    }
    const Json top = Top(players.front(), board);
    ASSERT_EQ(top["code"], "0") << top.dump();
    const Json& list = top["data"]["list"];
    ASSERT_EQ(list.size(), 20U);
    // Tied players get consecutive ranks instead of sharing one.
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]["rank"], i + 1);
    EXPECT_EQ(list[0]["uid"], players[22].uid);
    EXPECT_EQ(list[1]["uid"], players[20].uid);
    EXPECT_EQ(list[2]["uid"], players[21].uid);
    EXPECT_EQ(list[0]["name"], players[22].auth["username"]);
    // The first player has the lowest score and the older account of its pair: rank 22.
    EXPECT_EQ(top["data"]["user"]["rank"], 22);
    // The caller's row comes from the whole board: rank 22 lies outside the twenty rows in the
    // list.
    EXPECT_EQ(top["data"]["user"]["uid"], players[0].uid);
}

// Each case has one bad or missing field. Codes 7.1 and 7.2 refuse an achievement key or a board,
// 7.3 and 7.4 a progress or a score. A missing field gets the same code as an invalid one.
TEST_P(GameService, RefusedFields) {
    const Player player = NewPlayer("refused");
    struct Case {
        const char* path;
        ApiClient::Fields fields;
        const char* code;
    };
    // Both names are valid for their own kind. The cases also swap them, to show that a board is
    // not accepted as an achievement key, nor the reverse.
    const std::string board = GameServiceKeys::LEADERBOARD_ICE_CUBE;
    const std::string key = "achievement_godlike";
    // The limits are probed one step outside: 101 and -1 for progress, and 9223372036854775808,
    // one above the largest 64-bit score. Fractions and trailing letters are refused, not cut off.
    const std::vector<Case> cases = {
        {ACHIEVEMENT_REPORT, {{"key", "achievement_unknown"}, {"progress", "100"}}, "7.1"},
        {ACHIEVEMENT_REPORT, {{"progress", "100"}}, "7.1"},
        {ACHIEVEMENT_REPORT, {{"key", board}, {"progress", "100"}}, "7.1"},
        {ACHIEVEMENT_REPORT, {{"key", key}, {"progress", "101"}}, "7.3"},
        {ACHIEVEMENT_REPORT, {{"key", key}, {"progress", "-1"}}, "7.3"},
        {ACHIEVEMENT_REPORT, {{"key", key}, {"progress", "99.8"}}, "7.3"},
        {ACHIEVEMENT_REPORT, {{"key", key}}, "7.3"},
        {LEADERBOARD_REPORT, {{"board", "leaderboard_unknown"}, {"score", "1"}}, "7.2"},
        {LEADERBOARD_REPORT, {{"board", key}, {"score", "1"}}, "7.2"},
        {LEADERBOARD_REPORT, {{"board", board}, {"score", "-1"}}, "7.4"},
        {LEADERBOARD_REPORT, {{"board", board}, {"score", "9223372036854775808"}}, "7.4"},
        {LEADERBOARD_REPORT, {{"board", board}, {"score", "12a"}}, "7.4"},
        {LEADERBOARD_REPORT, {{"board", board}}, "7.4"},
        {LEADERBOARD_TOP, {{"board", "leaderboard_unknown"}}, "7.2"},
    };
    for (const Case& c : cases) {
        // The player's uid and token are valid, so a refusal can only come from the fields of the
        // case.
        const Json reply = client->Call(c.path, Auth(player, c.fields));
        EXPECT_FALSE(reply["status"].get<bool>()) << c.path << " " << reply.dump();
        EXPECT_EQ(reply["code"], c.code) << c.path << " " << reply.dump();
    }
    // A refused report writes nothing.
    EXPECT_EQ(Entry(client->Call(ACHIEVEMENT_LIST, Auth(player)), key)["progress"], 0);
    // Each score for this board was refused, so it must have no rows at all.
    EXPECT_EQ(Top(player, board)["data"]["list"], Json::array());
}

// The fields are otherwise acceptable, which leaves the token as the only reason for code 2.6.
// Each path is tried without a token and with a wrong one.
TEST_P(GameService, EveryPathNeedsTheCallersToken) {
    const Player player = NewPlayer("stranger");
    const std::vector<std::pair<const char*, ApiClient::Fields>> requests = {
        {ACHIEVEMENT_REPORT, {{"key", "achievement_godlike"}, {"progress", "100"}}},
        {ACHIEVEMENT_LIST, {}},
        {LEADERBOARD_REPORT, {{"board", GameServiceKeys::LEADERBOARD_DEATH}, {"score", "5"}}},
        {LEADERBOARD_TOP, {{"board", GameServiceKeys::LEADERBOARD_DEATH}}},
    };
    for (const auto& [path, fields] : requests) {
        ApiClient::Fields withoutToken = {{"uid", std::to_string(player.uid)}};
        withoutToken.insert(withoutToken.end(), fields.begin(), fields.end());
        EXPECT_EQ(client->Call(path, withoutToken)["code"], "2.6") << path;
        // Keeps the real uid and replaces only the token, so knowing a uid is not enough.
        ApiClient::Fields wrongToken = Auth(Player{player.uid, "not-the-token", {}}, fields);
        EXPECT_EQ(client->Call(path, wrongToken)["code"], "2.6") << path;
    }
}

// A database made before the game service's tables gets them at the next start and keeps its players.
TEST_P(GameService, AnOlderDatabaseGainsTheTablesAndKeepsItsPlayers) {
    // Signs in while the server still runs on the full schema; this account must survive the steps
    // below.
    const Player before = NewPlayer("veteran");
    client.reset();  // its kept connection would hold the server's stop
    server.reset();
    // Tables and version row go together, so the next start sees a database at version 1 and has
    // to create both tables again. The server is already stopped and cannot use them meanwhile.
    database->Execute("DROP TABLE leaderboard_scores");
    database->Execute("DROP TABLE achievements");
    database->Execute("DELETE FROM schema_version WHERE version = 2");
    // Stops here if the database is not at version 1, since the upgrade check after the restart
    // would then prove nothing.
    ASSERT_EQ(database->QueryInt("SELECT MAX(version) FROM schema_version"), 1);

    // StartServer reuses the same database object and also creates the new client that the calls
    // below need.
    StartServer();
    EXPECT_EQ(database->QueryInt("SELECT MAX(version) FROM schema_version"), 2);
    const Player again = NewPlayer("veteran");
    // The same name gives the same identity and secret, so the sign-in must find the old account
    // instead of creating a second one.
    EXPECT_EQ(again.uid, before.uid);
    EXPECT_EQ(ReportScore(again, GameServiceKeys::LEADERBOARD_DEATH, "3")["data"]["user"]["rank"], 1);
    EXPECT_EQ(ReportAchievement(again, "achievement_hard_work", "100")["data"]["reached"], true);
}

FLOE_ON_BOTH_BACKENDS(GameService);

}  // namespace floe
