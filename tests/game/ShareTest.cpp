// The share card and its targets, started as the shipped game starts them: the real build
// files and the templates of data/prefabs/Result/, with no result screen in the scene. The
// card is captured to a PNG of its own size; the targets save the card under a temporary XDG
// pictures folder and open their web page through a recording opener.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <SDL_image.h>

#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "GameFixture.h"
#include "ScopedEnvironment.h"
#include "engine/app/AppSession.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneBuilder.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/GameComponents.h"
#include "game/screens/Share.h"

namespace floe::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Two objects are called Share: the row of targets, reached as Canvas/Share, and the root object
// built from Result/Share. The card that gets captured is a third tree, CanvasCapture.
constexpr const char* SCENE = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
   "children": [{"name": "Share", "prefab": "Result/ShareTargets"}]},
  {"name": "CanvasCapture", "prefab": "Result/CanvasCapture"},
  {"name": "Share", "prefab": "Result/Share"}
]})";

class ShareTest : public GameFixture {
protected:
    // Everything the share code writes is redirected before a session exists: home, configuration
    // and the program that opens web pages.
    ShareTest() {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        RegisterGameComponents(ComponentRegistry::Global());
        env.Set("HOME", (temp.path / "home").string());
        env.Set("XDG_CONFIG_HOME", (temp.path / "config").string());
        // The pictures folder gets a name other than the usual one, so that cards turn up in
        // SavedCards only if this file was read and $HOME in it was replaced.
        WriteFile(temp.path / "config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
        fs::path opener = temp.path / "opener";
        // The script appends its first argument as one line per call. The address is passed to
        // printf as an argument, not as the format, so sequences such as %20 reach the file
        // unchanged. The chmod below makes the script executable.
        WriteFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + Opened().string() + "'\n");
        ::chmod(opener.c_str(), 0700);
        Device::SetUrlOpener(opener.string());
    }
    // The opener is static state and has to be put back for later tests. The session is ended
    // here, while the redirected environment and the temporary folder still exist.
    ~ShareTest() override {
        Device::SetUrlOpener("xdg-open");
        session.reset();
    }

    // The card and its targets as the given build shows them.
    Share* Start(const char* build) {
        // The build is selected before the scene is built, because it decides which targets are
        // shown and which background the card gets.
        EXPECT_TRUE(RunTimeControl::SelectBuild(build).Ok());
        session = std::make_unique<AppSession>(640, 360);
        auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(SCENE));
        auto scene = std::make_unique<Scene>("ShareCard");
        SceneBuilder builder("scenes/ShareCard.json", document, *scene);
        // The objects are queued first, then built, then finished, and only a finished scene is
        // handed to the engine. Each stage reports failure by returning false or through the
        // builder's error text.
        EXPECT_TRUE(builder.QueueSceneObjects());
        builder.BuildSome(1000);
        EXPECT_TRUE(builder.Finish()) << builder.ErrorText();
        session->GetEngine().AddScene(std::move(scene), true);
        // One frame lets the new scene settle before the test looks at it. The component is then
        // found through Existing although its object is inactive by that time.
        session->Step(1);
        return Share::Existing();
    }
    // A result of 42 % of level "10" on card 3 with slogan 7.
    void FillCard(Share& share, float percent = 42) {
        Image picture;
        picture.SetPicture("Pictures/Result/card3");
        Text slogan;
        slogan.SetText("Over the ice");
        share.SetCardAndSlogan(picture, slogan, 3, 7);
        // These values come back in the report: 340 as energy, 57 as position, the percentage and
        // the level, beside card 3 and slogan 7 from the call above.
        share.SetData("340", "1,200", "9,000,000", 340, 57, percent, "10");
    }
    // Gives the name back in a list of one, or an empty list when the target is absent or switched
    // off, so that ShownTargets can simply append the results.
    std::vector<std::string> Target(const char* name) const {
        GameObject* button = GameObject::FindPath(std::string("Canvas/Share/Global/") + name);
        return button && button->ActiveSelf() ? std::vector<std::string>{name} : std::vector<std::string>{};
    }
    // The order comes from the list of names here, not from the scene, so the comparisons say
    // which targets are shown but not how they are arranged.
    std::vector<std::string> ShownTargets() const {
        std::vector<std::string> shown;
        for (const char* name :
             {"Facebook", "Instagram", "Twitter", "Line", "WhatsApp", "Tumblr", "WeChatMoments", "WeChat"})
            for (const std::string& n : Target(name)) shown.push_back(n);
        return shown;
    }
    fs::path Opened() const { return temp.path / "opened.txt"; }
    // The addresses the opener was given; waits until `count` arrived (the opener runs apart).
    std::vector<std::string> OpenedAddresses(size_t count) const {
        // Reads the file anew on each try, hence the clearing; otherwise earlier lines would be
        // counted twice. After 500 waits of 10 ms, about 5 seconds, it returns what it has, so a
        // missing address fails the comparison instead of hanging the test.
        std::vector<std::string> lines;
        for (int wait = 0; wait < 500; ++wait) {
            lines.clear();
            std::istringstream in(ReadWholeFile(Opened()));
            for (std::string line; std::getline(in, line);) lines.push_back(line);
            if (lines.size() >= count) break;
            std::this_thread::sleep_for(10ms);
        }
        return lines;
    }
    std::set<fs::path> SavedCards() const {
        std::set<fs::path> saved;
        // With an error code the iterator does not throw when the folder is missing: a test in
        // which nothing was saved gets an empty set.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(temp.path / "home/Bilder/Floe", ec)) saved.insert(entry.path());
        return saved;
    }

    Environment env;
    std::unique_ptr<AppSession> session;
};

