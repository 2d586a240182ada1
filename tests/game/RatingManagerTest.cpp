// The rating prompt as the shipped builds have it (real build files and the template
// data/prefabs/Result/Rating.json): the day's counts, the three prompts a day, the choice
// to rate that lasts for the version, and the rate button opening the build's game page.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "GameFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"
#include "game/screens/RatingManager.h"

namespace floe::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs the prompt with a clock the tests move by hand and a link opener that only records, so days
// pass at once and no browser starts.
class RatingManagerTest : public EngineGameFixture {
protected:
    RatingManagerTest() {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        RegisterRenderComponents(ComponentRegistry::Global());
        RegisterUiComponents(ComponentRegistry::Global());
        RegisterGameComponents(ComponentRegistry::Global());
        // The script appends its first argument to opened.txt, one line per call, so a second
        // opening would show as a second line. It needs the execute permission set below to be run
        // at all.
        fs::path opener = temp.path / "opener";
        WriteFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + (temp.path / "opened.txt").string() + "'\n");
        ::chmod(opener.c_str(), 0700);
        Device::SetUrlOpener(opener.string());
        // The clock reads the member through this on every call, so adding 24h to now starts a new
        // day for a prompt that already exists.
        PrefsManager::SetClock([this] { return now; });
    }
    // The opener setting outlives the fixture, whose script lies in its own temporary folder, so
    // the usual command is put back.
    ~RatingManagerTest() override { Device::SetUrlOpener("xdg-open"); }

    // Build and player are chosen before the prompt is made. The result is null when the template
    // gives no RatingManager, which the tests check before using it.
    RatingManager* Start(const char* build, const char* name = "Ann") {
        EXPECT_TRUE(RunTimeControl::SelectBuild(build).Ok());
        UserModel user;
        user.uid = "7";
        user.name = name;
        AppData::Instance().SetUserModel(user);
        auto prefab = Prefab::Load("Result/Rating");
        EXPECT_TRUE(prefab.Ok()) << prefab.ErrorMessage();
        GameObject* object = prefab->Instantiate();
        return object ? object->GetComponent<RatingManager>() : nullptr;
    }
    // One result; whether the prompt came up (a second later).
    bool Result(RatingManager& rating, float progress) {
        rating.Rating(progress, 1);
        // Long enough for the one-second delay passed to Rating to run out; asking sooner would
        // miss a prompt that is still to come.
        Step(50);
        bool shown = rating.Showing();
        // Closes the prompt without choosing to rate, so later results of the day can prompt again
        // and Showing starts from false.
        rating.RemindLater();
        return shown;
    }
    // The key includes the day, so once the clock has moved on this reads the new day's count, or
    // 0 if nothing has been counted yet.
    int Today(const char* base) { return Store().GetInt(PrefsManager::DayKey(base), 0); }
    std::string Opened() {
        // The opener runs as a process of its own, so its file may appear late. The wait ends
        // after 500 x 10 ms, about 5 s.
        for (int wait = 0; wait < 500 && !fs::exists(temp.path / "opened.txt"); ++wait)
            std::this_thread::sleep_for(10ms);
        return ReadWholeFile(temp.path / "opened.txt");
    }

    // Starting at noon keeps each 24h step in the middle of the next day, well away from midnight.
    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + 12h;
};

