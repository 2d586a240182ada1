// The level catalogue's current track, its label, the way on to the next level and the stars
// a finished stamp page adds.
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "game/core/LevelManager.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"

namespace floe::test {
namespace {

class LevelNavigationTest : public ProgressFixture {
protected:
    LevelNavigationTest() {
        SignIn("5");
        // Even with no levels passed in, the list is filled with tracks, and the tests index into
        // it directly.
        LevelProgress::Instance().InitLevels(std::vector<Http::Levels>{});
    }
    // Returned by reference, so what a test sets on an entry changes the shared list that
    // LevelManager works from.
    std::vector<LevelModel>& List() { return LevelProgress::Instance().LevelModelList(); }
    LevelManager& Levels() { return LevelManager::Instance(); }
    // Stamp page `number`, finished or not.
    void HoldPage(int number, bool finished) {
        Http::PageModel page;
        page.modeNumber = number;
        // Despite its name, locked is 1 for a finished page and 0 for an unfinished one.
        page.locked = finished ? 1 : 0;
        AppData::Instance().pageModels.push_back(page);
    }
};

TEST_F(LevelNavigationTest, TheMusicNameIsTheTrackAndItsDifficulty) {
    PrefsManager::SetLevelIndex(5);  // track 7 in the level screen's order
    // The stored index is a position in the list, not a track number: position 5 holds track 7.
    ASSERT_EQ(List()[5].index, 7);
    List()[5].isEasySelected = false;
    EXPECT_EQ(Levels().MusicName(), "Litte Sunshine  HARD");
    List()[5].isEasySelected = true;
    EXPECT_EQ(Levels().MusicName(), "Litte Sunshine  EASY");
}

TEST_F(LevelNavigationTest, NextLevelMovesOneTrackOnAndKeepsHardWhereItIsOpen) {
    struct Case {
        bool playedHard;
        bool nextHardOpen;
        const char* level;
    };
    // The track at position 1 has level "10" for easy and "11" for hard. Hard carries over only if
    // the level just played was hard and the next hard one is open; if either is missing, the easy
    // level is chosen.
    for (const Case& c : {Case{false, true, "10"}, Case{true, false, "10"}, Case{true, true, "11"}}) {
        LevelProgress::Instance().InitLevels(std::vector<Http::Levels>{});
        List()[0].isEasySelected = !c.playedHard;
        List()[1].LevelItemModelB.isUnlock = c.nextHardOpen;
        PrefsManager::SetLevelIndex(0);
        // The manager is shared between the cases, so a flag left true by the last one would let
        // the final check pass without NextLevel doing anything.
        Levels().isNext = false;
        Levels().NextLevel();
        EXPECT_EQ(LevelManager::CenterIndex(), 1);
        EXPECT_EQ(Levels().LevelJsonName().value_or(""), c.level)
            << "played hard " << c.playedHard << ", next hard open " << c.nextHardOpen;
        EXPECT_EQ(List()[1].isEasySelected, std::string(c.level) == "10");
        EXPECT_TRUE(Levels().isNext);
    }
}

TEST_F(LevelNavigationTest, NextLevelOnTheLastTrackChangesNothing) {
    PrefsManager::SetLevelIndex(LevelManager::LEVEL_NUM - 1);
    // A known name is set first so that a change by NextLevel would show.
    Levels().SetLevelJsonName(std::string("60"));
    Levels().NextLevel();
    EXPECT_EQ(LevelManager::CenterIndex(), LevelManager::LEVEL_NUM - 1);
    EXPECT_EQ(Levels().LevelJsonName().value_or(""), "60");
    EXPECT_FALSE(Levels().isNext);
}

TEST_F(LevelNavigationTest, AFinishedStampPageShowsMoreStars) {
    // Position 0 is track 2: levels "30" (page 1) and "31" (page 3).
    struct Case {
        bool hard;
        bool finished;
        int set;
        int shown;
    };
    // A finished page adds one star to the number set, so 1 shows as 2 and 2 as 3; an unfinished
    // page leaves the number as it was.
    for (const Case& c :
         {Case{false, true, 1, 2}, Case{true, true, 2, 3}, Case{false, false, 1, 1}, Case{true, false, 2, 2}}) {
        // HoldPage appends, so pages from the case before would otherwise still be in the list.
        AppData::Instance().pageModels.clear();
        HoldPage(c.hard ? 3 : 1, c.finished);
        // The other page gets the opposite state, so looking up the wrong one gives a wrong count:
        // in the first case 1 instead of 2.
        HoldPage(c.hard ? 1 : 3, !c.finished);  // the other difficulty's page says nothing
        PrefsManager::SetLevelIndex(0);
        List()[0].isEasySelected = !c.hard;
        Levels().SetStarsTimes(c.set);
        EXPECT_EQ(Levels().StarsTimes(), c.shown) << "hard " << c.hard << ", finished " << c.finished;
    }
}

}  // namespace
}  // namespace floe::test