TEST_F(ShareTest, TheStoreBuildShowsItsSixTargetsAndHidesTheCardAndTheRow) {
    Share* share = Start("store");
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(ShownTargets(),
              (std::vector<std::string>{"Facebook", "Instagram", "Twitter", "Line", "WhatsApp", "Tumblr"}));
    EXPECT_FALSE(share->Object().ActiveSelf()) << "the capture camera draws only while capturing";
    EXPECT_FALSE(GameObject::FindPath("CanvasCapture")->ActiveSelf());
    EXPECT_FALSE(share->Panel()->ActiveSelf());
    EXPECT_TRUE(GameObject::FindPath("Canvas/Share/Global")->ActiveSelf());
    EXPECT_FALSE(GameObject::FindPath("CanvasCapture/Data/Gain/Label")->GetComponent<Text>()->GetText().empty());
    EXPECT_EQ(GameObject::FindPath("CanvasCapture/Slogan/FLOE")->GetComponent<Text>()->GetText(), "——FLOE");
    // No card has been filled in and no target pressed, so there is nothing to report yet.
    EXPECT_TRUE(share->Report().empty());
}

TEST_F(ShareTest, TheChinaBuildShowsOnlyTheTwoWeChatTargets) {
    // Fatal here, because the object lookups below need a scene that was built.
    ASSERT_NE(Start("taptap"), nullptr);
    EXPECT_EQ(ShownTargets(), (std::vector<std::string>{"WeChatMoments", "WeChat"}));
    EXPECT_EQ(GameObject::FindPath("CanvasCapture/Bg")->GetComponent<Image>()->picture.Ref().path,
              "Pictures/Result/card_bg_cn")
        << "the China location's card background";
}

TEST_F(ShareTest, TheCardIsCapturedToAPngOfItsOwnSizeThatShowsTheCard) {
    Share* share = Start("store");
    ASSERT_NE(share, nullptr);
    FillCard(*share);
    // Starts listening before the capture, since the message with the file's path is logged during
    // it.
    LogCapture log;
    share->CaptureCamera();
    const fs::path file = temp.path / "data" / Share::CAPTURE_FILE;
    ASSERT_EQ(share->CapturePath(), file);
    EXPECT_TRUE(log.Contains("截屏了一张照片: " + file.string()));
    // Masked to the permission bits and compared as a whole: read and write for the owner and
    // nothing for anybody else, 0600 in octal.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
        << "the player's alone, as the rest of the data folder";
    EXPECT_FALSE(GameObject::FindPath("CanvasCapture")->ActiveSelf()) << "hidden again";
    EXPECT_FALSE(share->Object().ActiveSelf());

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converted to four bytes a pixel, whatever format the PNG was loaded in, so that a pixel can
    // be read below as one 32-bit value.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(pixels->w, 1200);
    EXPECT_EQ(pixels->h, 1000);
    std::set<uint32_t> colours;
    // Every tenth pixel in both directions gives 120 by 100 samples. The pitch counts bytes, so
    // dividing by 4 gives pixels: without padding a row is 4800 bytes, and row 10 starts at pixel
    // 12000.
    for (int y = 0; y < pixels->h; y += 10)
        for (int x = 0; x < pixels->w; x += 10)
            colours.insert(static_cast<const uint32_t*>(pixels->pixels)[y * pixels->pitch / 4 + x]);
    SDL_FreeSurface(pixels);
    EXPECT_GT(colours.size(), 20u) << "not one flat colour: the card's picture, texts and stamp are drawn";
    EXPECT_EQ(ReadWholeFile(file).size(), share->CaptureBytes().size());

    // A later capture replaces the file.
    share->SetStamp("Stamps/stamp_bg2", "Stamps/12", "FLOE(12)", true);
    // If the new picture had been appended to the old one, the file would be larger than the bytes
    // of the last capture.
    EXPECT_EQ(fs::file_size(file), share->CaptureBytes().size());
    EXPECT_EQ(GameObject::FindPath("CanvasCapture/Bg/Stamp/Content/name")->GetComponent<Text>()->GetText(), "FLOE(12)");
}

