// Sign-in and account against floe-server: the identities of each build, the retries and
// their error box, the fallback to the device identifier, the account switch, the readers of
// the sign-in and game-information replies, and the statistics steps.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "OnlineFixture.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/core/CameraController.h"
#include "game/online/BaseInfoRequest.h"
#include "game/online/DesktopGameService.h"
#include "game/online/HttpAuth.h"
#include "game/online/HttpGameInfo.h"
#include "game/online/HttpPersonRanking.h"
#include "game/online/HttpUploadDataNew.h"
#include "game/online/LoginManager.h"
#include "game/online/StatManager.h"
#include "game/online/UrlHeader.h"
#include "game/store/LevelProgress.h"
#include "game/text/Language.h"

namespace floe::test {
namespace {

// A game service whose sign-in always fails, counting the attempts.
class FailingGameService : public GameService {
public:
    bool IsAuthenticated() const override { return false; }
    // Calls done before it returns, so the caller's callback runs inside the Authenticate call
    // itself. The counter goes up first, so a retry made from within the callback is counted in
    // the right order.
    void Authenticate(std::function<void(bool)> done) override {
        ++attempts;
        done(false);
    }
    std::string PlayerId() const override { return ""; }
    std::string DisplayName() const override { return ""; }
    std::string AccessToken() const override { return ""; }
    int attempts = 0;
};

// Works on process-wide singletons, so each test begins with a default-constructed LoginManager;
// otherwise the identity chosen by an earlier test would carry over into the next sign-in.
class SignInTest : public OnlineFixture {
protected:
    SignInTest() { LoginManager::Instance() = LoginManager(); }
    // The services the tests register are locals of the test body, so the registered pointer is
    // cleared here before another test can use it.
    ~SignInTest() override { GameService::Register(nullptr); }

