// Sign-in, the install-secret binding, tokens and renaming.
#include "ApiTestFixture.h"

namespace floe {

namespace {

const char* const SIGN_IN = "/api/sign-oauth.api";
const char* const RENAME = "/api/user-rename.api";

// Returns the reply as it came, refusals included, so tests can look at the code. The oauthId
// doubles as the display name, and type 3 is the default because it needs no outside service here.
nlohmann::json SignInReply(ApiClient& client, const std::string& oauthId, const std::string& secret,
                           const std::string& country = {}, const std::string& type = "3") {
    return client.Call(SIGN_IN, {{"countryCode", country},
                                 {"displayName", oauthId},
                                 {"oauthId", oauthId},
                                 {"oauthType", type},
                                 {"accessToken", secret}});
}

}  // namespace

class Accounts : public ApiTest {};

// Checks the complete shape of a new account's reply, down to value types: uid is a number, while
// energy is the text "0". The country is sent as "de" and comes back in capitals.
TEST_P(Accounts, FirstSignInCreatesTheAccountWithTheFullBook) {
    const auto reply = SignInReply(*client, "device-new", "install-secret-0001", "de");
    ASSERT_TRUE(reply.value("status", false)) << reply.dump();
    const auto& data = reply.at("data");
    EXPECT_TRUE(data.at("uid").is_number_integer());
    EXPECT_GT(data.at("uid").get<int>(), 0);
    EXPECT_TRUE(data.at("token").is_string());
    EXPECT_GE(data.at("token").get<std::string>().size(), 32u);
    EXPECT_EQ(data.at("username"), "Bear " + std::to_string(data.at("uid").get<int>()));
    EXPECT_EQ(data.at("rename"), 0);
    EXPECT_EQ(data.at("countryCode"), "DE");
    EXPECT_EQ(data.at("energy"), "0");
    EXPECT_EQ(data.at("lastShareDate"), "");
    EXPECT_EQ(data.at("shareEnergy"), 20);
    EXPECT_EQ(data.at("levels"), nlohmann::json::array());
    EXPECT_EQ(data.at("roles"), nlohmann::json::parse(R"([{"id":1},{"id":2},{"id":4}])"));

    const auto& pages = data.at("stamps");
    // Stops the test on a wrong page count, because the loop below uses the page index to read
    // perPage, which has exactly ten entries.
    ASSERT_EQ(pages.size(), 10u);
    const int perPage[] = {4, 4, 4, 4, 4, 4, 3, 3, 1, 1};
    // Stamp numbers run on across pages and do not restart: page 1 holds 1 to 4, page 2 holds 5 to
    // 8, page 7 holds 25 to 27, and page 10 holds the last one, 32.
    int number = 1;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto& page = pages[i];
        EXPECT_EQ(page.at("modeNumber"), static_cast<int>(i) + 1);
        EXPECT_EQ(page.at("stampNum"), perPage[i]);
        EXPECT_EQ(page.at("locked"), 0);
        EXPECT_EQ(page.at("receive"), 0);
        EXPECT_TRUE(page.at("reward").is_number_integer());
        ASSERT_EQ(page.at("stamps").size(), static_cast<std::size_t>(perPage[i]));
        for (const auto& stamp : page.at("stamps")) {
            EXPECT_EQ(stamp.at("number"), number++);
            EXPECT_EQ(stamp.at("modeNumber"), static_cast<int>(i) + 1);
            EXPECT_EQ(stamp.at("locked"), 0);
            EXPECT_EQ(stamp.at("time"), "");
            EXPECT_TRUE(stamp.at("name").is_string());
            EXPECT_TRUE(stamp.at("value").is_number_integer());
        }
    }
}