TEST_F(ShareTest, TheReportListsItsMembersInTheOrderTheyWereSetAndEachTargetNamesItself) {
    struct Case {
        const char* button;
        // Some targets report a number and others a string, so the expected value is kept as JSON.
        // The ordered type keeps members in the order they were inserted, which the list of names
        // below relies on; plain nlohmann::json sorts them.
        nlohmann::ordered_json shareType;
    } cases[] = {
        {"Twitter", 6},           {"Tumblr", 9}, {"Facebook", "Facebook"}, {"Instagram", "Instagram"}, {"Line", "Line"},
        {"WhatsApp", "WhatsApp"},
    };
    Share* share = Start("store");
    ASSERT_NE(share, nullptr);
    // 99.7 tells cutting off from rounding: the report must say "99", where rounding would give
    // "100".
    FillCard(*share, 99.7f);
    share->CaptureCamera();
    for (const auto& c : cases) {
        GameObject::FindPath(std::string("Canvas/Share/Global/") + c.button)->GetComponent<Button>()->Click();
        // Some targets put their own type into the report on the click, as Twitter does; Facebook
        // does so only after the post. When the click was not enough, the share is completed with
        // a typed text. The null default covers a report that has no type yet.
        if (share->Report().value("shareType", nlohmann::ordered_json()) != c.shareType) share->DialogShare("typed");
        const nlohmann::ordered_json& report = share->Report();
        std::vector<std::string> members;
        for (const auto& [key, value] : report.items()) members.push_back(key);
        EXPECT_EQ(members, (std::vector<std::string>{"pic", "copyWriter", "energy", "position", "percent", "config",
                                                     "shareType"}))
            << c.button;
        EXPECT_EQ(report["shareType"], c.shareType) << c.button;
        EXPECT_EQ(report["pic"], 3);
        EXPECT_EQ(report["copyWriter"], 7);
        EXPECT_EQ(report["energy"], 340);
        EXPECT_EQ(report["position"], 57);
        EXPECT_EQ(report["percent"], "99") << "a 99.7 % result is shown as 99 %";
        EXPECT_EQ(report["config"], "10");
    }
}

TEST_F(ShareTest, AFacebookShareWaitsForItsPostAndATwitterShareOpensTheEncodedPage) {
    Share* share = Start("store");
    ASSERT_NE(share, nullptr);
    FillCard(*share);
    share->CaptureCamera();
    share->Twitter();
    // The type is in the report as soon as the target is chosen, before any text has been entered.
    EXPECT_EQ(share->Report()["shareType"], 6);
    EXPECT_EQ(share->PlatformType(), ShareType::Twitter);
    LogCapture log;
    share->DialogShare("Ice & bears: 42%");
    EXPECT_TRUE(log.Contains("platformType = Twitter"));
    EXPECT_TRUE(log.Contains("share Click!"));
    EXPECT_TRUE(log.Contains("share successfully"));
    // The text holds characters that would break a query: the space becomes %20, the ampersand
    // %26, the colon %3A and the percent sign itself %25.
    EXPECT_EQ(OpenedAddresses(1),
              (std::vector<std::string>{"https://twitter.com/intent/tweet?text=Ice%20%26%20bears%3A%2042%25"}));
    EXPECT_EQ(SavedCards().size(), 1u);

    share->Facebook();
    EXPECT_EQ(share->Report()["shareType"], "3") << "until the post succeeds";
    share->DialogShare("again");
    EXPECT_EQ(share->Report()["shareType"], "Facebook");
    // Fatal, because the next check reads the second address. That check asks only whether the
    // address begins with the given page, as rfind with position 0 looks nowhere else.
    ASSERT_EQ(OpenedAddresses(2).size(), 2u);
    EXPECT_EQ(OpenedAddresses(2)[1].rfind("https://www.facebook.com/sharer/sharer.php?", 0), 0u);

    share->Instagram();  // no web page: the card is only saved
    // One card each from the Twitter, Facebook and Instagram shares.
    EXPECT_EQ(SavedCards().size(), 3u) << "a new file for every share";
    EXPECT_EQ(OpenedAddresses(2).size(), 2u);
}

TEST_F(ShareTest, AShareWithNoCardLogsTheFailureAndFacebookSendsNoReport) {
    Share* share = Start("store");
    ASSERT_NE(share, nullptr);
    FillCard(*share);
    // CaptureCamera was not called, so the card has its data but no picture file to share.
    share->Facebook();
    LogCapture log;
    share->DialogShare("no card yet");
    EXPECT_TRUE(log.Contains("share failed: "));
    EXPECT_EQ(share->Report()["shareType"], "3") << "the report follows only a successful post";
    EXPECT_TRUE(SavedCards().empty());
}

