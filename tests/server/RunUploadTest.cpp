// Run uploads: totals, per-level progress, idempotent re-sends, refused
// records, and many clients at once.
#include "ApiTestFixture.h"

#include <atomic>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace floe {

namespace {

using Json = nlohmann::json;

// Fixture levels: "10" holds 4 stars in 12 columns (a full run travels 9),
// "20" holds 2 stars in 10 columns (7), "guide" 2 stars in 8 columns (5).
std::int64_t Energy(const Json& reply) { return reply.at("data").at("energy").get<std::int64_t>(); }

// Returns a null value when the level is not listed, which the test uses to show that the tutorial
// is left out.
Json LevelEntry(const Player& player, const std::string& level) {
    for (const auto& entry : player.auth.at("levels")) {
        if (entry.at("level") == level) {
            return entry;
        }
    }
    return Json();
}

}  // namespace

class RunUploads : public ApiTest {};

TEST_P(RunUploads, AcceptedRunsAddEnergyAndProgress) {
    const Player player = NewPlayer("runner", "fr");
    // The energies add up to 3 + 1 + 2 + 2 = 8. The tutorial run counts towards the energy
    // although it has no place in the progress list.
    const auto reply = client->Upload(
        player,
        Json::array({ApiClient::Record("10", 3, 9, "1700000001"), ApiClient::Record("10", 1, 4, "1700000002"),
                     ApiClient::Record("20", 2, 3, "1700000003"), ApiClient::Record("guide", 2, 5, "1700000004")}));
    ASSERT_TRUE(reply.value("status", false)) << reply.dump();
    const auto& data = reply.at("data");
    // The type is checked separately because the JSON comparison would also accept 8.0 as equal to
    // 8. The two totals differ in type, energy being a number and totalEnergy text.
    EXPECT_TRUE(data.at("energy").is_number_integer());
    EXPECT_EQ(data.at("energy"), 8);
    EXPECT_TRUE(data.at("totalEnergy").is_string());
    EXPECT_EQ(data.at("totalEnergy"), "8");
    EXPECT_EQ(data.at("energyExtra"), 0);
    EXPECT_EQ(data.at("tag"), "");
    ASSERT_TRUE(data.at("stamps").is_array());
    // Clearing "10" wins stamp 1 of page 1.
    ASSERT_EQ(data.at("stamps").size(), 1u);
    // The first run travels all 9 columns of "10" and clears it. The run on "20" stops at 3 of 7
    // and wins nothing.
    EXPECT_EQ(data.at("stamps")[0].at("number"), 1);
    EXPECT_EQ(data.at("stamps")[0].at("modeNumber"), 1);
    EXPECT_EQ(data.at("stamps")[0].at("locked"), 1);
    EXPECT_EQ(data.at("stamps")[0].at("time").get<std::string>().size(), 19u);

    const Player again = client->SignIn("device-runner", "install-secret-of-runner");
    EXPECT_EQ(again.auth.at("energy"), "8");
    // The best result is kept, not the latest: the second run reached only 4 of 9 columns, yet the
    // percent stays at 100. Both runs count as attempts.
    EXPECT_EQ(LevelEntry(again, "10"), Json::parse(R"({"level":"10","percent":100,"attempt":2,"clear":1})"));
    // 3 of 7 columns: 42.86 % truncated.
    EXPECT_EQ(LevelEntry(again, "20"), Json::parse(R"({"level":"20","percent":42,"attempt":1,"clear":0})"));
    EXPECT_TRUE(LevelEntry(again, "guide").is_null()) << "the tutorial is no level of the progress list";

    // An empty list is a valid request that just returns the current totals. Stamp 1 must not be
    // reported a second time.
    const auto empty = client->Upload(player, Json::array());
    ASSERT_TRUE(empty.value("status", false)) << empty.dump();
    EXPECT_EQ(Energy(empty), 8);
    EXPECT_EQ(empty["data"]["totalEnergy"], "8");
    EXPECT_EQ(empty["data"]["stamps"], Json::array());
}

