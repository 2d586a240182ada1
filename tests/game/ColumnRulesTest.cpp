// The game's column rules held against the real game: the stars its hop arcs say a run
// gathers are the stars the hero gathers, and the icicles it lets the hero pass are passed.
#include <gtest/gtest.h>

#include <set>

#include "GameSceneFixture.h"
#include "game/core/PieceColumn.h"
#include "game/core/RunReport.h"

namespace floe::test {
namespace {

// Runs the same columns through two paths: the model helpers build a grid and ask ColumnRules
// about each hop, while the game loads the columns as a level and plays them. The tests compare
// the two results.
class ColumnRulesTest : public GameSceneFixture {
protected:
    // Play() under a file name of its own: the reader keeps a parsed file until its name changes.
    ::testing::AssertionResult PlayFresh(const Columns& columns) {
        auto file = temp.path / ("level-" + std::to_string(++loads) + ".json");
        WriteFile(file, LevelJson(columns));
        JsonManager::Instance().SetLevelFile(file.string());
        RunTimeControl::Instance()->SetGuide(false);
        if (Status loaded = session->LoadScene("Main-unlimited"); !loaded)
            return ::testing::AssertionFailure() << loaded.ErrorMessage();
        // Gives the freshly loaded scene two frames before a test starts the run.
        Step(2);
        return ::testing::AssertionSuccess();
    }
    // Raised before each load, so that no two loads within a test share a file name.
    int loads = 0;

    // The columns of the stars shown, and of those the model's arcs gather in a run without actions.
    std::pair<std::set<int>, std::set<int>> ModelStars(const Columns& level) {
        JsonLevel parsed;
        for (const auto& column : level) {
            parsed.up.emplace_back();
            for (const Entry& e : column) parsed.up.back().push_back({e.id, e.height, e.offsety, e.added, false});
        }
        // BuildGrid needs somewhere to write these two; the model does not use them.
        int endIndex = 0;
        std::vector<int> starsList;
        PlatGrid grid = JsonManager::BuildGrid(parsed, 3, {}, endIndex, starsList);
        std::vector<RulesColumn> columns;
        for (const auto& c : grid) columns.push_back(PieceColumn::Of(c));
        std::set<int> shown, stars;
        for (size_t c = 0; c < grid.size(); ++c)
            for (const PlatInfo& e : grid[c])
                if (e.isShow) shown.insert(int(c));
        // Hops are taken from column 2 up to the last pair. Writing the bound as c + 1 < size
        // avoids subtracting from an unsigned size, which would wrap round on an empty grid.
        for (size_t c = 2; c + 1 < columns.size(); ++c) {
            // Each hop goes from standing height to standing height, with no action in between.
            // The x position comes from a column's first entry, so a column must have at least
            // one.
            auto hop =
                ColumnRules::Hop(columns[c], grid[c][0].position.x, ColumnRules::StandHeight(columns[c]),
                                 columns[c + 1], grid[c + 1][0].position.x, ColumnRules::StandHeight(columns[c + 1]));
            // A star can be met by the arc that leaves its column or by the one that arrives
            // there. The set keeps the column once even if both meet it.
            if (hop.starsFrom) stars.insert(int(c));
            if (hop.starsTo) stars.insert(int(c + 1));
        }
        return {shown, stars};
    }

