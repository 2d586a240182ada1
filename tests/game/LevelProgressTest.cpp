/*
 * Checks how progress per track is built, filled from the server's list, updated after a run and
 * reported. Two copies matter: the list stored through PrefsManager, which InitLevels rewrites,
 * and the one LevelProgress holds in memory, which SaveLevels updates and stores. A test usually
 * prepares the store, selects a level with Play and then saves a run. Level names are numbers
 * built from the track: 10 * (track + 1) for the easy level and one more for the hard level.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProgressFixture.h"
#include "engine/core/Log.h"
#include "game/store/LevelOrder.h"

namespace floe::test {
namespace {

using Entries = std::optional<std::vector<Http::Levels>>;

std::vector<int> Indices(const std::vector<LevelModel>& list) {
    std::vector<int> indices;
    for (const LevelModel& m : list) indices.push_back(m.index);
    return indices;
}

const LevelModel& Track(const std::vector<LevelModel>& list, int index) {
    for (const LevelModel& m : list)
        if (m.index == index) return m;
    // Throwing ends the test with the track's number, so no later check runs on a record that is
    // not there.
    throw std::runtime_error("no record for track " + std::to_string(index));
}

class LevelProgressTest : public ProgressFixture {
protected:
    LevelProgress& Progress() { return LevelProgress::Instance(); }
    std::vector<LevelModel> Stored() { return PrefsManager::GetLevelModelLocal(); }
    // A complete stored list, built in an earlier launch of this version.
    void StoreCompleteList(int easyPercentOfTrack0) {
        auto list = LevelProgress::NewList();
        // The record is found by its track number, not by its place: track 0 is the second entry
        // of the list.
        LevelProgress::LevelModelWithIndex(0, list)->LevelItemModelA.percent = easyPercentOfTrack0;
        PrefsManager::SetLevelModelLocal(list);
        // Without this mark InitLevels treats the stored list as one this version has not built
        // yet, and starts again from the defaults.
        PrefsManager::SetFirstInThisVersion(1);
    }
};

TEST_F(LevelProgressTest, TheListFollowsTheLevelScreenOrderWithEasyLevelsOpen) {
    auto list = LevelProgress::NewList();
    // These are track numbers in display order, so place and track differ: track 2 comes first,
    // with levels 30 and 31.
    EXPECT_EQ(Indices(list), (std::vector<int>{2, 0, 1, 3, 6, 7, 4, 5}));
    const auto& names = LevelManager::Instance().NameList();
    for (const LevelModel& m : list) {
        SCOPED_TRACE(m.index);
        EXPECT_TRUE(m.isEasySelected);
        EXPECT_EQ(m.LevelItemModelA.name, std::to_string(10 * (m.index + 1)));
        EXPECT_EQ(m.LevelItemModelB.name, std::to_string(10 * (m.index + 1) + 1));
        EXPECT_EQ(m.LevelItemModelA.musicName, names.at(m.index));
        EXPECT_EQ(m.LevelItemModelB.musicName, names.at(m.index));
        EXPECT_TRUE(m.LevelItemModelA.isUnlock);
        EXPECT_FALSE(m.LevelItemModelB.isUnlock);
        EXPECT_EQ(m.LevelItemModelA.hardLevel, 0);
        EXPECT_EQ(m.LevelItemModelB.hardLevel, 1);
    }
    std::vector<int> shown;
    // Place adds one track at a time to a partial list; adding 0 to 7 in turn has to end in the
    // order of NewList.
    for (int track = 0; track < 8; ++track) LevelOrder::Place(shown, track, track);
    EXPECT_EQ(shown, Indices(list)) << "the level screen's slices follow the same order";
}

TEST_F(LevelProgressTest, AFreshInstallTakesTheServersProgress) {
    // The values are level name, percent, tries and clears. Level 10 is 10 * (0 + 1), the easy
    // level of track 0.
    Progress().InitLevels(Entries{{{"10", 100, 3, 1}}});
    auto list = Stored();
    ASSERT_EQ(Indices(list), (std::vector<int>{2, 0, 1, 3, 6, 7, 4, 5}));
    const LevelModel& first = Track(list, 0);
    EXPECT_EQ(first.LevelItemModelA.percent, 100);
    EXPECT_EQ(first.LevelItemModelA.tryTimes, 3);
    EXPECT_EQ(first.LevelItemModelA.successTimes, 1);
    EXPECT_TRUE(first.LevelItemModelB.isUnlock) << "a cleared easy level opens the hard one";
    for (int track = 1; track < 8; ++track) EXPECT_FALSE(Track(list, track).LevelItemModelB.isUnlock) << track;
    EXPECT_FALSE(PrefsManager::GetFirstInThisVersion()) << "this version has built its list";
}

TEST_F(LevelProgressTest, AHardEntryOfTheServerOpensTheHardLevelWhateverTheEasyOne) {
    // Level 21 is 10 * (1 + 1) + 1, the hard level of track 1, and its entry alone opens that
    // level, even at 40 %. Level 30 is the easy level of track 2.
    Progress().InitLevels(Entries{{{"21", 40, 2, 0}, {"30", 99, 1, 0}}});
    auto list = Stored();
    EXPECT_EQ(Track(list, 1).LevelItemModelA.percent, 0);
    EXPECT_EQ(Track(list, 1).LevelItemModelB.percent, 40);
    EXPECT_EQ(Track(list, 1).LevelItemModelB.tryTimes, 2);
    EXPECT_TRUE(Track(list, 1).LevelItemModelB.isUnlock);
    EXPECT_FALSE(Track(list, 2).LevelItemModelB.isUnlock) << "99 % on the easy level does not open the hard one";
}

TEST_F(LevelProgressTest, EntriesThatNameNoLevelOfTheCatalogueAreSkipped) {
    // A name has to be exactly the number of a listed level, from 10 to 81 and ending in 0 or 1.
    // Among these, 1O has a letter O, another ends in a space, and 99999999999 does not fit into
    // 32 bits.
    const char* skipped[] = {"5", "-5", "abc", "95", "0", "9", "-21", "", "1O", "10 ", "99999999999"};
    for (const char* level : skipped) {
        SCOPED_TRACE(level);
        Store().DeleteAll();
        Progress().InitLevels(Entries{{{level, 77, 5, 4}}});
        auto list = Stored();
        ASSERT_EQ(list.size(), 8u);
        for (const LevelModel& m : list) {
            EXPECT_EQ(m.LevelItemModelA.percent + m.LevelItemModelB.percent, 0);
            EXPECT_FALSE(m.LevelItemModelB.isUnlock);
        }
    }
    Store().DeleteAll();
    Progress().InitLevels(Entries{{{"81", 12, 1, 0}}});
    EXPECT_EQ(Track(Stored(), 7).LevelItemModelB.percent, 12) << "the last track is inside the catalogue";
}

TEST_F(LevelProgressTest, TheServersValuesReplaceTheStoredOnes) {
    StoreCompleteList(80);
    Progress().InitLevels(Entries{{{"10", 50, 9, 0}}});
    EXPECT_EQ(Track(Stored(), 0).LevelItemModelA.percent, 50) << "no taking of the larger value";
    EXPECT_EQ(Track(Stored(), 0).LevelItemModelA.tryTimes, 9);
}

TEST_F(LevelProgressTest, AnEmptyServerListResetsAndAMissingOneLeavesTheStoreAlone) {
    StoreCompleteList(80);
    // An empty optional stands for an answer without a levels array; an optional holding an empty
    // vector stands for an array with no entries. Only the second resets the progress.
    Progress().InitLevels(Entries{});
    EXPECT_EQ(Track(Stored(), 0).LevelItemModelA.percent, 80) << "no levels array: nothing stored";
    Progress().InitLevels(Entries{std::vector<Http::Levels>{}});
    EXPECT_EQ(Track(Stored(), 0).LevelItemModelA.percent, 0) << "an empty array: the default list";
}

TEST_F(LevelProgressTest, TheFirstSignInOfAnUpdateRebuildsTheList) {
    auto list = LevelProgress::NewList();
    LevelProgress::LevelModelWithIndex(3, list)->LevelItemModelA.percent = 64;
    PrefsManager::SetLevelModelLocal(list);  // stored by an older version
    // The version mark is not set, so the 64 % of track 3 is dropped and only what the server
    // sends is filled in.
    Progress().InitLevels(Entries{{{"10", 5, 1, 0}}});
    EXPECT_EQ(Track(Stored(), 3).LevelItemModelA.percent, 0);
    EXPECT_EQ(Track(Stored(), 0).LevelItemModelA.percent, 5);
}

TEST_F(LevelProgressTest, InitLevelsLeavesTheListInMemoryAlone) {
    StoreCompleteList(10);
    // This first read brings the stored list into memory, so it has to come before InitLevels;
    // made afterwards, it would find 70.
    EXPECT_EQ(Track(Progress().LevelModelList(), 0).LevelItemModelA.percent, 10);
    Progress().InitLevels(Entries{{{"10", 70, 1, 0}}});
    EXPECT_EQ(Track(Progress().LevelModelList(), 0).LevelItemModelA.percent, 10);
    EXPECT_EQ(Track(Stored(), 0).LevelItemModelA.percent, 70);
}

TEST_F(LevelProgressTest, ARunKeepsTheBestWholePercentAndCountsTries) {
    StoreCompleteList(40);
    Play("10");
    // The fraction is cut, not rounded: 42.9 is stored as 42. The 30 below cannot lower that, but
    // it still counts as a try.
    Progress().SaveLevels(42.9f);
    EXPECT_EQ(Track(Stored(), 0).LevelItemModelA.percent, 42);
    EXPECT_EQ(Track(Stored(), 0).LevelItemModelA.tryTimes, 1);
    EXPECT_EQ(Track(Stored(), 0).LevelItemModelA.successTimes, 0);
    Progress().SaveLevels(30);
    EXPECT_EQ(Track(Stored(), 0).LevelItemModelA.percent, 42);
    EXPECT_EQ(Track(Stored(), 0).LevelItemModelA.tryTimes, 2);
}

TEST_F(LevelProgressTest, AClearIsMoreThanNinetyNineAndAHalf) {
    // The clear is decided on the percent before its fraction is cut: 99.7 is stored as 99 and
    // still clears, while 99.5 sits on the limit and does not.
    struct Case {
        float percent;
        int stored;
        bool clear;
    } cases[] = {{99.7f, 99, true}, {99.5f, 99, false}, {99.49f, 99, false}, {100, 100, true}, {100.4f, 100, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        Store().DeleteAll();
        // The list in memory outlives an emptied store, so it is replaced too; otherwise tries
        // would add up from case to case.
        LevelProgress::Instance() = LevelProgress();
        StoreCompleteList(0);
        Play("10");
        Progress().SaveLevels(c.percent);
        const LevelModel& track = Track(Stored(), 0);
        EXPECT_EQ(track.LevelItemModelA.percent, c.stored);
        EXPECT_EQ(track.LevelItemModelA.successTimes, c.clear ? 1 : 0);
        EXPECT_EQ(track.LevelItemModelB.isUnlock, c.clear) << "a clear of the easy level opens the hard one";
        EXPECT_EQ(track.LevelItemModelA.tryTimes, 1);
    }
}

TEST_F(LevelProgressTest, AHardRunChangesOnlyTheHardEntry) {
    StoreCompleteList(55);
    Play("11");
    Progress().SaveLevels(100);
    const LevelModel& track = Track(Stored(), 0);
    EXPECT_EQ(track.LevelItemModelB.percent, 100);
    EXPECT_EQ(track.LevelItemModelB.successTimes, 1);
    EXPECT_EQ(track.LevelItemModelB.tryTimes, 1);
    EXPECT_EQ(track.LevelItemModelA.percent, 55);
    EXPECT_EQ(track.LevelItemModelA.tryTimes, 0);
}

TEST_F(LevelProgressTest, TheRecordOfTheLevelPlayedIsCreditedWhateverTheStoredPosition) {
    // The track follows from the level name alone: 71 is 10 * (6 + 1) + 1, the hard level of track
    // 6. The stored position plays no part, even at 100.
    struct Case {
        int storedPosition;  // 8: the coming-soon card; 0: another track; -3: never set
        const char* played;
        int track;
        bool hard;
    } cases[] = {{8, "40", 3, false}, {0, "20", 1, false}, {-3, "71", 6, true}, {100, "81", 7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.played);
        Store().DeleteAll();
        LevelProgress::Instance() = LevelProgress();
        StoreCompleteList(0);
        PrefsManager::SetLevelIndex(c.storedPosition);
        Play(c.played);
        Progress().SaveLevels(60);
        for (const LevelModel& m : Stored()) {
            bool played = m.index == c.track;
            EXPECT_EQ(m.LevelItemModelA.tryTimes, played && !c.hard ? 1 : 0) << m.index;
            EXPECT_EQ(m.LevelItemModelB.tryTimes, played && c.hard ? 1 : 0) << m.index;
        }
        const LevelModel& credited = Track(Stored(), c.track);
        EXPECT_EQ((c.hard ? credited.LevelItemModelB : credited.LevelItemModelA).percent, 60);
    }
}

TEST_F(LevelProgressTest, ARunOfNoListedLevelChangesNothing) {
    StoreCompleteList(0);
    LogCapture log;
    Progress().SaveLevels(80);  // nothing read yet
    EXPECT_EQ(log.Count("run result not saved"), 1u);
    RunTimeControl::Instance()->SetGuide(true);
    WriteFile(temp.path / "res" / "guide", LevelText(Framed({{1}})));
    ASSERT_TRUE(JsonManager::Instance().PlatInfos().Ok());
    // The tutorial has been read by now, but it is no level of the catalogue, so this run is
    // logged and dropped like the first.
    Progress().SaveLevels(80);
    EXPECT_EQ(log.Count("run result not saved"), 2u);
    for (const LevelModel& m : Stored()) EXPECT_EQ(m.LevelItemModelA.tryTimes + m.LevelItemModelB.tryTimes, 0);
}

TEST_F(LevelProgressTest, AChosenDifficultyInMemoryIsStoredWithTheNextRun) {
    StoreCompleteList(0);
    // SaveLevels stores the whole list from memory, so a change to track 5 is written by a run on
    // track 0.
    LevelProgress::LevelModelWithIndex(5, Progress().LevelModelList())->isEasySelected = false;
    Play("10");
    Progress().SaveLevels(10);
    EXPECT_FALSE(Track(Stored(), 5).isEasySelected);
}

// Keeps each call as text in order, so one comparison checks names, values and sequence. Progress
// is cut to a whole number here, so 99 and 99.9 look the same.
class RecordingReporter : public ProgressReporter {
public:
    void ReportLevelArchievementsProgress(const std::string& levelName, float progress) override {
        calls.push_back("level " + levelName + " " + std::to_string(int(progress)));
    }
    void TryLeaderboard(int tries) override { calls.push_back("tries " + std::to_string(tries)); }
    void DieLeaderboard(int deaths) override { calls.push_back("deaths " + std::to_string(deaths)); }
    void StarLeaderboard(int energy) override { calls.push_back("energy " + std::to_string(energy)); }
    void SuccessAchievements(int clears) override { calls.push_back("clears " + std::to_string(clears)); }
    std::vector<std::string> calls;
};

TEST_F(LevelProgressTest, ASavedRunReportsTheLevelAndTheTotals) {
    auto list = LevelProgress::NewList();
    // The totals run over all tracks: 6 tries and 2 clears here plus the cleared run on level 30
    // give 7 and 3, and deaths are 7 - 3 = 4.
    LevelProgress::LevelModelWithIndex(4, list)->LevelItemModelB.tryTimes = 6;
    LevelProgress::LevelModelWithIndex(4, list)->LevelItemModelB.successTimes = 2;
    PrefsManager::SetLevelModelLocal(list);
    SignIn("77");
    PrefsManager::SetEnergyMe(int64_t(1) << 40);  // beyond 32 bits: the leaderboard gets the largest int

    Progress().SaveLevels(5);  // nothing played: nothing saved, nothing reported
    RecordingReporter reporter;
    ProgressReporter::Register(&reporter);
    Progress().SaveLevels(5);
    EXPECT_TRUE(reporter.calls.empty());

    Play("30");
    Progress().SaveLevels(99.9f);
    EXPECT_EQ(reporter.calls,
              (std::vector<std::string>{"level 30 99", "tries 7", "deaths 4", "energy 2147483647", "clears 3"}));
}

}  // namespace
}  // namespace floe::test