    // Asking for the instance is what starts the account work; there is no separate start call.
    // Build, registered service, server key and stored preferences must therefore be set up before
    // this, and the work then advances as the test steps the engine.
    BaseInfoRequest& Start() {
        BaseInfoRequest* account = BaseInfoRequest::Instance();
        return *account;
    }
    // Waits for a signed-in account, pressing nothing.
    bool SignedIn(BaseInfoRequest& account) {
        return StepUntil([&] { return account.AccountOK(); });
    }
    static std::string TextAt(GameObject& box, const char* path) {
        GameObject* child = box.FindChild(path);
        Text* text = child ? child->GetComponent<Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // The box must have a child at TIPS_BUTTON that carries a Button; the click runs its handler
    // directly, without going through pointer input.
    static void Press(GameObject& box) { box.FindChild(BaseInfoRequest::TIPS_BUTTON)->GetComponent<Button>()->Click(); }
    // The reply text of a sign-in as this install, straight from the server.
    std::string RawSignInReply() {
        // Empty until the reply arrives, which keeps "no reply yet" apart from a reply without
        // text: a failed request is stored as an empty string, so the wait below still ends.
        std::optional<std::string> text;
        // Uses an oauthId of its own, so this sign-in does not touch the account that belongs to
        // the device identifier. The secret is the install's real one, sent with type 3 like a
        // device sign-in.
        HttpFields identity{{"countryCode", ""},
                            {"displayName", "raw"},
                            {"oauthId", "raw-reader"},
                            {"oauthType", "3"},
                            {"accessToken", *Device::InstallSecret()}};
        Client().HttpPost(
            UrlHeader::Url(UrlHeader::HTTP_AUTH_URL), identity,
            [&](const HttpCommon::Result& result, const HttpCommon::Flag&) { text = result.value_or(""); });
        EXPECT_TRUE(StepUntil([&] { return text.has_value(); }));
        return text.value_or("");
    }
    const LanguageConfig& Texts() { return Language::Instance()->GetLanguageConfig(); }
    // The country the server holds for the signed-in account, read with its token.
    std::string ServerCountry() {
        const auto& user = AppData::Instance().UserModel();
        std::optional<Http::PersonRankingResult> page;
        // Only the page number is passed here; the account is not named among these fields. The
        // country is taken from the user entry that comes back with the ranking page.
        HttpPersonRanking().Request({{"page", "1"}}, [&](const Http::PersonRankingResult& r) { page = r; });
        EXPECT_TRUE(StepUntil([&] { return page.has_value(); }));
        EXPECT_TRUE(page && page->status && page->data && user);
        return page && page->data ? page->data->user.countryCode : "";
    }
};

TEST_F(SignInTest, TheStoreBuildSignsInWithTheGameServiceAndFillsTheAccount) {
    BaseInfoRequest& account = Start();
    ASSERT_TRUE(SignedIn(account));
    const LoginManager& login = LoginManager::Instance();
    EXPECT_EQ(login.OauthType(), "1");
    // rfind with start position 0 can only match at the very beginning, so this is a starts-with
    // check on the identifier.
    EXPECT_EQ(login.OauthId().rfind(DesktopGameService::ID_PREFIX, 0), 0u) << login.OauthId();
    EXPECT_EQ(login.DisplayName(), DesktopGameService::LoginName());
    EXPECT_EQ(account.LoginTimes(), 1);
    // A finished sign-in does not end the loading state; in the tests here it is the error box
    // that does.
    EXPECT_TRUE(account.Loading());

    const auto& user = AppData::Instance().UserModel();
    ASSERT_TRUE(user);
    EXPECT_FALSE(user->uid.empty());
    EXPECT_FALSE(user->token.empty());
    EXPECT_EQ(PrefsManager::GetUerInfo().uid, user->uid) << "the account is stored";
    ASSERT_NE(RunTimeControl::Instance()->AuthMode(), nullptr);
    // AuthMode holds the uid as a number while the user model holds it as text, hence the
    // conversion before comparing.
    EXPECT_EQ(std::to_string(RunTimeControl::Instance()->AuthMode()->uid), user->uid);
    ASSERT_TRUE(AppData::Instance().GameInfo());
    EXPECT_EQ(PrefsManager::GetLevelModelLocal().size(), LevelProgress::NewList().size()) << "levels taken over";

    // The same install signs in to the same account again; the server checked its secret.
    AppData::Instance() = AppData();
    // Only the in-memory state is replaced. The stored preferences stay, so what follows resembles
    // a restart of the same install.
    LoginManager::Instance() = LoginManager();
    // The old account object has to be gone before Start asks for the instance again, otherwise
    // the finished one would be handed back. The Step after Destroy gives the engine a frame to
    // complete the removal.
    GameObject::Destroy(&account.Object());
    Step();
    BaseInfoRequest& again = Start();
    ASSERT_TRUE(SignedIn(again));
    EXPECT_EQ(AppData::Instance().UserModel()->uid, user->uid);
    // The uid stored by the first round equals the one signed in now, so no account switch is
    // announced.
    EXPECT_EQ(again.SwitchTips(), nullptr);
}

// The build must be selected before Start, since it decides which identity is used. The failing
// service is registered only as a tripwire: any request to it would raise its counter above 0.
TEST_F(SignInTest, AChannelBuildSignsInWithTheDeviceIdentifier) {
    ASSERT_TRUE(RunTimeControl::SelectBuild("taptap").Ok());
    FailingGameService service;
    GameService::Register(&service);
    BaseInfoRequest& account = Start();
    ASSERT_TRUE(SignedIn(account));
    EXPECT_EQ(service.attempts, 0) << "never asks the game service";
    EXPECT_EQ(LoginManager::Instance().OauthType(), "3");
    EXPECT_EQ(LoginManager::Instance().OauthId(), *Device::DeviceId());
    // A device sign-in has no player name to offer, so the identifier serves as the display name
    // too.
    EXPECT_EQ(LoginManager::Instance().DisplayName(), *Device::DeviceId());
}

TEST_F(SignInTest, RefusedRequestsAreTriedThreeTimesThenTheErrorBoxWaitsForThePlayer) {
    // The server still answers, but requests signed with another key are refused, so this
    // exercises refusals and not a lost connection.
    UseServer(server->Url(), "NotTheServersKey1", TestCertificates::Get().caFile);
    BaseInfoRequest& account = Start();
    ASSERT_TRUE(StepUntil([&] { return account.NetErrorTips() != nullptr; }));
    EXPECT_EQ(account.LoginTimes(), 3);
    EXPECT_EQ(account.GameInfoTimes(), 3);
    EXPECT_FALSE(account.Loading());
    // The game stands still while the box is up; pressing the button sets the scale back to 1.
    EXPECT_EQ(engine.Clock().TimeScale(), 0);
    GameObject& box = *account.NetErrorTips();
    EXPECT_EQ(box.Parent()->Name(), "Canvas");
    EXPECT_EQ(TextAt(box, BaseInfoRequest::TIPS_MESSAGE), Texts().network_error);
    EXPECT_EQ(TextAt(box, BaseInfoRequest::TIPS_BUTTON_TEXT), Texts().confirm_ok);

    // 900 steps without a press: a retry still scheduled behind the box would raise the count
    // above 3.
    Step(45 * 20);
    EXPECT_EQ(account.LoginTimes(), 3) << "nothing more while the box shows";

    // One more failure after the box shows it again; with the right key the button then signs in.
    Press(box);
    EXPECT_EQ(engine.Clock().TimeScale(), 1);
    EXPECT_FALSE(box.ActiveSelf());
    // The press starts a single new attempt, not a fresh round of three. The counter is not reset,
    // so it goes from 3 to 4 and that one failure brings the box straight back.
    ASSERT_TRUE(StepUntil([&] { return box.ActiveSelf(); }));
    EXPECT_EQ(account.LoginTimes(), 4);
    // The right key goes in while the box is showing and nothing is being sent, so the attempt
    // started by the next press is the first to use it.
    UseServer(server->Url(), OnlineServer::SIGNING_KEY, TestCertificates::Get().caFile);
    Press(box);
    ASSERT_TRUE(SignedIn(account));
    // The box is hidden and not destroyed when pressed, which is also why the reference taken
    // earlier can still be used here.
    EXPECT_EQ(account.NetErrorTips(), &box) << "the one box is shown again, not made anew";
}

// With no sign of an earlier run in the store, three failed attempts make the game switch to
// sign-in type 3 without asking the player. The choice is written to the preferences, so it
// outlives this run, and no error box appears.
TEST_F(SignInTest, AFirstTimePlayerWhoseGameServiceFailsMovesToTheDeviceIdentifierForGood) {
    FailingGameService service;
    GameService::Register(&service);
    // Capturing begins before Start so that the messages of the very first attempts are included.
    LogCapture log;
    BaseInfoRequest& account = Start();
    ASSERT_TRUE(SignedIn(account));
    EXPECT_EQ(service.attempts, 3);
    EXPECT_EQ(account.AuthTimes(), 3);
    EXPECT_TRUE(log.Contains("提示重新登录"));
    EXPECT_TRUE(log.Contains("authTimes: 3"));
    EXPECT_TRUE(PrefsManager::GetIOSLoginDevice());
    EXPECT_EQ(LoginManager::Instance().OauthType(), "3");
    EXPECT_EQ(account.NetErrorTips(), nullptr);
}

TEST_F(SignInTest, AReturningPlayerWhoseGameServiceFailsSeesTheErrorBoxAndKeepsTheService) {
    // This stored value is the only difference in setup from the first-time player above. It must
    // be written before Start; with it, the third failure leads to the error box and the device
    // flag stays unset.
    PrefsManager::SetISFIRSTINLoading(1);
    FailingGameService service;
    GameService::Register(&service);
    BaseInfoRequest& account = Start();
    ASSERT_TRUE(StepUntil([&] { return account.NetErrorTips() != nullptr; }));
    EXPECT_EQ(service.attempts, 3);
    EXPECT_FALSE(PrefsManager::GetIOSLoginDevice());
    EXPECT_FALSE(account.SigninOK());
}

// Follows one account switch in order: the new account is prepared on the server, another account
// is stored locally, then the sign-in finds that the two differ. The local store is erased before
// the box appears, and the new account's values are written after the erase.
TEST_F(SignInTest, AnotherAccountErasesTheStoreFirstThenKeepsTheNewAccountsValues) {
    // The new account has energy on the server.
    std::optional<Http::AuthResult> direct;
    // Signs in with the same identifier, type and secret that the channel build will use later.
    // The test thereby learns the uid in advance and leaves the country ES on the server for that
    // account.
    HttpAuth().Request({{"countryCode", "ES"},
                        {"displayName", "x"},
                        {"oauthId", *Device::DeviceId()},
                        {"oauthType", "3"},
                        {"accessToken", *Device::InstallSecret()}},
                       [&](const Http::AuthResult& r) { direct = r; });
    ASSERT_TRUE(StepUntil([&] { return direct.has_value(); }));
    ASSERT_TRUE(direct->status);
    const std::string uid = std::to_string(direct->data->uid);
    std::optional<Http::UploadDataResult> uploaded;
    // One run whose numbers must agree with each other: energy 3 for the three pickups at
    // positions 4, 6 and 8, all of them before the end position 9.
    const std::string run = R"([{"energy":3,"position":9,"config":"10","energyPosition":"4,6,8","op":"",)"
                            R"("version":"1","timeStamp":"1700000000","roleId":1}])";
    // The uid and token come from the direct reply, because the client under test has not signed
    // in yet.
    HttpUploadDataNew().Request({{"uid", uid}, {"token", direct->data->token}, {"data", run}},
                                [&](const Http::UploadDataResult& r) { uploaded = r; });
    ASSERT_TRUE(StepUntil([&] { return uploaded.has_value(); }));
    ASSERT_TRUE(uploaded->status) << uploaded->code << " " << uploaded->message;

    ASSERT_TRUE(RunTimeControl::SelectBuild("taptap").Ok());  // device sign-in, market TapTap
    RunTimeControl::Instance();
    // Plays the part of whoever used this install before. The uid 99999 differs from the one the
    // server gives out, and that difference triggers the switch.
    UserModel previous;
    previous.uid = "99999";
    previous.token = "old";
    PrefsManager::SetUerInfo(previous);
    // Three values of different kinds that the erase must remove: a setting, a value keyed by uid,
    // and a plain counter. They are checked by key below, since a getter could hide a missing key
    // behind a default.
    PrefsManager::SettingMusicOff(true);
    PrefsManager::SetEnergyMe(500, std::string("99999"));
    PrefsManager::SetUnlimitedDistance(40);

    BaseInfoRequest& account = Start();
    ASSERT_TRUE(StepUntil([&] { return account.SwitchTips() != nullptr; }));
    EXPECT_FALSE(account.AccountOK()) << "held until the player confirms";
    EXPECT_EQ(engine.Clock().TimeScale(), 0);
    GameObject& box = *account.SwitchTips();
    EXPECT_EQ(TextAt(box, BaseInfoRequest::TIPS_MESSAGE), Texts().switch_account_tips);
    EXPECT_EQ(TextAt(box, BaseInfoRequest::TIPS_BUTTON_TEXT), Texts().switch_ensure);

    // The box has not been pressed yet, so these checks show that the erase does not wait for the
    // player's confirmation.
    EXPECT_FALSE(Store().HasKey(PrefsManager::SETTING_MUSIC_OFF)) << "the old install's keys are gone";
    EXPECT_FALSE(Store().HasKey(PrefsManager::UNLIMITED_DISTANCE));
    EXPECT_FALSE(Store().HasKey("ENERGY_ME_99999"));
    // From here on, values that exist only if they were written after the erase. Storing the reply
    // first and erasing second would lose the uid, the country and the energy of 3 uploaded above.
    EXPECT_EQ(PrefsManager::GetUerInfo().uid, uid) << "the new account is the stored one";
    EXPECT_EQ(Store().GetString(PrefsManager::MARKET, ""), "TapTap") << "the build's market is stored again";
    EXPECT_EQ(Store().GetString("country_code_" + uid, ""), "ES") << "the new account's country survives the erase";
    EXPECT_EQ(Store().GetString("ENERGY_ME_" + uid, ""), "3") << "the new account's energy survives the erase";
    EXPECT_FALSE(RunTimeControl::Instance()->Guide()) << "a player with energy gets no tutorial";
    EXPECT_TRUE(Store().HasKey("RENAME_" + uid));

    // Confirming only releases the account that was held back; the erase and the new values are
    // already in place.
    Press(box);
    EXPECT_FALSE(box.ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return account.AccountOK(); }));
}

// Runs the same sign-in for each stored uid that means no account. Neither may be taken for a
// different account, since that would erase the player's local progress.
TEST_F(SignInTest, AStoredAccountWithoutAnIdIsNotAnotherAccount) {
    for (const char* storedUid : {"", "0"}) {
        UserModel stored;
        stored.uid = storedUid;
        PrefsManager::SetUerInfo(stored);
        // Serves as a marker: a switch erases this key, as the test before this one shows, so
        // reading 40 at the end proves that nothing was erased.
        PrefsManager::SetUnlimitedDistance(40);
        AppData::Instance() = AppData();
        LoginManager::Instance() = LoginManager();
        // Existing looks without creating, unlike Instance. In the second round it finds the
        // account object of the first, which must be removed so that Start begins anew with the
        // other stored uid.
        if (BaseInfoRequest* old = BaseInfoRequest::Existing()) {
            GameObject::Destroy(&old->Object());
            Step();
        }
        BaseInfoRequest& account = Start();
        ASSERT_TRUE(SignedIn(account)) << storedUid;
        EXPECT_EQ(account.SwitchTips(), nullptr) << storedUid;
        EXPECT_EQ(PrefsManager::GetUnlimitedDistance(), 40) << storedUid;
    }
}

// Starts from a genuine server reply and breaks one member at a time, so the difference between
// the reading modes does not depend on a reply made up by hand.
TEST_F(SignInTest, TheSignInReplyIsReadStrictlyAndTheGameInformationLeniently) {
    const std::string raw = RawSignInReply();
    auto reply = nlohmann::json::parse(raw);
    ASSERT_TRUE(reply["status"].get<bool>()) << raw;
    Http::AuthResult good = Http::ReadReply<Http::AuthResult>(raw, JsonReading::STRICT);
    EXPECT_TRUE(good.status);
    ASSERT_TRUE(good.data);
    EXPECT_EQ(good.data->energy, reply["data"]["energy"].get<std::string>());
    ASSERT_TRUE(good.data->levels);
    EXPECT_EQ(good.data->stamps.size(), reply["data"]["stamps"].size());

    // Energy is text in this reply. Putting the number 0 in its place leaves the reply's own
    // status true, yet strict reading turns the whole result into a failure without data.
    reply["data"]["energy"] = 0;
    Http::AuthResult strict = Http::ReadReply<Http::AuthResult>(reply.dump(), JsonReading::STRICT);
    EXPECT_FALSE(strict.status) << "a number where a text belongs fails the sign-in";
    EXPECT_FALSE(strict.data);

    // Two members have the wrong type, goalEnergy as a number and update as text, while
    // currentEnergy is right. Lenient reading must skip the two and still deliver the 17.
    nlohmann::json info = {{"status", true},
                           {"code", "0"},
                           {"message", "ok"},
                           {"data", {{"goalEnergy", 1000}, {"currentEnergy", "17"}, {"update", "yes"}}}};
    Http::GameInfoResult lenient = Http::ReadReply<Http::GameInfoResult>(info.dump(), JsonReading::LENIENT);
    EXPECT_TRUE(lenient.status);
    ASSERT_TRUE(lenient.data);
    EXPECT_EQ(lenient.data->goalEnergy, "") << "unreadable members keep their defaults";
    EXPECT_FALSE(lenient.data->update);
    EXPECT_EQ(lenient.data->currentEnergy, "17");
    // The same text read strictly fails as a whole, so the caller's choice of mode alone decides
    // the outcome.
    EXPECT_FALSE(Http::ReadReply<Http::GameInfoResult>(info.dump(), JsonReading::STRICT).status);
    // Leniency covers single members only: text that is not JSON, and no text at all, still give a
    // failed result.
    EXPECT_FALSE(Http::ReadReply<Http::GameInfoResult>(std::string("not json"), JsonReading::LENIENT).status);
    EXPECT_FALSE(Http::ReadReply<Http::GameInfoResult>(std::nullopt, JsonReading::LENIENT).status);

    // 5000000000 is above 4294967295, the largest unsigned 32-bit value, so a narrower field could
    // not hold it. Here energy is a number, unlike the text of the sign-in reply.
    nlohmann::json upload = {{"status", true},
                             {"data", {{"energy", 5000000000LL}, {"totalEnergy", "9000000000"}, {"energyExtra", 0}}}};
    auto wide = Http::ReadReply<Http::UploadDataResult>(upload.dump(), JsonReading::STRICT);
    ASSERT_TRUE(wide.data);
    EXPECT_EQ(wide.data->energy, 5000000000LL) << "energies are 64-bit";
}

TEST_F(SignInTest, AConfirmedCountryResendsTheSignInWhoseReplyChangesNothing) {
    BaseInfoRequest& account = Start();
    ASSERT_TRUE(SignedIn(account));
    StatManager* stats = StatManager::Instance();
    // Waits for all four steps to be numbered and answered. Otherwise a late one could raise the
    // serial or stay pending while the resend is being checked.
    ASSERT_TRUE(StepUntil([&] { return stats->Serial() == 4 && stats->Pending().empty(); }))
        << "start, identity, sign-in and game information";
    const int serial = stats->Serial();
    // Request logging is switched on only now, and the capture starts after it, so the first
    // sign-in is not in the log and the count of 1 below belongs to the resend.
    AppData::Instance().SetRequestDebug(true);
    LogCapture log;
    LoginManager::Instance().SetCountryCode("vn");
    // No step lies between the call and this check: the country is stored at once, in capitals,
    // without waiting for the server. The request itself carries the code as it was given.
    EXPECT_EQ(Store().GetString("country_code_" + AppData::Instance().UserModel()->uid, ""), "VN");
    ASSERT_TRUE(StepUntil([&] { return Client().PendingCount() == 0; }));
    EXPECT_EQ(log.Count("url = " + UrlHeader::Url(UrlHeader::HTTP_AUTH_URL)), 1u);
    EXPECT_TRUE(log.Contains("countryCode=vn")) << "sent with the chosen country";
    EXPECT_EQ(stats->Serial(), serial) << "no second identity step";
    // The resend bypasses the attempt counter, so it cannot use up one of the tries that lead to
    // the error box.
    EXPECT_EQ(account.LoginTimes(), 1);

    // Later, on the start screen, the boot scene's account work is gone.
    GameObject::Destroy(&account.Object());
    Step();
    log.Clear();
    LoginManager::Instance().SetCountryCode("es");
    EXPECT_EQ(BaseInfoRequest::Existing(), nullptr) << "no new account work is started";
    ASSERT_TRUE(StepUntil([&] { return Client().PendingCount() == 0; }));
    EXPECT_TRUE(log.Contains("countryCode=es"));
    EXPECT_EQ(stats->Serial(), serial);
    // Read back from the server, because the client ignores the resend's reply and its own store
    // would not show whether the request was accepted. The "es" that was sent comes back as ES.
    EXPECT_EQ(ServerCountry(), "ES") << "the server took the country";
}

TEST_F(SignInTest, EachStepIsSentAtMostThreeTimesUnderItsOwnFlag) {
    AppData::Instance().SetRequestDebug(true);
    // With a refused key every send fails, so each step uses up all its tries and the log shows
    // the upper limit.
    UseServer(server->Url(), "NotTheServersKey1", TestCertificates::Get().caFile);
    LogCapture log;
    StatManager* stats = StatManager::Instance();  // counts step 1
    // Serials are given in order of counting: step 1 has flag 1, this call gets 2, the repeat gets
    // none, and the last call gets 3.
    stats->Stat(StatManager::STEP_ENTER_HOME);
    stats->Stat(StatManager::STEP_ENTER_HOME);  // once per run
    stats->Stat(StatManager::STEP_LOADING_SKIP);
    Step();
    ASSERT_TRUE(StepUntil([&] { return stats->Serial() == 3 && stats->Pending().empty(); }));
    // Three sends for each of the three flags. The search is for plain text, which is unambiguous
    // only while the serials stay below 10.
    for (const char* flag : {"HttpFlag = 1", "HttpFlag = 2", "HttpFlag = 3"}) EXPECT_EQ(log.Count(flag), 3u) << flag;
    EXPECT_EQ(log.Count("HttpFlag = 4"), 0u);
    // The trailing & ends the number, so step=5 cannot also match a longer step such as 50.
    EXPECT_EQ(log.Count("/api/service-stat.api?step=5&"), 3u);
    EXPECT_EQ(log.Count("/api/service-stat.api?step=20&"), 3u);

    // Accepted at once: one send each.
    UseServer(server->Url(), OnlineServer::SIGNING_KEY, TestCertificates::Get().caFile);
    // Drops the refused sends, so the count for flag 4 covers the accepted one alone.
    log.Clear();
    stats->Stat(StatManager::STEP_RENAME);
    ASSERT_TRUE(StepUntil([&] { return stats->Serial() == 4 && stats->Pending().empty(); }));
    EXPECT_EQ(log.Count("HttpFlag = 4"), 1u);
}

// The game scene's camera counts a game played before the player chose a name, or after.
TEST_F(SignInTest, TheGameCameraCountsAGameWithOrWithoutAName) {
    StatManager::Link();  // the camera counts through the link
    AppData::Instance().SetRequestDebug(true);
    LogCapture log;
    StatManager* stats = StatManager::Instance();
    SignIn("77");
    // One game is one life of the camera: the single Step lets the component run and count, and
    // Destroy clears the way for the next camera.
    auto playAGame = [&] {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->AddComponent<CameraController>();
        Step();
        GameObject::Destroy(camera);
    };
    playAGame();
    // The name is stored for uid 77, the account signed in above, so the second game is counted
    // under a different step than the first.
    PrefsManager::SetRename(1, std::string("77"));
    playAGame();
    // Serial 3 is the step counted when the manager starts plus one for each of the two games.
    ASSERT_TRUE(StepUntil([&] { return stats->Serial() == 3 && stats->Pending().empty(); }));
    EXPECT_EQ(log.Count("/api/service-stat.api?step=7&"), 1u) << "no name chosen yet";
    EXPECT_EQ(log.Count("/api/service-stat.api?step=9&"), 1u) << "a name chosen";
}

}  // namespace
}  // namespace floe::test
