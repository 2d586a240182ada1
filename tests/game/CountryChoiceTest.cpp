// The country prompt as its templates build it (data/prefabs/Start/CountryList.json with the
// row CountryRow.json, and EarthCountry.json), with the shipped country list and flags, on an
// engine with input and pointer events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScrollViewFixture.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/core/CountryFlag.h"
#include "game/core/JsonManager.h"
#include "game/online/LoginManager.h"
#include "game/screens/CountryData.h"
#include "game/screens/CountryPrompt.h"
#include "game/screens/DragScroll.h"
#include "game/screens/EarthCountry.h"
#include "game/screens/ListView.h"
#include "game/screens/Ranking.h"
#include "game/store/PrefsManager.h"
#include "game/store/RunTimeControl.h"

namespace floe::test {
namespace {

// The three codes the list leaves out unless one of them is the network country.
bool SharesChinasFlag(const std::string& code) { return code == "TW" || code == "HK" || code == "MO"; }

class CountryChoiceTest : public ScrollViewFixture {
protected:
    CountryChoiceTest() {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        // Starts from a fresh object, so that nothing it kept from an earlier test carries over to
        // the shipped flags.
        CountryFlag::Instance() = CountryFlag();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
    }
    // Uses EXPECT because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns one. A failed load therefore gives nullptr, which callers have to
    // check.
    GameObject* Instantiate(const std::string& name) {
        auto prefab = Prefab::Load("Start/" + name);
        EXPECT_TRUE(prefab.Ok()) << (prefab.Ok() ? "" : prefab.ErrorMessage());
        return prefab.Ok() ? prefab->Instantiate(&canvas->GetTransform()) : nullptr;
    }
    // The prompt made and started, with the network country `ipCode` (none: no game information).
    ListView* OpenPrompt(std::optional<std::string> ipCode) {
        // An empty string is not the same as no value: it stores game information whose country is
        // blank. It has to be stored before the prompt is made, because the list is built during
        // the Step below.
        if (ipCode) {
            Http::GameInfoModel info;
            info.ipCountryCode = *ipCode;
            AppData::Instance().SetGameInfo(info);
        }
        prompt = Instantiate("CountryList");
        Step();
        return ListView::Existing();
    }
    // Dereferences the parsed list without a check, so it relies on the shipped file being
    // readable.
    static const std::vector<Country>& Countries() { return (*JsonManager::Instance().CountryList())->countrylist; }
    static size_t Listed(const ListView& list, const std::string& code) {
        return size_t(std::ranges::count_if(list.Entries(), [&](CountryData* e) { return e->Code() == code; }));
    }
    UiRect* Rows() { return prompt->ChildComponent<UiRect>("Background/Background/Grids"); }