    // Whether the model's arcs meet an icicle in a run without actions.
    bool ModelIcicle(const Columns& level) {
        JsonLevel parsed;
        for (const auto& column : level) {
            parsed.up.emplace_back();
            for (const Entry& e : column) parsed.up.back().push_back({e.id, e.height, e.offsety, e.added, false});
        }
        int endIndex = 0;
        std::vector<int> starsList;
        PlatGrid grid = JsonManager::BuildGrid(parsed, 3, {}, endIndex, starsList);
        std::vector<RulesColumn> columns;
        for (const auto& c : grid) columns.push_back(PieceColumn::Of(c));
        for (size_t c = 2; c + 1 < columns.size(); ++c)
            if (ColumnRules::Hop(columns[c], grid[c][0].position.x, ColumnRules::StandHeight(columns[c]),
                                 columns[c + 1], grid[c + 1][0].position.x, ColumnRules::StandHeight(columns[c + 1]))
                    .icicle)
                return true;
        return false;
    }
};

TEST_F(ColumnRulesTest, StarsAreGatheredWhereTheArcsSay) {
    Columns middle = Plain(3);
    std::vector<std::string> labels;
    std::vector<int> caseColumns;
    // Steps up and down of at most one, with the star from one below the standing height to three
    // above it, capped at 5. That makes 16 + 45 + 45 + 36 = 142 cases, laid end to end in one
    // level because a star, hit or missed, does not end the run.
    for (int h = 0; h <= 3; ++h)
        for (int a = std::max(0, h - 1); a <= h + 1; ++a)
            for (int b = std::max(0, h - 1); b <= h + 1; ++b)
                for (int s = std::max(0, h - 1); s <= std::min(5, h + 3); ++s) {
                    // a at the plain run's height, then up/down to h: a ramp from 0.
                    for (int r = 1; r <= a; ++r) middle.push_back({Entry{IDS::BINGMIAN, r}});
                    middle.push_back({Entry{IDS::BINGMIAN, a}});
                    // Read before the case's own column is added, so size() is that column's index
                    // within `middle`; 3 is added for the columns Course puts in front.
                    caseColumns.push_back(3 + int(middle.size()));
                    middle.push_back({Entry{IDS::XUANBING, h}, Entry{IDS::ENERGY, s}});
                    middle.push_back({Entry{IDS::BINGMIAN, b}});
                    for (int r = b - 1; r >= 0; --r) middle.push_back({Entry{IDS::BINGMIAN, r}});
                    middle.push_back({Entry{IDS::BINGMIAN, 0}});
                    labels.push_back("a " + std::to_string(a) + " h " + std::to_string(h) + " b " + std::to_string(b) +
                                     " star " + std::to_string(s));
                }
    Columns level = Course(middle);
    auto [shown, model] = ModelStars(level);
    RunReport report("stars");
    ASSERT_TRUE(Play(level));
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(RunToEnd());
    // A hero who fell would have gathered nothing in the later cases, and each of those would look
    // like a mistake in the model.
    ASSERT_TRUE(TheHero()->Succeeded());
    nlohmann::json outcome = report.Json();
    std::set<int> game;
    for (int c : outcome["positions"]) game.insert(c);
    for (size_t i = 0; i < caseColumns.size(); ++i) {
        int c = caseColumns[i];
        // BuildGrid does not show a star in each of these places; where there is none to gather,
        // there is nothing to compare.
        if (!shown.count(c)) continue;
        EXPECT_EQ(model.count(c), game.count(c)) << labels[i] << " (column " << c << ")";
    }
}

TEST_F(ColumnRulesTest, IciclesKillWhereTheArcsSay) {
    // Each combination gets a level of its own, because a hit ends the run: 16 + 45 + 45 + 45 =
    // 151 loads. The icicle's height has no cap here, so for h 3 it goes up to 6.
    for (int h = 0; h <= 3; ++h)
        for (int a = std::max(0, h - 1); a <= h + 1; ++a)
            for (int b = std::max(0, h - 1); b <= h + 1; ++b)
                for (int k = std::max(0, h - 1); k <= h + 3; ++k) {
                    Columns middle = Plain(1);
                    for (int r = 1; r <= a; ++r) middle.push_back({Entry{IDS::BINGMIAN, r}});
                    middle.push_back({Entry{IDS::BINGMIAN, a}});
                    middle.push_back({Entry{IDS::XUANBING, h}, Entry{IDS::TRAP_TOP, k}});
                    middle.push_back({Entry{IDS::BINGMIAN, b}});
                    for (int r = b - 1; r >= 0; --r) middle.push_back({Entry{IDS::BINGMIAN, r}});
                    Columns level = Course(middle);
                    bool modelDies = ModelIcicle(level);
                    ASSERT_TRUE(PlayFresh(level));
                    ASSERT_TRUE(StartRun());
                    ASSERT_TRUE(RunToEnd());
                    // RunToEnd also holds for a run that ends in death, so the outcome is read
                    // from the hero. The icicle is the one trap placed and the steps are at most
                    // one high, so a failed run counts as a hit.
                    EXPECT_EQ(modelDies, !TheHero()->Succeeded())
                        << "from step " << a << " to " << h << " under an icicle at " << k << ", on to " << b;
                }
}

}  // namespace
}  // namespace floe::test
