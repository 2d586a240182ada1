// The rankings panel as its template (data/prefabs/Start/Ranking.json) makes it, fed with
// ranking replies: pages and the drag past the end, the own row and its rank change, the
// rows, the banner, and the replies it must refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/render/Image.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"
#include "game/core/CountryFlag.h"
#include "game/screens/Ranking.h"
#include "game/screens/RankingDragEnd.h"
#include "game/screens/RankingFigures.h"
#include "game/store/PrefsManager.h"

namespace floe::test {
namespace {

using Tab = Ranking::Tab;

// The defaults make a row the panel accepts, so a test can spoil one argument and know that this
// field caused the refusal. Energy is text because the reply carries it that way; percent is fixed
// at 12.5, which the country rows must show as "12.5%".
Http::User Row(int sort, std::string code = "DE", std::string energy = "1000", std::string name = "Ada") {
    Http::User row;
    row.sort = sort;
    row.countryCode = std::move(code);
    row.energy = std::move(energy);
    row.name = std::move(name);
    row.percent = 12.5;
    return row;
}

// A page of `count` rows from rank (page - 1) * 20 + 1, with the player's own row at `own`.
Http::PersonRankingResult Page(int page, int totalPages, int count, int own = 7) {
    Http::PersonRankingResult result;
    result.status = true;
    Http::RankingModel model;
    model.page = page;
    model.totalPages = totalPages;
    model.user = Row(own, "DE", "1234567", "Me");
    // Page 2 with five rows gets ranks (2 - 1) * 20 + 1 + i, that is 21 to 25. The rank also
    // becomes the row object's name, which the tests use to tell rows apart.
    for (int i = 0; i < count; ++i) model.list.push_back(Row((page - 1) * 20 + 1 + i));
    result.data = model;
    return result;
}

// Builds the panel under a Canvas as the start screen would. Replies are handed to Ranking::Reply
// by the tests themselves, so each test decides when a page arrives and what it holds.
class RankingTest : public EngineGameFixture {
protected:
    RankingTest() {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        // Both managers are process-wide, so they are replaced by new ones to keep what an earlier
        // test loaded out of this one.
        JsonManager::Instance() = JsonManager();
        CountryFlag::Instance() = CountryFlag();
        // The component types have to be known before the template is instantiated below,
        // otherwise its Ranking, ScrollRect and Text parts could not be made.
        RegisterRenderComponents(ComponentRegistry::Global());
        RegisterUiComponents(ComponentRegistry::Global());
        RegisterGameComponents(ComponentRegistry::Global());
        // The user id becomes part of the key the own rank is stored under (PERSION_RANK_SORT_42).
        // Both the sign-in and the country code come before the panel is made, because its own
        // rows show the stored country before any reply.
        SignIn("42");
        PrefsManager::SetCountryCode("HK");
        start = GameObject::Create("Canvas");
        // The panel hides LogoAndYear/LOGO next to it while it is open, so the logo must exist
        // under the same parent.
        GameObject* logoAndYear = GameObject::Create("LogoAndYear", &start->GetTransform());
        GameObject::Create("LOGO", &logoAndYear->GetTransform());
        auto prefab = Prefab::Load(Ranking::TEMPLATE);
        EXPECT_TRUE(prefab.Ok()) << prefab.ErrorMessage();
        // A constructor cannot use the fatal ASSERT macros, so a failed load leaves ranking null
        // and each panel test begins by asserting that it is not.
        GameObject* made = prefab ? prefab->Instantiate(&start->GetTransform()) : nullptr;
        ranking = made ? made->GetComponent<Ranking>() : nullptr;
    }
    GameObject* Part(const std::string& path) { return ranking->Object().FindChild(path); }
    GameObject* Me(Tab tab) {
        return Part(tab == Tab::PERSION ? "Background/RankPersion/Me" : "Background/RankCountry/Me");
    }
    std::string TextAt(GameObject* parent, const std::string& path) {
        Text* text = parent ? parent->ChildComponent<Text>(path) : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Reads the part's own active flag and ignores its parents; a part that does not exist counts
    // as not shown.
    bool Shown(GameObject* parent, const std::string& path) {
        GameObject* part = parent ? parent->FindChild(path) : nullptr;
        return part && part->ActiveSelf();
    }
    bool Loading() { return Part("Loading")->ActiveSelf(); }
    // Sets where the list stands and then reports the end of a drag. Position 1 is the top and 0
    // the bottom, so a value below 0 is a list pulled past its end; the event itself can stay
    // empty because the position decides.
    void DragEnd(Tab tab, float position) {
        GameObject* list =
            Part(tab == Tab::PERSION ? "Background/RankPersion/RankPersion" : "Background/RankCountry/RankCountry");
        list->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(position);
        list->GetComponent<RankingDragEnd>()->OnEndDrag(PointerEventData{});
    }
    // The panel opened on a tab and that tab's first page in.
    void OpenWith(Tab tab, const Http::PersonRankingResult& first) {
        // The tab has to be opened before the reply goes in: opening asks for page 1 and shows
        // Loading, and the reply then ends that wait.
        tab == Tab::PERSION ? ranking->PersionRanking() : ranking->CountryRanking();
        ranking->Reply(tab, first);
    }

    GameObject* start = nullptr;
    Ranking* ranking = nullptr;
};

TEST_F(RankingTest, OpeningShowsTheTabHidesTheLogoAndClosingForgetsThePages) {
    ASSERT_NE(ranking, nullptr);
    EXPECT_FALSE(ranking->Object().ActiveSelf()) << "hidden until the start screen opens it";
    ranking->CountryRanking();
    EXPECT_TRUE(ranking->Object().ActiveSelf());
    EXPECT_EQ(ranking->Visible(), Tab::COUNTRY);
    EXPECT_TRUE(Loading());
    EXPECT_FALSE(start->FindChild("LogoAndYear/LOGO")->ActiveSelf());
    EXPECT_TRUE(Shown(&ranking->Object(), "Background/RankCountry"));
    EXPECT_FALSE(Shown(&ranking->Object(), "Background/RankPersion"));
    EXPECT_EQ(TextAt(&ranking->Object(), "TabPersion/Text"), "Personal");
    ranking->Reply(Tab::COUNTRY, Page(1, 2, 20));
    EXPECT_FALSE(Loading());
    // The list's page is the next one to ask for, not the last one received: after page 1 of 2 it
    // is 2.
    EXPECT_EQ(ranking->ListOf(Tab::COUNTRY).page, 2);
    ScrollRect* scroll = Part("Background/RankCountry/RankCountry")->GetComponent<ScrollRect>();
    // The list is moved well away from the top first; without this the check after Close would
    // hold even if Close never reset the scroll.
    scroll->SetVerticalNormalizedPosition(0.3f);
    ASSERT_GT(scroll->Content()->AnchoredPosition().y, 100);

    ranking->Close();
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 0, 0.5f) << "back at the top";
    EXPECT_FALSE(ranking->Object().ActiveSelf());
    EXPECT_TRUE(start->FindChild("LogoAndYear/LOGO")->ActiveSelf());
    EXPECT_EQ(ranking->ListOf(Tab::COUNTRY).page, 1);
    // -1 says that no reply has told the number of pages yet. It differs from 0, which an empty
    // ranking reports.
    EXPECT_EQ(ranking->ListOf(Tab::COUNTRY).totalPages, -1);
    // Close hides the row objects but does not destroy them, so the size stays 20 while the paging
    // starts over.
    ASSERT_EQ(ranking->ListOf(Tab::COUNTRY).rows.size(), 20u) << "rows stay for reuse";
    EXPECT_FALSE(ranking->ListOf(Tab::COUNTRY).rows[0]->ActiveSelf());
}

TEST_F(RankingTest, ADragPastTheEndAsksForTheNextPageUntilTheLast) {
    ASSERT_NE(ranking, nullptr);
    OpenWith(Tab::PERSION, Page(1, 2, 20));
    DragEnd(Tab::PERSION, 0.5f);
    EXPECT_FALSE(Loading()) << "a drag within the list asks for nothing";
    DragEnd(Tab::PERSION, -0.1f);
    EXPECT_TRUE(Loading()) << "pulled past the bottom: page 2 is asked for";
    ranking->Reply(Tab::PERSION, Page(2, 2, 5));
    // The second page is added behind the first, 20 + 5 rows, and the last one, at index 24,
    // carries rank 25.
    EXPECT_EQ(ranking->ListOf(Tab::PERSION).rows.size(), 25u);
    EXPECT_EQ(ranking->ListOf(Tab::PERSION).rows[24]->Name(), "25");
    // Both pages of two are in, so the same pull that asked for page 2 must now leave Loading
    // hidden.
    DragEnd(Tab::PERSION, -0.1f);
    EXPECT_FALSE(Loading()) << "nothing past the last page";

    // A failed reply keeps the page, so the next drag asks for it again.
    OpenWith(Tab::COUNTRY, Page(1, 3, 20));
    DragEnd(Tab::COUNTRY, -0.1f);
    // A result left as constructed serves as the failed reply. Loading must still go away, or the
    // panel would look busy for good, and page stays at the 2 that the first reply moved it to.
    ranking->Reply(Tab::COUNTRY, Http::PersonRankingResult{});
    EXPECT_FALSE(Loading());
    EXPECT_EQ(ranking->ListOf(Tab::COUNTRY).page, 2);
}

TEST_F(RankingTest, TheWheelScrollsTheListAndAsksForTheNextPageAtItsBottom) {
    ASSERT_NE(ranking, nullptr);
    OpenWith(Tab::PERSION, Page(1, 2, 20));
    GameObject* list = Part("Background/RankPersion/RankPersion");
    ScrollRect* scroll = list->GetComponent<ScrollRect>();
    PointerEventData wheel;
    // A negative y is the wheel turned towards the player. The content has to move up to reveal
    // lower rows, hence the positive velocity expected below.
    wheel.scrollDelta = {0, -1};
    // At the top there is still list left to scroll, so the turn may only move it and must not ask
    // for a page.
    scroll->SetVerticalNormalizedPosition(1);
    list->GetComponent<RankingDragEnd>()->OnScroll(wheel);
    EXPECT_GT(scroll->Velocity().y, 0) << "turned towards the player: the list moves on down";
    EXPECT_FALSE(Loading());
    // For the wheel, standing exactly at the bottom is enough; it does not need the pull past the
    // end that the drag test uses.
    scroll->SetVerticalNormalizedPosition(0);
    list->GetComponent<RankingDragEnd>()->OnScroll(wheel);
    EXPECT_TRUE(Loading()) << "at the bottom the wheel asks for page 2";
}

TEST_F(RankingTest, SwitchingTabsLoadsTheOtherListOnceThenShowsItsRows) {
    ASSERT_NE(ranking, nullptr);
    OpenWith(Tab::PERSION, Page(1, 1, 5));
    ranking->CountryRanking();
    EXPECT_TRUE(Loading()) << "the country list is asked for its first page";
    // Both lists now hold their only page, so going back to the personal tab must show the rows
    // already there, with no new request.
    ranking->Reply(Tab::COUNTRY, Page(1, 1, 2));
    ranking->PersionRanking();
    EXPECT_FALSE(Loading()) << "the personal list is kept";
    EXPECT_TRUE(Shown(&ranking->Object(), "Background/RankPersion"));
    EXPECT_EQ(TextAt(ranking->ListOf(Tab::PERSION).rows[3], "Bg/Sort/Text"), "4");
    EXPECT_TRUE(ranking->ListOf(Tab::PERSION).rows[3]->ActiveSelf());
}

TEST_F(RankingTest, TheOwnRowShowsTheRankChangeSinceTheLastLook) {
    ASSERT_NE(ranking, nullptr);
    GameObject* me = Me(Tab::PERSION);
    // Both sizes are read before the first reply, because a look without a change widens the rank
    // text to the full width of Sort. The laid-out width must return once a change is shown.
    const Vec2 sortSize = me->ChildComponent<UiRect>("Sort")->sizeDelta;
    const Vec2 textSize = me->ChildComponent<UiRect>("Sort/Text")->sizeDelta;

    // The own rank 15 lies outside the three listed rows: the own row comes from the reply's user,
    // not from the list.
    OpenWith(Tab::PERSION, Page(1, 1, 3, 15));
    EXPECT_FALSE(Shown(me, "Sort/Change")) << "a first look shows no change";
    EXPECT_EQ(me->ChildComponent<UiRect>("Sort/Text")->sizeDelta.x, sortSize.x) << "the rank is centred";
    EXPECT_EQ(TextAt(me, "Sort/Text"), "15");
    EXPECT_EQ(TextAt(me, "Username"), "Me");
    EXPECT_EQ(TextAt(me, "Energy/Text"), "1,234,567");
    // This stored rank is what the next reply is compared with.
    EXPECT_EQ(Store().GetInt("PERSION_RANK_SORT_42", 0), 15);

    struct Look {
        int rank;
        Color arrow;
        float angle;
        const char* change;
    };
    // Each reply is compared with the rank stored by the one before. From 15 to 12 is a rise of 3
    // with the arrow upright; from 12 to 20 is a fall of 8 with it turned by 180. Had the 12 not
    // been stored, the second change would read 5.
    for (const Look& look : {Look{12, Ranking::RISE, 0, "3"}, Look{20, Ranking::FALL, 180, "8"}}) {
        ranking->Reply(Tab::PERSION, Page(1, 1, 3, look.rank));
        SCOPED_TRACE(look.rank);
        EXPECT_TRUE(Shown(me, "Sort/Change"));
        EXPECT_EQ(me->ChildComponent<Image>("Sort/Change/Image")->color.g, look.arrow.g);
        EXPECT_EQ(me->FindChild("Sort/Change/Image")->GetTransform().localRotation, look.angle);
        EXPECT_EQ(TextAt(me, "Sort/Change/Text"), look.change);
        EXPECT_EQ(me->ChildComponent<UiRect>("Sort/Text")->sizeDelta.x, textSize.x) << "laid-out size";
    }

    // Ranks 1 to 3 show their picture, an unranked player a dash.
    ranking->Reply(Tab::PERSION, Page(1, 1, 3, 2));
    EXPECT_TRUE(Shown(me, "Sort/Image"));
    EXPECT_FALSE(Shown(me, "Sort/Text"));
    // Rank 0 means unranked. It must also take away the picture that rank 2 has just put up.
    ranking->Reply(Tab::PERSION, Page(1, 1, 3, 0));
    EXPECT_EQ(TextAt(me, "Sort/Text"), "-");
    EXPECT_FALSE(Shown(me, "Sort/Image"));
}

TEST_F(RankingTest, ChinasRegionsShowAsChinaAndAreLeftOutOfTheCountryList) {
    ASSERT_NE(ranking, nullptr);
    // No reply has come in yet: both own rows take their country from the stored code alone.
    for (Tab tab : {Tab::PERSION, Tab::COUNTRY})
        EXPECT_EQ(TextAt(Me(tab), "Country/Text"), "People's Republic of China") << "stored HK";
    auto page = Page(1, 1, 3);
    // Lower case on purpose: the region must be recognised whatever the case of the code.
    page.data->list[1].countryCode = "mo";
    OpenWith(Tab::PERSION, page);
    EXPECT_EQ(TextAt(ranking->ListOf(Tab::PERSION).rows[1], "Bg/Country/Text"), "People's Republic of China");
    EXPECT_EQ(TextAt(ranking->ListOf(Tab::PERSION).rows[0], "Bg/Country/Text"), "Germany");
    EXPECT_EQ(TextAt(ranking->ListOf(Tab::PERSION).rows[0], "Bg/userName"), "Ada");

    ranking->CountryRanking();
    // The same page goes to both tabs. The personal list keeps the "mo" row and names it China,
    // while the country list drops it, so ranks 1 and 3 remain and the second row object is named
    // "3".
    ranking->Reply(Tab::COUNTRY, page);
    const auto& rows = ranking->ListOf(Tab::COUNTRY).rows;
    ASSERT_EQ(rows.size(), 2u) << "the MO row is missing";
    EXPECT_EQ(rows[1]->Name(), "3");
    EXPECT_EQ(TextAt(rows[1], "Bg/Energy/Percent"), "12.5%");
    EXPECT_EQ(TextAt(Me(Tab::COUNTRY), "Energy/Percent"), "12.5%");
    EXPECT_TRUE(Shown(rows[0], "Bg/Sort/Image")) << "rank 1 shows its picture";
    EXPECT_FALSE(Shown(rows[0], "Bg/Sort/Text"));
}

// Each of these used to reach the rows as sent: a rank below 1 or far past the page indexed
// outside the made rows, a page past the last moved the page counter beyond the end.
TEST_F(RankingTest, BadRankingValuesAreLoggedAndLeftOut) {
    ASSERT_NE(ranking, nullptr);
    struct Case {
        const char* what;
        Http::User row;
    };
    // Each row is wrong in one field only. The byte 0xff cannot occur in UTF-8, and 0xc3 opens a
    // two-byte character whose second byte is missing. "12e3" reads as a number in some notations,
    // but energy has to be a plain count.
    const std::vector<Case> cases = {
        {"negative rank", Row(-3)},
        {"rank past the page", Row(5000)},
        {"name too long", Row(2, "DE", "10", std::string(65, 'a'))},
        {"name not UTF-8", Row(2, "DE", "10", "\xff\xfe")},
        {"country code too long", Row(2, "DEUTSCH")},
        {"country code not UTF-8", Row(2, "\xc3")},
        {"missing energy", Row(2, "DE", "")},
        {"energy no count", Row(2, "DE", "12e3")},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        // One good row travels with the bad one, which shows that a bad row costs only itself and
        // not the whole page.
        auto page = Page(1, 1, 1);
        page.data->list.push_back(bad.row);
        // A capture made anew for each case, so that the message of an earlier case cannot satisfy
        // this one.
        LogCapture log;
        OpenWith(Tab::PERSION, page);
        EXPECT_TRUE(log.Contains("left out"));
        EXPECT_EQ(ranking->ListOf(Tab::PERSION).rows.size(), 1u);
        // Close sets the paging back for the next case but keeps the made row, which is reused;
        // that is why the count stays 1 through all the cases.
        ranking->Close();
    }

    LogCapture log;
    // Here the reply as a whole is refused: none of its 20 rows may appear, and the single row
    // found below is the one left over from the loop.
    OpenWith(Tab::PERSION, Page(3, 2, 20));
    EXPECT_TRUE(log.Contains("page 3 of 2"));
    ASSERT_EQ(ranking->ListOf(Tab::PERSION).rows.size(), 1u);
    EXPECT_FALSE(ranking->ListOf(Tab::PERSION).rows[0]->ActiveSelf()) << "the kept row stays hidden";
    EXPECT_EQ(ranking->ListOf(Tab::PERSION).page, 1) << "the page counter stays";

    // An empty ranking is page 1 of 0: it still shows the own row.
    ranking->Reply(Tab::PERSION, Page(1, 0, 0, 0));
    EXPECT_EQ(ranking->ListOf(Tab::PERSION).totalPages, 0);
    EXPECT_EQ(TextAt(Me(Tab::PERSION), "Energy/Text"), "1,234,567");

    // A rank of -1 makes the own row invalid as a whole, so its energy of 1,234,567 is dropped as
    // well and reads 0.
    auto badOwn = Page(1, 1, 1, -1);
    ranking->Reply(Tab::PERSION, badOwn);
    EXPECT_EQ(TextAt(Me(Tab::PERSION), "Sort/Text"), "-") << "a bad own row shows as unranked";
    EXPECT_EQ(TextAt(Me(Tab::PERSION), "Energy/Text"), "0");
}

TEST_F(RankingTest, TheBannerMarksTheStageAndIsDrawnOnlyWhenTheEnergyChanged) {
    ASSERT_NE(ranking, nullptr);
    Http::GameInfoModel info;
    // Two stages that meet at 50,000,000. The five marks split a stage's goal evenly: 50 million
    // gives 10Mil to 50Mil, and 500 million starts at 100Mil.
    info.stageGoal = {Http::StageGoal{1, "0", "50000000"}, Http::StageGoal{2, "50000001", "500000000"}};
    AppData::Instance().SetGameInfo(info);
    UiRect* bar = Part("Background/Banner/progress")->GetComponent<UiRect>();
    GameObject* marks = Part("Background/Banner/Panel");

    // Halfway through the first stage.
    PrefsManager::SetEnergyGlobal(25'000'000);
    ranking->PersionRanking();
    EXPECT_EQ(TextAt(marks, "1"), "10Mil");
    EXPECT_EQ(TextAt(marks, "5"), "50Mil");
    EXPECT_FLOAT_EQ(bar->sizeDelta.x, 660);
    // Overwriting a mark makes a redraw visible: drawing the banner again would put "10Mil" back.
    marks->ChildComponent<Text>("1")->SetText("drawn before");
    ranking->Close();
    ranking->PersionRanking();
    EXPECT_EQ(TextAt(marks, "1"), "drawn before") << "unchanged energy: not redrawn";

    // 10 out of 50 million is next to nothing, and the bar must not get narrower than its default
    // width.
    PrefsManager::SetEnergyGlobal(10);
    ranking->ReSetProgress();
    EXPECT_FLOAT_EQ(bar->sizeDelta.x, Ranking::PROGRESS_DEFAULT_WIDTH);
    // Beyond the last stage's 500 million the bar stays at its full width and the marks stay those
    // of the last stage.
    PrefsManager::SetEnergyGlobal(600'000'000);
    ranking->ReSetProgress();
    EXPECT_FLOAT_EQ(bar->sizeDelta.x, Ranking::PROGRESS_DEFAULT_ALL_WIDTH);
    EXPECT_EQ(TextAt(marks, "1"), "100Mil");
}

TEST(RankingFiguresTest, FiguresReadAsThePanelWritesThem) {
    // The sign is dropped, since the arrow's turn and colour tell the direction.
    EXPECT_EQ(RankingFigures::Change(-8), "8");
    EXPECT_EQ(RankingFigures::Change(9999), "9999");
    // Thousands are cut, not rounded: 25600 gives 25k rather than 26k. A four-digit change such as
    // 9999 is still written in full.
    EXPECT_EQ(RankingFigures::Change(25600), "25k");
    EXPECT_EQ(RankingFigures::Change(-12300), "12k");
    EXPECT_EQ(RankingFigures::Energy("1234567"), "1,234,567");
    EXPECT_EQ(RankingFigures::Percent(3), "3%");
    EXPECT_EQ(RankingFigures::Percent(0.07), "0.07%");
    // Five million is still written in thousands, while ten million switches to the Mil form.
    EXPECT_EQ(RankingFigures::GoalMark(1'000'000), "1,000K");
    EXPECT_EQ(RankingFigures::GoalMark(5'000'000), "5,000K");
    EXPECT_EQ(RankingFigures::GoalMark(10'000'000), "10Mil");
}

}  // namespace
}  // namespace floe::test
