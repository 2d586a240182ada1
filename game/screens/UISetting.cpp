/*
 * The settings screen loads the stored switches, shows them without replaying their movement, and
 * from then on each press flips a field, stores it, plays the clip and rewrites the texts. The
 * fields are the state that the clips and texts are drawn from, so they change first. The credits
 * panel takes the place of the buttons while open and rolls only then. A language reload rewrites
 * the labels and also refreshes the stamp texts. Leaving plays the closing clips before the scene
 * is unloaded.
 */
#include "UISetting.h"

#include "ScreenParts.h"
#include "SettingLanguage.h"
#include "StampsManager.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"
#include "game/audio/MusicVolume.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"
#include "game/text/Language.h"

namespace floe {

using ScreenParts::SetText;

// A missing object gives a switch with neither clip nor text; the users of a switch test both, so
// it is simply not drawn.
UISetting::Switch UISetting::FindSwitch(const char* name) const {
    GameObject* object = ScreenParts::Child(buttons, name);
    if (!object) return {};
    return {object->GetComponent<Animation>(), object->ChildComponent<Text>("Text")};
}

// The stored settings are read before the switches are settled and the texts written, since both
// show these fields.
void UISetting::Awake() {
    musicOff = PrefsManager::GetSettingMusicOff();
    weatherOff = PrefsManager::GetSettingWeatherOff();
    fullScreen = PrefsManager::GetSettingFullScreen();
    buttons = Object().FindChild("Button");
    captionPanel = Object().FindChild("Caption");
    homeAnim = ScreenParts::ChildOf<Animation>(&Object(), "Home");
    buttonAnim = buttons ? buttons->GetComponent<Animation>() : nullptr;
    music = FindSwitch("Music");
    weather = FindSwitch("Weather");
    full = FindSwitch("FullScreen");
    // Music and weather are stored as "off" flags and so are inverted here; full screen is stored
    // as "on" and is passed as it is.
    Settle(music, !musicOff);
    Settle(weather, !weatherOff);
    Settle(full, fullScreen);
    roll.Take(ScreenParts::ChildOf<UiRect>(&Object(), "Caption/Scroll"));
    ScreenParts::Show(captionPanel, false);
    ReloadLanguage();
}

void UISetting::Start() {
    PlayOn(homeAnim, "HomeIn");
    PlayOn(buttonAnim, "ButtonIn");
}

void UISetting::FixedUpdate() {
    // The credits stand still while their panel is hidden.
    if (captionShow) roll.Step();
}

void UISetting::Settle(const Switch& toggle, bool on) {
    if (!toggle.anim) return;
    const char* clip = on ? SWITCH_ON : SWITCH_OFF;
    // The clip's time is set before it plays, so the switch starts out at SETTLED_TIME instead of
    // moving there from the beginning, as Flip lets it.
    if (AnimationState* state = toggle.anim->GetClip(clip)) state->SetTime(SETTLED_TIME);
    toggle.anim->Play(clip);
}

void UISetting::Flip(const Switch& toggle, bool on) {
    if (toggle.anim) toggle.anim->Play(on ? SWITCH_ON : SWITCH_OFF);
}

void UISetting::PlayOn(Animation* anim, const char* clip) {
    if (anim) anim->Play(clip);
}

void UISetting::ShowSwitchTexts() {
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    auto state = [&texts](bool on) { return on ? texts.on : texts.off; };
    // The music switch shows the bare on or off word, while the other two put their label in
    // front: with weatherOff false, the text is texts.weather followed by texts.on.
    if (music.text) music.text->SetText(state(!musicOff));
    if (weather.text) weather.text->SetText(texts.weather + state(!weatherOff));
    if (full.text) full.text->SetText(texts.full_screen + state(fullScreen));
}

void UISetting::ReloadLanguage() {
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    GameObject* scroll = Object().FindChild("Caption/Scroll");
    SetText(scroll, "Developer", texts.developer);
    SetText(scroll, "Producer", texts.producer);
    SetText(scroll, "Design", texts.design);
    SetText(scroll, "Programming", texts.programming);
    SetText(scroll, "SpecialThanks", texts.special_thanks);
    ShowSwitchTexts();
    SetText(&Object(), "About Us/Text", texts.about_us);
    SetText(&Object(), "Panel/Calibration/Text", texts.calibration_title);
    // Passing the held pages back in refills their effect texts and hints in the current language;
    // collected stamps and claimed rewards stay as they were.
    StampsManager::Instance().InitData(AppData::Instance().pageModels);
}

void UISetting::CloseLanguageList() {
    if (SettingLanguage* chooser = SettingLanguage::Existing()) chooser->Close();
}

// The setting is stored and shown even when no MusicVolume exists; only the sound itself needs
// one.
void UISetting::Music() {
    CloseLanguageList();
    musicOff = !musicOff;
    AppData::Instance().SetIsMusicOff(musicOff);
    PrefsManager::SettingMusicOff(musicOff);
    Flip(music, !musicOff);
    ShowSwitchTexts();
    MusicVolume* volume = MusicVolume::Existing();
    if (!volume) return;
    if (musicOff) {
        volume->PlayVolumeDown();
        return;
    }
    // The player may not be running, for instance if music was off so far, and raising the volume
    // alone would then be silent. One that is already playing is not started again.
    if (AudioSource* player = volume->mStartAudioMgr.Get(); player && !player->IsPlaying()) player->Play();
    volume->PlayVolumeUp();
}

// The choice is only stored and shown here; nothing in this method touches the weather itself.
void UISetting::WeatherClick() {
    CloseLanguageList();
    weatherOff = !weatherOff;
    PrefsManager::SettingWeatherOff(weatherOff);
    Flip(weather, !weatherOff);
    ShowSwitchTexts();
}

void UISetting::FullScreenClick() {
    CloseLanguageList();
    fullScreen = !fullScreen;
    PrefsManager::SettingFullScreen(fullScreen);
    // Applied at once, besides being stored for the next time the screen reads its settings.
    Screen::SetFullScreen(fullScreen);
    Flip(full, fullScreen);
    ShowSwitchTexts();
}

// The fade-out leaves the buttons hidden, so the way back has to show them again as well as play
// their clip.
void UISetting::AboutUs() {
    CloseLanguageList();
    PlayOn(buttonAnim, "ButtonFadeOut");
    ScreenParts::Show(captionPanel, true);
    captionShow = true;
}

void UISetting::AboutUsHide() {
    // The fade-out left the buttons hidden; a clip played while hidden starts when shown.
    PlayOn(buttonAnim, "ButtonFadeIn");
    ScreenParts::Show(buttons, true);
    captionShow = false;
    // Puts the credits back to their start, so the next opening does not resume where this one
    // stopped.
    roll.Rewind();
    ScreenParts::Show(captionPanel, false);
}

void UISetting::Home() {
    // The flag is not lowered again, so further presses during the delay neither restart the clips
    // nor queue a second unload.
    if (unload) return;
    unload = true;
    PlayOn(homeAnim, "HomeOut");
    PlayOn(buttonAnim, "ButtonOut");
    // The scene stays loaded for UNLOAD_DELAY so that the two closing clips can be seen; unloading
    // at once would cut them off.
    Engine::Current().Calls().Delay(
        UNLOAD_DELAY, [] { Engine::Current().Scenes().UnloadScene(SCENE_NAME); }, this);
}

}  // namespace floe