TEST_P(Accounts, RepeatedSignInKeepsTheAccountAndEarlierTokens) {
    const Player first = client->SignIn("device-again", "install-secret-again");
    // The re-send after a country choice: its reply is ignored by the client,
    // so the first token must stay valid and the country must still be set.
    const Player second = client->SignIn("device-again", "install-secret-again", "hk");
    EXPECT_EQ(second.uid, first.uid);
    EXPECT_NE(second.token, first.token);
    EXPECT_EQ(second.auth.at("countryCode"), "HK");
    // An empty list of runs is a valid upload that changes nothing, so its success depends on the
    // token alone.
    for (const Player* player : {&first, &second}) {
        const auto reply = client->Upload(*player, nlohmann::json::array());
        EXPECT_TRUE(reply.value("status", false)) << reply.dump();
    }
}

// Nine sign-ins of one account with eight tokens kept: the ninth pushes out the first, at index 0,
// and indexes 1 to 8 still work. Signing in again therefore cannot pile up valid tokens without
// end.
TEST_P(Accounts, OnlyTheNewestTokensStayValid) {
    std::vector<Player> signIns;
    for (int i = 0; i < 9; ++i) {
        signIns.push_back(client->SignIn("device-often", "install-secret-often"));
    }
    const auto oldest = client->Upload(signIns[0], nlohmann::json::array());
    EXPECT_EQ(oldest.value("code", ""), "2.6") << "the ninth sign-in replaced the first token";
    for (std::size_t i = 1; i < signIns.size(); ++i) {
        EXPECT_TRUE(client->Upload(signIns[i], nlohmann::json::array()).value("status", false)) << i;
    }
}

TEST_P(Accounts, IdentityIsBoundToItsInstallSecret) {
    ASSERT_TRUE(SignInReply(*client, "device-owner", "install-secret-owner").value("status", false));
    // Same identity, different secret. The first sign-in fixed the secret for this identity, so
    // the answer is 3.2 and carries no account data.
    const auto stolen = SignInReply(*client, "device-owner", "install-secret-thief");
    // The default of true is the opposite of what is expected, so a reply without a status fails
    // the check instead of passing unnoticed.
    EXPECT_FALSE(stolen.value("status", true));
    EXPECT_EQ(stolen.value("code", ""), "3.2");
    EXPECT_FALSE(stolen.contains("data"));

    struct Case {
        const char* what;
        std::string secret;
        std::string type;
        const char* code;
    };
    const std::vector<Case> refused = {
        {"empty secret", "", "3", "3.1"},
        {"short secret", "short", "3", "3.1"},
        {"unknown oauth type", "install-secret-long-enough", "7", "2.4"},
    };
    for (const auto& c : refused) {
        // Every case gets an identity of its own that the server has not seen, so the refusal
        // comes from the bad field and not from a secret bound earlier.
        const auto reply = SignInReply(*client, "device-" + std::string(c.what), c.secret, "", c.type);
        EXPECT_FALSE(reply.value("status", true)) << c.what;
        EXPECT_EQ(reply.value("code", ""), c.code) << c.what;
    }
    // Only device-owner has a row: a refused sign-in must not leave an account behind.
    EXPECT_EQ(database->QueryInt("SELECT COUNT(*) FROM users"), 1);
}

