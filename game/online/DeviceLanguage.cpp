/*
 * Maps a system locale to a language name by its language code alone, except for Chinese, where
 * region and modifier choose the script.
 */
#include "DeviceLanguage.h"

#include <utility>

namespace floe {

std::string DeviceLanguage::Name(const SystemLocale& locale) {
    const std::string& l = locale.language;
    // "zh" with region "TW" gives ChineseTraditional, and so does the modifier "hant" in any
    // region; "zh" with neither falls to ChineseSimplified.
    if (l == "zh") {
        const std::string& r = locale.region;
        bool traditional = r == "TW" || r == "HK" || r == "MO" || locale.modifier == "hant";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    // Codes may share a name, as "nb" and "no" do. Chinese needs no row because it has returned
    // above.
    static const std::pair<const char*, const char*> NAMES[] = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},    {"eu", "Basque"},    {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},   {"et", "Estonian"},  {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},    {"de", "German"},    {"el", "Greek"},
        {"he", "Hebrew"},        {"hu", "Hungarian"}, {"is", "Icelandic"}, {"id", "Indonesian"},
        {"it", "Italian"},       {"ja", "Japanese"},  {"ko", "Korean"},    {"lv", "Latvian"},
        {"lt", "Lithuanian"},    {"nb", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},
        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},   {"sr", "SerboCroatian"},
        {"hr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"}, {"es", "Spanish"},
        {"sv", "Swedish"},       {"th", "Thai"},      {"tr", "Turkish"},   {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
    };
    // The match is exact and case-sensitive: "EN" or "en_US" in the language field would end as
    // "Unknown".
    for (const auto& [code, name] : NAMES)
        if (l == code) return name;
    return "Unknown";
}

}  // namespace floe
