/*
 * Checks how a level file becomes a grid of placed pieces, at two depths. The first tests pass
 * parsed levels straight to JsonManager::BuildGrid and look at the star choice and the column
 * positions, with no files involved. The later ones write files and go through PlatInfos, which
 * chooses a source, parses it and builds the grid. What such a load reads depends on state set
 * beforehand in shared objects: the level name, the tutorial flag and the test-load flag, which
 * lasts for one load. The tests therefore set these first, then load, then check the grid, the
 * remembered name and the log.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "LevelText.h"
#include "common/rules/PieceKind.h"
#include "engine/core/Log.h"
#include "game/core/JsonManager.h"

namespace floe::test {
namespace {

namespace fs = std::filesystem;

// The shown stars, numbered 1.. in walking order.
std::vector<int> ShownStars(const PlatGrid& grid) {
    // Walks the columns in order and the entries within each column, so two stars in one column
    // get neighbouring numbers.
    std::vector<int> shown;
    int n = 0;
    for (const auto& column : grid)
        for (const PlatInfo& p : column)
            if (p.platformType == IDS::ENERGY) {
                // Counted before isShow is looked at, so hidden stars use up numbers too: of eight
                // stars with only the fourth and the last shown, the result is {4, 8}, not {1, 2}.
                ++n;
                if (p.isShow) shown.push_back(n);
            }
    return shown;
}

// Takes the level by value because BuildGrid writes the star choice back into the level it is
// given; the caller's level stays as it was. The end index and the star list are dropped, so tests
// that need them call BuildGrid themselves.
PlatGrid Build(JsonLevel level, int starsTimes, Vec2 offset = {}) {
    int endIndex = 0;
    std::vector<int> stars;
    return JsonManager::BuildGrid(level, starsTimes, offset, endIndex, stars);
}

TEST(StarChoiceTest, StarsOfEveryFourAreShownByStarsTimes) {
    // Ten stars make two full groups of four and two left over. A count of 3 shows the last three
    // of each full group, 2 to 4 and 6 to 8. Stars 9 and 10 stay hidden in every case because
    // their group is never filled.
    std::vector<std::vector<int>> tenStars(10, std::vector<int>{1, IDS::ENERGY});
    struct Case {
        int starsTimes;
        std::vector<int> shown;
    } cases[] = {
        {3, {2, 3, 4, 6, 7, 8}},       {2, {3, 4, 7, 8}}, {1, {4, 8}}, {0, {}},
        {9, {1, 2, 3, 4, 5, 6, 7, 8}},  // more than there are: all of the group so far
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownStars(Build(LevelOf(Framed(tenStars)), c.starsTimes)), c.shown) << c.starsTimes;
}

// Framed puts three columns before the given ones and the end platform after them, so the first
// given column has index 3.
TEST(StarChoiceTest, AColumnOfTwoStarsIsShownWhole) {
    // Stars 2 and 3 share a column: picking star 3 shows star 2 too.
    auto level = LevelOf(Framed({{IDS::ENERGY}, {IDS::ENERGY, IDS::ENERGY}, {IDS::ENERGY}}));
    int endIndex = 0;
    std::vector<int> starsList;
    PlatGrid grid = JsonManager::BuildGrid(level, 2, {}, endIndex, starsList);
    // The list holds the column index of each star, not its number: star 1 is in column 3, stars 2
    // and 3 in column 4, star 4 in column 5.
    EXPECT_EQ(starsList, (std::vector<int>{3, 4, 4, 5})) << "two entries for the two-star column";
    EXPECT_EQ(ShownStars(grid), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(level.up[4][0].isShow && level.up[4][1].isShow) << "written back into the parsed level";

    // Stars 4 and 5 share a column: the pick at star 4 covers star 5 as well.
    auto straddling = LevelOf(Framed({{IDS::ENERGY}, {IDS::ENERGY}, {IDS::ENERGY}, {IDS::ENERGY, IDS::ENERGY}}));
    // With a count of 1 only star 4 is picked from the first group. Star 5 would open a second
    // group that never fills, and is shown only because it shares column 6 with star 4.
    EXPECT_EQ(ShownStars(Build(straddling, 1)), (std::vector<int>{4, 5}));
}

// Uses one level object twice on purpose. The first choice leaves stars 2 to 4 and 6 to 8 marked
// in the level; unless the marks are cleared, the second grid would show them as well. The star
// list is reused too, and its size of 8 rather than 16 shows that it is started afresh.
TEST(StarChoiceTest, ChoosingAgainForgetsTheLastChoice) {
    auto level = LevelOf(Framed(std::vector<std::vector<int>>(8, std::vector<int>{IDS::ENERGY})));
    int endIndex = 0;
    std::vector<int> stars;
    JsonManager::BuildGrid(level, 3, {}, endIndex, stars);
    PlatGrid grid = JsonManager::BuildGrid(level, 1, {}, endIndex, stars);
    EXPECT_EQ(ShownStars(grid), (std::vector<int>{4, 8}));
    EXPECT_EQ(stars.size(), 8u);
}

// Columns are 1.28 apart, so column 98 is at 98 * 1.28 = 125.44. The end platform is two columns
// wide, and its centre lies one and a half spacings further on: 125.44 + 1.92 = 127.36.
TEST(ColumnPlacementTest, ColumnsAreSpacedAndTheEndPlatformIsCentredOnItsTwoColumns) {
    std::vector<std::vector<int>> columns(99, std::vector<int>{1});
    columns.push_back({IDS::END});
    auto level = LevelOf(columns);
    int endIndex = 0;
    std::vector<int> stars;
    PlatGrid grid = JsonManager::BuildGrid(level, 3, {}, endIndex, stars);
    ASSERT_EQ(grid.size(), 100u);
    EXPECT_NEAR(grid[0][0].position.x, 0.0f, 1e-4);
    EXPECT_NEAR(grid[2][0].position.x, 2.56f, 1e-4);
    EXPECT_NEAR(grid[98][0].position.x, 125.44f, 1e-4);
    EXPECT_NEAR(grid[99][0].position.x, 127.36f, 1e-4);
    EXPECT_EQ(endIndex, 99);
    EXPECT_EQ(grid[99][0].position.y, 0.0f);

    // A column after the end platform sits past its second half; offsets move everything.
    auto early = LevelOf({{1}, {1}, {1}, {1}, {IDS::END}, {1}});
    // The end platform in column 4 is at 3.84 + 1.92 + 1 = 6.76 and column 5 at 5.12 + 2.56 + 1 =
    // 8.68. The gap is 1.92 on both sides of the platform's centre, so a column after it is pushed
    // one extra spacing along.
    PlatGrid shifted = Build(early, 3, {1.0f, -2.0f});
    EXPECT_NEAR(shifted[4][0].position.x, 3 * 1.28f + 1.92f + 1.0f, 1e-4);
    EXPECT_NEAR(shifted[5][0].position.x, 4 * 1.28f + 2.56f + 1.0f, 1e-4);
    EXPECT_EQ(shifted[5][0].position.y, -2.0f);
}

// The fields change names on the way: height becomes platformHeight and offsety becomes
// offsetHeight. A count of 3 is passed, yet isShow stays false, because the star choice touches no
// other kind.
TEST(ColumnPlacementTest, EntriesKeepTheirValuesAndOrder) {
    auto level = LevelOf(Framed({{IDS::TRAP_TOP, IDS::VARY_BINGMIAN}}));
    level.up[3][1].height = 3;
    level.up[3][1].offsety = -1;
    level.up[3][1].added = "Relive";
    PlatGrid grid = Build(level, 3);
    ASSERT_EQ(grid[3].size(), 2u);
    EXPECT_EQ(grid[3][0].platformType, IDS::TRAP_TOP);
    const PlatInfo& p = grid[3][1];
    EXPECT_EQ(p.platformType, IDS::VARY_BINGMIAN);
    EXPECT_EQ(p.platformHeight, 3);
    EXPECT_EQ(p.offsetHeight, -1);
    EXPECT_EQ(p.added, "Relive");
    EXPECT_FALSE(p.isShow) << "only stars are shown or hidden";
}

// The reader against level files: a resource folder of the test's own, so files can change.
class JsonManagerTest : public EngineGameFixture {
protected:
    // Level names are resolved below this root, so only files written by the test can be found.
    // The tutorial flag is cleared because it would win over any level name.
    JsonManagerTest() {
        Resources::SetRoot(resources.path);
        RunTimeControl::Instance()->SetGuide(false);
    }
    // The root outlives the test, so it is put back. This body runs before the members are
    // destroyed, so the root has already moved when the temporary folder goes.
    ~JsonManagerTest() override { Resources::SetRoot(FLOE_TEST_DATA); }
    void Level(const std::string& name, const std::string& text) {
        WriteFile(resources.path / "levelsV8" / (name + ".json"), text);
    }
    // Edited levels live in the cache folder, apart from the built-in ones, so the same name in
    // both places means two different files. The cache folder must exist, as its value is taken
    // unchecked.
    void Edited(const std::string& name, const std::string& text) {
        WriteFile(*Device::CacheFolder() / (name + ".json"), text);
    }
    // Both values are needed: the name says which file, the flag makes the next PlatInfos read it.
    // That load clears the flag, so call this again before each test load.
    void TestLoad(const std::string& name) {
        GameConfig::SetTestLevelName(name);
        GameConfig::SetIsTestLevelTool(true);
    }
    // Does a complete load and uses the column count to tell which file was read, so files within
    // a test should differ in length. Framed adds four columns: one given column counts as 5. A
    // failed load is recorded as a test failure and gives 0.
    size_t Columns() {
        auto grid = JsonManager::Instance().PlatInfos();
        EXPECT_TRUE(grid.Ok()) << (grid.Ok() ? "" : grid.ErrorMessage());
        return grid.Ok() ? (*grid)->size() : 0;
    }
    TemporaryFolder resources;
};

TEST_F(JsonManagerTest, ChoosesTheTutorialTheChosenLevelOrLevelTen) {
    Level("10", LevelText(Framed({{1}})));
    Level("20", LevelText(Framed({{1}, {1}})));
    WriteFile(resources.path / "guide.json", LevelText(Framed({{1}, {1}, {1}})));
    EXPECT_EQ(Columns(), 5u);
    EXPECT_EQ(JsonManager::Instance().LastJsonName(), "levelsV8/10");
    LevelManager::Instance().SetLevelJsonName("20");
    EXPECT_EQ(Columns(), 6u);
    // The chosen level is still "20" here, so the 7 columns show that the tutorial goes before it.
    RunTimeControl::Instance()->SetGuide(true);
    EXPECT_EQ(Columns(), 7u);
    EXPECT_EQ(JsonManager::Instance().LastJsonName(), "guide");
}

// Four stars form one full group, and the count in force at the start shows 2, 3 and 4. The file
// is then replaced by one of 5 columns, so the 8 columns of the second load can only come from the
// kept parse, while the new star count must still take effect.
TEST_F(JsonManagerTest, TheSameLevelIsParsedOnceAndItsGridRebuiltEveryTime) {
    Level("10", LevelText(Framed(std::vector<std::vector<int>>(4, std::vector<int>{IDS::ENERGY}))));
    auto first = JsonManager::Instance().PlatInfos();
    ASSERT_TRUE(first.Ok());
    EXPECT_EQ(ShownStars(**first), (std::vector<int>{2, 3, 4}));

    Level("10", LevelText(Framed({{1}})));  // changed on disk: not read again
    LevelManager::Instance().SetStarsTimes(1);
    auto second = JsonManager::Instance().PlatInfos();
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ((*second)->size(), 8u) << "still the first parse";
    EXPECT_EQ(ShownStars(**second), (std::vector<int>{4})) << "but a new grid with the new star choice";
}

TEST_F(JsonManagerTest, TestLoadsReadTheEditedFileEveryTimeAndNeverLeakIntoNormalPlay) {
    Level("10", LevelText(Framed({{1}})));
    EXPECT_EQ(Columns(), 5u);

    // The part before the # is the music name and the rest is the level JSON.
    Edited("mine", "bg3#" + LevelText(Framed({{1}, {1}, {1}, {1}})));
    TestLoad("mine");
    EXPECT_EQ(Columns(), 8u);
    EXPECT_EQ(JsonManager::Instance().TestMusicName(), "bg3");
    EXPECT_FALSE(GameConfig::IsTestLevelTool()) << "cleared by the load";
    EXPECT_EQ(JsonManager::Instance().LastJsonName(), "test:mine");

    // The same name with other content: a cache that went by name alone would give 8 columns and
    // bg3 again.
    Edited("mine", "bg4#" + LevelText(Framed({{1}, {1}})));
    TestLoad("mine");
    EXPECT_EQ(Columns(), 6u) << "a test load always rereads";
    EXPECT_EQ(JsonManager::Instance().TestMusicName(), "bg4");

    // A test load is remembered as "test:mine", which differs from every built-in name, so level
    // 10 is parsed again instead of getting the edited grid.
    EXPECT_EQ(Columns(), 5u) << "the next normal play of level 10 reads the built-in file";
    EXPECT_EQ(JsonManager::Instance().LastJsonName(), "levelsV8/10");

    // With no # the music name must become empty; bg4 from the load before must not remain.
    Edited("plain", LevelText(Framed({{1}, {1}, {1}})));
    TestLoad("plain");
    EXPECT_EQ(Columns(), 7u) << "a file without a music part is all level";
    EXPECT_EQ(JsonManager::Instance().TestMusicName(), "");
}

// Lines are joined with a plain line feed: the carriage returns go, and the last line gets a line
// feed that the file does not have. The music part is still in the text at this stage.
TEST_F(JsonManagerTest, EditedFilesAreReadLineByLine) {
    Edited("crlf", "bg1#{\"up\":[\r\n[{\"id\":1}],[{\"id\":1}],\r\n[{\"id\":1}],[{\"id\":12}]]}");
    auto text = JsonManager::LoadLevelJson("crlf.json");
    ASSERT_TRUE(text.Ok());
    EXPECT_EQ(*text, "bg1#{\"up\":[\n[{\"id\":1}],[{\"id\":1}],\n[{\"id\":1}],[{\"id\":12}]]}\n");
    // Only a plain file name within the cache folder is accepted; names that carry a path are
    // refused.
    for (const char* name : {"../settings.sqlite", "a/b.json", "..", ""})
        EXPECT_FALSE(JsonManager::LoadLevelJson(name).Ok()) << name;
    EXPECT_FALSE(JsonManager::LoadLevelJson("missing.json").Ok());
}

// A fault is a part of the expected message, so some cases leave out the file name. Positions
// count from 0: in "kind 15" the three framing columns come first, so the second given column is
// column 4 and its second entry is entry 1. An entry without an id is reported as kind 0.
TEST_F(JsonManagerTest, ABadLevelFileIsRefusedWithItsFirstFaultAndNothingIsBuilt) {
    auto pillar = R"({"id":1})";
    auto end = R"([{"id":12}])";
    struct Case {
        const char* what;
        std::optional<std::string> text;  // nothing: the file is missing
        std::string levelName;
        std::string fault;
    } cases[] = {
        {"missing file", std::nullopt, "10", "level file levelsV8/10: resource not found"},
        {"not JSON", R"({"up": [[{"id":1}],)", "10", "level file levelsV8/10: not valid JSON"},
        {"not an object", "[[1]]", "10", "expected one object"},
        {"no up", R"({"down": []})", "10", "no \"up\" array"},
        {"three columns", LevelText({{1}, {1}, {12}}), "10", "levelsV8/10: 3 columns; a level needs at least 4"},
        {"a column that is an object",
         std::string(R"({"up":[[)") + pillar + "],[" + pillar + "]," + pillar + ",[" + pillar + "]," + end + "]}", "10",
         "levelsV8/10: column 2 is not an array"},
        {"an entry that is a number", R"({"up":[[1],[],[],[{"id":12}]]})", "10", "column 0, entry 0 is not an object"},
        {"kind 15", LevelText(Framed({{1}, {1, 15}})), "10",
         "levelsV8/10: column 4, entry 1: kind 15 is outside 1 to 14"},
        {"kind 0", LevelText(Framed({{0}})), "10", "column 3, entry 0: kind 0 is outside 1 to 14"},
        {"no id", R"({"up":[[{"id":1}],[{"id":1}],[{"height":2}],[{"id":12}]]})", "10",
         "column 2, entry 0: kind 0 is outside"},
        {"height as text", R"({"up":[[{"id":1}],[{"id":1,"height":"2"}],[{"id":1}],[{"id":12}]]})", "10",
         "column 1, entry 0: \"height\" is not a whole number"},
        {"fractional offset", R"({"up":[[{"id":1}],[{"id":1,"offsety":0.5}],[{"id":1}],[{"id":12}]]})", "10",
         "\"offsety\" is not a whole number"},
        {"added as number", R"({"up":[[{"id":1,"added":3}],[{"id":1}],[{"id":1}],[{"id":12}]]})", "10",
         "column 0, entry 0: \"added\" is not a text"},
        {"level name not a number", LevelText(Framed({{1}})), "ten", "level name \"ten\" is not a number"},
        {"level name leaving the folder", LevelText(Framed({{1}})), "../10", "level name \"../10\" is not a number"},
        {"no end platform", LevelText({{1}, {1}, {1}, {1}, {1}}), "10", "levelsV8/10: no end platform"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed before each case so that "missing file" really finds none. The cases with a bad
        // level name still write a good 10.json, so it is the name alone that gets them refused.
        fs::remove(resources.path / "levelsV8" / "10.json");
        if (c.text) Level("10", *c.text);
        LevelManager::Instance().SetLevelJsonName(c.levelName);
        LogCapture log;
        // Most cases load the same name, levelsV8/10, in a row. That works because a failed load
        // keeps neither a parse nor a name; otherwise the next case could be answered from the one
        // before.
        auto grid = JsonManager::Instance().PlatInfos();
        ASSERT_FALSE(grid.Ok());
        EXPECT_NE(grid.ErrorMessage().find(c.fault), std::string::npos) << grid.ErrorMessage();
        EXPECT_TRUE(log.Contains(grid.ErrorMessage())) << "logged as it is returned";
        EXPECT_FALSE(JsonManager::Instance().Parsed().has_value()) << "nothing half-built";
        EXPECT_TRUE(JsonManager::Instance().LastJsonName().empty());
    }
    // After all that the reader still works.
    Level("10", LevelText(Framed({{1}})));
    LevelManager::Instance().SetLevelJsonName("10");
    EXPECT_EQ(Columns(), 5u);
}

// The text after the # is valid JSON, so the load fails at the check of "up", after the flag was
// read. The flag must be cleared on this path too, or the next load would try broken.json again.
TEST_F(JsonManagerTest, AFailedTestLoadIsReportedAndTheNextNormalLoadWorks) {
    Level("10", LevelText(Framed({{1}})));
    Edited("broken", "bg1#{\"up\": 5}");
    TestLoad("broken");
    auto grid = JsonManager::Instance().PlatInfos();
    ASSERT_FALSE(grid.Ok());
    EXPECT_NE(grid.ErrorMessage().find("broken.json: no \"up\" array"), std::string::npos) << grid.ErrorMessage();
    EXPECT_FALSE(GameConfig::IsTestLevelTool());
    EXPECT_EQ(Columns(), 5u);
}

TEST_F(JsonManagerTest, TheShippedFormatReadsWithItsExtraMembers) {
    // Replaces the root set by the fixture, so this test reads the stored test data instead of
    // files it wrote. The end index is 7, the last of the 8 columns.
    Resources::SetRoot(FLOE_TEST_DATA);  // level 10 there carries "color" and "down"
    auto grid = JsonManager::Instance().PlatInfos();
    ASSERT_TRUE(grid.Ok()) << grid.ErrorMessage();
    ASSERT_EQ((*grid)->size(), 8u);
    EXPECT_EQ((**grid)[5][0].added, "Relive");
    EXPECT_EQ((**grid)[4][1].platformHeight, 5);
    EXPECT_EQ(JsonManager::Instance().EndIndex(), 7);
}

TEST_F(JsonManagerTest, TrackNamesFollowTheLocationAtFirstUse) {
    const auto& names = LevelManager::Instance().NameList();
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names.at(0), "Inspiring Piano");
    EXPECT_EQ(names.at(7), "Litte Sunshine");

    // Assigns a fresh manager over the shared one, which drops the names fixed by the first
    // NameList call; without this the changed location would have no effect. The second change of
    // location comes with no such reset, so the names stay.
    LevelManager::Instance() = LevelManager();
    RunTimeControl::Instance()->build.isLocationChina = true;
    EXPECT_EQ(LevelManager::Instance().NameList().at(4), "极光");
    RunTimeControl::Instance()->build.isLocationChina = false;
    EXPECT_EQ(LevelManager::Instance().NameList().at(4), "极光") << "fixed at first use";
}

}  // namespace
}  // namespace floe::test
