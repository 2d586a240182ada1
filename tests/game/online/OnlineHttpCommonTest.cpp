// The client itself: common fields, signature and serialisation as floe-server checks them,
// the query string of HttpGet, the time-out, dispatch order, certificate checks, readers and
// the masked log.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "OnlineFixture.h"
#include "common/FormCodec.h"
#include "common/RequestSigner.h"
#include "game/online/HttpAuth.h"
#include "game/online/HttpGameInfo.h"
#include "game/online/HttpReName.h"
#include "game/online/HttpStampReward.h"
#include "game/online/UrlHeader.h"
#include "game/store/MD51.h"

namespace floe::test {
namespace {

// Requests are sent from the test's own thread, and their callbacks run only while the engine is
// stepped. A test therefore sends, steps until the recorded Reply changes, and then checks it.
// Post goes straight to the client, while SignIn goes through HttpAuth to get a real uid and token
// from the server.
class HttpCommonTest : public OnlineFixture {
protected:
    // What one request's callback left behind. The count tells a callback that ran twice from one
    // that ran once, and an empty result stands for a request that failed without a usable reply.
    struct Reply {
        int calls = 0;
        HttpCommon::Result result;
        HttpCommon::Flag flag;
    };
    // Sends with the client and records what the callback got.
    std::shared_ptr<Reply> Post(const char* path, HttpFields fields, HttpCommon::Flag flag = std::nullopt) {
        // The callback holds its own share of the Reply, so a reply delivered after the test has
        // let go of its pointer still writes to live memory.
        auto reply = std::make_shared<Reply>();
        Client().HttpPost(UrlHeader::Url(path), std::move(fields), Recorder(reply), std::move(flag));
        return reply;
    }
    // A second call would overwrite result and flag, so only the count shows that it happened.
    static HttpCommon::Callback Recorder(std::shared_ptr<Reply> reply) {
        return [reply](const HttpCommon::Result& result, const HttpCommon::Flag& flag) {
            ++reply->calls;
            reply->result = result;
            reply->flag = flag;
        };
    }
    // The access token is the install secret, so signing in again with the same oauthId presents
    // the same proof and reaches the same account.
    static HttpFields Identity(const std::string& oauthId) {
        return {{"countryCode", ""},
                {"displayName", oauthId},
                {"oauthId", oauthId},
                {"oauthType", "3"},
                {"accessToken", *Device::InstallSecret()}};
    }
    // Only returns the reply: a test that wants to act as this user must store the uid and token
    // itself. Without a reply the test is marked failed and a default result comes back, so
    // callers check status before they read data.
    Http::AuthResult SignIn(const std::string& oauthId) {
        std::optional<Http::AuthResult> got;
        HttpAuth().Request(Identity(oauthId), [&](const Http::AuthResult& r) { got = r; });
        EXPECT_TRUE(StepUntil([&] { return got.has_value(); }));
        return got.value_or(Http::AuthResult{});
    }
};

TEST_F(HttpCommonTest, CommonFieldsFollowTheCallersInOrderAndTheSignatureCoversTheSortedValues) {
    // The two caller fields must stay in front, because the order of the entries is also the order
    // of the body.
    HttpFields fields = Client().RequestParams({{"page", "1"}, {"pageSize", "20"}});
    std::vector<std::string> keys;
    for (const auto& [key, value] : fields.Entries()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"page", "pageSize", "gameVr", "lang", "deviceId", "packageName", "market",
                                              "time", "signature"}))
        << "nobody is signed in, so no countryCode";
    EXPECT_EQ(*fields.Find("gameVr"), "2.3.4");
    EXPECT_EQ(*fields.Find("packageName"), "org.floe.test");
    EXPECT_EQ(*fields.Find("market"), "GooglePlay");
    EXPECT_EQ(*fields.Find("deviceId"), *Device::DeviceId());
    // The signed text is the values in the order of their field names, joined with # and ended by
    // the key: deviceId, gameVr, lang, market, packageName, page (1), pageSize (20), time. This
    // differs from the order in which the fields are sent, where page and pageSize come first.
    const std::string expected = *fields.Find("deviceId") + "#2.3.4#" + *fields.Find("lang") + "#GooglePlay#" +
                                 "org.floe.test#1#20#" + *fields.Find("time") + "#" + OnlineServer::SIGNING_KEY;
    EXPECT_EQ(*fields.Find("signature"), MD51::MD5String(expected));