TEST_F(ShareTest, TheReplyStoresTheTotalsAndAFullResultEndsTheDaysShareBonus) {
    // An afternoon hour is chosen on purpose: on a 12-hour clock 15:04:05 would be written as
    // 03:04:05, and the comparison below would notice.
    const auto now = std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + 15h + 4min + 5s;
    PrefsManager::SetClock([now] { return now; });
    // A row differs from the full result in one respect at a time: the percentage, the level or
    // the answer. The bonus may end only when all three are right.
    struct Case {
        const char* what;
        const char* config;
        float percent;
        bool carriesData;
        bool endsTheBonus;
    } cases[] = {
        {"full result", "10", 100, true, true},
        {"99.5 % is not full", "10", 99.5f, true, false},
        {"tutorial run", "guide", 100, true, false},
        {"no answer", "10", 100, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Share* share = Start("store");
        ASSERT_NE(share, nullptr);
        UserModel user;
        user.uid = "7";
        user.name = "Ann";
        user.token = "secret";
        // The stored energy starts at zero, which is what the row without an answer must still
        // find at the end.
        user.energy = "0";
        AppData::Instance().SignIn(user);
        Image picture;
        Text slogan;
        share->SetCardAndSlogan(picture, slogan, 1, 1);
        share->SetData("1", "2", "3", 40, 9, c.percent, c.config);
        Http::ShareResult reply;
        reply.status = c.carriesData;
        // The worldwide total of 98765432109 does not fit into 32 bits, so it also checks that the
        // number is not cut short on its way from text to the stored value.
        if (c.carriesData) reply.data = Http::ShareModel{0, 1234, "98765432109", {}};
        share->CallBack(reply);
        // The bonus is on offer until a share counts, so it stays true in the three rows that do
        // not end it.
        EXPECT_EQ(PrefsManager::GetSharePlus(), !c.endsTheBonus);
        EXPECT_EQ(PrefsManager::GetUerInfo().lastShareDate, c.endsTheBonus ? "2024-05-01 15:04:05" : "")
            << "24-hour clock, UTC as the server writes it";
        EXPECT_EQ(PrefsManager::GetEnergyMe(), c.carriesData ? 1234 : 0);
        EXPECT_EQ(PrefsManager::GetEnergyGlobal(), c.carriesData ? 98765432109 : 0);
        // The session goes first and the settings are wiped after it, so that neither the share
        // date nor the totals of this row reach the next one.
        session.reset();
        ASSERT_TRUE(SettingsStore::Shared().DeleteAll().Ok());
    }
}

// Needs no card or targets, only the stored user and the clock; the environment member is there to
// change the time zone.
class ShareDayTest : public EngineGameFixture {
protected:
    Environment env;
};

// The server rewards one share per UTC day and reports the rewarded share's UTC time; the
// badge must end and start again at the same moment, wherever the player's clock is set.
TEST_F(ShareDayTest, ShareDaysAreUtcDaysOnTheClientAsOnTheServer) {
    // In this notation the sign is reversed: -14 means ahead of UTC. With the clock fixed at 12:00
    // UTC on 1 May, it is 02:00 on 2 May locally.
    env.Set("TZ", "XST-14");  // fourteen hours ahead of UTC, past midnight already
    const auto now = std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + 12h;
    PrefsManager::SetClock([now] { return now; });
    UserModel user;
    user.uid = "7";
    user.energy = "10";
    // The date decides, not the hours gone by: 23:59:59 on 30 April is only about twelve hours
    // back but belongs to the previous UTC day, so the bonus is offered again. An empty time
    // stands for no share so far.
    struct Case {
        const char* lastShare;  // as the server reports it at sign-in
        bool bonusOffered;
    } cases[] = {
        {"2024-05-01 11:00:00", false},  // earlier this UTC day, though yesterday on the local clock
        {"2024-04-30 23:59:59", true},
        {"", true},
    };
    for (const auto& c : cases) {
        user.lastShareDate = c.lastShare;
        // Signing in again with the same uid replaces the last share date, so each row starts from
        // its own value.
        AppData::Instance().SignIn(user);
        EXPECT_EQ(PrefsManager::GetSharePlus(), c.bonusOffered) << c.lastShare;
    }
    PrefsManager::SetLastShare();
    // The key ends in the uid, so each user has a separate date, and the day alone is stored.
    // Taken from the local clock it would be 2024-05-02.
    EXPECT_EQ(Store().GetString("LAST_SHARE_DATE_7", ""), "2024-05-01");
    // 12:00 plus 3 hours 4 minutes is 15:04 in UTC; local time would give 05:04 on the following
    // day.
    EXPECT_EQ(PrefsManager::ShareTime(now + 3h + 4min), "2024-05-01 15:04:00");
}

}  // namespace
}  // namespace floe::test
