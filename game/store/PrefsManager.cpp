/*
 * Turns the game's kept values into settings-store entries and back: flags and counters as ints,
 * long totals as decimal text, record lists as one JSON item per line. User-keyed names are built
 * on each call from the given uid or the one AppData holds, so a change of user switches keys at
 * once. No stored value is cached here, and the only state is the replaceable clock behind Now.
 * Failed writes are logged and not returned to the caller. GetLang, GetMarket and GetRankGuide can
 * write while reading.
 */
#include "PrefsManager.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "AppData.h"
#include "PrefsExtend.h"
#include "RecordJson.h"
#include "common/AsciiCase.h"
#include "engine/core/Log.h"
#include "engine/device/SettingsStore.h"

namespace floe {
namespace {

// A function-local static is built on first use, so the clock can be set or read during the
// start-up of other statics. It starts empty, which Now takes as the system clock.
PrefsManager::Clock& NowSource() {
    static PrefsManager::Clock clock;
    return clock;
}

std::string Formatted(std::chrono::system_clock::time_point time, const char* format, bool utc) {
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    utc ? gmtime_r(&t, &parts) : localtime_r(&t, &parts);
    // The longest format used here gives 19 characters plus the terminator. A result that did not
    // fit would make strftime return 0, and the text would come back empty.
    char text[32];
    size_t n = std::strftime(text, sizeof text, format, &parts);
    return std::string(text, n);
}

std::string LocalDate(std::chrono::system_clock::time_point time, const char* format) {
    return Formatted(time, format, false);
}

SettingsStore& Store() { return SettingsStore::Shared(); }

// The setters return nothing, so this log line is the only sign that a value was not kept.
void Stored(const Status& status, std::string_view key) {
    if (!status) Log::Error("cannot store " + std::string(key) + ": " + status.ErrorMessage());
}

void PutInt(std::string_view key, int value) { Stored(Store().SetInt(key, value), key); }
void PutText(std::string_view key, std::string_view value) { Stored(Store().SetString(key, value), key); }

// Reads a 64-bit number kept as text. Unreadable text is reported and left in the store, so the
// warning repeats until a setter replaces it. The default text must itself parse, because its
// result is used unchecked.
int64_t GetLong(std::string_view key, const char* defaultText) {
    std::string text = Store().GetString(key, defaultText);
    if (auto value = PrefsManager::ParseLong(text)) return *value;
    // Damaged text can be of any length, so the log shows at most 40 characters of it.
    std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
    Log::Warning("stored " + std::string(key) + " \"" + shown + "\" is not a decimal number; reading its default " +
                 defaultText);
    return *PrefsManager::ParseLong(defaultText);
}

void PutLong(std::string_view key, int64_t value) { PutText(key, std::to_string(value)); }

// Addition overflows only when both operands have the same sign, so the sign of b tells which
// limit was passed: INT64_MAX + 1 stays INT64_MAX.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

// The key of a user-keyed setter; nothing (and a warning) when there is no user to key by.
std::optional<std::string> SetterKey(std::string_view base, const PrefsManager::Uid& uid, const char* operation) {
    auto key = PrefsManager::UserKey(base, uid);
    if (!key) Log::Warning(std::string(operation) + ": nobody is signed in; nothing stored");
    return key;
}

template <class T>
void PutList(std::string_view key, const std::vector<T>& records) {
    std::vector<std::string> items;
    items.reserve(records.size());
    // Dumping without an indent gives one line, and JSON escapes line feeds inside strings, so a
    // line feed in the stored text can only separate items.
    for (const T& r : records) items.push_back(RecordJson::Write(r).dump());
    PutText(key, PrefsManager::JoinLines(items));
}

template <class T>
std::vector<T> GetList(std::string_view key) {
    std::vector<T> records;
    for (const std::string& item : PrefsManager::SplitLines(Store().GetString(key, ""))) {
        // An absent key or an empty list reads back as one empty item, which means no records and
        // deserves no warning.
        if (item.empty()) continue;
        // With exceptions turned off, a syntax error gives a discarded value, so one bad item is
        // skipped and the others still load. Saving the returned list again drops the bad item for
        // good.
        auto json = RecordJson::Json::parse(item, nullptr, false);
        auto record = json.is_discarded() ? std::nullopt : RecordJson::Read<T>(json);
        if (record)
            records.push_back(std::move(*record));
        else
            Log::Warning("skipped an unreadable item of " + std::string(key));
    }
    return records;
}

}  // namespace

// A given uid wins over the signed-in one. For example, ENERGY_ME with the id "42" becomes
// "ENERGY_ME_42".
std::optional<std::string> PrefsManager::UserKey(std::string_view base, const Uid& uid) {
    Uid id = uid ? uid : AppData::Instance().CurrentUid();
    if (!id) return std::nullopt;
    return std::string(base) + "_" + *id;
}

// A new app version gives a new key with nothing stored under it, so GetFirstInThisVersion is true
// again after an update.
std::string PrefsManager::VersionKey(std::string_view base) { return std::string(base) + Device::Version(); }
// Uses the player's local day, unlike ShortDate, so the two can name different days at the same
// moment.
std::string PrefsManager::DayKey(std::string_view base) { return std::string(base) + LocalDate(Now(), "%Y%m%d"); }
// The server counts share days in UTC, so the client does too: a day's reward ends at the
// same moment on both sides, wherever the player is.
std::string PrefsManager::ShortDate(std::chrono::system_clock::time_point time) {
    return Formatted(time, "%Y-%m-%d", true);
}
std::string PrefsManager::ShareTime(std::chrono::system_clock::time_point time) {
    return Formatted(time, "%Y-%m-%d %H:%M:%S", true);
}
void PrefsManager::SetClock(Clock clock) { NowSource() = std::move(clock); }
std::chrono::system_clock::time_point PrefsManager::Now() {
    const auto& clock = NowSource();
    return clock ? clock() : std::chrono::system_clock::now();
}

// Comparisons are exact: the language must be in lower case and the region in upper case. Chinese
// is traditional for the listed regions or a region starting with "HANT_", and simplified
// otherwise, also with no region. "in" is the older code for Indonesian, and "vi" maps to the
// game's own name "vn".
std::string PrefsManager::LangForLocale(const SystemLocale& locale) {
    const std::string& l = locale.language;
    if (l == "zh") {
        const std::string& r = locale.region;
        bool traditional = r == "TW" || r == "HK" || r == "MO" || r == "HANT" || r.rfind("HANT_", 0) == 0;
        return traditional ? "zh-tw" : "zh-cn";
    }
    if (l == "id" || l == "in") return "id";
    if (l == "pt" || l == "es" || l == "th" || l == "tr") return l;
    if (l == "vi") return "vn";
    return "en";
}

std::string PrefsManager::GetLang() {
    std::string lang = Store().GetString(LANG, "");
    if (!lang.empty()) return lang;
    lang = LangForLocale(Device::Locale());
    // Storing the first answer fixes it: a later change of the device language has no effect while
    // the key exists.
    SetLang(lang);
    return lang;
}

void PrefsManager::SetLang(std::string_view lang) { PutText(LANG, lang); }

// The stored 1 means off although the key's text does not say so; an absent key leaves the music
// on.
bool PrefsManager::GetSettingMusicOff() { return Store().GetInt(SETTING_MUSIC_OFF, 0) == 1; }
bool PrefsManager::GetSettingWeatherOff() { return Store().GetInt(SETTING_WEATHER_OFF, 0) == 1; }
void PrefsManager::SettingMusicOff(bool isOff) { PutInt(SETTING_MUSIC_OFF, isOff ? 1 : 0); }
void PrefsManager::SettingWeatherOff(bool isOff) { PutInt(SETTING_WEATHER_OFF, isOff ? 1 : 0); }
double PrefsManager::GetAudioOutputOffset() { return Store().GetInt(AUDIO_OUTPUT_OFFSET_MS, 0) / 1000.0; }
void PrefsManager::SetAudioOutputOffset(double seconds) {
    // Rounds to the nearest millisecond instead of cutting off: 0.0126 s is stored as 13 and reads
    // back as 0.013.
    PutInt(AUDIO_OUTPUT_OFFSET_MS, int(std::lround(seconds * 1000)));
}
bool PrefsManager::GetSettingFullScreen() { return Store().GetInt(SETTING_FULL_SCREEN, 0) == 1; }
void PrefsManager::SettingFullScreen(bool isOn) { PutInt(SETTING_FULL_SCREEN, isOn ? 1 : 0); }

std::string PrefsManager::GetMarket() {
    std::string market = Store().GetString(MARKET, "");
    if (!market.empty()) return market;
    // The default is stored as well as returned, so after ClearMarket the next read puts Google
    // Play back.
    SetMarket(MARKET_GOOGLE_PLAY);
    return MARKET_GOOGLE_PLAY;
}

void PrefsManager::SetMarket(std::string_view market) { PutText(MARKET, market); }
void PrefsManager::ClearMarket() { Stored(Store().DeleteKey(MARKET), MARKET); }

void PrefsManager::SetUnlimitedDistance(int distance) {
    // Keeps the best distance only: with 500 stored, 450 changes nothing and 501 replaces it.
    if (distance > GetUnlimitedDistance()) PutInt(UNLIMITED_DISTANCE, distance);
}
int PrefsManager::GetUnlimitedDistance() { return Store().GetInt(UNLIMITED_DISTANCE, 0); }

void PrefsManager::SetUnlimitedTryTimes() {
    int times = Store().GetInt(UNLIMITED_TRY_TIMES, 0);
    // The counter stops at the largest int, since one more would be signed overflow.
    if (times < INT32_MAX) PutInt(UNLIMITED_TRY_TIMES, times + 1);
}

void PrefsManager::SetUnlimitedDieTimes() {
    int times = Store().GetInt(UNLIMITED_DIE_TIMES, 0);
    if (times < INT32_MAX) PutInt(UNLIMITED_DIE_TIMES, times + 1);
}

void PrefsManager::SetEnergyGoal(int64_t energy) { PutLong(ENERGY_GOAL, energy); }
void PrefsManager::SetEnergyGlobal(int64_t energy) { PutLong(ENERGY_GLOBAL, energy); }
int64_t PrefsManager::GetEnergyGoal() { return GetLong(ENERGY_GOAL, DEFAULT_ENERGY_GOAL); }
int64_t PrefsManager::GetEnergyGlobal() { return GetLong(ENERGY_GLOBAL, "0"); }

void PrefsManager::SetEnergyMe(int64_t energy, const Uid& uid) {
    // With nobody signed in this quietly does nothing: runs before sign-in count only globally.
    if (auto key = UserKey(ENERGY_ME, uid)) PutLong(*key, energy);
}

int64_t PrefsManager::GetEnergyMe() {
    auto key = UserKey(ENERGY_ME);
    return key ? GetLong(*key, "0") : 0;
}

// Adds to the user's total when there is one and to the global total in either case. With totals
// of 30 and 100, a gain of 5 gives 35 and 105; signed out, only the 105 is written.
void PrefsManager::IncrByEnergyMe(int64_t energy) {
    if (UserKey(ENERGY_ME)) SetEnergyMe(SaturatingAdd(GetEnergyMe(), energy));
    SetEnergyGlobal(SaturatingAdd(GetEnergyGlobal(), energy));
}

void PrefsManager::SetRename(int value, const Uid& uid) {
    auto key = SetterKey(RENAME, uid, "SetRename");
    if (!key) return;
    PutInt(*key, value);
    // A user who has renamed no longer needs the rank hint, so the same uid's hint is marked as
    // done too.
    if (value != 0) SetRankGuide(uid);
}

int PrefsManager::GetRename() {
    auto key = UserKey(RENAME);
    return key ? Store().GetInt(*key, 0) : 0;
}

// True with nobody signed in, as well as for a user whose stored value is 0 or absent.
bool PrefsManager::CanRename() {
    auto key = UserKey(RENAME);
    return !key || Store().GetInt(*key, 0) == 0;
}

void PrefsManager::SetRankGuide(const Uid& uid) {
    if (auto key = SetterKey(RANK_GUIDE, uid, "SetRankGuide")) PutInt(*key, 1);
}

bool PrefsManager::GetRankGuide() {
    auto key = UserKey(RANK_GUIDE);
    if (!key) return false;  // the hint belongs to a signed-in user
    if (Store().GetInt(*key, 0) != 0) return false;
    if (CanRename()) return true;
    // The user has already renamed but the hint was not marked, so it is marked now and later
    // calls end at the flag test above.
    PutInt(*key, 1);
    return false;
}

void PrefsManager::SetGuideFirst(int value, const Uid& uid) {
    if (auto key = SetterKey(GUIDE_FIRST, uid, "SetGuideFirst")) PutInt(*key, value);
}

bool PrefsManager::GetGuideFirst(const Uid& uid) {
    auto key = UserKey(GUIDE_FIRST, uid);
    return !key || Store().GetInt(*key, 0) == 0;
}

void PrefsManager::SetCountryCode(std::string_view code, const Uid& uid) {
    if (auto key = SetterKey(COUNTRY_CODE, uid, "SetCountryCode")) PutText(*key, AsciiUpper(code));
}

std::optional<std::string> PrefsManager::GetCountryCode() {
    auto key = UserKey(COUNTRY_CODE);
    if (!key) return std::nullopt;
    // Upper-cased on reading as well as on writing, so the result does not depend on the case of
    // the stored text.
    return AsciiUpper(Store().GetString(*key, ""));
}

void PrefsManager::SetLastShare(const Uid& uid, const std::optional<std::string>& date) {
    auto key = SetterKey(LAST_SHARE_DATE, uid, "SetLastShare");
    if (key) PutText(*key, date ? *date : ShortDate(Now()));
}

bool PrefsManager::GetSharePlus() {
    auto key = UserKey(LAST_SHARE_DATE);
    if (!key) return false;  // a share earns its reward only for a signed-in user
    // Compares for inequality, not order: an absent or empty date, or any day other than today's
    // UTC date, earns the reward.
    return Store().GetString(*key, "") != ShortDate(Now());
}

int PrefsManager::GetCharacter() {
    auto uid = AppData::Instance().CurrentUid();
    // Does not go through UserKey: signed out, it reads the key with an empty id, while
    // SetCharacter refuses to write in that state. The default character is 1, not 0.
    return Store().GetInt(std::string(CHARACTER) + "_" + uid.value_or(""), 1);
}

void PrefsManager::SetCharacter(int character) {
    if (auto key = SetterKey(CHARACTER, std::nullopt, "SetCharacter")) PutInt(*key, character);
}

void PrefsManager::SetUerInfo(const UserModel& user) { PrefsExtend::Save(USER_INFO, user); }
UserModel PrefsManager::GetUerInfo() { return PrefsExtend::GetValue<UserModel>(USER_INFO); }

// Replaces the whole stored list, so a caller adding one run must read the list, append and write
// it all back.
void PrefsManager::SetEnergyLocal(const std::vector<LocalEnergy>& records) { PutList(LOCAL_ENERGY, records); }
std::vector<LocalEnergy> PrefsManager::GetEnergyLocal() { return GetList<LocalEnergy>(LOCAL_ENERGY); }
void PrefsManager::SetLevelModelLocal(const std::vector<LevelModel>& records) { PutList(LEVEL_ITEM_INFO, records); }
std::vector<LevelModel> PrefsManager::GetLevelModelLocal() { return GetList<LevelModel>(LEVEL_ITEM_INFO); }

void PrefsManager::SetLevelIndex(int index) { PutInt(LEVEL_ITEM_INDEX, index); }
int PrefsManager::GetLevelIndex() { return Store().GetInt(LEVEL_ITEM_INDEX, 0); }
void PrefsManager::SetStampIndex(int index) { PutInt(LAST_STAMP_INDEX, index); }
int PrefsManager::GetStampIndex() { return Store().GetInt(LAST_STAMP_INDEX, 0); }
void PrefsManager::SetIsFirstInMain(int value) { PutInt(IS_FIRST_IN_MAIN, value); }
int PrefsManager::GetIsFirstInMain() { return Store().GetInt(IS_FIRST_IN_MAIN, 0); }
void PrefsManager::SetFirstInThisVersion(int value) { PutInt(VersionKey(FIRST_IN_THIS_VERSION), value); }
// The sense is inverted: true while 0 or nothing is stored, and a setter call with a nonzero value
// ends it. GetISFIRSTINLoading works the same way, GetIOSLoginDevice the other way round.
bool PrefsManager::GetFirstInThisVersion() { return Store().GetInt(VersionKey(FIRST_IN_THIS_VERSION), 0) == 0; }
void PrefsManager::SetISFIRSTINLoading(int value) { PutInt(IOS_IS_FIRSTIN_LOADING, value); }
bool PrefsManager::GetISFIRSTINLoading() { return Store().GetInt(IOS_IS_FIRSTIN_LOADING, 0) == 0; }
void PrefsManager::SetIOSLoginDevice(int value) { PutInt(IOS_LOGIN_DEVICE_ID, value); }
bool PrefsManager::GetIOSLoginDevice() { return Store().GetInt(IOS_LOGIN_DEVICE_ID, 0) != 0; }

// Also removes the language, the sound settings, the audio offset and the runs not yet sent, not
// just the user-keyed values.
void PrefsManager::DeleteAll() { Stored(Store().DeleteAll(), "every key"); }

// Items must hold no line feed, or SplitLines would cut them apart. An empty list and a list of
// one empty item both give empty text.
std::string PrefsManager::JoinLines(const std::vector<std::string>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) text += '\n';
        text += items[i];
    }
    return text;
}

// Gives one item more than there are line feeds, so a trailing one yields a last empty item:
// "a\nb\n" becomes "a", "b" and "".
std::vector<std::string> PrefsManager::SplitLines(std::string_view text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        items.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return items;
}

std::optional<int64_t> PrefsManager::ParseLong(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end must be checked too:
    // "12x" parses 12 but is refused. Numbers beyond 64 bits come back as an error.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace floe