    SignIn("player-with-country");  // the signed-in user's stored code goes out upper case
    // The country code needs both a signed-in user and a stored code. The first half of this test
    // had neither, so a user is set by hand here; the uid 41 is never sent to the server.
    UserModel user;
    user.uid = "41";
    AppData::Instance().SetUserModel(user);
    PrefsManager::SetCountryCode("tw");
    EXPECT_EQ(*Client().RequestParams({}).Find("countryCode"), "TW");
    // The caller's field is present but empty, and it must not be replaced by the stored TW:
    // presence decides, not content.
    EXPECT_EQ(*Client().RequestParams({{"countryCode", ""}}).Find("countryCode"), "") << "a caller's own code stays";
    // With an empty stored code the field is left out altogether, which is why Has is asked here
    // and not Find.
    PrefsManager::SetCountryCode("");
    EXPECT_FALSE(Client().RequestParams({}).Has("countryCode")) << "no code stored";
}

TEST_F(HttpCommonTest, TheBodyIsPercentEncodedInFieldOrderAndSignedOverTheRawValues) {
    // The name holds the characters that would break a form body: & and = would split it, + could
    // be read as a space, and %41 would decode to A if its percent sign were not escaped to %25
    // first.
    HttpFields fields = Client().RequestParams({{"name", "A&B=C %41+"}, {"data", "[{\"op\":\"5=2,2#9=3#\"}]"}});
    std::string body = HttpCommon::RequestData(fields);
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // that the body begins with this text.
    EXPECT_EQ(body.rfind("name=A%26B%3DC%20%2541%2B&data=%5B%7B%22op%22%3A%225%3D2%2C2%239%3D3%23%22%7D%5D&gameVr=", 0),
              0u)
        << body;
    auto parsed = FormCodec::Parse(body);
    ASSERT_TRUE(parsed);
    // The map puts the decoded fields in name order. The signature is then worked out from decoded
    // values, so this fails if the client had signed the escaped text, such as A%26B, instead of
    // A&B.
    std::map<std::string, std::string> decoded(parsed->begin(), parsed->end());
    EXPECT_EQ(decoded["name"], "A&B=C %41+");
    EXPECT_EQ(decoded["signature"], RequestSigner::Signature(decoded, OnlineServer::SIGNING_KEY));
    // An & inside a value is sent as %26, so the last plain & surely starts the last field, and
    // the ten characters after it are its name and equals sign.
    EXPECT_EQ(body.substr(body.rfind('&') + 1, 10), "signature=");
}

TEST_F(HttpCommonTest, AValueWithAmpersandRoundTripsThroughTheServerAndAWrongKeyIsRefused) {
    Http::AuthResult first = SignIn("round-trip");
    ASSERT_TRUE(first.status) << first.code << " " << first.message;
    UserModel user;
    // The rename below is given nothing but the new name, so the user it acts for has to be in
    // AppData before it is sent.
    user.uid = std::to_string(first.data->uid);
    user.token = first.data->token;
    AppData::Instance().SetUserModel(user);

    const std::string name = "A&B=C %41+";
    std::optional<Http::RenameResult> renamed;
    HttpReName().Request({{"name", name}}, [&](const Http::RenameResult& r) { renamed = r; });
    ASSERT_TRUE(StepUntil([&] { return renamed.has_value(); }));
    EXPECT_TRUE(renamed->status) << renamed->code << " " << renamed->message;

    // Signing in again reads the name back from the server, so the check does not rest on anything
    // the client kept. The equal uid shows that it is the same account and not a new one.
    Http::AuthResult again = SignIn("round-trip");
    ASSERT_TRUE(again.status);
    EXPECT_EQ(again.data->username, name) << "the server stored exactly what was typed";
    EXPECT_EQ(again.data->uid, first.data->uid);

    // Only the client's key changes; address and certificate stay right, so the refusal can come
    // from nothing but the signature.
    UseServer(server->Url(), "NotTheServersKey1", TestCertificates::Get().caFile);
    Http::AuthResult refused = SignIn("round-trip");
    EXPECT_FALSE(refused.status);
    EXPECT_EQ(refused.code, "2.2") << "the server checks the signature";
}

