/*
 * Follows a click from raw input to its effects. Fingers, mouse and keys are queued on the input,
 * Step runs the frames, and a press that counts reaches either a code listener adding to the
 * fixture's clicks or the actions wired in scene data, which UiProbe records. The probe has to be
 * registered before a scene naming it is loaded, so the fixture's constructor does that. Points
 * are screen pixels on a 1920x1080 canvas, which puts the middle, where most taps land, at (960,
 * 540).
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiActions.h"

namespace floe::test {
namespace {

// A scene controller whose actions buttons call by name.
class UiProbe : public Component {
public:
    void Hit() { ++hits; }
    // Stores the sender's name and not a reference, so the record stays readable whatever becomes
    // of the sender.
    void HitFrom(GameObject& sender) { senders.push_back(sender.Name()); }
    void Reload() { (void)Engine::Current().Scenes().LoadScene("UiButtons"); }  // a new scene in place of this one
    int hits = 0;
    std::vector<std::string> senders;
};

// Runs once per test, from the fixture's constructor. The load error test expects the text "it has
// Hit, HitFrom, Reload", so adding or renaming an action here changes the message it must look
// for.
void RegisterProbe() {
    ComponentRegistry::Global().Register<UiProbe>("UiProbe");
    UiActions::Register<UiProbe>("UiProbe", "Hit", &UiProbe::Hit);
    UiActions::Register<UiProbe>("UiProbe", "HitFrom", &UiProbe::HitFrom);
    UiActions::Register<UiProbe>("UiProbe", "Reload", &UiProbe::Reload);
}

// Compares channel by channel with a small tolerance, because a tinted colour is the result of
// float multiplication and rarely equals a literal exactly.
bool Close(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3 && std::abs(a.g - b.g) < 1e-3 && std::abs(a.b - b.b) < 1e-3 &&
           std::abs(a.a - b.a) < 1e-3;
}

class UiButtonTest : public UiFixture {
protected:
    // The base constructor and the member initialisers run before this body, so the UI components
    // are registered before the canvas is made, and the probe comes last.
    UiButtonTest() { RegisterProbe(); }
    GameObject* canvas = MakeCanvas("Canvas");
    int clicks = 0;

    // The position is an offset from the middle of the canvas. Each button made here counts into
    // the same clicks member, so a test that makes several has to reset it in between.
    Button* MakeButton(const std::string& name, Vec2 size, Vec2 position, Color color = {0.2f, 0.4f, 0.8f, 1}) {
        GameObject* o = Centered(canvas, name, size, position);
        Fill(o, color);
        auto* button = o->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        return button;
    }
};

TEST_F(UiButtonTest, ClicksByFingerAndByMouse) {
    MakeButton("Play", {300, 100}, {0, 0});
    Tap({960, 540});
    EXPECT_EQ(clicks, 1) << "finger";
    // A 300x100 button in the middle covers x 810..1110 and y 490..590, so this point is well off
    // centre but still on it.
    MouseClick({1050, 580});
    EXPECT_EQ(clicks, 2) << "mouse";
    // Both events are queued before the one Step, so the press must not get lost although no frame
    // ever sees the finger resting.
    input.FingerDown(4, {900, 520});
    input.FingerUp(4, {900, 520});
    Step();
    EXPECT_EQ(clicks, 3) << "down and up within one frame";
    // Without a drag handler a wobbly press still clicks when it ends on the button.
    Drag({960, 540}, {1080, 560}, 3);
    Lift({1080, 560});
    EXPECT_EQ(clicks, 4);
}

// Each case builds a fresh button, spoils one condition and acts. The first case spoils nothing
// and expects a click, which shows that the zeros of the others come from their arrangement and
// not from a tap that misses.
TEST_F(UiButtonTest, NoClickWhenTheButtonCannotTakeThePress) {
    struct Case {
        const char* what;
        std::function<void(Button*)> arrange;
        std::function<void()> act;
        // Cases that leave this out expect no click.
        int clicks = 0;
    };
    auto tap = [this] { Tap({960, 540}); };
    Case cases[] = {
        {"nothing in the way (the other cases' baseline)", [](Button*) {}, tap, 1},
        {"not interactable", [](Button* b) { b->interactable = false; }, tap},
        {"in a group that is not interactable",
         [](Button* b) { b->Object().AddComponent<CanvasGroup>()->interactable = false; }, tap},
        {"covered by another element",
         [this](Button*) {
             // Made after the button under the same parent, so it lies on top. It spans x
             // 910..1010 and y 490..590, which includes the tapped point.
             Fill(Centered(canvas, "Cover", {100, 100}), {0, 0, 0, 1});
         },
         tap},
        {"in a group that lets the pointer through",
         [](Button* b) { b->Object().AddComponent<CanvasGroup>()->blocksRaycasts = false; }, tap},
        {"released after sliding off it", [](Button*) {},
         [this] {
             // The steps end at x 1070, 1180, 1290 and 1400. The button's right edge is at 1110,
             // so the finger leaves on the second and is lifted far outside.
             Drag({960, 540}, {1400, 540}, 4);
             Lift({1400, 540});
         }},
        {"pressed by the keyboard's half-screen touches",
         [](Button* b) {
             // Stretched over the whole canvas, so that the touches a key produces would land on
             // the button wherever they fall.
             b->Object().GetComponent<UiRect>()->sizeDelta = {1920, 1080};
         },
         [this] {
             input.KeyPress(Key::RIGHT);
             Step();
             input.KeyRelease(Key::RIGHT);
             Step();
         }},
    };
    for (const Case& c : cases) {
        Button* button = MakeButton("Play", {300, 100}, {0, 0});
        c.arrange(button);
        // Reset for each case, since the counter belongs to the fixture and the baseline leaves it
        // at 1.
        clicks = 0;
        c.act();
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // The button and the cover both hang under the canvas, so this clears away what the case
        // added; the Step after it runs a frame before the next "Play" is made.
        for (const auto& child : canvas->Children()) GameObject::Destroy(child.get());
        Step();
    }
}

TEST_F(UiButtonTest, PressedAndDisabledStatesTintTheGraphicsOwnColour) {
    Button* button = MakeButton("Play", {300, 100}, {0, 0}, {0.2f, 0.4f, 0.8f, 1});
    UiGraphic* graphic = button->TargetGraphic();
    ASSERT_NE(graphic, nullptr);
    input.FingerDown(3, {960, 540});
    Step(6);  // longer than the 0.1 s fade
    EXPECT_TRUE(button->IsPressed());
    // The pressed tint multiplies the graphic's own colour: 0.2, 0.4 and 0.8 become 0.156, 0.312
    // and 0.624, while alpha stays 1.
    EXPECT_TRUE(Close(graphic->color, {0.2f * 0.78f, 0.4f * 0.78f, 0.8f * 0.78f, 1}));
    // The finger is still down here, so the pressed state needs the pointer to be both held and
    // over the button.
    input.FingerMove(3, {1400, 540});
    Step(6);
    EXPECT_FALSE(button->IsPressed()) << "held but no longer over it";
    EXPECT_TRUE(Close(graphic->color, {0.2f, 0.4f, 0.8f, 1}));
    Lift({1400, 540});

    // A colour given by code becomes the colour the tint works on.
    graphic->color = {1, 0, 0, 1};
    button->interactable = false;
    Step(6);
    // The disabled tint also halves alpha, and it works on the new red and not on the blue the
    // button started with.
    EXPECT_TRUE(Close(graphic->color, {0.78f, 0, 0, 0.5f}));
    button->interactable = true;
    Step(6);
    // The full red comes back, so the tint is applied to a remembered base colour and does not
    // build up on what was last shown.
    EXPECT_TRUE(Close(graphic->color, {1, 0, 0, 1}));
}

TEST_F(UiButtonTest, SceneDataWiresClicksToNamedActions) {
    ASSERT_TRUE(engine.Scenes().LoadScene("UiButtons").Ok());
    Step();
    auto* probe = GameObject::Find("Controller")->GetComponent<UiProbe>();
    auto* button = GameObject::FindPath("Canvas/Play")->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    int listened = 0;
    button->onClick.AddListener([&] { ++listened; });

    Tap({960, 540});
    // One tap runs both wired calls, Hit and HitFrom, as well as the listener added by code.
    EXPECT_EQ(probe->hits, 1);
    EXPECT_EQ(probe->senders, std::vector<std::string>{"Play"});
    EXPECT_EQ(listened, 1);

    // This drops the listeners added by code but not the calls wired in the scene, which is why
    // hits still rises to 2 below while listened stays at 1.
    button->onClick.RemoveAllListeners();
    button->interactable = false;
    Tap({960, 540});
    EXPECT_EQ(probe->hits, 1) << "not interactable";
    button->Click();
    EXPECT_EQ(probe->hits, 2) << "a click made by code runs the wired calls, interactable or not";
    EXPECT_EQ(listened, 1) << "the code listener was removed";

    // The press tint shows without a fade on the scene's colour.
    button->interactable = true;
    input.FingerDown(3, {960, 540});
    Step(2);
    Color shown = button->TargetGraphic()->color;
    // The expected blue is the product of two 8-bit channels, about 0.639 * 0.502 = 0.321. Two
    // frames are enough because there is no fade to wait for.
    EXPECT_NEAR(shown.b, (0xa3 / 255.0f) * (0x80 / 255.0f), 1e-3);
    Lift({960, 540});
}

TEST_F(UiButtonTest, AWrongCallInSceneDataIsALoadErrorNamingIt) {
    struct Case {
        const char* scene;
        const char* message;
    } cases[] = {
        {"UiBadCall", "type \"UiProbe\" has no action \"Missing\" (it has Hit, HitFrom, Reload)"},
        {"UiBadTarget", "object \"Controller\" has no UiProbe"},
    };
    for (const Case& c : cases) {
        Status s = engine.Scenes().LoadScene(c.scene);
        // Stops the test here if the load succeeds, since the checks below need an error message
        // to search.
        ASSERT_FALSE(s.Ok()) << c.scene;
        EXPECT_NE(s.ErrorMessage().find(c.message), std::string::npos) << s.ErrorMessage();
        // Besides the cause, the message has to name the field that holds the wrong call.
        EXPECT_NE(s.ErrorMessage().find("onClick"), std::string::npos) << s.ErrorMessage();
    }
}

TEST_F(UiButtonTest, ACallThatTakesTheButtonsSceneDownEndsTheClick) {
    ASSERT_TRUE(engine.Scenes().LoadScene("UiButtonLeaves").Ok());
    Step();
    auto* button = GameObject::FindPath("Canvas/Leave")->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    int listened = 0;
    button->onClick.AddListener([&] { ++listened; });
    // Taken before the click because the raw pointer must not be used once the scene is gone; the
    // handle reads as null instead.
    Handle<Button> old(button);
    button->Click();  // outside a frame the load replaces the scene at once
    EXPECT_EQ(old.Get(), nullptr) << "the button went with its scene";
    EXPECT_EQ(listened, 0) << "nothing after the call that took it down";
    // Find now returns the Controller of the newly loaded scene, whose probe starts at 0 and would
    // show a stray Hit.
    EXPECT_EQ(GameObject::Find("Controller")->GetComponent<UiProbe>()->hits, 0)
        << "the old scene's later calls are not made on the new one";
}

}  // namespace
}  // namespace floe::test