    GameObject* canvas = nullptr;
    GameObject* prompt = nullptr;
};

TEST_F(CountryChoiceTest, TheNetworkCountryIsListedOnceAtTheTopAndSelected) {
    // "hk" and "de" show that the case of the network code does not matter; HK is one of the codes
    // normally left out, DE and JP are ordinary rows.
    struct Case {
        const char* ip;
        const char* code;
    } cases[] = {{"HK", "HK"}, {"hk", "HK"}, {"de", "DE"}, {"JP", "JP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ip);
        // The old prompt has to be gone before a new one is made, or ListView::Existing() could
        // still return the previous round's list. The Step lets the removal take effect.
        if (prompt) GameObject::Destroy(prompt);
        Step();
        ListView* list = OpenPrompt(c.ip);
        ASSERT_NE(list, nullptr);
        ASSERT_FALSE(list->Entries().empty());
        CountryData* top = list->Entries().front();
        EXPECT_EQ(top->Code(), c.code);
        EXPECT_EQ(list->Selected(), top);
        EXPECT_EQ(list->Code(), c.code);
        EXPECT_EQ(top->Name()->GetText(), JsonManager::Instance().GetCountryNameByCode(c.code));
        EXPECT_EQ(top->Flag()->picture.Ref(), *CountryFlag::Instance().GetSpriteByCountryCode(c.code));
        EXPECT_EQ(top->Background()->GetColor(), ListView::selBgColor);
        EXPECT_EQ(top->Background()->picture.Ref(), PictureRef::Parse("Pictures/Start/country_entry_select"));
        EXPECT_EQ(top->Name()->GetColor(), ListView::sel);
        if (SharesChinasFlag(c.code))
            EXPECT_EQ(top->Flag()->picture.Ref(), CountryFlag::Instance().Sprites()[CountryFlag::SHARED_FLAG]);
        EXPECT_EQ(Listed(*list, c.code), 1u);
        // Starts at 1 because the top row may itself be one of the three.
        for (size_t i = 1; i < list->Entries().size(); ++i)
            EXPECT_FALSE(SharesChinasFlag(list->Entries()[i]->Code())) << "row " << i;
        const size_t shared = SharesChinasFlag(c.code) ? 1 : 0;
        // Three codes are left out and one comes back if it is the network country: the file's
        // count less 2 for HK, less 3 for DE. DE is moved to the top and not copied, so it does
        // not change the count.
        EXPECT_EQ(list->Entries().size(), Countries().size() - 3 + shared);
    }
    // Still the list of the last round, JP.
    const ListView* list = ListView::Existing();
    EXPECT_NE(list->Entries().front()->Flag()->picture.Ref(),
              CountryFlag::Instance().Sprites()[CountryFlag::SHARED_FLAG])
        << "Japan's flag is not China's";
}

TEST_F(CountryChoiceTest, AnUnknownNetworkCountryLeavesTheListInFileOrderAndUnselected) {
    for (const char* ip : {"", "ZZ"}) {
        SCOPED_TRACE(ip);
        if (prompt) GameObject::Destroy(prompt);
        Step();
        ListView* list = OpenPrompt(ip);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Selected(), nullptr);
        EXPECT_EQ(list->Code(), "");
        std::vector<std::string> expected;
        // Walks the file in its own order, so the comparison below covers order as well as
        // content.
        for (const Country& c : Countries())
            if (!SharesChinasFlag(c.code)) expected.push_back(c.code);
        std::vector<std::string> shown;
        for (CountryData* e : list->Entries()) shown.push_back(e->Code());
        EXPECT_EQ(shown, expected);
        // The prompt has already filled the list by itself; a second Init must not add the rows
        // again.
        list->Init();
        EXPECT_EQ(list->Entries().size(), expected.size()) << "built once";
    }
}

TEST_F(CountryChoiceTest, InTheChinaLocationTheRowsShowTheChineseNames) {
    // Set before the prompt opens, since the rows take their names while the list is built.
    RunTimeControl::Instance()->build.isLocationChina = true;
    ListView* list = OpenPrompt("de");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Entries().front()->Name()->GetText(), "德国");
    // DE has moved to the top, so the second row should be the first country in the file that is
    // not DE.
    const Country& first = *std::ranges::find_if(Countries(), [](const Country& c) { return c.code != "DE"; });
    EXPECT_EQ(list->Entries()[1]->Name()->GetText(), first.cn_name);
}

TEST_F(CountryChoiceTest, ConfirmDoesNothingUntilAnEntryIsPickedAndPickingMovesTheHighlight) {
    ListView* list = OpenPrompt(std::nullopt);
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->Entries().size(), 3u);
    const std::string before = LoginManager::Instance().CountryCode();
    // A value no country code has, so a call that passed an empty code would still be noticed.
    std::string confirmed = "none";
    prompt->GetComponent<CountryPrompt>()->onConfirmed.AddListener([&](std::string code) { confirmed = code; });
    prompt->ChildComponent<Button>("Button")->Click();
    EXPECT_TRUE(prompt->ActiveSelf());
    EXPECT_EQ(confirmed, "none");
    EXPECT_EQ(LoginManager::Instance().CountryCode(), before);
    EXPECT_EQ(prompt->ChildComponent<Text>("Button/Text")->GetText(), "Confirm");

