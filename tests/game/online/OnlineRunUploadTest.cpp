// The run upload against floe-server: retries and the error box, records that are never sent,
// runs kept until the server has them (also across a killed launch), and the reply's totals.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "game/online/BaseInfoRequest.h"
#include "game/online/HttpAuth.h"
#include "game/online/LoginManager.h"
#include "game/online/RunUpload.h"
#include "game/online/RunUploadLink.h"
#include "game/online/UrlHeader.h"

namespace floe::test {
namespace {

// The result screen, stamps and achievements as the upload tells them.
class UploadRecorder : public RunUploadLink {
public:
    // Every call ends up in one list, so a test can compare the order across different calls and
    // also notice one that should not have come.
    void SetUploading(bool uploading) override { events.push_back(uploading ? "uploading" : "uploaded"); }
    void ShowNetError() override { events.push_back("net error"); }
    void CloseTips() override { events.push_back("close tips"); }
    void SetEnergyExtra(int64_t extra) override { events.push_back("extra " + std::to_string(extra)); }
    void UpdateStamps(const std::vector<Http::StampModel>&) override { events.push_back("stamps"); }
    void StarAchievements(int64_t energy) override { events.push_back("achievements " + std::to_string(energy)); }
    std::vector<std::string> events;
};

// Runs the real upload against the real server and makes it fail by signing with a wrong key.
// Tests sign in first, because Record and the upload both need the uid, then compare three places:
// the recorded events, the local store and the account on the server.
class RunUploadTest : public OnlineFixture {
protected:
    RunUploadTest() {
        EXPECT_TRUE(RunTimeControl::SelectBuild("taptap").Ok());  // signs in with the device identifier
        // The login manager outlives a single test, so it is replaced to keep an earlier sign-in
        // from leaking in.
        LoginManager::Instance() = LoginManager();
        RunUploadLink::Register(&recorder, nullptr);
    }
    // Runs before the recorder member is destroyed, so the upload is never left with a pointer to
    // a dead object.
    ~RunUploadTest() override { RunUploadLink::Unregister(&recorder); }

    // Asking for the instance sets the sign-in going; the uid is there only once the account is
    // ready. Record uses it as the default owner, so this has to come first.
    void SignInNow() {
        BaseInfoRequest* account = BaseInfoRequest::Instance();
        ASSERT_TRUE(StepUntil([&] { return account->AccountOK(); }));
        uid = AppData::Instance().UserModel()->uid;
    }
    // Builds a run that passes the upload's own checks. A gain of 3 gives the positions "4,6,8",
    // and a gain of 0 gives an empty text.
    LocalEnergy Record(int gain, int position, const std::string& stamp, std::optional<std::string> owner = {}) {
        LocalEnergy r;
        r.gainNumber = gain;
        r.position = position;
        r.config = "10";
        r.energyPosition = gain ? "4" : "";
        for (int i = 1; i < gain; ++i) r.energyPosition += "," + std::to_string(4 + 2 * i);
        r.op = "5=2,2#9=3#";
        r.timeStamp = r.prefix = stamp;
        r.version = "2.3.4";
        r.uid = owner ? owner : std::optional<std::string>(uid);
        // The check value is made last, from the finished record. Changing a gain afterwards
        // leaves the two in disagreement, which one test does on purpose.
        r.md5 = r.CheckValue();
        return r;
    }
    // The account as the server has it now.
    Http::AuthModel ServerAccount() {
        std::optional<Http::AuthResult> got;
        HttpAuth().Request({{"countryCode", ""},
                            {"displayName", "x"},
                            {"oauthId", *Device::DeviceId()},
                            {"oauthType", "3"},
                            {"accessToken", *Device::InstallSecret()}},
                           [&](const Http::AuthResult& r) { got = r; });
        EXPECT_TRUE(StepUntil([&] { return got.has_value(); }));
        EXPECT_TRUE(got && got->status && got->data);
        return got && got->data ? *got->data : Http::AuthModel{};
    }
    // Returns -1 when the level has no entry, so a level the server has never seen is not mistaken
    // for one with 0 attempts.
    static int Attempts(const Http::AuthModel& account, const std::string& level) {
        for (const auto& l : account.levels.value_or(std::vector<Http::Levels>{}))
            if (l.level == level) return l.attempt;
        return -1;
    }
    // Only the client's key changes. The server keeps running and refuses the requests, so these
    // are true refusals and not lost connections.
    void WrongKey() { UseServer(server->Url(), "NotTheServersKey1", TestCertificates::Get().caFile); }
    void RightKey() { UseServer(server->Url(), OnlineServer::SIGNING_KEY, TestCertificates::Get().caFile); }
    RunUpload& Upload() { return *RunUpload::Instance(); }
    // Waits for the current attempt to end, accepted or not; UploadDataTimes tells which, being 0
    // after an accepted one.
    bool Settled() {
        return StepUntil([&] { return !Upload().IsUploading(); });
    }