TEST_P(RunUploads, RoleBonusIsEnergyExtra) {
    const Player player = NewPlayer("role4");
    // The player signs up before this start, and the token is still accepted by the server that
    // runs with the new setting.
    StartServer(R"({"uploadBonus":[{"roleId":4,"percent":50}]})");
    // The last argument is the role. Role 4 earns 50 percent of its 4 energy, which is 2. Role 2
    // has no bonus, so its 6 stay 6, and the total is 4 + 2 + 6 = 12.
    const auto reply = client->Upload(player, Json::array({ApiClient::Record("10", 4, 2, "1700000001", 4),
                                                           ApiClient::Record("11", 6, 2, "1700000002", 2)}));
    ASSERT_TRUE(reply.value("status", false)) << reply.dump();
    EXPECT_EQ(reply["data"]["energyExtra"], 2);
    EXPECT_EQ(Energy(reply), 12);
    EXPECT_EQ(reply["data"]["totalEnergy"], "12");
}

TEST_P(RunUploads, ReSentRecordsAreCountedOnce) {
    const Player player = NewPlayer("resender");
    const Json first = ApiClient::Record("10", 3, 5, "1700000100");
    const Json second = ApiClient::Record("10", 2, 5, "1700000200");
    // The reply carries the player's total, not what this request added. That is why the expected
    // values go 3, 5, 5, 6.
    EXPECT_EQ(Energy(client->Upload(player, Json::array({first}))), 3);
    // The reply was lost: the client sends the same record again, with a new one.
    EXPECT_EQ(Energy(client->Upload(player, Json::array({first, second}))), 5);
    // Covers a record repeated inside one request as well as records known from earlier requests.
    // Nothing is added.
    EXPECT_EQ(Energy(client->Upload(player, Json::array({second, second, first}))), 5);
    // Same time stamp and level but other actions: another run.
    EXPECT_EQ(Energy(client->Upload(player, Json::array({ApiClient::Record("10", 1, 5, "1700000200", 1, "7=1#")}))), 6);
    // Six records were sent after the first, but only three different runs exist, and they bring 3
    // + 2 + 1 = 6 energy to the player and to the world total.
    EXPECT_EQ(database->QueryInt("SELECT attempts FROM levels WHERE level = '10'"), 3);
    EXPECT_EQ(database->QueryInt("SELECT COALESCE(SUM(energy), 0) FROM world_energy"), 6);
}