TEST_P(Accounts, TokenMustBelongToTheUid) {
    const Player alice = NewPlayer("alice");
    const Player bob = NewPlayer("bob");
    // Both halves are genuine, Bob's uid and Alice's token, so only a check that the two belong
    // together can refuse the pair.
    const Player forged{bob.uid, alice.token, {}};
    struct Case {
        const char* path;
        ApiClient::Fields extra;
    };
    // The ranking is in this list although it can be read without a token: once a token is sent,
    // it has to match the uid.
    const std::vector<Case> writes = {
        {"/api/user-uploadDetail.api", {{"data", ""}}},
        {"/api/user-rename.api", {{"name", "Mallory"}}},
        {"/api/user-share.api", {{"data", R"({"percent":"100","config":"10"})"}}},
        {"/api/stamp-reward.api", {{"modeNumber", "1"}}},
        {"/api/ranking-individual.api", {{"page", "1"}, {"pageSize", "20"}}},
    };
    for (const auto& c : writes) {
        const auto reply = client->Call(c.path, Auth(forged, c.extra));
        EXPECT_FALSE(reply.value("status", true)) << c.path;
        EXPECT_EQ(reply.value("code", ""), "2.6") << c.path;
    }
    // A uid alone is not enough for an upload, and it gets the same code as a token that does not
    // match.
    ApiClient::Fields uidOnly = {{"uid", std::to_string(alice.uid)}, {"data", ""}};
    EXPECT_EQ(client->Call("/api/user-uploadDetail.api", uidOnly).value("code", ""), "2.6");
    // A ranking request that names a uid without a token is allowed (rankings are public).
    const auto ranking = client->Call("/api/ranking-individual.api",
                                      {{"uid", std::to_string(alice.uid)}, {"page", "1"}, {"pageSize", "20"}});
    EXPECT_TRUE(ranking.value("status", false)) << ranking.dump();
    // No name is set for anyone, so the refused rename to Mallory was stopped before it wrote. The
    // display name sent at sign-in does not count as a chosen name either.
    EXPECT_EQ(database->QueryInt("SELECT COUNT(*) FROM users WHERE name IS NOT NULL"), 0);
}

TEST_P(Accounts, RenameCodes) {
    const Player alice = NewPlayer("alice");
    const Player bob = NewPlayer("bob");
    const Player carol = NewPlayer("carol");
    struct Case {
        const char* what;
        const Player* player;
        std::string name;
        bool status;
        const char* code;
    };
    // The order matters, since later cases rely on earlier ones. Alice takes "Ice Bear", so
    // repeating it in lower case gives 1.3, another name gives 1.5, and Bob's "ICE BEAR" gives
    // 1.4. Her refused "Polar" stays free for Bob. Length is counted in characters: the accented
    // name has 16 but takes 22 bytes in UTF-8. Some literals are split because a hex escape would
    // otherwise swallow the B of "Bear" as another digit.
    const std::vector<Case> cases = {
        {"seventeen characters", &alice, "ABCDEFGHIJKLMNOPQ", false, "1.1"},
        {"control character", &alice,
         "Ice\x01"
         "Bear",
         false, "1.2"},
        {"only spaces", &alice, "   ", false, "1.2"},
        {"a neutral name", &alice, "bear 12", false, "1.2"},
        {"invisible character", &alice,
         "Ice\xE2\x80\x8B"
         "Bear",
         false, "1.2"},
        {"a free name", &alice, "Ice Bear", true, "0"},
        {"the same name again", &alice, "ice bear", false, "1.3"},
        {"a second, different name", &alice, "Polar", false, "1.5"},
        {"taken in other letter case", &bob, "ICE BEAR", false, "1.4"},
        {"a free name with spaces around", &bob, "  Polar  ", true, "0"},
        {"sixteen characters with accents", &carol, "\xC3\x89isb\xC3\xA4r \xC3\x89isb\xC3\xA4r \xC3\x89\xC3\x89", true,
         "0"},
    };
    for (const auto& c : cases) {
        const auto reply = client->Call(RENAME, Auth(*c.player, {{"name", c.name}}));
        // The default is the reverse of the expected status, so a reply that lacks the member
        // fails in both kinds of case.
        EXPECT_EQ(reply.value("status", !c.status), c.status) << c.what << ": " << reply.dump();
        EXPECT_EQ(reply.value("code", ""), c.code) << c.what;
    }
    // Signing in again shows that the name was saved with the account, and that the spaces sent
    // around it were removed before storing.
    const auto again = client->SignIn("device-bob", "install-secret-of-bob");
    EXPECT_EQ(again.auth.at("username"), "Polar");
    EXPECT_EQ(again.auth.at("rename"), 1);
    // One name for each of the three players; the refused attempts added none.
    EXPECT_EQ(database->QueryInt("SELECT COUNT(*) FROM users WHERE name IS NOT NULL"), 3);
}

// TEST_P bodies run only for the parameters they are instantiated with, so this line is what makes
// the tests above run, once for each backend.
FLOE_ON_BOTH_BACKENDS(Accounts);

}  // namespace floe