    UploadRecorder recorder;
    std::string uid;
};

TEST_F(RunUploadTest, TwoRefusalsAreRetriedAfterTwoSecondsAndTheThirdAttemptIsAccepted) {
    SignInNow();
    LogCapture log;
    WrongKey();
    Upload().SaveData(Record(2, 9, "1700000001"));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Upload().UploadDataTimes(), 1);
    EXPECT_TRUE(log.Contains("ReUploadData"));
    // Stops three frames short of the delay, so the check does not depend on the exact frame of
    // the retry.
    Step(Frames(RunUpload::RETRY_DELAY) - 3);
    EXPECT_FALSE(Upload().IsUploading()) << "not before 2 s";
    // The second refusal must be complete before the key is put right, otherwise the second
    // attempt might already be accepted and the third never happen.
    ASSERT_TRUE(StepUntil([&] { return Upload().UploadDataTimes() == 2 && !Upload().IsUploading(); }));
    RightKey();
    ASSERT_TRUE(StepUntil([&] { return Upload().UploadDataTimes() == 0; }));

    // No "uploaded" appears between the attempts: the screen stays in its waiting state through
    // the retries and is released once, after the accepted reply.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"uploading", "uploading", "uploading", "stamps", "close tips",
                                                         "extra 0", "uploaded", "achievements 2"}));
    EXPECT_EQ(log.Count("ReUploadData"), 2u);
    EXPECT_TRUE(PrefsManager::GetEnergyLocal().empty()) << "the accepted run left the store";
    EXPECT_EQ(PrefsManager::GetEnergyMe(), 2) << "the player's energy is the server's";
    ASSERT_TRUE(Upload().UploadDataModel());
    EXPECT_EQ(Upload().UploadDataModel()->energy, 2);
    // The server sends the total as text, so it is parsed before it is compared with the stored
    // number.
    EXPECT_EQ(PrefsManager::GetEnergyGlobal(), PrefsManager::ParseLong(Upload().UploadDataModel()->totalEnergy));
    EXPECT_EQ(ServerAccount().energy, "2");
}

TEST_F(RunUploadTest, ThreeRefusalsShowTheErrorBoxAndOnlyItsButtonSendsAgain) {
    SignInNow();
    WrongKey();
    Upload().SaveData(Record(1, 5, "1700000002"));
    ASSERT_TRUE(StepUntil([&] { return Upload().UploadDataTimes() == 3 && !Upload().IsUploading(); }));
    // Five times the retry delay, long enough for a further automatic attempt to show itself.
    Step(Frames(RunUpload::RETRY_DELAY * 5));
    EXPECT_EQ(Upload().UploadDataTimes(), 3) << "no fourth attempt by itself";
    // After the third refusal the error box takes the place of "uploaded", and the run stays in
    // the store for the button to send.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"uploading", "uploading", "uploading", "net error"}));
    EXPECT_EQ(PrefsManager::GetEnergyLocal().size(), 1u);

    RightKey();
    Upload().ReUploadData();  // the box's button
    ASSERT_TRUE(StepUntil([&] { return Upload().UploadDataTimes() == 0; }));
    EXPECT_TRUE(PrefsManager::GetEnergyLocal().empty());
    EXPECT_EQ(ServerAccount().energy, "1");
}

TEST_F(RunUploadTest, RecordsOfAnotherUserOrWithABadCheckValueAreNeverSentAndGoWithTheNextAcceptedUpload) {
    SignInNow();
    // Three records that must not be sent, with a gain of 4 each when built: one whose gain no
    // longer fits its check value, one without an owner and one of another user.
    LocalEnergy damaged = Record(4, 9, "1700000010");
    damaged.gainNumber = 3;  // altered after its check value was made
    LocalEnergy nobody = Record(4, 9, "1700000012");
    nobody.uid.reset();
    // Written straight to the store, so they are already waiting there when the good run is saved.
    PrefsManager::SetEnergyLocal({Record(4, 9, "1700000011", std::string("424242")), damaged, nobody});

    Upload().SaveData(Record(1, 9, "1700000013"));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Upload().UploadDataTimes(), 0);
    // The bad records leave the store together with the accepted run, so they are not looked at
    // again with each later upload.
    EXPECT_TRUE(PrefsManager::GetEnergyLocal().empty());
    Http::AuthModel account = ServerAccount();
    EXPECT_EQ(account.energy, "1") << "only the good run reached the server";
    EXPECT_EQ(Attempts(account, "10"), 1);
}

TEST_F(RunUploadTest, ARunEndingDuringAnUploadIsStoredAndGoesOutWithTheNextOne) {
    SignInNow();
    Upload().SaveData(Record(1, 9, "1700000020"));
    // No step has run since the save, so the reply cannot have been delivered and the second run
    // surely ends during the upload.
    ASSERT_TRUE(Upload().IsUploading());
    Upload().SaveData(Record(2, 9, "1700000021"));  // sends nothing while one is under way
    ASSERT_TRUE(Settled());
    std::vector<LocalEnergy> left = PrefsManager::GetEnergyLocal();
    // An accepted upload removes what was in the store when it was sent, not what was added since.
    // Clearing the whole store would lose the second run.
    ASSERT_EQ(left.size(), 1u) << "runs stored during the upload stay";
    EXPECT_EQ(left[0].timeStamp, "1700000021");
    EXPECT_EQ(ServerAccount().energy, "1");

    Upload().ReUploadData();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(PrefsManager::GetEnergyLocal().empty());
    // 1 from the first upload and 2 from the second.
    EXPECT_EQ(ServerAccount().energy, "3");
}

