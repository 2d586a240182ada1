#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"

namespace floe::test {
namespace {

class ScreenFullScreenTest : public ::testing::Test {
protected:
    ~ScreenFullScreenTest() override { Screen::SetFullScreenHandler(nullptr); }
};

// The window layer learns every change and Screen reports the last one; the state the window
// starts in counts as the current one.
TEST_F(ScreenFullScreenTest, ChangesReachTheWindowLayer) {
    std::vector<bool> asked;
    Screen::SetFullScreenHandler([&asked](bool on) { asked.push_back(on); }, true);
    EXPECT_TRUE(Screen::FullScreen());
    Screen::SetFullScreen(false);
    Screen::SetFullScreen(true);
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Screen::FullScreen());
}

// Headless there is no window: only the wish is kept.
TEST_F(ScreenFullScreenTest, WithoutAWindowOnlyTheWishIsKept) {
    Screen::SetFullScreenHandler(nullptr);
    Screen::SetFullScreen(true);
    EXPECT_TRUE(Screen::FullScreen());
    Screen::SetFullScreen(false);
    EXPECT_FALSE(Screen::FullScreen());
}

}  // namespace
}  // namespace floe::test
