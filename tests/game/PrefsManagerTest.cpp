/*
 * Pins down the keys, defaults and conversions of PrefsManager by comparing its static getters and
 * setters with the raw values in Store(). The fixture fixes the time zone to UTC and restores the
 * environment afterwards; tests pick the device language through LC_ALL and the day through a
 * replaced clock. Some getters also write, among them those for the language, the market and the
 * ranking hint, so the order of reads and raw checks matters. Per-user keys end in a uid, either
 * passed in or taken from the signed-in user.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "game/store/PrefsManager.h"

namespace floe::test {
namespace {

using P = PrefsManager;
using namespace std::chrono;

class PrefsManagerTest : public GameFixture {
protected:
    PrefsManagerTest() {
        // The values are copied into strings before setenv runs, because a later change of the
        // environment may invalidate the pointers getenv returned.
        const char* lcAll = std::getenv("LC_ALL");
        const char* tz = std::getenv("TZ");
        savedLcAll = lcAll ? std::optional<std::string>(lcAll) : std::nullopt;
        savedTz = tz ? std::optional<std::string>(tz) : std::nullopt;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    ~PrefsManagerTest() override {
        // A variable that was unset is removed again rather than set to empty text, which is a
        // different state. The time zone is reread last, once TZ has its old value back.
        savedLcAll ? ::setenv("LC_ALL", savedLcAll->c_str(), 1) : ::unsetenv("LC_ALL");
        savedTz ? ::setenv("TZ", savedTz->c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }
    // Takes effect on the next GetLang that finds no stored language; the destructor puts the old
    // value back.
    void DeviceLocale(const char* name) { ::setenv("LC_ALL", name, 1); }
    // Noon UTC of a day, as the store's clock.
    void Today(int year, int month, int day) {
        std::tm t{};
        // The tm structure counts years from 1900 and months from 0, so 2024-02-29 becomes 124, 1
        // and 29. The timegm call reads these fields as UTC, whatever TZ says.
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = 12;
        auto when = system_clock::from_time_t(::timegm(&t));
        // The time is captured by value because the clock is called after this function has
        // returned. It stands still until the next call of Today.
        P::SetClock([when] { return when; });
    }
    std::optional<std::string> savedLcAll, savedTz;
};

// Chinese is split by region: TW, HK and MO give zh-tw, while CN, SG and no region at all give
// zh-cn. Vietnamese is stored as vn, not vi, and locales outside the table, such as de, ja and C,
// fall back to en.
TEST_F(PrefsManagerTest, TheDeviceLanguageTable) {
    struct Case {
        const char* locale;
        const char* lang;
    } cases[] = {
        {"zh_CN.UTF-8", "zh-cn"}, {"zh_SG", "zh-cn"},    {"zh", "zh-cn"}, {"zh_TW.UTF-8", "zh-tw"}, {"zh_HK", "zh-tw"},
        {"zh_MO", "zh-tw"},       {"en_US.UTF-8", "en"}, {"en_GB", "en"}, {"id_ID", "id"},          {"pt_BR", "pt"},
        {"pt_PT", "pt"},          {"es_ES", "es"},       {"th_TH", "th"}, {"tr_TR", "tr"},          {"vi_VN", "vn"},
        {"de_DE.UTF-8", "en"},    {"ja_JP", "en"},       {"C", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(P::LangForLocale(Device::ParseLocale(c.locale)), c.lang) << c.locale;
        // GetLang stores its answer, so without this wipe each later row would read the language
        // of the first one.
        Store().DeleteAll();
        DeviceLocale(c.locale);
        EXPECT_EQ(P::GetLang(), c.lang) << c.locale;
        EXPECT_EQ(Store().GetString(P::LANG), c.lang) << "stored on the first read";
    }
}

TEST_F(PrefsManagerTest, TheLanguageIsChosenOnceAndThenOnlyBySetLang) {
    DeviceLocale("zh_TW.UTF-8");
    EXPECT_EQ(P::GetLang(), "zh-tw");
    DeviceLocale("de_DE.UTF-8");
    EXPECT_EQ(P::GetLang(), "zh-tw") << "the device is asked only until a language is stored";
    P::SetLang("es");
    EXPECT_EQ(P::GetLang(), "es");
    // The device locale is still de_DE here, which has no language of its own and so gives en.
    Store().SetString(P::LANG, "");
    EXPECT_EQ(P::GetLang(), "en") << "an empty stored language asks the device again";
}

TEST_F(PrefsManagerTest, SwitchesAreOnOnlyForExactlyOne) {
    struct Case {
        std::optional<int> stored;
        // The first row has no stored value and leaves both keys absent; like 0, 2 and -1, that
        // must read as not switched off.
        bool off;
    } cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        Store().DeleteAll();
        if (c.stored) {
            Store().SetInt(P::SETTING_MUSIC_OFF, *c.stored);
            Store().SetInt(P::SETTING_WEATHER_OFF, *c.stored);
        }
        // The -99 merely labels the absent case in the failure message.
        EXPECT_EQ(P::GetSettingMusicOff(), c.off) << c.stored.value_or(-99);
        EXPECT_EQ(P::GetSettingWeatherOff(), c.off) << c.stored.value_or(-99);
    }
    P::SettingMusicOff(true);
    EXPECT_EQ(Store().GetInt(P::SETTING_MUSIC_OFF, -1), 1);
    P::SettingWeatherOff(false);
    EXPECT_EQ(Store().GetInt(P::SETTING_WEATHER_OFF, -1), 0);
}

TEST_F(PrefsManagerTest, TheMarketDefaultsToGooglePlayAndIsStoredWhenRead) {
    // This has to come before the first GetMarket, since that call writes the key.
    EXPECT_FALSE(Store().HasKey(P::MARKET));
    EXPECT_EQ(P::GetMarket(), "GooglePlay");
    EXPECT_EQ(Store().GetString(P::MARKET), "GooglePlay");
    P::SetMarket("TapTap");
    EXPECT_EQ(P::GetMarket(), "TapTap");
    P::ClearMarket();
    EXPECT_FALSE(Store().HasKey(P::MARKET));
    EXPECT_EQ(P::GetMarket(), "GooglePlay");
    EXPECT_EQ(Store().GetString(P::MARKET), "GooglePlay") << "stored again after a clear";
    // An empty stored market counts as none, so the default comes back.
    P::SetMarket("");
    EXPECT_EQ(P::GetMarket(), "GooglePlay");
}

TEST_F(PrefsManagerTest, CountersAndTheBestDistance) {
    struct Step {
        int distance;
        int best;
    } steps[] = {{0, 0}, {120, 120}, {120, 120}, {119, 120}, {121, 121}, {-5, 121}};
    // The setter keeps the larger value: after 120, a distance of 119 changes nothing, 121 raises
    // the best to 121, and -5 leaves it there.
    for (const auto& s : steps) {
        P::SetUnlimitedDistance(s.distance);
        EXPECT_EQ(P::GetUnlimitedDistance(), s.best) << "after " << s.distance;
    }
    // The setter takes no value and adds one per call, so three calls store 3.
    for (int i = 0; i < 3; ++i) P::SetUnlimitedTryTimes();
    P::SetUnlimitedDieTimes();
    EXPECT_EQ(Store().GetInt(P::UNLIMITED_TRY_TIMES), 3);
    EXPECT_EQ(Store().GetInt(P::UNLIMITED_DIE_TIMES), 1);
}

TEST_F(PrefsManagerTest, LongTextsKeepSixtyFourBits) {
    EXPECT_EQ(P::GetEnergyGoal(), 1000000);
    EXPECT_EQ(P::GetEnergyGlobal(), 0);
    // Close to the signed 64-bit limit of about 9.22 * 10^18, so any step through a 32-bit integer
    // would spoil it.
    P::SetEnergyGoal(9'000'000'000'000'000'000);
    P::SetEnergyGlobal(-42);
    EXPECT_EQ(Store().GetString(P::ENERGY_GOAL), "9000000000000000000");
    EXPECT_EQ(P::GetEnergyGoal(), 9'000'000'000'000'000'000);
    EXPECT_EQ(P::GetEnergyGlobal(), -42);
}

// Long texts are written only by these operations; a value that is not a decimal number
// (an edited or damaged store) reads as the key's default with one warning per read.
TEST_F(PrefsManagerTest, ALongTextThatIsNotADecimalNumberReadsAsTheDefault) {
    // Besides plain junk, the list holds near misses: a plus sign, an exponent, blanks on either
    // side, a thousands separator, and twenty digits that overflow 64 bits.
    const char* bad[] = {"abc", "", "12a", "+5", "1e5", " 5", "5 ", "1,000", "99999999999999999999", "--1"};
    for (const char* text : bad) {
        Store().SetString(P::ENERGY_GOAL, text);
        Store().SetString(P::ENERGY_GLOBAL, text);
        // A new capture for each text keeps the warnings of earlier rounds out of the count.
        LogCapture log;
        EXPECT_EQ(P::GetEnergyGoal(), 1000000) << '"' << text << '"';
        EXPECT_EQ(P::GetEnergyGlobal(), 0) << '"' << text << '"';
        // One warning comes from each of the two getters.
        EXPECT_EQ(log.Count("is not a decimal number"), 2u) << '"' << text << '"';
    }
    // Adding repairs it: the default plus the amount is stored.
    Store().SetString(P::ENERGY_GLOBAL, "junk");
    // The unreadable text counts as the default 0, so 0 + 5 is stored.
    P::IncrByEnergyMe(5);
    EXPECT_EQ(Store().GetString(P::ENERGY_GLOBAL), "5");
}

TEST_F(PrefsManagerTest, OwnEnergyWithNobodySignedInTouchesNoKey) {
    EXPECT_EQ(P::GetEnergyMe(), 0);
    P::SetEnergyMe(50);
    // The user's own share is dropped without a uid, but the global sum still grows, here from 0
    // to 5.
    P::IncrByEnergyMe(5);
    EXPECT_FALSE(Store().HasKey("ENERGY_ME_"));
    EXPECT_EQ(P::GetEnergyGlobal(), 5);

    P::SetEnergyMe(70, "9");  // an explicit uid needs no sign-in
    EXPECT_EQ(Store().GetString("ENERGY_ME_9"), "70");

    SignIn("42");
    // Setting the own energy leaves the global sum alone; only the increment adds to both. The own
    // value ends at 100 + 5 = 105 and the global one at 5 + 5 = 10.
    P::SetEnergyMe(100);
    P::IncrByEnergyMe(5);
    EXPECT_EQ(Store().GetString("ENERGY_ME_42"), "105");
    EXPECT_EQ(P::GetEnergyMe(), 105);
    EXPECT_EQ(P::GetEnergyGlobal(), 10);
}

TEST_F(PrefsManagerTest, RenameAndTheRankingHint) {
    EXPECT_TRUE(P::CanRename()) << "nobody signed in";
    EXPECT_EQ(P::GetRename(), 0);
    EXPECT_FALSE(P::GetRankGuide());

    // Storing 1 also writes the hint flag of the same user, while storing 0 for user 8 below must
    // not.
    P::SetRename(1, "7");
    EXPECT_EQ(Store().GetInt("RENAME_7"), 1);
    EXPECT_EQ(Store().GetInt("RANK_GUIDE_7"), 1) << "a used rename also ends the hint";
    P::SetRename(0, "8");
    EXPECT_FALSE(Store().HasKey("RANK_GUIDE_8"));

    SignIn("8");
    EXPECT_TRUE(P::CanRename());
    EXPECT_TRUE(P::GetRankGuide()) << "hint still to show";
    // Reading the hint writes nothing as long as the user can still rename.
    EXPECT_FALSE(Store().HasKey("RANK_GUIDE_8"));

    // Writing the raw key bypasses SetRename, so the hint flag is still missing and GetRankGuide
    // has to store it itself.
    Store().SetInt("RENAME_8", 1);  // renamed elsewhere, without the hint flag
    EXPECT_FALSE(P::CanRename());
    EXPECT_EQ(P::GetRename(), 1);
    EXPECT_FALSE(P::GetRankGuide());
    EXPECT_EQ(Store().GetInt("RANK_GUIDE_8"), 1) << "stored once the user can no longer rename";

    // User 7 got the flag from SetRename above, so the hint is already over.
    SignIn("7");
    EXPECT_FALSE(P::GetRankGuide());
}

TEST_F(PrefsManagerTest, TheTutorialFlag) {
    SignIn("3");
    // The reading is the reverse of the stored number: an absent key means true and a stored 1
    // means false. The flag of user 3 says nothing about user 4.
    EXPECT_TRUE(P::GetGuideFirst()) << "to be played";
    P::SetGuideFirst(1);
    EXPECT_FALSE(P::GetGuideFirst());
    EXPECT_EQ(Store().GetInt("GUIDE_FIRST_3"), 1);
    EXPECT_TRUE(P::GetGuideFirst("4"));
}

TEST_F(PrefsManagerTest, TheCountryCodeHasThreeAnswers) {
    EXPECT_EQ(P::GetCountryCode(), std::nullopt) << "nobody signed in: no text at all";
    SignIn("5");
    EXPECT_EQ(P::GetCountryCode(), std::optional<std::string>("")) << "signed in, nothing stored: empty text";
    // Planted in lower case to show that the getter raises it to upper case; the setter below does
    // the same before storing.
    Store().SetString("country_code_5", "de");
    EXPECT_EQ(P::GetCountryCode(), std::optional<std::string>("DE"));
    P::SetCountryCode("br", "6");
    EXPECT_EQ(Store().GetString("country_code_6"), "BR");
}

TEST_F(PrefsManagerTest, TheShareOfTheDay) {
    SignIn("11");
    // A leap day followed by 1 March checks that the date is built from the calendar and not from
    // a plain day count.
    Today(2024, 2, 29);
    EXPECT_TRUE(P::GetSharePlus()) << "never shared";
    // Without arguments the signed-in user and the clock's current day are used.
    P::SetLastShare();
    EXPECT_EQ(Store().GetString("LAST_SHARE_DATE_11"), "2024-02-29");
    EXPECT_FALSE(P::GetSharePlus());
    Today(2024, 3, 1);
    EXPECT_TRUE(P::GetSharePlus()) << "a new day earns the reward again";
    // An empty date is stored as such and reads as never shared; the fallback x below tells it
    // from a missing key.
    P::SetLastShare("11", "");
    EXPECT_EQ(Store().GetString("LAST_SHARE_DATE_11", "x"), "");
    EXPECT_TRUE(P::GetSharePlus());
    // The day in a key has no dashes, unlike the stored share date.
    EXPECT_EQ(P::DayKey(P::DATE_PLAY_TIMES), "DATE_PLAY_TIMES20240301");
}

TEST_F(PrefsManagerTest, TheRoleDefaultsToOne) {
    EXPECT_EQ(P::GetCharacter(), 1);
    // Unlike the own energy, the role is read even with nobody signed in, from the key with
    // nothing after the underscore.
    Store().SetInt("CHARACTER_", 2);
    EXPECT_EQ(P::GetCharacter(), 2) << "with nobody signed in the id part is empty";
    SignIn("12");
    EXPECT_EQ(P::GetCharacter(), 1);
    P::SetCharacter(3);
    EXPECT_EQ(Store().GetInt("CHARACTER_12"), 3);
    EXPECT_EQ(P::GetCharacter(), 3);
}

TEST_F(PrefsManagerTest, PlainIntKeysAndTheirReadings) {
    struct Case {
        const char* key;
        std::function<void(int)> set;
        std::function<int()> get;
        // The reading while no key exists, followed by the reading once 1 is stored. The loading
        // flag runs the other way round from the rest: it starts at 1 and reads 0 after a 1 is
        // stored.
        int fresh;
        int afterSettingOne;
    } cases[] = {
        {P::LEVEL_ITEM_INDEX, P::SetLevelIndex, P::GetLevelIndex, 0, 1},
        {P::LAST_STAMP_INDEX, P::SetStampIndex, P::GetStampIndex, 0, 1},
        {P::IS_FIRST_IN_MAIN, P::SetIsFirstInMain, P::GetIsFirstInMain, 0, 1},
        {P::IOS_IS_FIRSTIN_LOADING, P::SetISFIRSTINLoading, [] { return int(P::GetISFIRSTINLoading()); }, 1, 0},
        {P::IOS_LOGIN_DEVICE_ID, P::SetIOSLoginDevice, [] { return int(P::GetIOSLoginDevice()); }, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.get(), c.fresh) << c.key;
        c.set(1);
        EXPECT_EQ(Store().GetInt(c.key, -1), 1) << c.key;
        EXPECT_EQ(c.get(), c.afterSettingOne) << c.key;
    }
}

TEST_F(PrefsManagerTest, VersionKeyedFlagsStartAgainWithANewVersion) {
    EXPECT_EQ(P::VersionKey(P::FIRST_IN_THIS_VERSION), "FIRST_IN_THIS_VERSION2.3.4");
    EXPECT_TRUE(P::GetFirstInThisVersion());
    P::SetFirstInThisVersion(1);
    EXPECT_FALSE(P::GetFirstInThisVersion());
    // Selecting another build changes the version in the key, so the 1 stored under 2.3.4 is no
    // longer found.
    ASSERT_TRUE(RunTimeControl::SelectBuild("dev").Ok());
    EXPECT_TRUE(P::GetFirstInThisVersion()) << "a different version has not rebuilt yet";
}

TEST_F(PrefsManagerTest, LineListsJoinWithLineFeeds) {
    struct Case {
        std::vector<std::string> items;
        std::string text;
    } cases[] = {{{}, ""}, {{"a"}, "a"}, {{"a", "b"}, "a\nb"}, {{"a", ""}, "a\n"}};
    for (const auto& c : cases) EXPECT_EQ(P::JoinLines(c.items), c.text);
    // An empty list and a list of one empty item both join to empty text, so splitting cannot tell
    // them apart. The record getters skip empty items, which is why an empty list still reads back
    // empty.
    EXPECT_EQ(P::SplitLines(""), std::vector<std::string>{""}) << "an empty value is one empty item";
    EXPECT_EQ(P::SplitLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));

    P::SetEnergyLocal({});
    EXPECT_EQ(Store().GetString(P::LOCAL_ENERGY, "x"), "");
    EXPECT_TRUE(P::GetEnergyLocal().empty()) << "an empty list reads back empty";
    EXPECT_TRUE(P::GetLevelModelLocal().empty()) << "absent key: no records";
}

TEST_F(PrefsManagerTest, RunRecordsAreStoredAsJsonLinesInFieldOrder) {
    LocalEnergy a;
    a.timeStamp = "1700000000";
    a.gainNumber = 12;
    a.position = 80;
    a.config = "10";
    a.energyPosition = "5,9";
    a.op = "3:2\n4:1";  // a line feed inside a value must not split the list
    a.md5 = "m";
    a.prefix = "1700000001";
    a.version = "2.3.4";
    LocalEnergy b = a;
    b.uid = "42";
    b.isSend = true;
    P::SetEnergyLocal({a, b});
    std::string stored = Store().GetString(P::LOCAL_ENERGY);
    // The first real line feed is the separator between the records, because JSON writes the one
    // inside op as a backslash and an n.
    std::string first = stored.substr(0, stored.find('\n'));
    // Within a raw string the \n stays two characters, as it is stored. The unset uid is written
    // as null rather than left out.
    EXPECT_EQ(first,
              R"({"timeStamp":"1700000000","gainNumber":12,"position":80,"isSend":false,"uid":null,"config":"10",)"
              R"("energyPosition":"5,9","op":"3:2\n4:1","md5":"m","prefix":"1700000001","version":"2.3.4"})");
    auto back = P::GetEnergyLocal();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].uid, std::nullopt);
    EXPECT_EQ(back[0].op, a.op);
    EXPECT_EQ(back[1].uid, std::optional<std::string>("42"));
    EXPECT_TRUE(back[1].isSend);
}

TEST_F(PrefsManagerTest, UnreadableItemsAreSkipped) {
    // The other fields are missing, and a record like this is still accepted.
    std::string good = R"({"timeStamp":"1","gainNumber":2})";
    // Six items in all: two good ones, an empty one, text that is not JSON, a number field holding
    // text, and an array instead of an object.
    Store().SetString(P::LOCAL_ENERGY, good + "\n\nnot json\n" + R"({"gainNumber":"two"})" + "\n[1,2]\n" + good);
    LogCapture log;
    auto back = P::GetEnergyLocal();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].gainNumber, 2);
    EXPECT_EQ(back[1].timeStamp, "1");
    EXPECT_EQ(log.Count("unreadable item"), 3u) << "the empty item is skipped silently";
}

TEST_F(PrefsManagerTest, LevelRecordsRoundTripWithTheirTwoEntries) {
    LevelModel track;
    track.index = 2;
    track.isEasySelected = false;
    track.LevelItemModelA.name = "30";
    track.LevelItemModelA.percent = 100;
    track.LevelItemModelA.isUnlock = true;
    track.LevelItemModelB.name = "31";
    track.LevelItemModelB.tryTimes = 4;
    track.LevelItemModelB.hardLevel = 1;
    // The second record has only default values and must still take its place in the list.
    P::SetLevelModelLocal({track, LevelModel()});
    auto back = P::GetLevelModelLocal();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].index, 2);
    EXPECT_FALSE(back[0].isEasySelected);
    EXPECT_EQ(back[0].LevelItemModelA.name, "30");
    EXPECT_EQ(back[0].LevelItemModelA.percent, 100);
    EXPECT_TRUE(back[0].LevelItemModelA.isUnlock);
    EXPECT_EQ(back[0].LevelItemModelB.tryTimes, 4);
    EXPECT_EQ(back[0].LevelItemModelB.hardLevel, 1);
    std::string stored = Store().GetString(P::LEVEL_ITEM_INFO);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the stored text and with it the field order.
    EXPECT_EQ(stored.rfind(R"({"index":2,"isEasySelected":false,"LevelItemModelA":{"ID":0,"name":"30",)", 0), 0u);
}

TEST_F(PrefsManagerTest, TheUserRecordIsAFamilyAndItsTokenNeverReachesTheLog) {
    // Opened before the record is saved, so that the lines of both the write and the read are
    // searched.
    LogCapture log;
    UserModel user;
    user.name = "Polar";
    user.uid = "42";
    user.token = "secret-token-value";
    user.rename = 1;
    // Energy is kept as text in this record; as a number this one would not fit 32 bits.
    user.energy = "123456789012";
    P::SetUerInfo(user);
    EXPECT_EQ(Store().GetString("USER_INFO.uid"), "42");
    EXPECT_EQ(Store().GetInt("USER_INFO.rename"), 1);
    EXPECT_EQ(Store().GetString("USER_INFO.token"), "secret-token-value");
    UserModel back = P::GetUerInfo();
    EXPECT_EQ(back.name, "Polar");
    EXPECT_EQ(back.token, "secret-token-value");
    EXPECT_EQ(back.energy, "123456789012");
    EXPECT_EQ(back.shareEnergy, 0);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret-token-value"), std::string::npos);

    struct stat st {};
    ASSERT_EQ(::stat(Store().File().c_str(), &st), 0);
    // The mask leaves just the permission bits, and 0600 means reading and writing for the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the token lies only in the owner-only store";
}

TEST_F(PrefsManagerTest, AfterDeletingEverythingTheDefaultsReturn) {
    SignIn("1");
    DeviceLocale("th_TH");
    P::SetCharacter(4);
    // Differs from the device's th, so the final check shows that the stored choice is gone.
    P::SetLang("es");
    P::DeleteAll();
    EXPECT_EQ(P::GetCharacter(), 1);
    EXPECT_EQ(P::GetLang(), "th") << "the device is consulted again";
}

}  // namespace
}  // namespace floe::test
