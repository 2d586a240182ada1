// The holder of the language table, kept across scene loads. Every access through Instance()
// first makes sure the table is the one of the stored language (PrefsManager::GetLang, which
// picks the device's language on first use), so a language chosen in the settings reaches
// every screen made after the change.
#pragma once

#include <string>
#include <string_view>

#include "LanguageConfig.h"
#include "engine/core/SingleInstance.h"

namespace floe {

class Language : public SingleInstance<Language> {
public:
    static constexpr const char* INSTANCE_NAME = "Language";
    static constexpr const char* RESOURCE_FOLDER = "Localization/";

    // The holder (found in the running scenes or made), its table loaded for the stored language.
    static Language* Instance();
    const LanguageConfig& GetLanguageConfig() const { return config; }

    // The table of one language. Keys the file lacks or holds in the wrong form, or all keys
    // of a file that does not read, take the English text; one warning names them.
    static LanguageConfig LoadTable(std::string_view code);

    LanguageConfig config;
    std::string lastLang;  // the code the table was loaded for
    bool blInit = false;

private:
    void EnsureLoaded();
};

}  // namespace floe
