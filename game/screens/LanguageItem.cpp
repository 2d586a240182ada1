/*
 * Shows one language as marked or unmarked and reports to the chooser when it is picked. Init and
 * Click mark the entry first, then pass it on with a flag that tells list building (false) from a
 * tap (true).
 */
#include "LanguageItem.h"

#include "SettingLanguage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

namespace floe {

void LanguageItem::Awake() {
    check = Object().FindChild("Check");
    label = Object().ChildComponent<Text>("Label");
    // Wired here rather than in scene data, so every copy of the template calls itself.
    if (auto* button = Object().GetComponent<Button>()) button->onClick.AddListener([this] { Click(); });
}

void LanguageItem::Init(std::string language, std::string langCode, bool select) {
    lang = std::move(language);
    code = std::move(langCode);
    if (label) label->SetText(lang);
    Mark(select);
    if (select)
        if (SettingLanguage* chooser = SettingLanguage::Existing()) chooser->Change(this, false);
}

void LanguageItem::Click() {
    Mark(true);
    if (SettingLanguage* chooser = SettingLanguage::Existing()) chooser->Change(this, true);
}

void LanguageItem::Uncheck() { Mark(false); }

// The check object's active state is the only record of the mark, so an entry without that object
// reports false.
bool LanguageItem::Checked() const { return check && check->ActiveSelf(); }

void LanguageItem::Mark(bool marked) {
    if (check) check->SetActive(marked);
    if (label) label->SetColor(marked ? sel : unsel);
}

}  // namespace floe