TEST_F(RatingManagerTest, TheTenthResultOfADayAndAFullResultPrompt) {
    RatingManager* rating = Start("store");
    ASSERT_NE(rating, nullptr);
    EXPECT_FALSE(rating->Showing()) << "hidden when made";
    std::vector<int> prompted;
    // A result of 30 never prompts by itself, so only the day's count can bring the prompt up.
    for (int result = 1; result <= 11; ++result)
        if (Result(*rating, 30)) prompted.push_back(result);
    EXPECT_EQ(prompted, std::vector<int>{10}) << "the ninth and eleventh do not";
    EXPECT_EQ(Today(PrefsManager::DATE_PLAY_TIMES), 11);

    // The line for a full result lies between 99.8 and 99.95, and a figure slightly above 100
    // still counts as full.
    struct Case {
        float progress;
        bool prompts;
    } cases[] = {{99.95f, true}, {100, true}, {99.8f, false}, {100.09f, true}};
    now += 24h;  // a new day: new counts
    for (const auto& c : cases) {
        int before = Today(PrefsManager::DATE_REVIEW);
        EXPECT_EQ(Result(*rating, c.progress), c.prompts) << c.progress;
        EXPECT_EQ(Today(PrefsManager::DATE_REVIEW), before + (c.prompts ? 1 : 0)) << c.progress;
        // The prompts counted run 1, 2, 2, 3, so the limit is reached only on the last case; any
        // case after it would be denied whatever its progress.
        if (Today(PrefsManager::DATE_REVIEW) == RatingManager::MAX_PROMPTS_A_DAY) break;
    }
}

TEST_F(RatingManagerTest, AfterThreePromptsADayNothingMoreIsCounted) {
    RatingManager* rating = Start("store");
    ASSERT_NE(rating, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Result(*rating, 100));
    EXPECT_FALSE(Result(*rating, 100));
    // Twelve more results would pass the tenth of the day if they were still counted; the play
    // count has to stay at the 3 reached with the third prompt.
    for (int i = 0; i < 12; ++i) Result(*rating, 20);
    EXPECT_EQ(Today(PrefsManager::DATE_REVIEW), 3);
    EXPECT_EQ(Today(PrefsManager::DATE_PLAY_TIMES), 3);
    now += 24h;
    EXPECT_TRUE(Result(*rating, 100)) << "a new day starts afresh";
}

TEST_F(RatingManagerTest, RateOpensTheGamePageAndEndsThePromptsForThisVersion) {
    RatingManager* rating = Start("store");
    ASSERT_NE(rating, nullptr);
    rating->Rating(100, 0);
    Step(2);
    ASSERT_TRUE(rating->Showing());
    GameObject* title = GameObject::FindPath("Rating/Panel/Box/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->GetComponent<Text>()->GetText().empty());
    GameObject::FindPath("Rating/Panel/Rate")->GetComponent<Button>()->Click();
    EXPECT_FALSE(rating->Showing());
    // One line exactly, so the page was opened once.
    EXPECT_EQ(Opened(), "https://gleamtide.com/floe\n");
    now += 24h;
    // After the choice to rate, results are not even counted, which is why the new day's play
    // count stays 0.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Result(*rating, 100));
    EXPECT_EQ(Today(PrefsManager::DATE_PLAY_TIMES), 0);

    ASSERT_TRUE(RunTimeControl::SelectBuild("dev").Ok());  // another version
    EXPECT_TRUE(Result(*rating, 100));
}

TEST_F(RatingManagerTest, TheChinaBuildCountsButNeverPromptsAndNamelessPlayersAreNotCounted) {
    RatingManager* rating = Start("taptap");
    ASSERT_NE(rating, nullptr);
    EXPECT_FALSE(Result(*rating, 100));
    // The day's prompt is used up although nothing was shown: this build differs in the display,
    // not in the counting.
    EXPECT_EQ(Today(PrefsManager::DATE_REVIEW), 1) << "the counts advance in every build";
    // Brings the prompt up directly, past the rule that keeps it hidden in this build, so that its
    // rate button can be pressed.
    rating->ShowRatingView();
    GameObject::FindPath("Rating/Panel/Rate")->GetComponent<Button>()->Click();
    EXPECT_FALSE(fs::exists(temp.path / "opened.txt")) << "no game page in this build";

    // The first player's result has already been counted today; without clearing the store the
    // play count below could not be 0.
    ASSERT_TRUE(Store().DeleteAll().Ok());
    RatingManager* nameless = Start("store", "");
    ASSERT_NE(nameless, nullptr);
    EXPECT_FALSE(Result(*nameless, 100));
    EXPECT_EQ(Today(PrefsManager::DATE_PLAY_TIMES), 0);
}

}  // namespace
}  // namespace floe::test
