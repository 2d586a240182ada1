// The achievements and leaderboards against floe-server as the desktop's game service: what
// each report comes to on the server, reports dropped while not signed in, and the two views
// (each button's own, their rows, closing them).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/GameComponents.h"
#include "game/online/AchievementManager.h"
#include "game/online/BaseInfoRequest.h"
#include "game/online/GameService.h"
#include "game/online/GooglePlayGameManager.h"
#include "game/online/HttpAchievementList.h"
#include "game/online/HttpLeaderboardTop.h"
#include "game/online/LoginManager.h"
#include "game/screens/AchievementsView.h"
#include "game/screens/LeaderboardsView.h"
#include "game/screens/ServiceView.h"
#include "game/store/RunTimeControl.h"

namespace floe::test {
namespace {

// A game service the local player is not signed in to.
class NoGameService : public GameService {
public:
    bool IsAuthenticated() const override { return false; }
    // Answers at once, inside the call, so nobody is left waiting for a reply.
    void Authenticate(std::function<void(bool)> done) override { done(false); }
    std::string PlayerId() const override { return {}; }
    std::string DisplayName() const override { return {}; }
    std::string AccessToken() const override { return {}; }
};

// Makes reports through the game's managers and then reads the result back from the server with
// requests of its own, so the checks do not depend on what the client believes. The usual order is
// SignIn, the reports, Settle, and then the reading.
class AchievementsTest : public OnlineFixture {
protected:
    AchievementsTest() {
        RegisterGameComponents(ComponentRegistry::Global());
        // The engine gets a pointer to the fixture's own Input, through which the Escape key
        // reaches the views.
        engine.AddModule(&input);
        // The login manager is one object for the whole process; a new value keeps a sign-in of an
        // earlier test out of this one.
        LoginManager::Instance() = LoginManager();
    }
    // Clears a service registered by a test even when that test stopped early at a failed check.
    ~AchievementsTest() override { GameService::Register(nullptr); }

    void SignIn() {
        BaseInfoRequest* account = BaseInfoRequest::Instance();
        // A failed ASSERT leaves only this helper, so the calling test goes on, and its own checks
        // then fail as well.
        ASSERT_TRUE(StepUntil([&] { return account->AccountOK(); }));
    }
    // Every report made so far has its reply.
    void Settle() {
        ASSERT_TRUE(StepUntil([] { return GooglePlayGameManager::Instance().ReportsInFlight() == 0; }));
    }
    std::vector<Http::AchievementModel> Achievements() {
        std::optional<Http::AchievementListResult> got;
        // The reply comes later, through the callback, so the engine is stepped until got has a
        // value. An ASSERT cannot be used in a function that returns a value; on failure the
        // checks are noted, with the server's log, and the list is empty.
        HttpAchievementList().Request({}, [&](const Http::AchievementListResult& r) { got = r; });
        EXPECT_TRUE(StepUntil([&] { return got.has_value(); }));
        EXPECT_TRUE(got && got->status && got->data) << server->LogText();
        return got && got->data ? got->data->achievements : std::vector<Http::AchievementModel>{};
    }
    // Keeps the order of the server's list, so comparisons with a fixed vector depend on that
    // order too.
    std::vector<std::string> Reached() {
        std::vector<std::string> keys;
        for (const auto& a : Achievements())
            if (a.reached) keys.push_back(a.key);
        return keys;
    }
    int Progress(const std::string& key) {
        for (const auto& a : Achievements())
            if (a.key == key) return a.progress;
        // No such key, kept apart from a progress of 0.
        return -1;
    }
    // The signed-in player's own row on the board, or a default row when no data came.
    Http::LeaderboardRow Own(const std::string& board) {
        std::optional<Http::LeaderboardResult> got;
        HttpLeaderboardTop().Request({{"board", board}}, [&](const Http::LeaderboardResult& r) { got = r; });
        EXPECT_TRUE(StepUntil([&] { return got.has_value(); }));
        return got && got->data ? got->data->user : Http::LeaderboardRow{};
    }
    static std::string TextOf(GameObject& root, const std::string& path) {
        Text* text = root.ChildComponent<Text>(path);
        // Keeps a missing text component apart from one whose text is empty.
        return text ? text->GetText() : "<none>";
    }

