// The bucketed ranking against a plain sort, with energies spread over many
// buckets and ties, on both backends.
#include "storage/AccountRepository.h"
#include "storage/Database.h"
#include "storage/EnergyLedger.h"
#include "storage/RankingRepository.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace floe {

// Carries nothing but the backend; the test makes its own folder and database, so the runs share
// no state.
class StorageRanking : public ::testing::TestWithParam<Backend> {};

TEST_P(StorageRanking, RanksAndPagesMatchASortedList) {
    TempDir folder;
    // Declared after the folder and before the opened database, so destruction runs the other way:
    // connections go first, the folder last.
    const auto testDatabase = TestDatabase::Create(GetParam(), folder.Path());
    auto opened = Database::Open(testDatabase->Url(), 2, "NORMAL");
    ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
    Database& database = **opened;

    struct Row {
        std::int64_t uid;
        std::int64_t energy;
    };
    std::vector<Row> rows;
    // The fixed seed repeats the same draws in each run, so a failure can be reproduced.
    std::mt19937_64 random(7);
    const Status filled = database.Transact(TransactionKind::WRITE, [&](SqlConnection& db) {
        // The list lives outside the lambda, so clearing it keeps entries of an earlier pass out
        // if the body is run again.
        rows.clear();
        for (int i = 0; i < 2600; ++i) {
            const std::int64_t uid = AccountRepository::Create(db, "3", "id" + std::to_string(i), "hash", 20, 0);
            // Spread over many magnitudes, with large ties at small energies
            // (across several id blocks), ties above them, and players without energy.
            std::int64_t energy = 0;
            // Every tenth player (i = 0, 10, 20...) keeps energy 0 and must not appear in the
            // ranking.
            if (i % 10 != 0) {
                const auto roll = random() % 4;
                // Roll 0 gives 1 to 3, roll 1 gives 5000, and rolls 2 and 3 give a value below a
                // power of two between 2^0 and 2^39. That last case can also yield 0, as it must
                // when the bound is 2^0.
                energy = roll == 0   ? 1 + static_cast<std::int64_t>(random() % 3)
                         : roll == 1 ? 5000
                                     : static_cast<std::int64_t>(random() % (std::int64_t{1} << (random() % 40)));
            }
            // Several additions, as uploads do, so bucket moves are exercised.
            for (std::int64_t part : {energy / 3, energy / 3, energy - 2 * (energy / 3)}) {
                // The last part takes the rounding remainder, so the three add up exactly: 5000
                // becomes 1666, 1666 and 1668, while 1 becomes 0, 0 and 1.
                EnergyLedger::Add(db, uid, part);
            }
            rows.push_back(Row{uid, energy});
        }
        return true;
    });
    ASSERT_TRUE(filled.Ok()) << filled.ErrorMessage();

    std::vector<Row> ranked;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(ranked), [](const Row& row) { return row.energy > 0; });
    // Higher energy comes first and the lower uid wins a tie, so two players at 5000 with uids 12
    // and 40 rank in that order. As uids differ, the order is total and the result does not depend
    // on how the sort treats equals.
    std::sort(ranked.begin(), ranked.end(),
              [](const Row& a, const Row& b) { return a.energy != b.energy ? a.energy > b.energy : a.uid < b.uid; });

    const Status checked = database.Transact(TransactionKind::READ, [&](SqlConnection& db) {
        EXPECT_EQ(RankingRepository::RankedPlayers(db), static_cast<std::int64_t>(ranked.size()));
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            // Ranks count from 1, list indexes from 0.
            EXPECT_EQ(RankingRepository::PlayerRank(db, ranked[i].energy, ranked[i].uid),
                      static_cast<std::int64_t>(i) + 1);
        }
        const auto size = static_cast<std::int64_t>(ranked.size());
        // Steps of 97 with pages of 20 sample separate windows: positions 0 to 19, then 97 to 116,
        // and so on.
        for (std::int64_t first = 0; first < size; first += 97) {
            const auto page = RankingRepository::PlayerPage(db, first, 20);
            for (std::size_t k = 0; k < page.size(); ++k) {
                const auto& expected = ranked[static_cast<std::size_t>(first) + k];
                EXPECT_EQ(page[k].uid, expected.uid) << "position " << first + static_cast<std::int64_t>(k);
                EXPECT_EQ(page[k].energy, expected.energy);
            }
            // Catches a page that is too short, which the loop above would accept. Near the end
            // fewer than 20 may remain: with 110 players, the page from 97 holds 13.
            EXPECT_EQ(page.size(), std::min<std::size_t>(20, ranked.size() - static_cast<std::size_t>(first)));
        }
        // An offset equal to the count is the first one past the end.
        EXPECT_TRUE(RankingRepository::PlayerPage(db, static_cast<std::int64_t>(ranked.size()), 20).empty());
        return false;
    });
    EXPECT_TRUE(checked.Ok());
}

INSTANTIATE_TEST_SUITE_P(Sqlite, StorageRanking, ::testing::Values(Backend::SQLITE));
INSTANTIATE_TEST_SUITE_P(Postgres, StorageRanking, ::testing::Values(Backend::POSTGRESQL));

}  // namespace floe
