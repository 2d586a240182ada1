// The rankings panel against floe-server: a few players signed in, each with a name and a
// country, show up as the panel's rows with the signed-in player's own row.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "OnlineFixture.h"
#include "common/RecordWriter.h"
#include "common/RunRecord.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Prefab.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"
#include "game/online/HttpAuth.h"
#include "game/online/HttpReName.h"
#include "game/online/HttpUploadDataNew.h"
#include "game/screens/Ranking.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"

namespace floe::test {
namespace {

// Fills the server with real players through the same requests the game uses, then lets the panel
// load them. The last player added stays signed in, and that decides whose data the panel's own
// row shows.
class OnlineRankingTest : public OnlineFixture {
protected:
    // The panel is built from a prefab, so the component types it may name are registered before
    // the test body runs.
    OnlineRankingTest() {
        RegisterRenderComponents(ComponentRegistry::Global());
        RegisterUiComponents(ComponentRegistry::Global());
        RegisterGameComponents(ComponentRegistry::Global());
    }
    // Signs `oauthId` in from `country`, names the player, uploads a run of `gain` crystals
    // and leaves the player signed in.
    void Player(const std::string& oauthId, const std::string& country, const std::string& name, int gain) {
        std::optional<Http::AuthResult> got;
        HttpAuth().Request({{"countryCode", country},
                            {"displayName", oauthId},
                            {"oauthId", oauthId},
                            {"oauthType", "3"},
                            {"accessToken", *Device::InstallSecret()}},
                           [&](const Http::AuthResult& r) { got = r; });
        ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
        ASSERT_TRUE(got->status && got->data) << got->code << " " << server->LogText();
        // The rename takes its user from here. Each call replaces the previous user, which is how
        // the last player ends up as the signed-in one.
        UserModel user;
        user.uid = std::to_string(got->data->uid);
        user.token = got->data->token;
        AppData::Instance().SetUserModel(user);
        std::optional<Http::RenameResult> renamed;
        HttpReName().Request({{"name", name}}, [&](const Http::RenameResult& r) { renamed = r; });
        ASSERT_TRUE(StepUntil([&] { return renamed.has_value(); }));
        ASSERT_TRUE(renamed->status) << renamed->code << " " << renamed->message;

        // One position per crystal, starting at 4 and two apart: a gain of 3 gives "4,6,8".
        std::string stars = "4";
        for (int i = 1; i < gain; ++i) stars += "," + std::to_string(4 + 2 * i);
        // The gain also makes the time stamp: 3 gives 1700000013 and 1 gives 1700000011, so the
        // runs of this test differ in it.
        const Http::RunRecord run{gain, 9, "10", stars, "5=2,2#9=3#", "2.3.4", "17000000" + std::to_string(10 + gain),
                                  1};
        // The upload takes a JSON array as text, so even a single run is wrapped in one.
        nlohmann::ordered_json runs = nlohmann::ordered_json::array();
        runs.push_back(RecordWriter<nlohmann::ordered_json>::Object(run));
        std::optional<Http::UploadDataResult> uploaded;
        // Unlike the rename, this request is given uid and token by the caller.
        HttpUploadDataNew().Request({{"uid", user.uid}, {"token", user.token}, {"data", runs.dump()}},
                                    [&](const Http::UploadDataResult& r) { uploaded = r; });
        ASSERT_TRUE(StepUntil([&] { return uploaded.has_value(); }));
        ASSERT_TRUE(uploaded->status) << uploaded->code << " " << server->LogText();
    }
    static std::string TextAt(GameObject* parent, const std::string& path) {
        Text* text = parent ? parent->ChildComponent<Text>(path) : nullptr;
        return text ? text->GetText() : "<none>";
    }
};

TEST_F(OnlineRankingTest, ThePlayersOnTheServerAreThePanelsRows) {
    // The gains 3, 2 and 1 fix the expected order, and the player with 1 is added last so that the
    // signed-in one is third.
    Player("ranking-a", "DE", "Ada", 3);
    Player("ranking-b", "JP", "雪の熊", 2);
    Player("ranking-c", "RU", "Снежок", 1);
    // Player only passes the country to the sign-in request, so the stored code is set here to
    // agree with the last player.
    PrefsManager::SetCountryCode("RU");

    auto prefab = Prefab::Load(Ranking::TEMPLATE);
    ASSERT_TRUE(prefab.Ok()) << prefab.ErrorMessage();
    GameObject* start = GameObject::Create("Canvas");
    Ranking* ranking = prefab->Instantiate(&start->GetTransform())->GetComponent<Ranking>();
    ASSERT_NE(ranking, nullptr);
    ranking->PersionRanking();
    // A reference, not a copy, so the wait below sees the list change when the reply arrives.
    // Until then totalPages is -1, which keeps "not loaded" apart from "no pages".
    const auto& list = ranking->ListOf(Ranking::Tab::PERSION);
    ASSERT_TRUE(StepUntil([&] { return list.totalPages != -1; })) << server->LogText();
    EXPECT_EQ(list.totalPages, 1);
    // The page number has already moved on to the next one to ask for. As 2 is beyond the single
    // page there is, the call at the end of this test has nothing to fetch.
    EXPECT_EQ(list.page, 2);
    ASSERT_EQ(list.rows.size(), 3u);
    const char* names[] = {"Ada", "雪の熊", "Снежок"};
    const char* countries[] = {"Germany", "Japan", "Russian Federation"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(TextAt(list.rows[i], "Bg/userName"), names[i]) << "most energy first";
        EXPECT_EQ(TextAt(list.rows[i], "Bg/Country/Text"), countries[i]);
        // Rows 0, 1 and 2 must show 3, 2 and 1, the gains uploaded above.
        EXPECT_EQ(TextAt(list.rows[i], "Bg/Energy/Text"), std::to_string(3 - i));
    }
    // The player's own row is a separate object outside the list, so it is checked on its own.
    GameObject* me = ranking->Object().FindChild("Background/RankPersion/Me");
    EXPECT_EQ(TextAt(me, "Username"), "Снежок");
    EXPECT_EQ(TextAt(me, "Energy/Text"), "1");
    EXPECT_TRUE(me->FindChild("Sort/Image")->ActiveSelf()) << "rank 3 shows its picture";
    EXPECT_EQ(TextAt(me, "Country/Text"), "Russian Federation");

    ranking->RequestNextPage();
    // Checked without a step in between, while a request that had just been sent would still be
    // waiting for its reply.
    EXPECT_FALSE(ranking->Object().FindChild("Loading")->ActiveSelf()) << "one page only: nothing more is asked";
}

}  // namespace
}  // namespace floe::test