    Input input;
};

TEST_F(AchievementsTest, AFirstShareOfManyCrystalsUnlocksEveryBandItReached) {
    SignIn();
    // 150 crystals at once jump over the 10 band; unlocking it too is what keeps it reachable.
    AchievementManager::Instance().StarAchievements(150);
    // Reports are sent without waiting, so reading before their replies could still show the old
    // state.
    Settle();
    EXPECT_EQ(Reached(), (std::vector<std::string>{"achievement_10_ice_cubes", "achievement_100_ice_cubes"}));
    EXPECT_EQ(Own(GameServiceKeys::LEADERBOARD_ICE_CUBE).score, 150);
    EXPECT_EQ(Own(GameServiceKeys::LEADERBOARD_ICE_CUBE).rank, 1);

    // Nine crystals reach no band and the board keeps the higher score.
    AchievementManager::Instance().StarAchievements(9);
    Settle();
    // The count alone is enough here, as the two keys were checked above.
    EXPECT_EQ(Reached().size(), 2u);
    EXPECT_EQ(Own(GameServiceKeys::LEADERBOARD_ICE_CUBE).score, 150);
}

TEST_F(AchievementsTest, TheSavedRunsReportsReachTheServer) {
    SignIn();
    AchievementManager& achievements = AchievementManager::Instance();
    achievements.TryLeaderboard(60);
    // 60 attempts less 12 finished runs leaves 48 falls.
    achievements.DieLeaderboard(60 - 12);
    achievements.SuccessAchievements(12);
    // Cutting off the fraction matters at the end of the scale: 99.8 is sent as 99 and the
    // achievement stays locked, where rounding would make it 100 and unlock it.
    achievements.ReportLevelArchievementsProgress("41", 99.8);
    achievements.ReportLevelArchievementsProgress("99", 100);  // no such level: nothing
    achievements.ReportLevelArchievementsProgress("10", 100);
    Settle();
    // 48 falls are in the band from 10 to 49.
    EXPECT_EQ(Reached(), (std::vector<std::string>{"achievement_hard_work", "achievement_inspiring_pianoeasy"}));
    EXPECT_EQ(Progress("achievement_ralax_piano_hard"), 99) << "progress is truncated";
    EXPECT_EQ(Own(GameServiceKeys::LEADERBOARD_ATTEMPT).score, 60);
    EXPECT_EQ(Own(GameServiceKeys::LEADERBOARD_DEATH).score, 48);

    achievements.SuccessAchievements(100);
    achievements.DieLeaderboard(50);
    Settle();
    // The two reached before stay, and the 100 finished runs and 50 falls add two more.
    EXPECT_EQ(Reached().size(), 4u);
    EXPECT_EQ(Progress("achievement_persistent"), 100);
    // Still the last, though others were unlocked after it: the list's order does not follow the
    // time of unlocking.
    EXPECT_EQ(Reached().back(), "achievement_inspiring_pianoeasy");
    EXPECT_EQ(Progress(GameServiceKeys::SUCCESS_BAND.key), 100);
}

TEST_F(AchievementsTest, ReportsWhileNotSignedInAreDropped) {
    // Nobody is signed in yet: nothing is sent, and nothing is kept for later.
    AchievementManager::Instance().StarAchievements(600);
    // 600 crystals would pass the 10, 100 and 500 bands, so a report that was sent or stored would
    // show here or after SignIn.
    EXPECT_EQ(GooglePlayGameManager::Instance().ReportsInFlight(), 0);
    SignIn();
    EXPECT_TRUE(GooglePlayGameManager::Instance().Authenticated());
    EXPECT_TRUE(Reached().empty());

    // Signed in to the game server, but no longer to the game service.
    NoGameService signedOut;
    // The service is a local object known by its address, so it has to be unregistered before this
    // function ends.
    GameService::Register(&signedOut);
    EXPECT_FALSE(GooglePlayGameManager::Instance().Authenticated());
    AchievementManager::Instance().StarAchievements(600);
    AchievementManager::Instance().TryLeaderboard(3);
    EXPECT_EQ(GooglePlayGameManager::Instance().ReportsInFlight(), 0);
    AchievementManager::Instance().ShowAchievements();
    Step();
    EXPECT_EQ(GameObject::Find("Achievements"), nullptr) << "no view while not signed in";
    GameService::Register(nullptr);
    // Asked of the server directly, after the game service has been put back, so it shows that
    // neither 600 crystals nor 3 attempts arrived later. A rank of 0 means the player has no score
    // on the board.
    EXPECT_TRUE(Reached().empty());
    EXPECT_EQ(Own(GameServiceKeys::LEADERBOARD_ATTEMPT).rank, 0);
}

// Opens one view at a time and checks that the other is absent, then closes the first by its
// button and the second by the Escape key.
TEST_F(AchievementsTest, EachButtonOpensItsOwnViewWhichListsEveryAchievement) {
    SignIn();
    AchievementManager::Instance().StarAchievements(10);
    Settle();

    // The achievement button used to open the leaderboards and the other way round.
    AchievementManager::Instance().ShowAchievements();
    Step();
    GameObject* view = GameObject::Find("Achievements");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetComponent<AchievementsView>(), nullptr);
    EXPECT_EQ(GameObject::Find("Leaderboards"), nullptr);

