// The shared message and quit dialog as its template (data/prefabs/Common/HintDialog.json)
// makes it, and the spinner.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"
#include "game/screens/HintDialog.h"
#include "game/screens/LoadingCicle.h"

namespace floe::test {
namespace {

// Builds the dialog from the real template, so the tests also hold the template to its object
// paths: renaming a part such as Background/Hint/OK breaks them.
class HintDialogTest : public EngineGameFixture {
protected:
    // The component kinds are registered before the template is loaded and made, so that the
    // components it names are known. A constructor cannot use ASSERT, so a failed load leaves
    // `dialog` null and the tests that use it check for that first. The last step gives the new
    // object a frame before a test touches it.
    HintDialogTest() {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        RegisterRenderComponents(ComponentRegistry::Global());
        RegisterUiComponents(ComponentRegistry::Global());
        RegisterGameComponents(ComponentRegistry::Global());
        auto prefab = Prefab::Load("Common/HintDialog");
        EXPECT_TRUE(prefab.Ok()) << prefab.ErrorMessage();
        GameObject* made = prefab ? prefab->Instantiate() : nullptr;
        dialog = made ? made->GetComponent<HintDialog>() : nullptr;
        Step();
    }
    GameObject* Part(const char* path) { return dialog->Object().FindChild(path); }
    // Asks for the state in the hierarchy, so a part that is active itself but lies under a hidden
    // panel counts as not shown.
    bool Shown(const char* path) { return Part(path) && Part(path)->ActiveInHierarchy(); }
    // The path must exist and carry a Text; unlike Shown, this does not check for null.
    std::string TextAt(const char* path) { return Part(path)->GetComponent<Text>()->GetText(); }
    // Calls the button's click directly, so no pointer position or layout takes part.
    void Press(const char* path) { Part(path)->GetComponent<Button>()->Click(); }

    HintDialog* dialog = nullptr;
};

// The counter is raised only by the first message's action. The second message passes none, so a
// count of still 1 after its OK shows that the old action was not kept.
TEST_F(HintDialogTest, AMessageShowsAloneAndOkRunsItsAction) {
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->Showing()) << "hidden until asked";
    int ran = 0;
    dialog->ShowMessage("The server is away.", [&] { ++ran; });
    EXPECT_TRUE(Shown("Background/Hint"));
    EXPECT_FALSE(Shown("Background/Quit"));
    EXPECT_EQ(TextAt("Background/Hint/Message"), "The server is away.");
    Press("Background/Hint/OK");
    EXPECT_FALSE(dialog->Showing());
    EXPECT_EQ(ran, 1);
    dialog->ShowMessage("Again, with no action.");
    Press("Background/Hint/OK");
    EXPECT_EQ(ran, 1) << "the action went with its message";
}

// The texts are only checked for being there, since their wording depends on the language. No is
// pressed before Yes because the quit request is read from the engine: after Yes it is set, and a
// later check that No leaves it unset would prove nothing.
TEST_F(HintDialogTest, TheQuitQuestionAsksInTheLanguageAndNoKeepsPlaying) {
    ASSERT_NE(dialog, nullptr);
    dialog->QuitHintShow();
    EXPECT_TRUE(dialog->Asking());
    EXPECT_FALSE(Shown("Background/Hint"));
    EXPECT_FALSE(TextAt("Background/Quit/Message").empty());
    EXPECT_FALSE(TextAt("Background/Quit/Yes/Text").empty());
    Press("Background/Quit/No");
    EXPECT_FALSE(dialog->Showing());
    EXPECT_FALSE(engine.QuitRequested());
    dialog->QuitHintShow();
    Press("Background/Quit/Yes");
    EXPECT_TRUE(engine.QuitRequested());
}

// The tolerance of two turns leaves room for the frames spent waking and starting. After hiding,
// the angle is compared exactly, because not a single further turn may be added.
TEST_F(HintDialogTest, TheSpinnerTurnsOnlyWhileShown) {
    GameObject* spinner = GameObject::Create("Spinner");
    spinner->AddComponent<LoadingCicle>();
    Step(11);  // woken, started, then ten turns
    const float turned = spinner->GetTransform().localRotation;
    EXPECT_NEAR(turned, 10 * LoadingCicle::STEP_DEGREES, 2 * std::abs(LoadingCicle::STEP_DEGREES));
    spinner->SetActive(false);
    Step(5);
    EXPECT_EQ(spinner->GetTransform().localRotation, turned);
}

}  // namespace
}  // namespace floe::test