    CountryData* first = list->Entries()[0];
    CountryData* third = list->Entries()[2];
    // Taken while nothing is selected, as the reference for the colours a row must return to when
    // the highlight leaves it.
    const Color unselectedBg = first->Background()->GetColor(), unselectedName = first->Name()->GetColor();
    // A real tap at the row's middle, so the hit test and the pointer events are checked along
    // with the selection.
    Tap(Middle(third->Background()->Object()));
    EXPECT_EQ(list->Selected(), third);
    EXPECT_EQ(list->Code(), third->Code());
    Tap(Middle(first->Background()->Object()));
    EXPECT_EQ(list->Code(), first->Code());
    EXPECT_EQ(first->Name()->GetColor(), ListView::sel);
    EXPECT_EQ(third->Background()->GetColor(), unselectedBg);
    EXPECT_EQ(third->Background()->picture.Ref(), PictureRef::Parse("Pictures/Start/country_entry"));
    EXPECT_EQ(third->Name()->GetColor(), unselectedName);
}

TEST_F(CountryChoiceTest, TheListScrollsByDragAndWheelWithinItsRows) {
    ListView* list = OpenPrompt(std::nullopt);
    ASSERT_NE(list, nullptr);
    auto* scroll = prompt->ChildComponent<DragScroll>("Background/Background");
    const float rows = float(list->Entries().size());
    // The content's height less the visible height: rows of 96 with gaps of 8 between them, in a
    // view of 740. Ten rows would give 960 + 72 - 740 = 292.
    EXPECT_FLOAT_EQ(scroll->MaxRight(), rows * 96 + (rows - 1) * 8 - 740);
    UiRect* content = Rows();
    const Vec2 view = Middle(*prompt->FindChild("Background/Background"));

    // One unit of wheel moves the rows by 100. The 5 units back would end at 200 - 500 = -300 and
    // are stopped at 0.
    input.MouseWheel(view, {0, -2});
    Step();
    EXPECT_NEAR(content->AnchoredPosition().y, 200, 1e-3);
    input.MouseWheel(view, {0, 5});
    Step();
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3) << "kept to the first row";

    Swipe(view, {view.x, view.y + 300}, 10);  // screen y grows upwards: the rows follow up
    // Leaves time for movement that goes on after the finger lifts, so the position has settled
    // before the wheel is used again.
    Step(60);
    EXPECT_GT(content->AnchoredPosition().y, 200);
    // Asks for 100000, far past the last row, so the position has to stop exactly at the limit.
    input.MouseWheel(view, {0, -1000});
    Step();
    EXPECT_NEAR(content->AnchoredPosition().y, scroll->MaxRight(), 1e-3) << "kept to the last row";
}

TEST_F(CountryChoiceTest, ThePlanetShowsTheRankingCountrysFlagOnceThePlayerHasAName) {
    SignIn("42");
    GameObject* earth = Instantiate("EarthCountry");
    ASSERT_NE(earth, nullptr);
    Image* flag = earth->ChildComponent<Image>("Flag");
    Step();
    EXPECT_FALSE(flag->Object().ActiveSelf()) << "no name chosen yet";

    // Uses the id signed in above, since the chosen name is stored for that player. The name alone
    // is not enough to show a flag; the ranking country has to be known too.
    PrefsManager::SetRename(1, "42");
    EarthCountry::Existing()->Show();
    EXPECT_FALSE(flag->Object().ActiveSelf()) << "no game information: nothing changes";

    Http::GameInfoModel info;
    // Lower case on purpose: the flag has to match the one found for "JP".
    info.rankCountryCode = "jp";
    AppData::Instance().SetGameInfo(info);
    EarthCountry::Existing()->Show();
    EXPECT_TRUE(flag->Object().ActiveSelf());
    EXPECT_EQ(flag->picture.Ref(), *CountryFlag::Instance().GetSpriteByCountryCode("JP"));

    GameObject* ranking = Instantiate("Ranking");
    ASSERT_NE(ranking, nullptr);
    Step();
    // Clicks the button on the flag itself, after the ranking has had its first frame, and expects
    // the country tab to be the one in view.
    flag->Object().GetComponent<Button>()->Click();
    Step();
    EXPECT_TRUE(ranking->ActiveSelf()) << "a tap on the flag opens the rankings";
    EXPECT_EQ(Ranking::Existing()->Visible(), Ranking::Tab::COUNTRY);
}

}  // namespace
}  // namespace floe::test