    GameObject* list = view->FindChild(AchievementsView::LIST);
    ASSERT_NE(list, nullptr);
    // The view is there before its rows, which are filled in only when the server's list arrives.
    ASSERT_TRUE(StepUntil([&] { return !list->Children().empty(); }));
    // One row for each known achievement, reached or not. Rows are named by their key, which is
    // how the two below are found.
    EXPECT_EQ(list->Children().size(), GameServiceKeys::Achievements().size());
    GameObject* reached = list->FindChild("achievement_10_ice_cubes");
    GameObject* missing = list->FindChild("achievement_500_ice_cubes");
    ASSERT_TRUE(reached && missing);
    EXPECT_EQ(TextOf(*reached, "Title"), "Gather 10 crystals");
    EXPECT_EQ(TextOf(*list, "achievement_ralax_piano_hard/Title"), "Finish Relax Piano II Hard");
    EXPECT_TRUE(reached->FindChild("Mark")->ActiveSelf());
    EXPECT_FALSE(missing->FindChild("Mark")->ActiveSelf());
    EXPECT_EQ(reached->ChildComponent<Image>("Picture")->color.r, Color::White().r);
    EXPECT_LT(missing->ChildComponent<Image>("Picture")->color.a, 1.0f) << "a missing one is greyed";
    EXPECT_EQ(TextOf(*view, ServiceView::TITLE), "Achievements");

    view->ChildComponent<Button>("Panel/Close")->Click();
    Step();
    EXPECT_EQ(GameObject::Find("Achievements"), nullptr);

    AchievementManager::Instance().ShowLeaderboard();
    Step();
    view = GameObject::Find("Leaderboards");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetComponent<LeaderboardsView>(), nullptr);
    EXPECT_EQ(GameObject::Find("Achievements"), nullptr);
    // Sent through the engine's input and not to the view, so frames must pass before the view can
    // react.
    input.KeyPress(Key::ESCAPE);
    Step(2);
    EXPECT_EQ(GameObject::Find("Leaderboards"), nullptr) << "Escape closes the view";
}

// Uses two boards at once, one with a score and one without, to show how each looks for the same
// player.
TEST_F(AchievementsTest, TheLeaderboardsViewShowsEachBoardsTopAndThePlayersRow) {
    SignIn();
    AchievementManager::Instance().TryLeaderboard(7);
    Settle();
    AchievementManager::Instance().ShowLeaderboard();
    Step();
    GameObject* view = GameObject::Find("Leaderboards");
    ASSERT_NE(view, nullptr);
    // BOARDS is the beginning of a path that the board's key completes; List, Own, Title and
    // Status lie below it.
    const std::string attempts = std::string(LeaderboardsView::BOARDS) + GameServiceKeys::LEADERBOARD_ATTEMPT;
    const std::string deaths = std::string(LeaderboardsView::BOARDS) + GameServiceKeys::LEADERBOARD_DEATH;
    GameObject* top = view->FindChild(attempts + "/List");
    ASSERT_NE(top, nullptr);
    // Waits for rows on both boards, because a filled attempts board does not mean that the deaths
    // board has its reply as well.
    ASSERT_TRUE(
        StepUntil([&] { return !top->Children().empty() && !view->FindChild(deaths + "/Own")->Children().empty(); }));
    const std::string name = AppData::Instance().UserModel()->name;
    // Rows are named by rank, so "1/Rank" is the text in the row of the first place.
    EXPECT_EQ(TextOf(*top, "1/Rank"), "1");
    EXPECT_EQ(TextOf(*top, "1/Name"), name);
    EXPECT_EQ(TextOf(*top, "1/Score"), "7");
    EXPECT_EQ(TextOf(*view, attempts + "/Title"), "Attempts");
    // The player's own row is named by rank too and marks the name with "You", while the same
    // player's row in the list above shows the bare name.
    EXPECT_EQ(TextOf(*view, attempts + "/Own/1/Name"), "You · " + name);
    // No score on this board yet: no row above, the player's own without a rank.
    EXPECT_TRUE(view->FindChild(deaths + "/List")->Children().empty());
    EXPECT_EQ(TextOf(*view, deaths + "/Status"), "No scores yet");
    // Without a score the rank is 0, which names the row but is shown as a dash.
    EXPECT_EQ(TextOf(*view, deaths + "/Own/0/Rank"), "-");
}

}  // namespace
}  // namespace floe::test