TEST_F(RunUploadTest, ARunWithoutEnergyIsKeptUntilTheServerHasIt) {
    SignInNow();
    WrongKey();
    // A gain of 0 adds no energy, but the run still counts as an attempt at its level, so dropping
    // it would lose that.
    Upload().SaveData(Record(0, 3, "1700000030"));
    ASSERT_TRUE(StepUntil([&] { return Upload().UploadDataTimes() == 3 && !Upload().IsUploading(); }));
    ASSERT_EQ(PrefsManager::GetEnergyLocal().size(), 1u) << "stored although it gathered nothing";

    RightKey();
    Upload().ReUploadData();
    ASSERT_TRUE(StepUntil([&] { return Upload().UploadDataTimes() == 0; }));
    EXPECT_TRUE(PrefsManager::GetEnergyLocal().empty());
    EXPECT_EQ(Attempts(ServerAccount(), "10"), 1) << "the server counted the run";
}

TEST_F(RunUploadTest, AGameKilledBeforeTheReplyLosesNoRunAndTheServerCountsItOnce) {
    SignInNow();
    Upload().SaveData(Record(2, 9, "1700000040"));
    // Waits without stepping, so the server has counted the run while the client still has it in
    // its store. This is the moment at which a naive resend would count it twice.
    ASSERT_TRUE(Client().WaitForReplies(std::chrono::seconds(10))) << "the server has answered; nobody read it";

    // Killed: with time stopped no physics step delivers the reply, and the objects go.
    engine.Clock().SetTimeScale(0);
    for (const char* name : {HttpCommon::INSTANCE_NAME, RunUpload::INSTANCE_NAME, BaseInfoRequest::INSTANCE_NAME})
        GameObject::Destroy(GameObject::Find(name));
    // The step lets the destruction take effect before the instances are looked up.
    Step();
    ASSERT_EQ(RunUpload::Existing(), nullptr);
    ASSERT_EQ(HttpCommon::Existing(), nullptr);
    engine.Clock().SetTimeScale(1);

    // The next launch: nothing in memory, the store read again from its file.
    AppData::Instance() = AppData();
    LoginManager::Instance() = LoginManager();
    // Closing the shared store makes the next read come from the file, so the run found there was
    // really written before the kill.
    SettingsStore::CloseShared();
    ASSERT_EQ(PrefsManager::GetEnergyLocal().size(), 1u) << "the run survived";
    SignInNow();
    Upload().SaveData(Record(1, 9, "1700000041"));
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Upload().UploadDataModel());
    // This upload carries the old run again along with the new one: 2 + 1 gives 3, while counting
    // the first one twice would give 5.
    EXPECT_EQ(Upload().UploadDataModel()->energy, 3) << "the first run counted once";
    EXPECT_TRUE(PrefsManager::GetEnergyLocal().empty());
    Http::AuthModel account = ServerAccount();
    EXPECT_EQ(account.energy, "3");
    // Two runs were played on the level, so the repeated one did not add a third attempt.
    EXPECT_EQ(Attempts(account, "10"), 2);
}

TEST_F(RunUploadTest, AnAcceptedReplyWithoutDataAlsoEndsTheWait) {
    SignInNow();
    engine.Clock().SetTimeScale(0);  // the server's own reply waits
    Upload().SaveData(Record(1, 9, "1700000050"));
    ASSERT_TRUE(Upload().IsUploading());
    // Handed to the upload directly, with status set and no data, while the server's real reply is
    // held back by the stopped time.
    Http::UploadDataResult accepted;
    accepted.status = true;
    Upload().UploadDataCallBack(accepted);
    EXPECT_FALSE(Upload().IsUploading());
    EXPECT_EQ(Upload().UploadDataTimes(), 0);
    // Stamps, extra energy and achievements come from the reply's data, so none of them is
    // reported here; the wait still ends and the run leaves the store.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"uploading", "close tips", "uploaded"}));
    EXPECT_TRUE(PrefsManager::GetEnergyLocal().empty());
    engine.Clock().SetTimeScale(1);
    // Lets the server's own reply arrive after the upload has already ended.
    Step(2);
}

TEST_F(RunUploadTest, NothingIsSentWithoutAStoredUser) {
    // The owner is given explicitly because nobody has signed in and uid is still empty.
    Upload().SaveData(Record(1, 9, "1700000060", std::string("7")));
    EXPECT_FALSE(Upload().IsUploading());
    EXPECT_EQ(Client().PendingCount(), 0u);
    EXPECT_EQ(PrefsManager::GetEnergyLocal().size(), 1u) << "the run waits in the store";
    EXPECT_TRUE(recorder.events.empty());
}

}  // namespace
}  // namespace floe::test
