/*
 * Checks how the game's texts are chosen and loaded: the language code comes from the stored
 * setting or else from LC_ALL, and the table is then built from that code's JSON file under the
 * resource root, with English filling what is damaged or absent. Expected texts are mostly read
 * straight from the shipped files, so editing a translation seldom means editing a test. LC_ALL
 * and the resource root are shared by the whole process; the fixture sets the root, and puts both
 * back when a test ends. A test that needs broken files must move the root to its own folder
 * before it loads a table.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "GameFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Utf8.h"
#include "game/GameComponents.h"
#include "game/text/Language.h"

namespace floe::test {
namespace {

using L = LanguageConfig;

// Reads from the source data folder rather than the current resource root, so it still gives the
// shipped texts after OwnFiles has moved the root. A file that does not parse throws and fails the
// test.
nlohmann::json ShippedFile(const std::string& code) {
    return nlohmann::json::parse(
        ReadWholeFile(std::filesystem::path(FLOE_SOURCE_DATA) / "Localization" / (code + ".json")));
}

// Every text of a table, lists entry by entry.
std::vector<std::string> Texts(const LanguageConfig& table) {
    std::vector<std::string> texts;
    // A key carries a pointer to a member of the table, either to a single string or to a list,
    // and the one that is null is skipped.
    for (const L::Key& key : L::Keys()) {
        if (key.text) texts.push_back(table.*key.text);
        if (key.list)
            for (const GuideText& entry : table.*key.list) texts.push_back(entry.text);
    }
    return texts;
}

class LanguageTest : public EngineGameFixture {
protected:
    LanguageTest() {
        const char* lcAll = std::getenv("LC_ALL");
        // Copied into a string because the pointer from getenv may no longer be valid once a test
        // calls setenv.
        savedLcAll = lcAll ? std::optional<std::string>(lcAll) : std::nullopt;
        Resources::SetRoot(FLOE_SOURCE_DATA);
    }
    ~LanguageTest() override {
        // An unset variable is removed again instead of being set to an empty string, which the
        // process could tell apart.
        savedLcAll ? ::setenv("LC_ALL", savedLcAll->c_str(), 1) : ::unsetenv("LC_ALL");
        Resources::SetRoot(FLOE_TEST_DATA);
    }
    // A resource folder of our own holding the shipped English file and the given files.
    void OwnFiles(const std::map<std::string, std::string>& files) {
        auto root = temp.path / "res";
        // English has to be in the same folder, since the texts a damaged file lacks are expected
        // to come from there.
        WriteFile(root / "Localization" / "en.json", ShippedFile("en").dump());
        for (const auto& [code, text] : files) WriteFile(root / "Localization" / (code + ".json"), text);
        Resources::SetRoot(root);
    }
    std::optional<std::string> savedLcAll;
};

TEST_F(LanguageTest, TheLanguageComesFromTheDeviceWhenNoneIsStoredAndItsTableIsLoaded) {
    struct Case {
        const char* locale;
        const char* code;
    } cases[] = {{"de_DE.UTF-8", "en"}, {"zh_TW.UTF-8", "zh-tw"}, {"zh_CN", "zh-cn"}, {"th_TH", "th"}, {"vi_VN", "vn"},
                 {"tr_TR", "tr"},       {"pt_BR", "pt"},          {"es_MX", "es"},    {"id_ID", "id"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // A stored language wins over the device's, so without this the second case would still
        // find the "en" stored by the first.
        Store().DeleteAll();
        ::setenv("LC_ALL", c.locale, 1);
        Language* language = Language::Instance();
        // The region decides only for Chinese here: zh_TW and zh_CN give two codes, while pt_BR
        // and es_MX shrink to the bare language. German falls back to English, and vi becomes the
        // game's own code vn.
        EXPECT_EQ(language->lastLang, c.code);
        EXPECT_EQ(Store().GetString(PrefsManager::LANG, ""), c.code) << "the choice is stored";
        auto file = ShippedFile(c.code);
        EXPECT_EQ(language->GetLanguageConfig().arctic, file["arctic"].get<std::string>());
        // Entry counts from 1 and the JSON array from 0, so entry 12 is element 11.
        EXPECT_EQ(L::Entry(language->config.start_captions, 12), file["start_captions"][11]["text"].get<std::string>());
    }
}

TEST_F(LanguageTest, TheHolderOutlivesScenesAndFollowsTheStoredLanguage) {
    RegisterGameComponents(ComponentRegistry::Global());
    // Scenes are loaded from the test data and language files from the shipped data, so the root
    // is switched around each scene load and must be back before Instance() reads a table.
    Resources::SetRoot(FLOE_TEST_DATA);
    ASSERT_TRUE(engine.Scenes().LoadScene("First").Ok());
    Step();
    Resources::SetRoot(FLOE_SOURCE_DATA);
    PrefsManager::SetLang("pt");
    Language* language = Language::Instance();  // made in the first scene
    EXPECT_EQ(language->Object().Name(), "Language");
    EXPECT_EQ(language->config.level_easy, "Fácil");

    Resources::SetRoot(FLOE_TEST_DATA);
    ASSERT_TRUE(engine.Scenes().LoadScene("Second").Ok());
    Step(2);
    Resources::SetRoot(FLOE_SOURCE_DATA);
    EXPECT_EQ(GameObject::Find("Ground"), nullptr) << "the first scene is gone";
    EXPECT_EQ(Language::Instance(), language) << "kept across the scene load";

    // Only the stored code changes here; the next Instance() call notices it and reloads the same
    // holder, which is why the old pointer shows the new lastLang.
    PrefsManager::SetLang("zh-cn");
    EXPECT_EQ(Language::Instance()->config.level_easy, "简单");
    EXPECT_EQ(language->lastLang, "zh-cn");
}

TEST_F(LanguageTest, EveryLanguageFileHoldsEveryKeyInItsForm) {
    // The names are compared both ways: Read must report no faults for the table's keys, and the
    // file may hold no name the table does not know.
    std::set<std::string> known;
    for (const L::Key& key : L::Keys()) known.insert(key.name);
    ASSERT_EQ(L::OFFERED.size(), 9u);
    for (const auto& offered : L::OFFERED) {
        SCOPED_TRACE(offered.code);
        auto file = ShippedFile(offered.code);
        LanguageConfig table;
        std::vector<std::string> faults;
        table.Read(file, faults);
        EXPECT_TRUE(faults.empty()) << "first fault: " << (faults.empty() ? "" : faults[0]);
        for (const auto& [name, value] : file.items()) EXPECT_TRUE(known.count(name)) << "unknown key " << name;
        for (const std::string& text : Texts(table)) EXPECT_FALSE(text.empty());
        EXPECT_EQ(table.start_captions.size(), 12u);
        EXPECT_EQ(table.oauth_error.size(), 4u);
        EXPECT_EQ(table.slogan.size(), 13u);
        EXPECT_GE(table.tips.size(), 5u);
        // Entries on stamp pages 1 to 10 in order; page 7, for example, is stamps[6] and holds 3.
        // Page numbers outside that range give null, as 0 and 11 show below.
        const size_t stamps[] = {4, 4, 4, 4, 4, 4, 3, 3, 1, 1};
        for (int page = 1; page <= 10; ++page) EXPECT_EQ(table.StampPage(page)->size(), stamps[page - 1]) << page;
        EXPECT_EQ(table.StampPage(0), nullptr);
        EXPECT_EQ(table.StampPageEffect(11), nullptr);

        // The real loader must also stay silent, which shows that a shipped file needs no help
        // from the English one.
        LogCapture log;
        Language::LoadTable(offered.code);
        EXPECT_EQ(log.Count("language file"), 0u);
    }
}

TEST_F(LanguageTest, TheFontsDrawEveryCharacterOfEveryLanguage) {
    FontLibrary& fonts = FontLibrary::Global();
    ASSERT_FALSE(fonts.Faces().empty()) << "no system fonts (scripts/packages/render.txt)";
    for (const auto& offered : L::OFFERED) {
        std::set<char32_t> missing;
        std::vector<std::string> texts = Texts(Language::LoadTable(offered.code));
        // The language's display name is not part of its table, so its characters are added by
        // hand.
        texts.push_back(offered.displayName);
        for (const std::string& text : texts)
            for (const CodePoint& cp : Utf8::Decode(text))
                if (cp.value != '\n' && fonts.FaceFor(cp.value) < 0) missing.insert(cp.value);
        std::string shown;
        for (char32_t c : missing) Utf8::Append(shown, c);
        EXPECT_TRUE(missing.empty()) << offered.code << " has no glyph for: " << shown;
    }
}

TEST_F(LanguageTest, ADamagedFileOrAMissingKeyGivesTheEnglishTextAndOneWarning) {
    auto vn = ShippedFile("vn");
    vn.erase("arctic");
    // Removes the last slogan, so the list is one short and entry 13 below has to be the English
    // one.
    vn["slogan"].erase(12);                 // 12 of 13
    vn["tips"][0] = "not an entry object";  // damaged entry
    vn["quit_yes"] = 5;                     // wrong kind
    // The Thai text stops inside a string, so the file as a whole fails to parse, unlike the
    // Vietnamese one, which parses but has four bad keys.
    OwnFiles({{"vn", vn.dump()}, {"th", "{\"arctic\": \"อาร์ก"}});
    auto en = ShippedFile("en");

    LogCapture log;
    LanguageConfig table = Language::LoadTable("vn");
    // Four damaged keys still make a single warning for the file.
    EXPECT_EQ(log.Count("language file Localization/vn"), 1u);
    EXPECT_TRUE(log.Contains("arctic")) << "the warning names the keys";
    EXPECT_EQ(table.arctic, en["arctic"].get<std::string>());
    EXPECT_EQ(table.quit_yes, en["quit_yes"].get<std::string>());
    EXPECT_EQ(table.slogan.size(), 13u);
    EXPECT_EQ(L::Entry(table.slogan, 13), en["slogan"][12]["text"].get<std::string>());
    EXPECT_EQ(L::Entry(table.tips, 1), en["tips"][0]["text"].get<std::string>());
    EXPECT_EQ(table.level_easy, vn["level_easy"].get<std::string>()) << "sound keys keep their language";

    // Cleared so that the counts that follow belong to the next load alone.
    log.Clear();
    table = Language::LoadTable("th");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::WARNING);
    EXPECT_EQ(table.arctic, en["arctic"].get<std::string>()) << "a file that does not read is English throughout";
    EXPECT_EQ(L::Entry(table.start_captions, 1), en["start_captions"][0]["text"].get<std::string>());

    log.Clear();
    table = Language::LoadTable("ja");  // a known code without a file
    EXPECT_EQ(log.Count("language file Localization/ja"), 1u);
    EXPECT_EQ(table.level_hard, en["level_hard"].get<std::string>());
}

TEST_F(LanguageTest, KeysTheEnglishFileLacksTooStayEmptyWithoutACrash) {
    auto en = ShippedFile("en");
    en.erase("oauth_error");
    auto root = temp.path / "res";
    WriteFile(root / "Localization" / "en.json", en.dump());
    // Valid JSON but not an object, so no key can be read from it and arctic comes from English.
    // English lacks oauth_error as well, so that list stays empty.
    WriteFile(root / "Localization" / "es.json", "[]");
    Resources::SetRoot(root);

    LogCapture log;
    LanguageConfig table = Language::LoadTable("es");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no text for oauth_error"));
    EXPECT_TRUE(table.oauth_error.empty());
    // Asking an empty list for an entry gives an empty string instead of reading past its end.
    EXPECT_EQ(L::Entry(table.oauth_error, 2), "");
    EXPECT_EQ(table.arctic, en["arctic"].get<std::string>());

    PrefsManager::SetLang("es");
    EXPECT_EQ(L::Entry(Language::Instance()->config.oauth_error, 4), "");
}

}  // namespace
}  // namespace floe::test
