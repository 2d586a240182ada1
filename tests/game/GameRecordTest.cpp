/*
 * Checks how AppData turns what the server sends, game information and a user record, into the
 * state the game reads later. Values go in through SetGameInfo or SignIn and are read back from
 * AppData, PrefsManager, RunTimeControl or the settings store. These are shared objects which
 * GameFixture resets for each test, but cases inside one test follow each other on the same state
 * unless the loop clears it.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "game/store/AppData.h"

namespace floe::test {
namespace {

// The bounds go in as text; the last two fields start at zero.
Http::StageGoal Goal(int stage, const char* start, const char* end) { return {stage, start, end, 0, 0}; }

class GameRecordTest : public EngineGameFixture {
protected:
    AppData& Data() { return AppData::Instance(); }
    void Stages(std::vector<Http::StageGoal> goals) {
        Http::GameInfoModel info;
        info.stageGoal = std::move(goals);
        Data().SetGameInfo(info);
    }
    // Stage() takes no argument and works from the stored world energy, so the total has to be
    // stored before the call.
    std::optional<int> StageAt(int64_t worldEnergy) {
        PrefsManager::SetEnergyGlobal(worldEnergy);
        auto stage = Data().Stage();
        return stage ? std::optional<int>(stage->stage) : std::nullopt;
    }
};

TEST_F(GameRecordTest, TheStageHoldingTheWorldEnergyBoundsIncluded) {
    EXPECT_EQ(StageAt(10), std::nullopt) << "nothing before any game information";
    Stages({Goal(1, "0", "999"), Goal(2, "1000", "4999"), Goal(3, "5000", "5999")});
    struct Case {
        int64_t total;
        // 6000 and -4 lie in no stage, yet both give 3, which is also the stage that 5000 found
        // just before them.
        int stage;
    } cases[] = {{0, 1}, {999, 1}, {1000, 2}, {4999, 2}, {5000, 3}, {6000, 3}, {-4, 3}};
    for (const auto& c : cases) EXPECT_EQ(StageAt(c.total), c.stage) << c.total;
    // Goal() passed only the text "1000" and "4999", so these numbers were read from it by
    // SetGameInfo.
    EXPECT_EQ(Data().GameInfo()->stageGoal[1].startNumber, 1000);
    EXPECT_EQ(Data().GameInfo()->stageGoal[1].endNumber, 4999);

    // Makes stage 2 the last one found. The 10 asked for next lay in stage 1 of the old list, so
    // an answer of 2 cannot come from searching that list.
    StageAt(1500);
    Stages({});
    EXPECT_EQ(StageAt(10), 2) << "no stages: the stage found before";
}

TEST_F(GameRecordTest, AStageWhoseBoundsAreNotNumbersNeverHolds) {
    LogCapture log;
    Stages({Goal(1, "0", "lots"), Goal(2, "0", "100"), Goal(3, "101", "200")});
    // Counted before any StageAt call, so the message comes from SetGameInfo.
    EXPECT_EQ(log.Count("stage 1 has bounds that are not decimal numbers"), 1u);
    EXPECT_EQ(StageAt(50), 2);
}

TEST_F(GameRecordTest, TheAndroidStorePageBecomesTheUpdateLink) {
    Http::GameInfoModel info;
    info.uploadUrl = "https://example.org/old";
    info.storeAndroid = "https://example.org/android";
    Data().SetGameInfo(info);
    EXPECT_EQ(Data().GameInfo()->uploadUrl, "https://example.org/android");
    // `info` still holds the old link, so an empty Android page must leave `uploadUrl` as it was
    // sent.
    info.storeAndroid.clear();
    Data().SetGameInfo(info);
    EXPECT_EQ(Data().GameInfo()->uploadUrl, "https://example.org/old");
}

TEST_F(GameRecordTest, SignInStoresTheUsersValuesAndDecidesTheTutorial) {
    struct Case {
        const char* energy;
        int storedTutorialFlag;  // -1: none stored
        // The tutorial stays on only for a user without energy whose stored flag is not 1; energy
        // that cannot be read counts as none.
        bool tutorial;
    } cases[] = {{"0", 0, true}, {"0", -1, true}, {"15", 0, false}, {"0", 1, false}, {"oops", -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.energy) + " " + std::to_string(c.storedTutorialFlag));
        Store().DeleteAll();
        // Starts switched on, so the cases that expect false show that SignIn turned it off.
        RunTimeControl::Instance()->SetGuide(true);
        if (c.storedTutorialFlag >= 0) PrefsManager::SetGuideFirst(c.storedTutorialFlag, "42");
        UserModel user;
        user.uid = "42";
        user.name = "Ana";
        user.energy = c.energy;
        user.countryCode = "PT";
        user.rename = 1;
        Data().SignIn(user);
        EXPECT_TRUE(Data().ISLogin());
        EXPECT_EQ(RunTimeControl::Instance()->Guide(), c.tutorial);
        EXPECT_EQ(PrefsManager::GetCountryCode(), "PT");
        EXPECT_EQ(PrefsManager::GetRename(), 1);
    }
    // Relies on "oops" being the last case: the store was emptied at its start, so nothing from
    // "15" remains.
    EXPECT_EQ(PrefsManager::GetEnergyMe(), 0) << "energy that is not a number is not stored";
    Store().DeleteAll();
    UserModel rich;
    rich.uid = "42";
    rich.energy = "9000000000";
    Data().SignIn(rich);
    // 9000000000 does not fit in 32 bits, so this also shows that energy is kept as a 64-bit
    // number.
    EXPECT_EQ(PrefsManager::GetEnergyMe(), 9000000000);
    EXPECT_FALSE(PrefsManager::GetGuideFirst()) << "a user with energy has done the tutorial";
}

TEST_F(GameRecordTest, TheLastRewardedShareIsKeptAsItsDay) {
    struct Case {
        const char* sent;
        const char* stored;
    } cases[] = {{"2024-05-01 13:45:00", "2024-05-01"},
                 {"2024-12-31T23:59:59", "2024-12-31"},
                 {"", ""},
                 {"yesterday", ""},
                 {"2024-13-01 10:00:00", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        UserModel user;
        user.uid = "7";
        user.energy = "0";
        user.lastShareDate = c.sent;
        LogCapture log;
        Data().SignIn(user);
        // The fallback "absent" tells a missing key from an empty value: text that is not a date
        // is stored as "", not left out.
        EXPECT_EQ(Store().GetString("LAST_SHARE_DATE_7", "absent"), c.stored);
        // One warning is due only when something was sent and nothing came of it: "yesterday" and
        // month 13. An empty date passes silently.
        EXPECT_EQ(log.Count("is not a date and time"), std::string(c.sent).empty() || *c.stored ? 0u : 1u);
    }
}

}  // namespace
}  // namespace floe::test