TEST_P(RunUploads, BadRecordsRefuseTheWholeRequest) {
    const Player player = NewPlayer("cheater");
    const Json good = ApiClient::Record("10", 1, 5, "1700000300");
    struct Case {
        const char* what;
        std::string data;
        const char* code;
    };
    // Each bad record travels behind a good one. If the server stored records one by one before
    // refusing, the good one would show up in the counts below.
    const auto with = [&](const Json& bad) { return Json::array({good, bad}).dump(); };
    // Each of these starts from a record that "10" would accept, with 1 of 4 stars and 5 of 9
    // columns, and then has one member spoiled. The code in the reply must therefore come from
    // that member.
    Json wrongType = ApiClient::Record("10", 1, 5, "1700000301");
    wrongType["energy"] = "1";
    Json fraction = ApiClient::Record("10", 1, 5, "1700000302");
    fraction["energy"] = 1.5;
    Json extra = ApiClient::Record("10", 1, 5, "1700000303");
    extra["bonus"] = 100;
    Json missing = ApiClient::Record("10", 1, 5, "1700000304");
    missing.erase("op");
    Json badRole = ApiClient::Record("10", 1, 5, "1700000305", 9);
    Json badTime = ApiClient::Record("10", 1, 5, "yesterday");
    // Codes 4.1 to 4.4 are for well-formed records that do not fit the level: 5 energy where there
    // are 4 stars, or position 10 where a run travels 9. Anything wrong in form gives 2.7. Level
    // "81" is a proper name, but the fixture has no file for it. The record with a member named
    // twice is raw text because a Json object cannot hold the same key twice.
    const std::vector<Case> cases = {
        {"negative energy", with(ApiClient::Record("10", -1, 5, "1700000310")), "4.2"},
        {"more energy than stars", with(ApiClient::Record("10", 5, 5, "1700000311")), "4.3"},
        {"position past the end", with(ApiClient::Record("10", 1, 10, "1700000312")), "4.4"},
        {"negative position", with(ApiClient::Record("10", 1, -1, "1700000313")), "4.4"},
        {"unknown level", with(ApiClient::Record("99", 1, 1, "1700000314")), "4.1"},
        {"level without a file", with(ApiClient::Record("81", 1, 1, "1700000315")), "4.1"},
        {"energy as text", with(wrongType), "2.7"},
        {"energy as fraction", with(fraction), "2.7"},
        {"unknown member", with(extra), "2.7"},
        {"member missing", with(missing), "2.7"},
        {"role out of range", with(badRole), "2.7"},
        {"time stamp not a number", with(badTime), "2.7"},
        {"not JSON", "[{\"energy\":1,", "2.7"},
        {"an object, not a list", good.dump(), "2.7"},
        {"member named twice",
         R"([{"energy":1,"energy":4,"position":5,"config":"10","energyPosition":"","op":"","version":"1","timeStamp":"1","roleId":1}])",
         "2.7"},
    };
    for (const auto& c : cases) {
        const auto reply =
            client->Call("/api/user-uploadDetail.api",
                         {{"uid", std::to_string(player.uid)}, {"token", player.token}, {"data", c.data}});
        EXPECT_FALSE(reply.value("status", true)) << c.what;
        EXPECT_EQ(reply.value("code", ""), c.code) << c.what << ": " << reply.dump();
    }
    // No run, no player energy and no world energy: the good record in front of each bad one was
    // dropped with it.
    EXPECT_EQ(database->QueryInt("SELECT COUNT(*) FROM runs"), 0);
    EXPECT_EQ(database->QueryInt("SELECT energy FROM users"), 0);
    EXPECT_EQ(database->QueryInt("SELECT COALESCE(SUM(energy), 0) FROM world_energy"), 0);

    // With a limit of 2, three records that would each be fine alone are refused because of their
    // number.
    StartServer(R"({"limits":{"uploadRecords":2}})");
    const auto tooMany = client->Upload(
        player, Json::array({good, ApiClient::Record("10", 1, 5, "1"), ApiClient::Record("10", 1, 5, "2")}));
    EXPECT_EQ(tooMany.value("code", ""), "4.5");
}

