// The names and encodings of every key the game keeps between launches, over the install's
// settings store. Static; main thread only. User-keyed operations use the user signed in in
// AppData unless given a uid; reads of absent keys give the documented defaults.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LevelModel.h"
#include "LocalEnergy.h"
#include "UserModel.h"
#include "engine/device/Device.h"

namespace floe {

class PrefsManager {
public:
    using Uid = std::optional<std::string>;  // nothing = the signed-in user
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Stored keys.
    static constexpr const char* LANG = "LANG";
    static constexpr const char* SETTING_MUSIC_OFF = "SETTING_MUSIC";
    static constexpr const char* SETTING_WEATHER_OFF = "SETTING_WEATHER";
    // The calibrated output offset, whole milliseconds (absent: 0).
    static constexpr const char* AUDIO_OUTPUT_OFFSET_MS = "AUDIO_OUTPUT_OFFSET_MS";
    static constexpr const char* SETTING_FULL_SCREEN = "SETTING_FULL_SCREEN";  // desktop only
    static constexpr const char* MARKET = "market";
    static constexpr const char* UNLIMITED_DISTANCE = "UNLIMITED_DISTANCE";
    static constexpr const char* UNLIMITED_TRY_TIMES = "UNLIMITED_TRY_TIMES";
    static constexpr const char* UNLIMITED_DIE_TIMES = "UNLIMITED_DIE_TIMES";
    static constexpr const char* ENERGY_GOAL = "ENERGY_GOAL";
    static constexpr const char* ENERGY_GLOBAL = "ENERGY_GLOBAL";
    static constexpr const char* LEVEL_ITEM_INFO = "LEVEL_ITEM_INFO_0.5.2";
    static constexpr const char* LEVEL_ITEM_INDEX = "LEVEL_ITEM_INDEX";
    static constexpr const char* IS_FIRST_IN_MAIN = "IS_FIRST_IN_MAIN";
    static constexpr const char* LAST_STAMP_INDEX = "LAST_STAMP_INDEX";
    static constexpr const char* IOS_IS_FIRSTIN_LOADING = "IOS_IS_FIRSTIN_LOADING";
    static constexpr const char* IOS_LOGIN_DEVICE_ID = "IOS_LOGIN_DEVICE_ID";
    static constexpr const char* USER_INFO = "USER_INFO";
    static constexpr const char* LOCAL_ENERGY = "LOCAL_ENERGY";
    // User-keyed bases: UserKey adds "_" and the id.
    static constexpr const char* ENERGY_ME = "ENERGY_ME";
    static constexpr const char* RENAME = "RENAME";
    static constexpr const char* RANK_GUIDE = "RANK_GUIDE";
    static constexpr const char* GUIDE_FIRST = "GUIDE_FIRST";
    static constexpr const char* COUNTRY_CODE = "country_code";
    static constexpr const char* LAST_SHARE_DATE = "LAST_SHARE_DATE";
    static constexpr const char* CHARACTER = "CHARACTER";
    static constexpr const char* PERSION_RANK_SORT = "PERSION_RANK_SORT";
    static constexpr const char* COUNTRY_RANK_SORT = "COUNTRY_RANK_SORT";
    // Keyed by app version (VersionKey) and by day (DayKey).
    static constexpr const char* FIRST_IN_THIS_VERSION = "FIRST_IN_THIS_VERSION";
    static constexpr const char* SHOW_REVIEW = "SHOW_REVIEW";
    static constexpr const char* DATE_PLAY_TIMES = "DATE_PLAY_TIMES";
    static constexpr const char* DATE_REVIEW = "DATE_REVIEW";

    // Market names.
    static constexpr const char* MARKET_GOOGLE_PLAY = "GooglePlay";
    static constexpr const char* MARKET_TAPTAP = "TapTap";
    static constexpr const char* MARKET_YOUPINWEI = "YouPinWei";
    static constexpr const char* MARKET_MZEPHON = "Zephon";
    static constexpr const char* MARKET_360 = "M360";
    static constexpr const char* MARKET_YING_YONG_BAO = "MYingYongBao";
    static constexpr const char* MARKET_XIAO7 = "Xiao7";
    static constexpr const char* MARKET_FLYME = "Flyme";
    static constexpr const char* MARKET_APP_STORE = "AppStore";

