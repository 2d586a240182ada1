/*
 * Checks which element hears which pointer event, and in what order. Elements carry a PointerLog
 * that appends "label:event" to one list shared by the test, so comparing the list checks both the
 * receivers and the sequence across elements. Input is queued, Step delivers it, and log.clear()
 * separates the phases of a test. Selection outlasts a clear and a release, so a later press on
 * the same element logs no second select.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerHoverHandler.h"
#include "engine/ui/PointerPressHandler.h"
#include "engine/ui/SelectHandler.h"

namespace floe::test {
namespace {

// Writes every pointer event it gets into a shared list as "label:event".
class PointerLog : public Component,
                   public PointerPressHandler,
                   public PointerClickHandler,
                   public PointerHoverHandler,
                   public DragHandler,
                   public SelectHandler {
public:
    // Keeps a reference to the list, so events of several elements land in one sequence. The list
    // must outlive any event the component can still receive.
    PointerLog(std::vector<std::string>& log, std::string label) : log(log), label(std::move(label)) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnPotentialDrag(const PointerEventData&) override { Note("potential"); }
    void OnBeginDrag(const PointerEventData& e) override {
        Note("begin");
        // This is where the finger went down, not where it passed the threshold.
        dragStart = e.pressPosition;
    }
    void OnDrag(const PointerEventData& e) override {
        Note("drag");
        // Summed over the drag so that a test can compare the total with the path of the finger.
        moved = moved + e.delta;
    }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }
    void OnSelect() override { Note("select"); }
    void OnDeselect() override { Note("deselect"); }

    Vec2 dragStart, moved;

private:
    void Note(const char* what) { log.push_back(label + ":" + what); }
    std::vector<std::string>& log;
    std::string label;
};

class UiPointerEventsTest : public UiFixture {
protected:
    GameObject* canvas = MakeCanvas("Canvas");
    std::vector<std::string> log;
    using List = std::vector<std::string>;

    // The name serves as both object name and log label, so entries can be matched to elements
    // directly. The component is given the fixture's own list.
    GameObject* Logged(GameObject* parent, const std::string& name, Vec2 size, Vec2 position) {
        GameObject* o = Centered(parent, name, size, position);
        Fill(o, {0.5f, 0.5f, 0.5f, 1});
        o->AddComponent<PointerLog>(log, name);
        return o;
    }
};

TEST_F(UiPointerEventsTest, TapIsDownUpAndClickOnTheNearestHandlerAbove) {
    GameObject* panel = Logged(canvas, "Panel", {400, 400}, {0, 0});
    Fill(Centered(panel, "Inner", {100, 100}), {1, 0, 0, 1});  // a graphic with no handler
    // A finger does not hover before it touches, so enter comes with the press and exit with the
    // release. Inner has no handler, so its parent Panel gets the events.
    Tap({960, 540});
    EXPECT_EQ(log, (List{"Panel:enter", "Panel:select", "Panel:down", "Panel:potential", "Panel:up", "Panel:click",
                         "Panel:exit"}));

    log.clear();
    // This point is on Inner too, which spans x 910..1010 and y 490..590.
    input.MouseDown({1000, 560});
    input.MouseUp({1000, 560});
    Step();
    EXPECT_EQ(log, (List{"Panel:enter", "Panel:down", "Panel:potential", "Panel:up", "Panel:click", "Panel:exit"}))
        << "a press and release within one frame is a click; the panel stays selected";
}

TEST_F(UiPointerEventsTest, ADragPastTheThresholdBeginsADragAndCancelsTheClick) {
    GameObject* panel = Logged(canvas, "Panel", {600, 600}, {0, 0});
    auto* logger = panel->GetComponent<PointerLog>();
    input.FingerDown(3, {960, 540});
    Step();
    input.FingerMove(3, {966, 540});  // within the threshold
    Step();
    EXPECT_EQ(log, (List{"Panel:enter", "Panel:select", "Panel:down", "Panel:potential"}));
    // 30 pixels from the press, past the threshold: begin and the first drag arrive in the same
    // frame. From then on the release gives up and end, but no click.
    input.FingerMove(3, {990, 540});
    Step();
    input.FingerMove(3, {1010, 560});
    Step();
    Lift({1010, 560});
    EXPECT_EQ(log, (List{"Panel:enter", "Panel:select", "Panel:down", "Panel:potential", "Panel:begin", "Panel:drag",
                         "Panel:drag", "Panel:up", "Panel:end", "Panel:exit"}));
    EXPECT_EQ(logger->dragStart, (Vec2{960, 540}));
    // The moves are 6, 24 and 20 pixels. The first 6 fell within the threshold and were never
    // reported as a drag, so the sum is 44 and not 50.
    EXPECT_NEAR(logger->moved.x, 44, 1e-3) << "the steps add up to the whole movement after the first";
    EXPECT_NEAR(logger->moved.y, 20, 1e-3);
}

// A spans x 660..860 and B 1060..1260, and the two moves end at 960 and 1160. Enter and exit
// follow the finger, while drag, up and end stay with A, where the press began. B therefore hears
// nothing but enter and exit.
TEST_F(UiPointerEventsTest, SlidingOntoAnotherElementExitsEntersAndGivesNoClick) {
    Logged(canvas, "A", {200, 200}, {-200, 0});
    Logged(canvas, "B", {200, 200}, {200, 0});
    Drag({760, 540}, {1160, 540}, 2);
    Lift({1160, 540});
    // Halfway the finger is over neither; the drag stays A's all the way.
    EXPECT_EQ(log, (List{"A:enter", "A:select", "A:down", "A:potential", "A:exit", "A:begin", "A:drag", "B:enter",
                         "A:drag", "A:up", "A:end", "B:exit"}));
}

TEST_F(UiPointerEventsTest, PressesFindTheTopmostElementThatCatchesThePointer) {
    Logged(canvas, "Back", {400, 400}, {0, 0});
    GameObject* front = Logged(canvas, "Front", {200, 200}, {0, 0});
    Tap({960, 540});
    EXPECT_EQ(log.front(), "Front:enter");
    // Counts one event and not the whole list, so this test does not depend on the full order
    // checked elsewhere.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Front:click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Back:click"), 0);

    log.clear();
    front->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap({960, 540});
    EXPECT_EQ(std::count(log.begin(), log.end(), "Back:click"), 1) << "the group lets the press through";
    // Front was still selected from the first tap; the press that now reaches Back takes the
    // selection over.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Front:deselect"), 1);

    log.clear();
    // Back spans x 760..1160 and y 340..740, so this point is on no element.
    Tap({100, 100});
    EXPECT_EQ(log, (List{"Back:deselect"})) << "a press on nothing clears the selection";
    EXPECT_EQ(pointer.Selected(), nullptr);
    // Asked with no finger down. Back still catches the pointer here although Front lets it
    // through.
    EXPECT_TRUE(PointerEvents::IsOverInterface({960, 540}));
    EXPECT_FALSE(PointerEvents::IsOverInterface({100, 100}));
}

// Left is centred on x 960 - 480 = 480 and Right on 1440. Both fingers go down in one frame and up
// in another, so a single shared pointer could not give each element its own click.
TEST_F(UiPointerEventsTest, EachFingerIsItsOwnPointerAndKeyTouchesAreNotPointing) {
    Logged(canvas, "Left", {300, 300}, {-480, 0});
    Logged(canvas, "Right", {300, 300}, {480, 0});
    input.FingerDown(1, {480, 540});
    input.FingerDown(2, {1440, 540});
    Step();
    input.FingerUp(1, {480, 540});
    input.FingerUp(2, {1440, 540});
    Step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Left:click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Right:click"), 1);

    // Right and Left land their synthetic touches on these very elements.
    log.clear();
    for (Key key : {Key::RIGHT, Key::LEFT, Key::SPACE}) {
        input.KeyPress(key);
        Step();
        input.KeyRelease(key);
        Step();
    }
    // Not even an enter or a select may appear, so key touches must be left out before any element
    // is looked up as their target.
    EXPECT_EQ(log, List{});
}

TEST_F(UiPointerEventsTest, AnElementHiddenDuringThePressHearsNothingMore) {
    GameObject* panel = Logged(canvas, "Panel", {400, 400}, {0, 0});
    input.FingerDown(3, {960, 540});
    Step();
    // Hidden while the finger is still down. Neither the frame after this nor the release may add
    // an up, exit, click or deselect to the four entries logged by the press.
    panel->SetActive(false);
    Step();
    Lift({960, 540});
    EXPECT_EQ(log, (List{"Panel:enter", "Panel:select", "Panel:down", "Panel:potential"}));
}

}  // namespace
}  // namespace floe::test
