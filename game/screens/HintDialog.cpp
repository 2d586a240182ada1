/*
 * Switches one dialog between two panels, the message and the quit question, showing one and
 * hiding the other. Awake finds the panels, fills their texts and hides the dialog until it is
 * asked for.
 */
#include "HintDialog.h"

#include "ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "game/text/Language.h"

namespace floe {

using namespace ScreenParts;

void HintDialog::Awake() {
    background = Object().FindChild("Background");
    hint = Child(background, "Hint");
    quit = Child(background, "Quit");
    ReloadLanguage();
    Object().SetActive(false);
}

void HintDialog::ReloadLanguage() {
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    SetText(quit, "Message", texts.quit_hint);
    SetText(quit, "Yes/Text", texts.quit_yes);
    SetText(quit, "No/Text", texts.quit_no);
    SetText(hint, "OK/Text", texts.confirm);
}

void HintDialog::ShowMessage(const std::string& message, std::function<void()> callback) {
    SetText(hint, "Message", message);
    // Replaces the action of a message still waiting for its OK; that earlier action is then not
    // run.
    actionCallback = std::move(callback);
    Show(quit, false);
    Show(hint, true);
    Object().SetActive(true);
}

void HintDialog::OK() {
    Object().SetActive(false);
    // Taken first: the action may show the dialog again with an action of its own.
    std::function<void()> action = std::move(actionCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly to keep a
    // later OK from running the old action.
    actionCallback = nullptr;
    if (action) action();
}

void HintDialog::QuitHintShow() {
    Show(hint, false);
    Show(quit, true);
    Object().SetActive(true);
}

void HintDialog::QuitYes() { Device::Quit(); }

void HintDialog::QuitNo() { Object().SetActive(false); }

bool HintDialog::Showing() const { return Object().ActiveSelf(); }

// QuitNo hides the dialog but leaves the quit panel's own flag set, so both are tested.
bool HintDialog::Asking() const { return Showing() && quit && quit->ActiveSelf(); }

}  // namespace floe
