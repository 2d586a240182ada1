/*
 * Fills the language list and carries out a choice. Start turns the one template entry into a
 * list, comparing each offered code with the stored language. Change then keeps track of the
 * marked entry in lastItem, and only for a player's click does it store the language and reload
 * the settings screen.
 */
#include "SettingLanguage.h"

#include "LanguageItem.h"
#include "UISetting.h"

#include "engine/anim/Animation.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Text.h"
#include "game/store/PrefsManager.h"
#include "game/text/LanguageConfig.h"

namespace floe {

void SettingLanguage::Load(FieldReader& fields) { fields.Read("languageItem", languageItem); }

void SettingLanguage::Awake() {
    label = Object().ChildComponent<Text>("Text");
    dialog = Object().FindChild("Dialog");
    anim = Object().GetComponent<Animation>();
}

void SettingLanguage::Start() {
    const std::string current = PrefsManager::GetLang();
    if (languageItem) {
        GameObject& entry = languageItem->Object();
        Transform* list = entry.GetTransform().Parent();
        for (size_t i = 0; i < LanguageConfig::OFFERED.size(); ++i) {
            const auto& offered = LanguageConfig::OFFERED[i];
            LanguageItem* item = languageItem;
            // The template itself serves as the first entry; the others are copied from it after
            // it was filled in, so each needs its own Init.
            if (i > 0) {
                GameObject* copy = Prefab::Copy(entry, list);
                item = copy ? copy->GetComponent<LanguageItem>() : nullptr;
            }
            if (item) item->Init(offered.displayName, offered.code, current == offered.code);
        }
    }
    if (dialog) dialog->SetActive(false);
}

bool SettingLanguage::ListShown() const { return dialog && dialog->ActiveSelf(); }

void SettingLanguage::Click() {
    if (!ListShown() && anim) anim->Play("LanguageShow");
}

void SettingLanguage::Close() {
    if (ListShown() && anim) anim->Play("LanguageHide");
}

void SettingLanguage::Change(LanguageItem* cur, bool click) {
    // Comes before the early return, so picking the marked entry again still closes the list.
    if (click && anim) anim->Play("LanguageHide");
    if (!cur || cur == lastItem) return;
    if (lastItem) lastItem->Uncheck();
    lastItem = cur;
    if (label) label->SetText(cur->Lang());
    // Without a click only the mark and the label follow; nothing is stored.
    if (!click) return;
    // Stored before the reload, so the new choice is in place when the screen renews its texts.
    PrefsManager::SetLang(cur->Code());
    if (UISetting* screen = UISetting::Existing()) screen->ReloadLanguage();
}

}  // namespace floe
