/*
 * Feeds raw key, mouse, wheel and finger events into the input module and checks what the static
 * Input queries report. A test queues events on the fixture's `input` object, runs a frame with
 * Step(), then reads the queries, which describe the frame just run. The order matters: several
 * events sent before one Step() share a frame, while a Step() between them splits them over two.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Screen.h"

namespace floe::test {
namespace {

class InputTest : public EngineFixture {
protected:
    // Fixes the width that the pixel bounds in the key test are worked out from: 960 is the middle
    // and 192 a tenth.
    InputTest() { Screen::Set(1920, 1080); }
};

TEST_F(InputTest, KeysGiveTouchesWellInsideTheirHalf) {
    struct Case {
        Key key;
        int touches;
        bool left, right;
    };
    const Case cases[] = {
        {Key::RIGHT, 1, false, true}, {Key::D, 1, false, true},    {Key::LEFT, 1, true, false},
        {Key::A, 1, true, false},     {Key::SPACE, 2, true, true}, {Key::DOWN, 2, true, true},
    };
    // The cases share one engine, so each must end with no touches left, or the next count would
    // include them.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.key));
        input.KeyPress(c.key);
        Step();
        ASSERT_EQ(Input::TouchCount(), c.touches);
        EXPECT_TRUE(Input::PointerDown());
        bool sawLeft = false, sawRight = false;
        for (int i = 0; i < Input::TouchCount(); ++i) {
            Touch t = Input::GetTouch(i);
            EXPECT_EQ(t.phase, TouchPhase::BEGAN);
            // Well inside: at least a tenth of the width away from the middle and the edges.
            float x = t.position.x;
            // A left touch must lie between 192 and 768, a right one between 1152 and 1728.
            // Exactly 960 goes to the right branch and fails there.
            if (x < 960) {
                sawLeft = true;
                EXPECT_GT(x, 192);
                EXPECT_LT(x, 960 - 192);
            } else {
                sawRight = true;
                EXPECT_GT(x, 960 + 192);
                EXPECT_LT(x, 1920 - 192);
            }
        }
        EXPECT_EQ(sawLeft, c.left);
        EXPECT_EQ(sawRight, c.right);
        input.KeyRelease(c.key);
        // The first frame after a release still counts the touch, as ENDED; the second drops it.
        Step();
        Step();
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(InputTest, AHeldKeyIsOneHeldTouch) {
    input.KeyPress(Key::RIGHT);
    Step();
    EXPECT_TRUE(Input::PointerDown());
    for (int frame = 0; frame < 10; ++frame) {
        input.KeyPress(Key::RIGHT);  // the window's auto-repeat
        Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        // A repeat taken for a new press would show here as BEGAN, and in PointerDown and KeyDown
        // turning true again.
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::STATIONARY);
        EXPECT_FALSE(Input::PointerDown());
        EXPECT_FALSE(Input::KeyDown(Key::RIGHT));
        EXPECT_TRUE(Input::KeyHeld(Key::RIGHT));
    }
    input.KeyRelease(Key::RIGHT);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
    EXPECT_TRUE(Input::PointerUp());
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MouseIsOneTouchAndAQuickClickIsStillSeen) {
    input.MouseDown({100, 200});
    input.MouseUp({100, 200});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1) << "a press and release within one frame still shows for that frame";
    // One touch has only one phase, so the press shows through PointerDown while the phase already
    // tells of the release.
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);

    input.MouseDown({10, 20});
    // Gives the press its own frame, so that the next one has only the movement to report.
    Step();
    input.MouseMove({30, 40});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::MOVED);
    EXPECT_EQ(Input::PointerPosition(), (Vec2{30, 40}));
}

TEST_F(InputTest, WheelNotchesAddUpForOneFrameAndMakeNoTouch) {
    input.MouseWheel({300, 400}, {0, 1});
    input.MouseWheel({310, 400}, {0, 2});
    Step();
    // The notches are summed, 1 + 2 = 3, but the position is the latest one.
    EXPECT_EQ(Input::WheelNotches(), (Vec2{0, 3}));
    EXPECT_EQ(Input::WheelPosition(), (Vec2{310, 400})) << "where the last notch came";
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::PointerDown());
    Step();
    EXPECT_EQ(Input::WheelNotches(), (Vec2{0, 0})) << "a turn is reported for its frame only";
}

TEST_F(InputTest, SecondFingerJoinsWithoutANewPrimaryPress) {
    input.FingerDown(1, {300, 500});
    Step();
    EXPECT_TRUE(Input::PointerDown());
    input.FingerDown(2, {1500, 500});
    Step();
    // The first finger is still down and keeps index 0, so the second adds a touch without another
    // pointer press.
    EXPECT_FALSE(Input::PointerDown());
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::BEGAN);
    input.KeyPress(Key::ESCAPE);
    Step();
    EXPECT_TRUE(Input::BackPressed());
    // Escape is never released, so this also shows that holding it is not a repeated back press.
    Step();
    EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
}  // namespace floe::test
