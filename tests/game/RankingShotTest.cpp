// The rankings panel drawn off-screen at 1920x1080 with a page whose names are in Latin,
// Cyrillic, Japanese, Chinese and Greek: the own row, the medals and the banner land where the
// template puts them, and every name draws glyphs. FLOE_RANKING_SHOT=file.png keeps the frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GameFixture.h"
#include "engine/app/AppSession.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRect.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"
#include "game/core/CountryFlag.h"
#include "game/screens/Ranking.h"
#include "game/store/PrefsManager.h"

namespace floe::test {
namespace {

// Runs the panel in a 1920x1080 session on the source data, with user 42 signed in. The helpers
// turn points of a part into pixels of the captured frame.
class RankingShotTest : public GameFixture {
protected:
    RankingShotTest() : session(1920, 1080) {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        // These singletons outlive a test, so both are replaced after the new root is set and keep
        // nothing read earlier.
        JsonManager::Instance() = JsonManager();
        CountryFlag::Instance() = CountryFlag();
        RegisterGameComponents(ComponentRegistry::Global());
        SignIn("42");
        PrefsManager::SetCountryCode("JP");
    }
    // The pixel at a point of a part, in its own units from its pivot.
    static Rgba8 At(const Bitmap& shot, GameObject* parent, const std::string& path, Vec2 local = {0, 0}) {
        Vec2 p = parent->ChildComponent<UiRect>(path)->LocalToScreen(local);
        // Screen y counts up from the bottom while bitmap rows count down from the top, so y = 0
        // lands in row 1079.
        return shot.Pixel(int(p.x), shot.Height() - 1 - int(p.y));
    }
    // Pixels of white text within the part's rectangle.
    static int TextPixels(const Bitmap& shot, GameObject* parent, const std::string& path) {
        UiRect* rect = parent->ChildComponent<UiRect>(path);
        const Rect box = rect->LocalRect();
        int lit = 0;
        // Steps by one local unit, not one pixel, so under scaling a pixel may be counted twice or
        // missed. The result is a rough amount, good for a threshold only.
        for (float x = box.x; x < box.x + box.width; x += 1)
            for (float y = box.y; y < box.y + box.height; y += 1) {
                Vec2 p = rect->LocalToScreen({x, y});
                Rgba8 c = shot.Pixel(int(p.x), shot.Height() - 1 - int(p.y));
                // The condition adds 1 when all three channels are above 200 and 0 otherwise.
                lit += c.r > 200 && c.g > 200 && c.b > 200;
            }
        return lit;
    }

    // As a member of the derived class it is built after GameFixture and destroyed before it.
    AppSession session;
};

TEST_F(RankingShotTest, ThePanelDrawsItsRowsInEveryScript) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    auto prefab = Prefab::Load(Ranking::TEMPLATE);
    ASSERT_TRUE(prefab.Ok()) << prefab.ErrorMessage();
    Ranking* ranking = prefab->Instantiate(&canvas->GetTransform())->GetComponent<Ranking>();
    ASSERT_NE(ranking, nullptr);
    Http::GameInfoModel info;
    // With a goal of 50,000,000 and a global energy of 20,000,000 the banner's bar should be 40
    // percent full.
    info.stageGoal = {Http::StageGoal{1, "0", "50000000"}};
    AppData::Instance().SetGameInfo(info);
    PrefsManager::SetEnergyGlobal(20'000'000);
    ranking->PersionRanking();

    Http::PersonRankingResult page;
    page.status = true;
    page.data = Http::RankingModel{1, 1, {}, {}};
    const char* names[] = {"Ada", "Снежок", "雪の熊", "冰山", "Ωμέγα", "Lumi"};
    const char* codes[] = {"DE", "RU", "JP", "CN", "GR", "FI"};
    // The energies fall with the rank: 9,000,000, then 4,500,000, 3,000,000 and so on down to
    // 1,500,000.
    for (int i = 0; i < 6; ++i)
        page.data->list.push_back({i + 1, codes[i], std::to_string(9'000'000 / (i + 1)), 0, i + 1, names[i]});
    // The own row repeats the third entry, so it has a Japanese name to draw.
    page.data->user = page.data->list[2];
    // The page is handed over directly, so the rows do not depend on a server's answer.
    ranking->Reply(Ranking::Tab::PERSION, page);
    session.Step(2);
    auto shot = session.GetRenderer()->CaptureFrame();
    ASSERT_TRUE(shot.Ok()) << shot.ErrorMessage();
    if (const char* keep = std::getenv("FLOE_RANKING_SHOT")) EXPECT_TRUE(session.Screenshot(keep).Ok());
    // The bitmap is reached through shot, which has to stay in scope while frame is used.
    const Bitmap& frame = **shot;

    const auto& rows = ranking->ListOf(Ranking::Tab::PERSION).rows;
    ASSERT_EQ(rows.size(), 6u);
    GameObject* me = ranking->Object().FindChild("Background/RankPersion/Me");
    GameObject* banner = ranking->Object().FindChild("Background/Banner");

    // Colours are compared with ranges instead of exact values, which leaves room for blending and
    // scaling.
    Rgba8 medal = At(frame, rows[0], "Bg/Sort/Image", {-24, 0});
    EXPECT_TRUE(medal.r > 200 && medal.g > 140 && medal.b < 120) << "rank 1's gold medal";
    Rgba8 bar = At(frame, me, "Energy", {-100, 0});
    EXPECT_GT(int(bar.b), int(bar.r) + 40) << "the own row's blue bar";
    Rgba8 progress = At(frame, banner, "progress", {100, 0});
    EXPECT_TRUE(progress.g > 150 && progress.b > 180 && progress.r < 160) << "the bar drawn up to 20 of 50 million";
    // The two samples, at 100 and 700 units from the pivot, lie on either side of the end of the
    // filled part.
    Rgba8 past = At(frame, banner, "progress", {700, 0});
    EXPECT_FALSE(past.g > 150 && past.b > 180 && past.r < 160) << "and no further";
    // The first five names cover Latin, Cyrillic, Japanese, Chinese and Greek once each; the sixth
    // is Latin again.
    for (size_t i = 0; i < 5; ++i) EXPECT_GT(TextPixels(frame, rows[i], "Bg/userName"), 40) << names[i] << " draws";
    EXPECT_GT(TextPixels(frame, me, "Username"), 40) << "the own name draws";
}

}  // namespace
}  // namespace floe::test