TEST_F(HttpCommonTest, HttpGetPutsEveryFieldButTheTokenInTheQueryAndAllOfThemInTheBody) {
    // The address is read from the debug log, so request logging has to be on before the request
    // is sent.
    AppData::Instance().SetRequestDebug(true);
    Http::AuthResult signedIn = SignIn("getter");
    ASSERT_TRUE(signedIn.status);
    UserModel user;
    user.uid = std::to_string(signedIn.data->uid);
    user.token = signedIn.data->token;
    PrefsManager::SetUerInfo(user);

    // Capturing starts after the sign-in, so the address found below belongs to the stamp request.
    LogCapture log;
    std::optional<Http::StampRewardResult> claimed;
    HttpStampReward().Request({{"modeNumber", "1"}}, [&](const Http::StampRewardResult& r) { claimed = r; });
    ASSERT_TRUE(StepUntil([&] { return claimed.has_value(); }));
    EXPECT_FALSE(claimed->status);
    // The refusal is the proof wanted here: code 6.2 is given for the stamp page itself, so the
    // token did reach the server although the query does not carry it.
    EXPECT_EQ(claimed->code, "6.2") << "the page is not finished; a missing token would have been 2.6";

    std::string url;
    for (const auto& line : log.Lines())
        if (line.text.rfind("url = ", 0) == 0) url = line.text.substr(6);
    ASSERT_NE(url.find('?'), std::string::npos) << url;
    // The caller's field comes first, then the uid added for the signed-in user, then the common
    // fields.
    EXPECT_EQ(
        url.rfind(server->Url() + UrlHeader::HTTP_STAMP_REWARD_URL + "?modeNumber=1&uid=" + user.uid + "&gameVr=", 0),
        0u)
        << url;
    EXPECT_EQ(url.find("token"), std::string::npos) << "the token stays out of addresses";
    // The log masks the signature, so this shows that the field is in the query without showing
    // its value.
    EXPECT_NE(url.find("&signature=******"), std::string::npos);
    EXPECT_EQ(url.find(signedIn.data->token), std::string::npos);

    // No fields of its own: the common fields still make a query string.
    log.Clear();
    std::optional<Http::GameInfoResult> info;
    HttpGameInfo().Request({}, [&](const Http::GameInfoResult& r) { info = r; });
    ASSERT_TRUE(StepUntil([&] { return info.has_value(); }));
    EXPECT_TRUE(info->status);
    // The query starts at gameVr although a user is signed in: this request adds no uid.
    EXPECT_TRUE(log.Contains("url = " + server->Url() + UrlHeader::HTTP_GAME_INFO_URL + "?gameVr="));
}

TEST_F(HttpCommonTest, AReplyAfterTheTimeOutIsDroppedAndItsCallbackRunsOnce) {
    LogCapture log;
    // The server is stopped before the request goes out, so no answer can slip in ahead of the
    // time-out.
    server->Freeze();
    auto reply = Post(UrlHeader::HTTP_GAME_INFO_URL, {}, "late");
    // Stops two frames short of the limit; the four steps that follow end two frames past it. The
    // margin keeps the test from depending on the exact frame.
    Step(Frames(HttpCommon::TIMEOUT) - 2);
    EXPECT_EQ(reply->calls, 0) << "not before 15 s of game time";
    Step(4);
    EXPECT_EQ(reply->calls, 1);
    // A time-out looks like any other failure to the caller: no result, but its flag is still
    // handed back so it can tell which request it was.
    EXPECT_FALSE(reply->result.has_value());
    EXPECT_EQ(reply->flag, std::optional<std::string>("late"));
    EXPECT_TRUE(log.Contains("Timeout"));
    EXPECT_EQ(Client().PendingCount(), 0u);

    server->Thaw();
    ASSERT_TRUE(WaitForTransfers()) << "the held reply comes in";
    // Gives the late reply ten steps in which a second callback could run if the request had not
    // been forgotten.
    Step(10);
    EXPECT_EQ(reply->calls, 1) << "the reply that came after the time-out changed nothing";
}

