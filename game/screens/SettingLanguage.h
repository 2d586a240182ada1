// The language chooser of the settings screen: its label names the chosen language, its list
// ("Dialog") holds one entry per offered language, made from the first entry as template. A
// new choice is stored and re-texts the screen at once; the chosen one again only closes the
// list. Clips "LanguageShow" and "LanguageHide" on the chooser open and close the list.
//
// Scene data: {"type": "SettingLanguage", "languageItem": {"ref": "./Dialog/List/Item"}}
#pragma once

#include "engine/core/SingleInstance.h"

namespace floe {

class Animation;
class LanguageItem;
class Text;

class SettingLanguage : public SingleInstance<SettingLanguage> {
public:
    static constexpr const char* INSTANCE_NAME = "SettingLanguage";

    void Load(FieldReader& fields) override;
    void Awake() override;
    void Start() override;

    void Click();  // opens the list
    void Close();
    // `cur` is now marked; `click` when the player chose it (the list closes, the choice is kept).
    void Change(LanguageItem* cur, bool click);

    bool ListShown() const;
    LanguageItem* Current() const { return lastItem; }

private:
    LanguageItem* languageItem = nullptr;
    Text* label = nullptr;
    GameObject* dialog = nullptr;
    Animation* anim = nullptr;
    LanguageItem* lastItem = nullptr;
};

}  // namespace floe
