/*
 * Confirms the country selected in the list: the code goes to sign-in first and to the listeners
 * last.
 */
#include "CountryPrompt.h"

#include "ListView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "game/online/LoginManager.h"
#include "game/online/StatManager.h"
#include "game/text/Language.h"

namespace floe {

void CountryPrompt::Start() {
    if (Text* caption = Object().ChildComponent<Text>("Button/Text"))
        caption->SetText(Language::Instance()->GetLanguageConfig().confirm);
}

void CountryPrompt::CountrySelectConfirm() {
    ListView* list = ListView::Existing();
    if (!list || list->Code().empty()) return;
    StatManager::Instance()->Stat(StatManager::STEP_SELECT_COUNTRY);
    Object().SetActive(false);
    confirmed = list->Code();
    // Sign-in has the code before the listeners run, so whatever they start can count on it being
    // set.
    LoginManager::Instance().SetCountryCode(confirmed);
    onConfirmed.Invoke(confirmed);
}

}  // namespace floe
