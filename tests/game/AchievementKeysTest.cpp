// What the achievements report by: the bands a count reaches, each level's key, the Game
// Center identifiers (".cn" in the China location) and the views' texts of each achievement.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "common/GameServiceKeys.h"
#include "engine/core/Resources.h"
#include "game/online/AchievementManager.h"
#include "game/online/iOSGameCenterIDS.h"
#include "game/screens/AchievementTexts.h"
#include "game/store/RunTimeControl.h"
#include "game/text/Language.h"

namespace floe::test {
namespace {

using Keys = std::vector<std::string>;

// Copies the keys into strings so that the expectations compare their text and not the addresses
// of the literals.
Keys Reached(std::span<const GameServiceKeys::Band> bands, int64_t count) {
    Keys keys;
    for (const char* key : AchievementManager::BandsReached(bands, count)) keys.push_back(key);
    return keys;
}

// The counts are chosen around the band limits: 9 is one short of the first, 10 meets it exactly,
// and 999 stops at the 500 crystal band because 1000 is not reached. Lower bands stay in the list
// when a higher one is reached, in rising order.
TEST(AchievementBandsTest, ACountReachesEveryBandAtOrBelowIt) {
    struct Case {
        // Sixty-four bits wide for the last case: the low 32 bits of 2^40 are all zero, so a count
        // cut down to 32 bits would reach no band at all.
        int64_t count;
        Keys crystals;
        Keys falls;
    } cases[] = {
        {0, {}, {}},
        {9, {}, {}},
        {10, {"achievement_10_ice_cubes"}, {"achievement_hard_work"}},
        {48, {"achievement_10_ice_cubes"}, {"achievement_hard_work"}},
        {150,
         {"achievement_10_ice_cubes", "achievement_100_ice_cubes"},
         {"achievement_hard_work", "achievement_persistent", "achievement_undefeated"}},
        {999,
         {"achievement_10_ice_cubes", "achievement_100_ice_cubes", "achievement_500_ice_cubes"},
         {"achievement_hard_work", "achievement_persistent", "achievement_undefeated", "achievement_godlike"}},
        {int64_t{1} << 40,
         {"achievement_10_ice_cubes", "achievement_100_ice_cubes", "achievement_500_ice_cubes",
          "achievement_1000_ice_cubes", "achievement_5000_ice_cubes"},
         {"achievement_hard_work", "achievement_persistent", "achievement_undefeated", "achievement_godlike",
          "achievement_legendary"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Reached(GameServiceKeys::STAR_BANDS, c.count), c.crystals) << c.count;
        EXPECT_EQ(Reached(GameServiceKeys::DIE_BANDS, c.count), c.falls) << c.count;
    }
}

// Lookup goes by the whole level name: "4" is the start of "41" and still has no key, nor does the
// empty name.
TEST(AchievementBandsTest, EveryLevelHasItsKeyAndNothingElseHasOne) {
    EXPECT_EQ(AchievementManager::LevelNameAchievements("41"), "achievement_ralax_piano_hard");
    EXPECT_EQ(AchievementManager::LevelNameAchievements("80"), "achievement_litte_sunshineeasy");
    for (const char* none : {"guide", "99", "", "4"}) EXPECT_FALSE(AchievementManager::LevelNameAchievements(none));
    // One key per level, none shared with a band.
    const auto all = GameServiceKeys::Achievements();
    // A set drops duplicates, so the sizes agree only when no key occurs twice.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
}

class GameCenterIdsTest : public EngineGameFixture {};

// The identifiers are worked out at each call from the location flag, so the same functions are
// asked before and after it changes.
TEST_F(GameCenterIdsTest, IdentifiersFollowTheLocation) {
    EXPECT_EQ(iOSGameCenterIDS::ACHIEVEMENTS_STAR_100(), "com.orvale.floe.star20") << "by band, not threshold";
    EXPECT_EQ(iOSGameCenterIDS::LEADERBOARD_ATTEMPT_TIMES(), "com.orvale.floe.trytimes");
    EXPECT_EQ(iOSGameCenterIDS::arrchiveNamesiOS("41"), "com.orvale.floe.RalaxPiano2Hard");
    EXPECT_FALSE(iOSGameCenterIDS::arrchiveNamesiOS("guide"));

    // The flag sits in a shared object. The identifiers are collected as strings while it is set,
    // and it is put back before they are checked, so the checks don't depend on it any more.
    RunTimeControl::Instance()->build.isLocationChina = true;
    std::vector<std::string> ids = {
        iOSGameCenterIDS::ACHIEVEMENTS_STAR_10(),     iOSGameCenterIDS::ACHIEVEMENTS_STAR_5000(),
        iOSGameCenterIDS::ACHIEVEMENTS_DIE_10(),      iOSGameCenterIDS::ACHIEVEMENTS_DIE_1000(),
        iOSGameCenterIDS::ACHIEVEMENTS_SUCCESS_100(), iOSGameCenterIDS::LEADERBOARD_ICE_CUBE(),
        iOSGameCenterIDS::LEADERBOARD_DEATH_TIMES(),  iOSGameCenterIDS::LEADERBOARD_ATTEMPT_TIMES(),
    };
    // The result is dereferenced unchecked, so each entry of LEVEL_KEYS needs an identifier; a
    // name without one, such as "guide", gives an empty result.
    for (const auto& level : GameServiceKeys::LEVEL_KEYS)
        ids.push_back(*iOSGameCenterIDS::arrchiveNamesiOS(level.level));
    RunTimeControl::Instance()->build.isLocationChina = false;
    for (const std::string& id : ids) {
        // With a start position of 0, rfind can match only at the very beginning, which makes this
        // a test for the prefix.
        EXPECT_EQ(id.rfind(iOSGameCenterIDS::PREFIX, 0), 0u) << id;
        EXPECT_TRUE(id.ends_with(".cn")) << id;
    }
    // The levels were added last and in table order, so this is the last entry of LEVEL_KEYS; a
    // level added behind it changes the expected text.
    EXPECT_EQ(ids.back(), "com.orvale.floe.LitteSunshineHard.cn");
}

class AchievementTextsTest : public EngineGameFixture {};

TEST_F(AchievementTextsTest, EachAchievementHasItsTextAndPicture) {
    // Reads the game's own data folder, because the language tables and pictures checked here are
    // the ones in it.
    Resources::SetRoot(FLOE_SOURCE_DATA);
    // Both tables are held side by side and passed to Text, so neither language has to be made the
    // current one.
    const LanguageConfig english = Language::LoadTable(LanguageConfig::LANG_EN);
    const LanguageConfig chinese = Language::LoadTable(LanguageConfig::LANG_ZH_CN);
    struct Case {
        const char* key;
        const char* english;
        const char* chinese;
        const char* picture;
    } cases[] = {
        {"achievement_500_ice_cubes", "Gather 500 crystals", "收集500个冰晶", AchievementTexts::CRYSTALS_PICTURE},
        {"achievement_godlike", "Fall 500 times", "摔倒500次", AchievementTexts::FALLS_PICTURE},
        {"achievement_success_100", "Clear levels 100 times", "通关100次", AchievementTexts::CLEARS_PICTURE},
        {"achievement_inspirationhard", "Finish Inspiration Hard", "完成极光 困难", AchievementTexts::LEVEL_PICTURE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AchievementTexts::Text(c.key, english), c.english);
        EXPECT_EQ(AchievementTexts::Text(c.key, chinese), c.chinese);
        EXPECT_STREQ(AchievementTexts::Picture(c.key), c.picture);
    }
    // Every achievement has a text of its own and its picture is shipped.
    std::set<std::string> texts;
    // Goes through the full list of keys, so a new achievement without a picture fails here, and
    // one that repeats another's text makes the set smaller than the list.
    for (const char* key : GameServiceKeys::Achievements()) {
        texts.insert(AchievementTexts::Text(key, english));
        EXPECT_TRUE(Resources::Find(AchievementTexts::Picture(key), ResourceKind::PICTURE)) << key;
    }
    EXPECT_EQ(texts.size(), GameServiceKeys::Achievements().size());
}

}  // namespace
}  // namespace floe::test
