// The message and quit dialog every screen shares: a message with an OK button (and an action
// run on OK), or the question whether to leave the game. A template of its own canvas
// (Common/HintDialog) over whatever runs; the most recently made is Instance.
#pragma once

#include <functional>
#include <string>

#include "engine/core/SingleInstance.h"

namespace floe {

class GameObject;

class HintDialog : public SingleInstance<HintDialog> {
public:
    static constexpr const char* INSTANCE_NAME = "HintDialog";

    void Awake() override;

    void ShowMessage(const std::string& message, std::function<void()> callback = {});
    void OK();
    void QuitHintShow();
    void QuitYes();
    void QuitNo();
    // The quit panel's texts in the current language.
    void ReloadLanguage();

    bool Showing() const;
    bool Asking() const;  // the quit question is up

private:
    GameObject* background = nullptr;
    GameObject* hint = nullptr;
    GameObject* quit = nullptr;
    std::function<void()> actionCallback;
};

}  // namespace floe
