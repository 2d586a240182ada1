/*
 * Loads the real settings scene, clicks its buttons and compares texts, knob positions, active
 * flags and stored preferences with the expected ones. SettingScreenTest holds the session: a test
 * normally calls Open, reaches the parts by path, and steps frames where an animation has to end
 * before the check. The settings live in PrefsManager, AppData and Screen, which are reached
 * statically, so what is written there before the scene loads decides how it opens. Further tests
 * run the whole program headless, drive CreditsRoll step by step on two hand-made lines, and
 * follow the start music's volume through UISetting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioGameFixture.h"
#include "GameFixture.h"
#include "GameProgram.h"
#include "engine/anim/Animation.h"
#include "engine/app/AppSession.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"
#include "engine/ui/Button.h"
#include "game/GameComponents.h"
#include "game/audio/MusicVolume.h"
#include "game/screens/LanguageItem.h"
#include "game/screens/SettingLanguage.h"
#include "game/screens/UISetting.h"
#include "game/text/Language.h"

namespace floe::test {
namespace {

constexpr const char* ROOT = "Setting";
constexpr float KNOB_OFF = 290, KNOB_ON = 370;  // the switch clips' resting places

// The settings scene from data/, on its own as it is until the start screen exists.
class SettingScreenTest : public GameFixture {
protected:
    // The root and the components must be in place before Open loads the scene. The language is
    // pinned to English because the tests compare literal English labels.
    SettingScreenTest() {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        RegisterGameComponents(ComponentRegistry::Global());
        PrefsManager::SetLang("en");
    }
    // The handler is static state and one test installs a lambda that refers to a local vector.
    // Clearing it here, before the session member is destroyed, keeps a later full screen change
    // from calling into a vector that is gone.
    ~SettingScreenTest() override { Screen::SetFullScreenHandler(nullptr); }

    // A failed ASSERT leaves only this helper, not the test that called it, so the load error is
    // the first failure to read in the output.
    void Open() {
        session = std::make_unique<AppSession>(1920, 1080);
        Status loaded = session->LoadScene(ROOT);
        ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        session->Step(2);
    }
    // Finds inactive objects too: the calibration panel is looked up while it is still closed. A
    // missing part is null, which TextOf and Press turn into a readable failure; KnobX and Entries
    // need the part to exist.
    static GameObject* Part(const std::string& path) { return GameObject::FindPath(std::string(ROOT) + "/" + path); }
    // An absent text yields a marker string holding the path, so the caller's comparison fails
    // with the path in its message instead of dereferencing null.
    static std::string TextOf(const std::string& path) {
        Text* text = Part(path) ? Part(path)->GetComponent<Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    // Calls the button's Click directly, without a pointer event, so neither the button's position
    // nor anything lying over it matters here.
    static void Press(const std::string& path) {
        Button* button = Part(path) ? Part(path)->GetComponent<Button>() : nullptr;
        ASSERT_NE(button, nullptr) << path;
        button->Click();
    }
    static float KnobX(const std::string& toggle) {
        return Part("Button/" + toggle + "/Knob")->GetTransform().localPosition.x;
    }
    // Keeps the order of the list's children, which the test of the nine languages compares, and
    // skips children that carry no LanguageItem.
    static std::vector<LanguageItem*> Entries() {
        std::vector<LanguageItem*> entries;
        for (const auto& child : Part("Button/Language/Dialog/List")->Children())
            if (auto* item = child->GetComponent<LanguageItem>()) entries.push_back(item);
        return entries;
    }
    // Returns null for a code that is not in the list; the callers use the result unchecked, so
    // they must pass one of the scene's codes.
    static LanguageItem* Entry(const std::string& code) {
        for (LanguageItem* item : Entries())
            if (item->Code() == code) return item;
        return nullptr;
    }
    static bool ListShown() { return SettingLanguage::Existing()->ListShown(); }
    // Needs a closed list and a finished Open. The ten frames let the list appear before the
    // check.
    void OpenList() {
        Press("Button/Language");
        session->Step(10);
        ASSERT_TRUE(ListShown());
    }

    // Empty until Open, or the test itself, creates it; every helper that looks up a part needs a
    // loaded scene.
    std::unique_ptr<AppSession> session;
};

TEST_F(SettingScreenTest, TheSceneHasEveryPartClipAndTheNineLanguages) {
    Open();
    for (const char* path :
         {"Caption/Scroll", "Home", "Button", "Button/Music", "Button/Weather", "Button/FullScreen", "About Us/Text",
          "Caption/Scroll/Developer", "Caption/Scroll/Producer", "Caption/Scroll/Design", "Caption/Scroll/Programming",
          "Caption/Scroll/SpecialThanks", "Button/Language/Text", "Button/Language/Dialog", "Panel/Calibration"})
        EXPECT_NE(Part(path), nullptr) << path;
    // Clips are asked for by name on the object that has to carry them, since three different
    // switches each need their own SettingOn and SettingOff.
    const std::pair<const char*, std::vector<const char*>> clips[] = {
        {"Home", {"HomeIn", "HomeOut"}},
        {"Button", {"ButtonIn", "ButtonOut", "ButtonFadeOut", "ButtonFadeIn"}},
        {"Button/Music", {"SettingOn", "SettingOff"}},
        {"Button/Weather", {"SettingOn", "SettingOff"}},
        {"Button/FullScreen", {"SettingOn", "SettingOff"}},
        {"Button/Language", {"LanguageShow", "LanguageHide"}},
    };
    for (const auto& [path, names] : clips) {
        auto* anim = Part(path)->GetComponent<Animation>();
        // Fatal, unlike the clip checks below it, because those go through this pointer.
        ASSERT_NE(anim, nullptr) << path;
        for (const char* name : names) EXPECT_NE(anim->GetClip(name), nullptr) << path << " " << name;
    }
    EXPECT_NE(Part("Panel/Calibration")->GetComponent<Button>(), nullptr) << "the calibration's button";
    EXPECT_NE(Part("CalibrationPanel"), nullptr) << "and the panel it opens";

    // Each entry becomes one string, language|code, with a star when it is checked. The single
    // comparison below then covers the order, the number of entries, their names and codes, and
    // that English alone is checked.
    std::vector<std::string> shown;
    for (LanguageItem* item : Entries())
        shown.push_back(item->Lang() + "|" + item->Code() + (item->Checked() ? "*" : ""));
    EXPECT_EQ(shown,
              (std::vector<std::string>{"English|en*", "简体中文|zh-cn", "繁體中文|zh-tw", "ภาษาไทย|th", "Indonesia|id",
                                        "Tiếng Việt|vn", "Turkish|tr", "Português|pt", "Español|es"}));
    EXPECT_EQ(TextOf("Button/Language/Text"), "English");
    EXPECT_EQ(TextOf("Button/Language/Dialog/List/Item/Label"), "English");
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(TextOf("About Us/Text"), "About us");
    EXPECT_EQ(TextOf("Caption/Scroll/Developer"), Language::Instance()->GetLanguageConfig().developer);
}

// Each switch: stored at once, its text and knob follow, and it is applied where it acts.
TEST_F(SettingScreenTest, SwitchesAreStoredAndApplied) {
    // The handler is installed before Open so that a call made while the scene opens would be
    // recorded as well.
    std::vector<bool> window;
    Screen::SetFullScreenHandler([&window](bool on) { window.push_back(on); });
    Open();
    struct Case {
        const char* part;
        // A plain function pointer, which the captureless lambdas below convert to. Music and
        // weather are stored as "off" flags and are negated, so that true means on in all three
        // rows.
        bool (*stored)();
        const char* prefix;  // the label before on/off
        bool startsOn;
    };
    const Case cases[] = {
        {"Music", [] { return !PrefsManager::GetSettingMusicOff(); }, "", true},
        {"Weather", [] { return !PrefsManager::GetSettingWeatherOff(); }, "Weather: ", true},
        {"FullScreen", PrefsManager::GetSettingFullScreen, "Full screen: ", false},
    };
    // Two presses bring each switch back to where it began, so the checks after the loop start
    // from the opening state. Music, for example, goes from "On" at 370 to "Off" at 290 and back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        const std::string path = std::string("Button/") + c.part;
        EXPECT_EQ(TextOf(path + "/Text"), std::string(c.prefix) + (c.startsOn ? "On" : "Off"));
        EXPECT_FLOAT_EQ(KnobX(c.part), c.startsOn ? KNOB_ON : KNOB_OFF);
        Press(path);
        // The knob is compared with its resting place, so the clip must have ended before the
        // check; the fifteen frames give it that time.
        session->Step(15);
        EXPECT_EQ(c.stored(), !c.startsOn);
        EXPECT_EQ(TextOf(path + "/Text"), std::string(c.prefix) + (c.startsOn ? "Off" : "On"));
        EXPECT_FLOAT_EQ(KnobX(c.part), c.startsOn ? KNOB_OFF : KNOB_ON);
        Press(path);
        session->Step(15);
        EXPECT_EQ(c.stored(), c.startsOn);
    }
    EXPECT_FALSE(AppData::Instance().IsMusicOff());
    // Exactly two entries: on at the first press and off at the second. Opening the scene and
    // pressing the other switches must therefore not have called the handler.
    EXPECT_EQ(window, (std::vector<bool>{true, false})) << "the window is asked at once, each time";
    // No frame is stepped after these last presses, so the new state has to be applied within the
    // click itself.
    Press("Button/Music");
    EXPECT_TRUE(AppData::Instance().IsMusicOff());
    Press("Button/FullScreen");
    EXPECT_TRUE(Screen::FullScreen());
}

// Music off, the screen closed and opened again: the switch opens settled off, not moving there.
TEST_F(SettingScreenTest, SwitchesOpenSettledInTheirStoredState) {
    // Written before the scene loads, because the opening state is what is tested. The arguments
    // point opposite ways: true turns music and weather off but full screen on.
    PrefsManager::SettingMusicOff(true);
    PrefsManager::SettingWeatherOff(true);
    PrefsManager::SettingFullScreen(true);
    session = std::make_unique<AppSession>(1920, 1080);
    ASSERT_TRUE(session->LoadScene(ROOT).Ok());
    // One frame only, which is why Open with its two is not used: a knob still travelling to its
    // stored side would not be at its resting place yet.
    session->Step(1);
    EXPECT_FLOAT_EQ(KnobX("Music"), KNOB_OFF);
    EXPECT_FLOAT_EQ(KnobX("Weather"), KNOB_OFF);
    EXPECT_FLOAT_EQ(KnobX("FullScreen"), KNOB_ON);
    EXPECT_EQ(TextOf("Button/Music/Text"), "Off");
    EXPECT_EQ(TextOf("Button/Weather/Text"), "Weather: Off");
    EXPECT_EQ(TextOf("Button/FullScreen/Text"), "Full screen: On");
}

// A new language re-texts the screen and the stamp pages at once and is stored.
TEST_F(SettingScreenTest, ChoosingALanguageRetextsTheScreenAndTheStampPages) {
    // The page starts with numbers and no texts, so any text found later was filled in from a
    // language table. It is stored before Open and must survive the loading of the scene.
    Http::PageModel page;
    page.modeNumber = 1;
    page.stamps.resize(2);
    page.stamps[0].number = 1;
    page.stamps[1].number = 2;
    AppData::Instance().pageModels = {page};
    Open();
    ASSERT_EQ(AppData::Instance().pageModels.size(), 1u);
    const LanguageConfig chinese = Language::LoadTable("zh-cn");
    // Guards the test itself: if both tables held the same words, the comparisons below would pass
    // without any change of language.
    ASSERT_NE(chinese.about_us, Language::LoadTable("en").about_us);
    OpenList();
    // No frame is stepped until the texts, the stamp pages and the check marks have been compared,
    // so all of them must change within this click.
    Entry("zh-cn")->Object().GetComponent<Button>()->Click();
    EXPECT_EQ(PrefsManager::GetLang(), "zh-cn");
    EXPECT_EQ(TextOf("About Us/Text"), chinese.about_us);
    EXPECT_EQ(TextOf("Button/Weather/Text"), chinese.weather + chinese.on);
    EXPECT_EQ(TextOf("Button/Music/Text"), chinese.on);
    EXPECT_EQ(TextOf("Button/FullScreen/Text"), chinese.full_screen + chinese.off);
    EXPECT_EQ(TextOf("Caption/Scroll/SpecialThanks"), chinese.special_thanks);
    EXPECT_EQ(TextOf("Button/Language/Text"), "简体中文");
    const Http::PageModel& held = AppData::Instance().pageModels.at(0);
    EXPECT_EQ(held.buff, *chinese.StampPageEffect(1));
    // Texts go by the stamp's number, not its index: the stamp at index 1 carries number 2 and is
    // compared with entry 2 of page 1.
    EXPECT_EQ(held.stamps.at(1).achieveDes, LanguageConfig::Entry(*chinese.StampPage(1), 2));
    EXPECT_TRUE(Entry("zh-cn")->Checked());
    EXPECT_FALSE(Entry("en")->Checked());
    // Unlike the texts, the closing of the list is given frames to finish.
    session->Step(15);
    EXPECT_FALSE(ListShown());
}

// The language already chosen: the list closes and nothing else happens.
TEST_F(SettingScreenTest, TheChosenLanguageAgainOnlyClosesTheList) {
    AppData::Instance().pageModels = {Http::PageModel{}};
    AppData::Instance().pageModels[0].modeNumber = 1;
    Open();
    // The marker texts are planted after Open, which could otherwise overwrite them. Re-texting
    // the screen or the pages would replace them, so their survival shows that the click changed
    // neither.
    AppData::Instance().pageModels[0].buff = "untouched";
    Part("About Us/Text")->GetComponent<Text>()->SetText("untouched");
    OpenList();
    Entry("en")->Object().GetComponent<Button>()->Click();
    session->Step(15);
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(TextOf("About Us/Text"), "untouched");
    EXPECT_EQ(AppData::Instance().pageModels[0].buff, "untouched");
    EXPECT_TRUE(Entry("en")->Checked());
    EXPECT_EQ(SettingLanguage::Existing()->Current(), Entry("en"));
}

// Any switch closes an open list; the list's own close button only acts when it is open.
TEST_F(SettingScreenTest, SwitchesAndTheBlockerCloseTheList) {
    Open();
    OpenList();
    Press("Button/Weather");
    session->Step(15);
    EXPECT_FALSE(ListShown());
    OpenList();
    Press("Button/Language/Dialog/Blocker");
    session->Step(15);
    EXPECT_FALSE(ListShown());
    // Closing the list without choosing an entry leaves the stored language alone.
    EXPECT_EQ(PrefsManager::GetLang(), "en");
}

TEST_F(SettingScreenTest, AboutUsRollsTheCreditsAndHidingPutsThemBack) {
    Open();
    session->Step(20);  // past the buttons' entrance
    UiRect* scroll = Part("Caption/Scroll")->GetComponent<UiRect>();
    // Taken before the roll starts, as the reference both for the rise and for the exact return
    // after hiding.
    const float start = scroll->AnchoredPosition().y;
    Press("About Us");
    session->Step(45);
    EXPECT_TRUE(Part("Caption")->ActiveInHierarchy());
    EXPECT_FALSE(Part("Button")->ActiveSelf()) << "the buttons fade away while the credits roll";
    EXPECT_GT(scroll->AnchoredPosition().y, start + 40);
    EXPECT_GT(Part("Caption/Scroll/Developer")->GetComponent<Text>()->GetColor().a, 0.2f);
    // The caption object carries a button of its own, and pressing it ends the credits.
    Press("Caption");
    session->Step(20);
    EXPECT_FALSE(Part("Caption")->ActiveSelf());
    EXPECT_TRUE(Part("Button")->ActiveSelf());
    EXPECT_FLOAT_EQ(scroll->AnchoredPosition().y, start);
    for (Text* line : UISetting::Existing()->Credits().Lines()) EXPECT_EQ(line->GetColor().a, 0);
    // The loop above would pass on an empty list, so the five lines are counted too.
    EXPECT_EQ(UISetting::Existing()->Credits().Lines().size(), 5u);
}

TEST_F(SettingScreenTest, TheSoundTimingButtonOpensTheCalibration) {
    Open();
    EXPECT_EQ(TextOf("Panel/Calibration/Text"), "Sound timing");
    EXPECT_FALSE(Part("CalibrationPanel")->ActiveSelf());
    Press("Panel/Calibration");
    // Opening is given one frame before the check, while Cancel below must close the panel within
    // the click.
    session->Step();
    EXPECT_TRUE(Part("CalibrationPanel")->ActiveInHierarchy());
    Press("CalibrationPanel/Panel/Cancel");
    EXPECT_FALSE(Part("CalibrationPanel")->ActiveSelf());
}

TEST_F(SettingScreenTest, HomeUnloadsTheSceneHalfASecondLaterOnce) {
    Open();
    Press("Home");
    // The second press arrives while the first is still waiting; it must neither bring the
    // unloading forward nor upset it.
    Press("Home");
    session->Step(18);  // 0.4 s
    EXPECT_NE(GameObject::Find(ROOT), nullptr);
    session->Step(10);
    EXPECT_EQ(GameObject::Find(ROOT), nullptr);
}

// The program opens the settings on their own in each language whose script differs, with
// nothing missing: no part, clip, picture or text is logged as absent.
TEST(SettingProgramTest, TheProgramOpensTheSettingsCleanlyInLatinThaiAndChinese) {
    TemporaryFolder temp;
    GameProgram game{temp.path / "floe-stderr.log"};
    for (const char* lang : {"en", "th", "zh-cn"}) {
        SCOPED_TRACE(lang);
        // One picture per language, so that a picture left by an earlier run cannot satisfy the
        // check for the next.
        const auto shot = temp.path / (std::string(lang) + ".png");
        // The data folder lies under the temporary one, which keeps the run away from the player's
        // own settings, and the three runs share it.
        GameProgram::Outcome outcome =
            game.Run({"--headless", "--scene", ROOT, "--frames", "30", "--lang", lang, "--data-dir",
                      (temp.path / "data").string(), "--screenshot", shot.string()});
        EXPECT_EQ(outcome.status, 0) << game.Log();
        EXPECT_TRUE(std::filesystem::exists(shot));
        const std::string log = game.Log();
        // A missing part may be logged without changing the exit status, so the log is searched as
        // well.
        EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;
        EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    }
}

// The credits on their own: lines fade in over the first 120 above the start, out from 650 to
// 770, and the roll starts again once the last line has gone.
class CreditsRollTest : public GameFixture {
protected:
    CreditsRollTest() {
        GameObject* root = GameObject::Create("Caption");
        scroll = root->AddComponent<UiRect>();
        scroll->SetAnchoredPosition({0, -400});
        for (float y : {0.0f, -100.0f}) {
            GameObject* line = GameObject::Create("Line", &root->GetTransform());
            line->AddComponent<UiRect>()->SetAnchoredPosition({0, y});
            line->AddComponent<Text>()->SetColor(Color::Clear());
        }
        roll.Take(scroll);
    }
    float Alpha(size_t line) const { return roll.Lines().at(line)->GetColor().a; }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) roll.Step();
    }

    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the roll.
    AppSession session{640, 360};
    UiRect* scroll = nullptr;
    CreditsRoll roll;
};

TEST_F(CreditsRollTest, LinesFadeInAboveTheStartAndOutNearTheTop) {
    ASSERT_EQ(roll.Lines().size(), 2u);
    // At about 1.49 a step, as 134 after 90 steps shows, the first line is now about 15 above the
    // start and the second still about 85 below it.
    Steps(10);
    EXPECT_NEAR(roll.Rise(), 10 * CreditsRoll::speedY, 1e-3);
    EXPECT_NEAR(Alpha(0), 10 * CreditsRoll::speedColor, 1e-5);
    EXPECT_EQ(Alpha(1), 0) << "still below the start";
    Steps(80);  // rise 134: the first line has left the fade-in band
    const float settled = Alpha(0);
    Steps(300);  // rise 582: between the bands nothing changes
    EXPECT_EQ(Alpha(0), settled);
    EXPECT_GT(Alpha(1), 0.9f);
    Steps(30);  // rise 627
    EXPECT_EQ(Alpha(0), settled);
    // The first line is 22 into the fade-out that begins at 650, while the second, 100 lower, is
    // at 572 and not yet fading.
    Steps(30);  // rise 672: fading out
    EXPECT_LT(Alpha(0), settled);
}

TEST_F(CreditsRollTest, TheRollStartsAgainOnceTheLastLineHasFaded) {
    int steps = 0;
    float highest = 0;
    // The first ten steps run whatever the rise is, since it begins at zero. After that, a rise of
    // 1 or less means that the roll has gone back to its start. The limit of 2000 ends the loop if
    // it never does; a rise of 870 takes only about 585 steps.
    while (steps < 2000 && (steps < 10 || roll.Rise() > 1)) {
        roll.Step();
        // Keeps the peak, because the restart that ends the loop has already reset the rise.
        highest = std::max(highest, roll.Rise());
        ++steps;
    }
    ASSERT_LT(steps, 2000) << "the roll never started again";
    // The first line has gone by 770; the second, 100 lower, fades out about 100 later.
    EXPECT_GT(highest, CreditsRoll::FADE_OUT_TOP + 80) << "the roll waited for the last line";
    // After the restart the last line is fainter than a single fade step, so it did not begin the
    // new round half visible.
    EXPECT_LT(Alpha(1), CreditsRoll::speedColor);
}

// Music off fades the start music out through the start screen's volume ramp; on again
// plays it and raises it.
class SettingMusicTest : public AudioGameFixture {};

TEST_F(SettingMusicTest, MusicOffFadesTheStartMusicOutAndOnBringsItBack) {
    Load("Start");
    AudioSource* start = Player("Audio Source");
    ASSERT_NE(start, nullptr);
    // The music is first brought to full volume, so that the fall to 0 below is a real change.
    MusicVolume::Existing()->PlayVolumeUp();
    Step(30);
    ASSERT_FLOAT_EQ(start->Volume(), 1);
    // The component stands on a bare object without the parts of its scene; Music has to work
    // without them.
    UISetting* screen = GameObject::Create("Setting")->AddComponent<UISetting>();
    screen->Music();
    Step(30);
    EXPECT_FLOAT_EQ(start->Volume(), 0);
    EXPECT_TRUE(PrefsManager::GetSettingMusicOff());
    // Stopped by hand, so that the second call has to start playback again and not merely raise
    // the volume of a source that is still running.
    start->Stop();
    screen->Music();
    Step(30);
    EXPECT_TRUE(start->IsPlaying());
    EXPECT_FLOAT_EQ(start->Volume(), 1);
}

}  // namespace
}  // namespace floe::test
