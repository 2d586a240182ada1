// Personal and country rankings: order, ties, pages, own rows, country folding.
#include "ApiTestFixture.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace floe {

namespace {

using Json = nlohmann::json;

// Uploads `energy` as runs of level "11" (6 stars each).
void Give(ApiClient& client, const Player& player, std::int64_t energy, int& stamp) {
    // The energy is split into records of at most 6, the most one run of this level gives: 14
    // becomes 6, 6 and 2.
    Json records = Json::array();
    while (energy > 0) {
        const std::int64_t part = std::min<std::int64_t>(energy, 6);
        // The caller's counter is advanced here, so records stay distinct across calls and players
        // as long as a test passes the same variable.
        records.push_back(ApiClient::Record("11", part, 0, std::to_string(1700000000 + stamp++)));
        energy -= part;
    }
    // An energy of 0 sends no upload, which leaves the player unranked.
    if (!records.empty()) {
        ASSERT_TRUE(client.Upload(player, records).value("status", false));
    }
}

// Fetches one page and returns its "data", or null if there is none. It uses EXPECT because ASSERT
// needs a function returning void, so a refused request is reported and the test goes on.
Json Page(ApiClient& client, const char* path, const Player& player, int page, int size = 20) {
    const auto reply = client.Call(path, {{"page", std::to_string(page)},
                                          {"pageSize", std::to_string(size)},
                                          {"uid", std::to_string(player.uid)},
                                          {"token", player.token}});
    EXPECT_TRUE(reply.value("status", false)) << reply.dump();
    return reply.value("data", Json());
}

const char* const PERSONAL = "/api/ranking-individual.api";
const char* const COUNTRY = "/api/ranking-country.api";

}  // namespace

class Rankings : public ApiTest {};

// The test computes the expected order itself, more energy first and the smaller uid first among
// equals, and compares it with the rows collected over all pages.
TEST_P(Rankings, PlayersByEnergyWithStableTiesAcrossPages) {
    struct Entry {
        Player player;
        std::int64_t energy;
    };
    std::vector<Entry> entries;
    int stamp = 0;
    for (int k = 0; k < 25; ++k) {
        // The term (k * 7) % 9 runs through 0 to 8 in mixed order, so sign-up order and rank
        // differ. For k = 0, 1, 2 the energies are 2, 23, 17, and k = 9 ties with k = 0.
        const std::int64_t energy = 3 * ((k * 7) % 9) + 2;  // every ninth player shares an energy
        entries.push_back(Entry{NewPlayer("p" + std::to_string(k), "DE"), energy});
        Give(*client, entries.back().player, energy, stamp);
    }
    // Has no energy, so this player reads the pages without appearing in them.
    const Player idle = NewPlayer("idle");
    ASSERT_TRUE(
        client->Call("/api/user-rename.api", Auth(entries[3].player, {{"name", "Frost"}})).value("status", false));

    std::vector<Entry> order = entries;
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        return a.energy != b.energy ? a.energy > b.energy : a.player.uid < b.player.uid;
    });

    std::vector<Json> rows;
    // 25 players at 20 per page make two pages. Page 3 is past the end and still succeeds, with an
    // empty list and the same page count.
    for (int page = 1; page <= 3; ++page) {
        const Json data = Page(*client, PERSONAL, idle, page);
        EXPECT_EQ(data.at("page"), page);
        EXPECT_EQ(data.at("totalPages"), 2);
        EXPECT_EQ(data.at("list").size(), page == 1 ? 20u : page == 2 ? 5u : 0u);
        for (const auto& row : data.at("list")) {
            rows.push_back(row);
        }
    }
    ASSERT_EQ(rows.size(), order.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // Positions run on across pages, so page 2 begins at 21, and ties do not share one.
        EXPECT_EQ(row.at("sort"), static_cast<int>(i) + 1);
        EXPECT_EQ(row.at("uid"), order[i].player.uid);
        EXPECT_EQ(row.at("energy"), std::to_string(order[i].energy));
        EXPECT_EQ(row.at("countryCode"), "DE");
        // A player who never chose a name is shown as "Bear" and the uid. The sign-in identity,
        // which begins with "device-", must not show up in the ranking.
        const std::string name =
            order[i].player.uid == entries[3].player.uid ? "Frost" : "Bear " + std::to_string(order[i].player.uid);
        EXPECT_EQ(row.at("name"), name);
        EXPECT_EQ(row.at("name").get<std::string>().find("device-"), std::string::npos);
    }

    // Checks the first, a middle and the last player. Each asks for page 1, yet the own row is
    // right even for position 25, which is on page 2.
    for (std::size_t i : {0u, 7u, 24u}) {
        const Json own = Page(*client, PERSONAL, order[i].player, 1).at("user");
        EXPECT_EQ(own.at("sort"), static_cast<int>(i) + 1);
        EXPECT_EQ(own.at("uid"), order[i].player.uid);
        EXPECT_EQ(own.at("energy"), std::to_string(order[i].energy));
    }
    const Json unranked = Page(*client, PERSONAL, idle, 1).at("user");
    // Position 0 stands for not ranked.
    EXPECT_EQ(unranked.at("sort"), 0);
    EXPECT_EQ(unranked.at("energy"), "0");

    // With 7 per page, 25 players need 4 pages. Three full ones hold 21 rows, so the last has 4
    // and starts at position 22.
    const Json small = Page(*client, PERSONAL, idle, 4, 7);
    EXPECT_EQ(small.at("totalPages"), 4);
    ASSERT_EQ(small.at("list").size(), 4u);
    EXPECT_EQ(small.at("list")[0].at("sort"), 22);
    EXPECT_EQ(small.at("list")[0].at("uid"), order[21].player.uid);

    // A page size of 500 and page 0 are both refused with 2.4 instead of being moved into range.
    const auto badSize = client->Call(PERSONAL, Auth(idle, {{"page", "1"}, {"pageSize", "500"}}));
    EXPECT_EQ(badSize.value("code", ""), "2.4");
    const auto badPage = client->Call(PERSONAL, Auth(idle, {{"page", "0"}, {"pageSize", "20"}}));
    EXPECT_EQ(badPage.value("code", ""), "2.4");
}