TEST_F(HttpCommonTest, WithTimeStoppedNothingIsTimedOutOrDeliveredUntilTimeRunsAgain) {
    // Both the delivery of replies and the ageing of requests follow game time, so a time scale of
    // 0 holds back both.
    engine.Clock().SetTimeScale(0);
    auto answered = Post(UrlHeader::HTTP_GAME_INFO_URL, {});
    // The first reply must have arrived before the server is frozen, or both requests would be
    // left without an answer.
    ASSERT_TRUE(Client().WaitForReplies(std::chrono::seconds(10)));
    server->Freeze();
    auto held = Post(UrlHeader::HTTP_GAME_INFO_URL, {});
    // Three time-outs' worth of frames pass, yet no game time does.
    Step(Frames(HttpCommon::TIMEOUT * 3));
    EXPECT_EQ(answered->calls, 0) << "the reply is in but time stands still";
    EXPECT_EQ(held->calls, 0) << "no time-out while time stands still";

    engine.Clock().SetTimeScale(1);
    Step(2);
    EXPECT_EQ(answered->calls, 1);
    EXPECT_TRUE(answered->result.has_value());
    // The frames spent at time scale 0 do not count towards the limit, so the held request still
    // has its full time ahead of it.
    EXPECT_EQ(held->calls, 0);
    Step(Frames(HttpCommon::TIMEOUT) + 2);
    EXPECT_EQ(held->calls, 1);
    EXPECT_FALSE(held->result.has_value());
    server->Thaw();
}

TEST_F(HttpCommonTest, AHeadlessRunPacedByTheWallClockWaitsForASlowServer) {
    // Headless frames normally run as fast as they can, while the server needs real time. Pacing
    // ties the two together, so a 1.5 s pause costs about 1.5 s of game time and stays well below
    // the limit.
    Client().SetWallClockPacing(true);
    server->Freeze();
    auto reply = Post(UrlHeader::HTTP_GAME_INFO_URL, {});
    // The thaw needs its own thread because this one is busy stepping the engine.
    std::thread thaw([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        server->Thaw();
    });
    // Unpaced, these frames would pass the 15 s of game time in a blink.
    for (int i = 0; i < Frames(HttpCommon::TIMEOUT * 2) && reply->calls == 0; ++i) Step();
    // The thread must be joined before it goes out of scope, since destroying a joinable
    // std::thread ends the program.
    thaw.join();
    EXPECT_EQ(reply->calls, 1);
    EXPECT_TRUE(reply->result.has_value()) << "answered, not timed out";
    EXPECT_LT(engine.Clock().Time(), HttpCommon::TIMEOUT);
}

TEST_F(HttpCommonTest, RepliesReadyInTheSameStepAreDeliveredNewestFirst) {
    std::vector<std::string> order;
    // The flag is the only thing that tells the three equal requests apart, so each callback
    // writes down its own.
    auto note = [&order](const HttpCommon::Result& result, const HttpCommon::Flag& flag) {
        EXPECT_TRUE(result.has_value());
        order.push_back(flag.value_or("?"));
    };
    engine.Clock().SetTimeScale(0);  // both replies come in before a physics step
    for (const char* flag : {"first", "second", "third"})
        Client().HttpPost(UrlHeader::Url(UrlHeader::HTTP_GAME_INFO_URL), {}, note, std::string(flag));
    ASSERT_TRUE(Client().WaitForReplies(std::chrono::seconds(10)));
    engine.Clock().SetTimeScale(1);
    // A single step has to deliver all three, otherwise the order would only reflect when each
    // reply came in.
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"third", "second", "first"}));
}

