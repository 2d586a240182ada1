/*
 * Runs the "Demo" scene from the program's own data in an AppSession and checks it in two ways.
 * One test steps the animation, saves a screenshot and reads it back through Pixels to judge
 * motion, size, colours and text by what was drawn. The other clicks the play button and looks at
 * the shared managers that the game scene starts from. The fixture sets the resource root and
 * registers the components, which has to happen before a session loads a scene.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <set>

#include "GameFixture.h"
#include "engine/app/AppSession.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "game/GameComponents.h"
#include "game/core/Hero.h"
#include "game/core/JsonManager.h"
#include "game/core/LevelManager.h"
#include "game/store/RunTimeControl.h"

namespace floe::test {
namespace {

// Owns one picture read from a file. A file that cannot be loaded leaves `surface` null, so a
// caller checks it before At(), which reads the pixels without looking.
struct Pixels {
    SDL_Surface* surface = nullptr;
    explicit Pixels(const std::string& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        // RGBA32 fixes the byte order as r, g, b, a on every machine, which is what lets At() step
        // 4 bytes per pixel.
        if (loaded) surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Pixels() { SDL_FreeSurface(surface); }
    SDL_Color At(int x, int y) const {
        // Rows are `pitch` bytes apart, which may be more than 4 times the width.
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

class FrontPageTest : public GameFixture {
protected:
    // GameFixture's constructor has already pointed the resources at the test data, so this call
    // must come after it to win.
    FrontPageTest() {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        RegisterGameComponents(ComponentRegistry::Global());
    }
};

// The front page, run as the program runs it: the picture, three scripts and a clip animation.
TEST_F(FrontPageTest, ShowsPictureTextsAndAMovingBearOffScreen) {
    AppSession session(1920, 1080);
    ASSERT_TRUE(session.LoadScene("Demo").Ok());
    GameObject* hero = GameObject::Find("Hero");
    ASSERT_NE(hero, nullptr);
    session.Step(5);
    float early = hero->GetTransform().localPosition.y;
    session.Step(4);  // 0.09 s later, on the way up
    EXPECT_GT(hero->GetTransform().localPosition.y, early + 0.05f) << "the hop clip moves the bear";
    // With the 5 and 4 frames before, this makes 90 frames, 2 s at 45 frames a second.
    session.Step(81);

    auto file = std::filesystem::temp_directory_path() / "floe-demo-test.png";
    ASSERT_TRUE(session.Screenshot(file.string()).Ok());
    Pixels shot(file.string());
    ASSERT_NE(shot.surface, nullptr);
    EXPECT_EQ(shot.surface->w, 1920);
    EXPECT_EQ(shot.surface->h, 1080);

    std::set<Uint32> colours;
    // Every 7th pixel each way gives 275 x 155 = 42625 samples, enough to count colours without
    // reading the whole picture.
    for (int y = 0; y < 1080; y += 7)
        for (int x = 0; x < 1920; x += 7) {
            SDL_Color c = shot.At(x, y);
            colours.insert(Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 500u) << "a drawn scene, not a blank or flat picture";

    // Each line of text leaves dark ink in its band (text colour #1d4e78 on a light sky).
    auto inkIn = [&](int top, int bottom) {
        int ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 500; x < 1420; ++x) {
                SDL_Color c = shot.At(x, y);
                // The text colour is (29, 78, 120); the limits lie above it so that partly blended
                // letter edges count as well.
                if (c.r < 90 && c.g < 120 && c.b < 160) ++ink;
            }
        return ink;
    };
    EXPECT_GT(inkIn(225, 280), 2000) << "Latin line";
    EXPECT_GT(inkIn(285, 345), 1000) << "Thai line";
    EXPECT_GT(inkIn(350, 410), 1000) << "Chinese line";
    std::filesystem::remove(file);
}

TEST_F(FrontPageTest, PlayStartsLevelTenOutsideTheTutorial) {
    AppSession session(640, 360);
    ASSERT_TRUE(session.LoadScene("Demo").Ok());
    // Guide and level file are set to the opposite of what is expected below, so the checks can
    // pass only if the click changed them.
    RunTimeControl::Instance()->SetGuide(true);
    JsonManager::Instance().SetLevelFile("/tmp/some-level.json");
    GameObject* play = GameObject::FindPath("Canvas/PlayButton");
    ASSERT_NE(play, nullptr);
    play->GetComponent<Button>()->Click();
    session.Step(2);
    ASSERT_NE(Hero::Existing(), nullptr) << "the game scene is up";
    EXPECT_FALSE(RunTimeControl::Instance()->Guide());
    EXPECT_EQ(LevelManager::Instance().LevelJsonName(), "10");
    EXPECT_TRUE(JsonManager::Instance().OwnLevelFile().empty());
}

}  // namespace
}  // namespace floe::test