// HK, MO and TW count for CN: 10 + 7 + 3 + 2 = 22. DE and FR tie at 12 and are listed by code.
TEST_P(Rankings, CountriesCountTheWayTheClientShowsThem) {
    const std::vector<std::pair<std::string, std::int64_t>> players = {{"CN", 10}, {"HK", 7},  {"MO", 3},  {"TW", 2},
                                                                       {"DE", 12}, {"US", 30}, {"FR", 12}, {"", 5}};
    std::vector<Player> signedIn;
    int stamp = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        signedIn.push_back(NewPlayer("c" + std::to_string(i), players[i].first));
        Give(*client, signedIn.back(), players[i].second, stamp);
    }
    // The sum of all eight players, including the 5 of the one without a country. That energy gets
    // no row but still counts in the percentages.
    const std::int64_t world = 81;
    const Json data = Page(*client, COUNTRY, signedIn[1], 1);
    const std::vector<std::pair<std::string, std::int64_t>> expected = {{"US", 30}, {"CN", 22}, {"DE", 12}, {"FR", 12}};
    ASSERT_EQ(data.at("list").size(), expected.size()) << data.dump();
    EXPECT_EQ(data.at("totalPages"), 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& row = data.at("list")[i];
        EXPECT_EQ(row.at("sort"), static_cast<int>(i) + 1);
        EXPECT_EQ(row.at("countryCode"), expected[i].first);
        EXPECT_EQ(row.at("energy"), std::to_string(expected[i].second));
        // Percentages have two decimals: CN gives 22 * 10000 / 81 = 2716.05, rounded to 2716, so
        // 27.16.
        EXPECT_NEAR(row.at("percent").get<double>(), std::round(expected[i].second * 10000.0 / world) / 100.0, 1e-9);
    }
    const Json& own = data.at("user");
    EXPECT_EQ(own.at("countryCode"), "CN") << "a player in HK counts for CN";
    EXPECT_EQ(own.at("sort"), 2);
    EXPECT_EQ(own.at("energy"), "22");
    // A player without a country has no own country row, hence position 0.
    EXPECT_EQ(Page(*client, COUNTRY, signedIn[7], 1).at("user").at("sort"), 0);

    // Choosing another country later moves the player's energy along.
    client->SignIn("device-c4", "install-secret-of-c4", "fr");
    // Player c4 brought the 12 of DE. After the move FR has 12 + 12 = 24 and passes CN with 22.
    const Json moved = Page(*client, COUNTRY, signedIn[1], 1);
    EXPECT_EQ(moved.at("list")[1].at("countryCode"), "FR");
    EXPECT_EQ(moved.at("list")[1].at("energy"), "24");
    EXPECT_EQ(moved.at("list").size(), 3u) << "DE has no energy left";
}

FLOE_ON_BOTH_BACKENDS(Rankings);

}  // namespace floe