TEST_F(HttpCommonTest, AServerWhoseCertificateIsNotTrustedGivesAFailedRequest) {
    struct Case {
        const char* label;
        std::string caFile;
    } cases[] = {{"another authority", TestCertificates::Get().otherCaFile}, {"the system's store", ""}};
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the message of one from satisfying the check of the
        // next.
        LogCapture log;
        // Address and key are the right ones, so only the certificate check can make the request
        // fail.
        UseServer(server->Url(), OnlineServer::SIGNING_KEY, c.caFile);
        auto reply = Post(UrlHeader::HTTP_GAME_INFO_URL, {});
        ASSERT_TRUE(StepUntil([&] { return reply->calls > 0; })) << c.label;
        EXPECT_EQ(reply->calls, 1) << c.label;
        EXPECT_FALSE(reply->result.has_value()) << c.label;
        EXPECT_TRUE(log.Contains("PostRequestStreamCallback: ")) << c.label;
    }
}

TEST_F(HttpCommonTest, FailuresWithoutAReplyReachTheCallerAsNoResult) {
    // Three ways to get no result: the server answers with an error status, the client turns the
    // address down itself, and the connection is refused.
    struct Case {
        const char* label;
        std::string url;
        const char* logged;
    } cases[] = {
        {"not served", server->Url() + "/api/no-such-endpoint.api", "接收请求失败，状态404"},
        {"another server", "https://127.0.0.2:1/api/service-gameInfo.api", "is not on the configured game server"},
        {"refused", "", "PostRequestStreamCallback: "},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto reply = std::make_shared<Reply>();
        std::string url = c.url;
        // This case replaces the configured server, so it stands last; the cases before it need
        // the running one. The address is built after the change so that it points at the server
        // that is gone.
        if (url.empty()) {  // a configured server that is gone
            UseServer("https://127.0.0.1:1", OnlineServer::SIGNING_KEY, TestCertificates::Get().caFile);
            url = UrlHeader::Url(UrlHeader::HTTP_GAME_INFO_URL);
        }
        Client().HttpPost(url, {}, Recorder(reply));
        ASSERT_TRUE(StepUntil([&] { return reply->calls > 0; })) << c.label;
        // A few more steps would bring out a failure that is reported twice.
        Step(3);
        EXPECT_EQ(reply->calls, 1) << c.label;
        EXPECT_FALSE(reply->result.has_value()) << c.label;
        EXPECT_TRUE(log.Contains(c.logged)) << c.label;
    }
    // With no server configured the request still ends through its callback, so callers need no
    // separate path for playing offline.
    OnlineSettings::SetCurrent({});
    auto offline = Post(UrlHeader::HTTP_GAME_INFO_URL, {});
    ASSERT_TRUE(StepUntil([&] { return offline->calls > 0; }));
    EXPECT_FALSE(offline->result.has_value()) << "no server configured";
}

TEST_F(HttpCommonTest, TheDebugLogNeverShowsTheSecretsOfARequestOrItsReply) {
    AppData::Instance().SetRequestDebug(true);
    LogCapture log;
    Http::AuthResult result = SignIn("secretive");
    ASSERT_TRUE(result.status);
    const std::string secret = *Device::InstallSecret();
    // These show that the request and the reply were logged at all; without them an empty log
    // would pass the checks in the loop.
    bool sawData = false, sawResult = false;
    for (const auto& line : log.Lines()) {
        // Both secrets are looked for in each captured line, not only in the two kinds whose
        // masking is checked below.
        EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(result.data->token), std::string::npos) << line.text;
        if (line.text.rfind("data = ", 0) == 0) {
            sawData = true;
            EXPECT_NE(line.text.find("accessToken=******"), std::string::npos) << line.text;
            EXPECT_NE(line.text.find("signature=******"), std::string::npos) << line.text;
            // Ordinary fields stay readable, so masking is limited to the secret ones.
            EXPECT_NE(line.text.find("oauthId=secretive"), std::string::npos) << line.text;
        }
        if (line.text.rfind("_result = ", 0) == 0) {
            sawResult = true;
            EXPECT_NE(line.text.find("\"token\":\"******\""), std::string::npos) << line.text;
        }
    }
    EXPECT_TRUE(sawData);
    EXPECT_TRUE(sawResult);

    AppData::Instance().SetRequestDebug(false);
    log.Clear();
    SignIn("secretive");
    EXPECT_FALSE(log.Contains("data = ")) << "request logs only while debugging";
}

}  // namespace
}  // namespace floe::test