TEST_P(RunUploads, ConcurrentClientsLoseNothing) {
    constexpr int CLIENTS = 12;
    constexpr int ROUNDS = 15;
    // The twelve clients take these in turn, so some play for CN and some for HK, which are ranked
    // together, and some have no country.
    const std::vector<std::string> countries = {"CN", "HK", "DE", "US", ""};
    std::vector<Player> players;
    for (int i = 0; i < CLIENTS; ++i) {
        players.push_back(NewPlayer("crowd" + std::to_string(i), countries[i % countries.size()]));
    }
    std::mutex lock;
    // The energy each player must end up with, by player id. The threads write to it under the
    // lock. The failure counter is atomic and needs no lock.
    std::map<int, std::int64_t> expected;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < CLIENTS; ++i) {
        threads.emplace_back([&, i] {
            // Each thread talks through its own client instead of sharing the one of the fixture.
            ApiClient own(server->Port());
            // Seeding with the client number gives each client its own series of numbers, the same
            // on every run. What varies is how the threads interleave.
            std::mt19937 random(static_cast<unsigned>(i));
            Json pending = Json::array();
            std::int64_t accepted = 0;
            for (int round = 0; round < ROUNDS; ++round) {
                // Values 0 to 4 become 0 to 3 through the later % 4, within the 4 stars of "10".
                // Positions 0 to 6 stay short of a full run, which is 9 on "10" and 7 on "30", so
                // no level is cleared and no stamp from pages 1 to 4 comes into play.
                const int energy = static_cast<int>(random() % 5);
                pending.push_back(ApiClient::Record(random() % 2 ? "10" : "30", energy % 4,
                                                    static_cast<int>(random() % 7),
                                                    std::to_string(1700000000 + i * 1000 + round)));
                // The time stamp is different for each client and round, since 15 rounds fit well
                // within the step of 1000. Two records are therefore equal only when one is a
                // re-send.
                const auto reply = own.Upload(players[i], pending);
                if (!reply.value("status", false)) {
                    ++failures;
                    continue;
                }
                // Half of the replies are "lost": those records go out again next round.
                if (random() % 2) {
                    // Records are added to the expected sum only when they leave the pending list,
                    // so each counts once however often it was sent. After a "lost" reply the
                    // server already has them, and the next upload must not count them again.
                    for (const auto& record : pending) {
                        accepted += record.at("energy").get<std::int64_t>();
                    }
                    pending = Json::array();
                }
            }
            // Whatever is still pending after the last round goes out once more and is then
            // counted. From here on the expected sum covers every record this client made.
            if (!pending.empty()) {
                const auto reply = own.Upload(players[i], pending);
                if (!reply.value("status", false)) {
                    ++failures;
                }
                for (const auto& record : pending) {
                    accepted += record.at("energy").get<std::int64_t>();
                }
            }
            // Writing through [] may insert a node into the map, so two threads must not do it at
            // the same time.
            std::lock_guard<std::mutex> guard(lock);
            expected[players[i].uid] = accepted;
        });
    }
    // The map is read without the lock below, which is allowed only because all threads have ended
    // by then.
    for (auto& thread : threads) {
        thread.join();
    }
    // Stops here if an upload was refused, as the sums below would then differ for that reason and
    // say nothing about lost updates.
    ASSERT_EQ(failures.load(), 0);

    std::int64_t total = 0;
    std::int64_t cn = 0;
    // Adds up the expected energy and compares it player by player. A lost update would show here
    // as a smaller value in the table.
    for (int i = 0; i < CLIENTS; ++i) {
        const std::int64_t energy = expected[players[i].uid];
        total += energy;
        const std::string& country = countries[i % countries.size()];
        // HK is ranked under CN, so the energy of both belongs in one row.
        if (country == "CN" || country == "HK") {
            cn += energy;
        }
        EXPECT_EQ(database->QueryInt("SELECT energy FROM users WHERE id = " + std::to_string(players[i].uid)), energy);
    }
    // The world total is a sum over rows, so the check holds however the energy is spread among
    // them.
    EXPECT_EQ(database->QueryInt("SELECT COALESCE(SUM(energy), 0) FROM world_energy"), total);
    EXPECT_EQ(database->QueryInt("SELECT SUM(energy) FROM country_energy WHERE code = 'CN'"), cn);
    // Each player with energy is in exactly one bucket's count. A move between buckets that lost
    // its decrement or increment would make the two numbers differ. Players with 0 energy are not
    // counted.
    EXPECT_EQ(database->QueryInt("SELECT COALESCE(SUM(players), 0) FROM rank_buckets"),
              database->QueryInt("SELECT COUNT(*) FROM users WHERE energy > 0"));
    // The public reply must give the same total as the tables, as text.
    const auto info = client->Call("/api/service-gameInfo.api");
    EXPECT_EQ(info["data"]["currentEnergy"], std::to_string(total));
}

FLOE_ON_BOTH_BACKENDS(RunUploads);

}  // namespace floe
