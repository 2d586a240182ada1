// One entry of the settings' language list: the language's name in itself, a check mark when
// it is the chosen one, the highlight colour then. A tap tells the chooser.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace floe {

class GameObject;
class Text;

class LanguageItem : public Component {
public:
    static constexpr Color unsel{1, 1, 1, 1};
    static constexpr Color sel{19 / 255.0f, 125 / 255.0f, 148 / 255.0f, 1};

    void Awake() override;

    // A marked entry becomes the chooser's current one; nothing is stored.
    void Init(std::string language, std::string langCode, bool select);
    void Click();
    void Uncheck();

    const std::string& Code() const { return code; }
    const std::string& Lang() const { return lang; }
    bool Checked() const;

private:
    void Mark(bool marked);

    std::string code;
    std::string lang;
    GameObject* check = nullptr;
    Text* label = nullptr;
};

}  // namespace floe
