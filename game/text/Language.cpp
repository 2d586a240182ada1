#include "Language.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/store/PrefsManager.h"

namespace floe {
namespace {

// The file's keys into `table`; the faulty ones are named in `faults`. False when the file
// cannot be used at all (`why` says so).
bool ReadFile(std::string_view code, LanguageConfig& table, std::vector<std::string>& faults, std::string& why) {
    auto text = Resources::LoadText(std::string(Language::RESOURCE_FOLDER) + std::string(code));
    if (!text) {
        why = text.ErrorMessage();
        return false;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        why = "not a JSON object";
        return false;
    }
    table.Read(json, faults);
    return true;
}

std::string Joined(const std::vector<std::string>& names) {
    constexpr size_t SHOWN = 12;
    std::string text;
    for (size_t i = 0; i < names.size() && i < SHOWN; ++i) text += (i ? ", " : "") + names[i];
    if (names.size() > SHOWN) text += " and " + std::to_string(names.size() - SHOWN) + " more";
    return text;
}

}  // namespace

Language* Language::Instance() {
    Language* language = SingleInstance<Language>::Instance();
    language->EnsureLoaded();
    return language;
}

void Language::EnsureLoaded() {
    std::string current = PrefsManager::GetLang();
    if (blInit && lastLang == current) return;
    GameObject::KeepAcrossLoads(&Object());
    lastLang = current;
    config = LoadTable(lastLang);
    blInit = true;
}

LanguageConfig Language::LoadTable(std::string_view code) {
    const std::string path = std::string(RESOURCE_FOLDER) + std::string(code);
    LanguageConfig table;
    std::vector<std::string> faults;
    std::string why;
    bool readable = ReadFile(code, table, faults, why);
    if (readable && faults.empty()) return table;
    if (!readable) {
        faults.clear();
        for (const auto& key : LanguageConfig::Keys()) faults.push_back(key.name);
    }

    std::string warning =
        "language file " + path + ": " + (readable ? "missing or damaged keys " + Joined(faults) : why);
    std::vector<std::string> unresolved = faults;
    if (code != LanguageConfig::LANG_EN) {
        LanguageConfig english;
        std::vector<std::string> englishFaults;
        std::string englishWhy;
        if (!ReadFile(LanguageConfig::LANG_EN, english, englishFaults, englishWhy)) {
            for (const auto& key : LanguageConfig::Keys()) englishFaults.push_back(key.name);
        }
        unresolved.clear();
        for (const auto& key : LanguageConfig::Keys()) {
            if (std::find(faults.begin(), faults.end(), key.name) == faults.end()) continue;
            if (std::find(englishFaults.begin(), englishFaults.end(), key.name) == englishFaults.end())
                table.CopyKey(key, english);
            else
                unresolved.push_back(key.name);
        }
        warning += "; the English text is used";
    }
    if (!unresolved.empty()) warning += "; no text for " + Joined(unresolved);
    Log::Warning(warning);
    return table;
}

}  // namespace floe
