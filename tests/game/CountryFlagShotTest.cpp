// Every listed country's flag drawn off-screen as the list would find it, one grid of flags at
// their own size (one picture pixel a screen pixel). FLOE_FLAGS_SHOT=file.png keeps the frame
// for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "engine/app/AppSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CountryFlag.h"
#include "game/core/CountryList.h"

namespace floe {
namespace {

constexpr int COLUMNS = 20;
constexpr float PITCH_X = 0.9f, PITCH_Y = 0.8f;
constexpr Rgba8 BACKGROUND{64, 64, 64, 255};

std::string Describe(Rgba8 c) {
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

bool Near(Rgba8 a, Rgba8 b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class CountryFlagShotTest : public ::testing::Test {
protected:
    CountryFlagShotTest() : session(1920, 1080) { Resources::SetRoot(FLOE_SOURCE_DATA); }

    // Lays out the flags of the list row by row from the top left; the centre of each by code.
    void LayOut(const CountryList& list) {
        auto owned = std::make_unique<Scene>("Flags");
        Scene* scene = owned.get();
        session.GetEngine().AddScene(std::move(owned), true);
        GameObject* eye = GameObject::Create("Camera", nullptr, scene);
        eye->GetTransform().localPosition = {0, 0, -10};
        camera = eye->AddComponent<Camera>();
        camera->background = {0.25f, 0.25f, 0.25f, 1};
        CountryFlag flags;
        for (size_t i = 0; i < list.countrylist.size(); ++i) {
            const std::string& code = list.countrylist[i].code;
            auto flag = flags.GetSpriteByCountryCode(code);
            ASSERT_TRUE(flag) << code;
            Vec3 at{-8.55f + PITCH_X * float(i % COLUMNS), 4.9f - PITCH_Y * float(i / COLUMNS), 0};
            GameObject* o = GameObject::Create(code, nullptr, scene);
            o->GetTransform().localPosition = at;
            o->AddComponent<SpriteRenderer>()->picture.Set(*flag);
            centres[code] = at;
        }
    }
    // The pixel at (dx, dy) picture pixels from the centre of the code's flag, y up.
    Rgba8 At(const Bitmap& shot, const std::string& code, float dx, float dy) {
        Vec3 c = centres.at(code);
        Vec2 p = camera->WorldToScreen({c.x + dx / 100, c.y + dy / 100, 0});
        return shot.Pixel(int(p.x), shot.Height() - 1 - int(p.y));
    }

    AppSession session;
    Camera* camera = nullptr;
    std::map<std::string, Vec3> centres;
};

TEST_F(CountryFlagShotTest, EveryFlagIsDrawnWhereItBelongsAndTaiwanShowsChinasFlag) {
    auto list = CountryList::Load();
    ASSERT_TRUE(list.Ok()) << list.ErrorMessage();
    ASSERT_LE(list->countrylist.size(), size_t(COLUMNS * 13)) << "the grid holds 13 rows";
    LayOut(*list);
    session.Step();
    auto shot = session.GetRenderer()->CaptureFrame();
    ASSERT_TRUE(shot.Ok()) << shot.ErrorMessage();
    if (const char* keep = std::getenv("FLOE_FLAGS_SHOT")) EXPECT_TRUE(session.Screenshot(keep).Ok());
    const Bitmap& frame = **shot;

    // The flags' own colours: China's red, Japan's crimson and white, Germany's three.
    const Rgba8 red{238, 28, 37, 255}, crimson{188, 0, 45, 255}, white{255, 255, 255, 255};
    const Rgba8 black{0, 0, 1, 255}, germanRed{255, 0, 0, 255}, gold{255, 204, 0, 255};
    // TW and MO are probed where their own flags are blue and green.
    struct Probe {
        const char* code;
        float dx, dy;
        Rgba8 colour;
    } probes[] = {
        {"JP", 0, 0, crimson}, {"JP", -28, 20, white}, {"DE", 0, 16, black}, {"DE", 0, 0, germanRed},
        {"DE", 0, -16, gold},  {"CN", 28, -20, red},   {"TW", -28, 20, red}, {"MO", 28, -20, red},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(Near(At(frame, p.code, p.dx, p.dy), p.colour))
            << p.code << " at " << p.dx << "," << p.dy << ": " << Describe(At(frame, p.code, p.dx, p.dy));
    for (const auto& [code, centre] : centres) {
        EXPECT_FALSE(Near(At(frame, code, 0, 0), BACKGROUND, 2) && Near(At(frame, code, 20, 15), BACKGROUND, 2))
            << code << " drew nothing";
        EXPECT_TRUE(Near(At(frame, code, 34, 0), BACKGROUND, 2)) << code << " is wider than 64 pixels";
        EXPECT_TRUE(Near(At(frame, code, 0, 26), BACKGROUND, 2)) << code << " is taller than 48 pixels";
    }
}

}  // namespace
}  // namespace floe
