// The settings screen (scene "Setting", on top of the start screen): the music, weather and
// full-screen switches (stored and applied at once), the language chooser (SettingLanguage),
// the credits roll behind "About Us" and the way home. Each switch plays "SettingOn" or
// "SettingOff" and shows its state in its "Text"; music off fades the start music out.
// Parts: "Home", "Button" (with "Music", "Weather", "FullScreen"), "About Us/Text",
// "Caption" (shown while the credits roll) with "Caption/Scroll" and its lines "Developer",
// "Producer", "Design", "Programming", "SpecialThanks".
#pragma once

#include "CreditsRoll.h"
#include "engine/core/SingleInstance.h"

namespace floe {

class Animation;
class GameObject;
class Text;

class UISetting : public SingleInstance<UISetting> {
public:
    static constexpr const char* INSTANCE_NAME = "UISetting";
    static constexpr const char* SCENE_NAME = "Setting";
    static constexpr const char* SWITCH_ON = "SettingOn";
    static constexpr const char* SWITCH_OFF = "SettingOff";
    static constexpr float SETTLED_TIME = 1.0f;  // past every switch clip's end
    static constexpr float UNLOAD_DELAY = 0.5f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void Music();
    void WeatherClick();
    void FullScreenClick();
    void AboutUs();
    void AboutUsHide();
    void Home();
    // Every text of the screen from the current language table; the stamp pages' texts too.
    void ReloadLanguage();

    bool MusicOff() const { return musicOff; }
    bool WeatherOff() const { return weatherOff; }
    bool FullScreen() const { return fullScreen; }
    bool CaptionShown() const { return captionShow; }
    const CreditsRoll& Credits() const { return roll; }

private:
    struct Switch {
        Animation* anim = nullptr;
        Text* text = nullptr;
    };
    Switch FindSwitch(const char* name) const;
    static void Settle(const Switch& toggle, bool on);
    static void Flip(const Switch& toggle, bool on);
    void ShowSwitchTexts();
    void CloseLanguageList();
    static void PlayOn(Animation* anim, const char* clip);

    bool musicOff = false;
    bool weatherOff = false;
    bool fullScreen = false;
    bool captionShow = false;
    bool unload = false;
    CreditsRoll roll;
    GameObject* buttons = nullptr;
    GameObject* captionPanel = nullptr;
    Animation* homeAnim = nullptr;
    Animation* buttonAnim = nullptr;
    Switch music, weather, full;
};

}  // namespace floe
