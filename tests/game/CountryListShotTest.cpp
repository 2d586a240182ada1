// The country prompt (template Start/CountryList) drawn off-screen at 1920x1080 with Hong Kong
// as the network country: the selected top row in its teal with China's flag, the rows below
// faint. FLOE_COUNTRY_SHOT=file.png keeps the frame for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "engine/app/AppSession.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRect.h"
#include "game/GameComponents.h"
#include "game/core/CountryFlag.h"
#include "game/screens/CountryData.h"
#include "game/screens/ListView.h"

namespace floe::test {
namespace {

// Alpha is left out of the comparison. A difference equal to the tolerance still counts as near.
bool Near(Rgba8 a, Rgba8 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Rgba8 c) {
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

class CountryListShotTest : public GameFixture {
protected:
    // The shared CountryFlag is replaced by a fresh one once the root is set, so no flags an
    // earlier test left in it are used here. The components are registered before the test
    // instantiates a prefab that is made of them.
    CountryListShotTest() : session(1920, 1080) {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        CountryFlag::Instance() = CountryFlag();
        RegisterGameComponents(ComponentRegistry::Global());
    }
    // The screen pixel at (dx, dy) canvas units from the left middle of `rect`, y up.
    static Rgba8 At(const Bitmap& shot, const UiRect& rect, float dx, float dy) {
        Rect r = rect.LocalRect();
        Vec2 p = rect.LocalToScreen({r.x + dx, r.y + r.height / 2 + dy});
        // Screen y grows upwards while the bitmap's rows count from the top, hence the flip: in a
        // frame 1080 high, y 0 reads row 1079.
        return shot.Pixel(int(p.x), shot.Height() - 1 - int(p.y));
    }

    AppSession session;
};

TEST_F(CountryListShotTest, TheSelectedNetworkCountryStandsOutAtTheTop) {
    Http::GameInfoModel info;
    info.ipCountryCode = "HK";
    // Set before the prefab exists, so the list finds the network country when it starts.
    AppData::Instance().SetGameInfo(info);
    auto owned = std::make_unique<Scene>("Start");
    // The raw pointer is taken first because `owned` is empty once the scene has been moved into
    // the engine.
    Scene* scene = owned.get();
    session.GetEngine().AddScene(std::move(owned), true);
    GameObject::Create("Camera", nullptr, scene)->AddComponent<Camera>()->background = {0.2f, 0.35f, 0.55f, 1};
    GameObject* canvas = GameObject::Create("Canvas", nullptr, scene);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    auto prefab = Prefab::Load("Start/CountryList");
    ASSERT_TRUE(prefab.Ok()) << prefab.ErrorMessage();
    prefab->Instantiate(&canvas->GetTransform());
    session.Step(2);
    ListView* list = ListView::Existing();
    ASSERT_NE(list, nullptr);
    // Both of the first two entries are indexed below, so a shorter list has to stop the test
    // here.
    ASSERT_GE(list->Entries().size(), 2u);
    auto shot = session.GetRenderer()->CaptureFrame();
    ASSERT_TRUE(shot.Ok()) << shot.ErrorMessage();
    if (const char* keep = std::getenv("FLOE_COUNTRY_SHOT")) EXPECT_TRUE(session.Screenshot(keep).Ok());
    const Bitmap& frame = **shot;

    const UiRect& top = *list->Entries()[0]->Object().GetComponent<UiRect>();
    const UiRect& second = *list->Entries()[1]->Object().GetComponent<UiRect>();
    const Rgba8 teal{72, 173, 182, 255}, red{238, 28, 37, 255};
    // The flag is read 118 units from the row's left edge and 18 below its middle, towards the
    // flag's lower right and clear of the stars in its upper left.
    Rgba8 selected = At(frame, top, 40, 0), flag = At(frame, top, 90 + 28, -18), below = At(frame, second, 40, 0);
    EXPECT_TRUE(Near(selected, teal, 30)) << Describe(selected);
    EXPECT_TRUE(Near(flag, red, 30)) << "China's flag for Hong Kong: " << Describe(flag);
    // In a check for difference the wider tolerance is the stricter one: at least one channel must
    // be more than 60 away from the teal. A pixel of 100,200,200 differs by 28, 27 and 18 and
    // would fail.
    EXPECT_FALSE(Near(below, teal, 60)) << Describe(below);
}

}  // namespace
}  // namespace floe::test