    static constexpr const char* DEFAULT_ENERGY_GOAL = "1000000";

    // Key forms.
    static std::optional<std::string> UserKey(std::string_view base, const Uid& uid = std::nullopt);
    static std::string VersionKey(std::string_view base);
    static std::string DayKey(std::string_view base);  // base + local "yyyyMMdd"
    // The UTC date in the form share days are kept in: "yyyy-MM-dd", as the server counts them.
    static std::string ShortDate(std::chrono::system_clock::time_point time);
    // A rewarded share's time as the server writes it: UTC "yyyy-MM-dd HH:mm:ss" (24-hour clock).
    static std::string ShareTime(std::chrono::system_clock::time_point time);
    // Where "now" comes from (tests fix it); an empty clock is the system clock.
    static void SetClock(Clock clock);
    static std::chrono::system_clock::time_point Now();

    // Language: the stored choice, else the device's, stored at once.
    static std::string GetLang();
    static void SetLang(std::string_view lang);
    static std::string LangForLocale(const SystemLocale& locale);

    static bool GetSettingMusicOff();
    static bool GetSettingWeatherOff();
    static void SettingMusicOff(bool isOff);
    static void SettingWeatherOff(bool isOff);
    // Seconds; stored to the millisecond.
    static double GetAudioOutputOffset();
    static void SetAudioOutputOffset(double seconds);
    static bool GetSettingFullScreen();
    static void SettingFullScreen(bool isOn);

    static std::string GetMarket();
    static void SetMarket(std::string_view market);
    static void ClearMarket();

    static void SetUnlimitedDistance(int distance);
    static int GetUnlimitedDistance();
    static void SetUnlimitedTryTimes();
    static void SetUnlimitedDieTimes();

    static void SetEnergyGoal(int64_t energy);
    static void SetEnergyGlobal(int64_t energy);
    static int64_t GetEnergyGoal();
    static int64_t GetEnergyGlobal();
    static void SetEnergyMe(int64_t energy, const Uid& uid = std::nullopt);
    static int64_t GetEnergyMe();
    static void IncrByEnergyMe(int64_t energy);

    static void SetRename(int value, const Uid& uid = std::nullopt);
    static int GetRename();
    static bool CanRename();
    static void SetRankGuide(const Uid& uid = std::nullopt);
    static bool GetRankGuide();
    static void SetGuideFirst(int value, const Uid& uid = std::nullopt);
    static bool GetGuideFirst(const Uid& uid = std::nullopt);

    static void SetCountryCode(std::string_view code, const Uid& uid = std::nullopt);
    // Nothing when nobody is signed in; empty text when no code is stored.
    static std::optional<std::string> GetCountryCode();

    // No date means today; an empty date is stored as empty.
    static void SetLastShare(const Uid& uid = std::nullopt, const std::optional<std::string>& date = std::nullopt);
    static bool GetSharePlus();

    static int GetCharacter();
    static void SetCharacter(int character);

    static void SetUerInfo(const UserModel& user);
    static UserModel GetUerInfo();

    static void SetEnergyLocal(const std::vector<LocalEnergy>& records);
    static std::vector<LocalEnergy> GetEnergyLocal();
    static void SetLevelModelLocal(const std::vector<LevelModel>& records);
    static std::vector<LevelModel> GetLevelModelLocal();

    static void SetLevelIndex(int index);
    static int GetLevelIndex();
    static void SetStampIndex(int index);
    static int GetStampIndex();
    static void SetIsFirstInMain(int value);
    static int GetIsFirstInMain();
    static void SetFirstInThisVersion(int value);
    static bool GetFirstInThisVersion();
    static void SetISFIRSTINLoading(int value);
    static bool GetISFIRSTINLoading();
    static void SetIOSLoginDevice(int value);
    static bool GetIOSLoginDevice();

    // Every key of the store (a different account signing in on this install).
    static void DeleteAll();

    // Line lists: items joined by line feeds; an absent or empty value is one empty item.
    static std::string JoinLines(const std::vector<std::string>& items);
    static std::vector<std::string> SplitLines(std::string_view text);
    // A long text: optional minus and decimal digits, in the 64-bit range.
    static std::optional<int64_t> ParseLong(std::string_view text);
};

}  // namespace floe
