// Confirming a country on the prompt (template Start/CountryList) of a signed-in player: the
// code is stored for the account and sent with a new sign-in, and the choice is counted as
// usage step 6 once per run, however often the prompt comes back.
#include <gtest/gtest.h>

#include <string>

#include "OnlineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "game/GameComponents.h"
#include "game/core/CountryFlag.h"
#include "game/online/BaseInfoRequest.h"
#include "game/online/LoginManager.h"
#include "game/online/StatManager.h"
#include "game/screens/CountryData.h"
#include "game/screens/CountryPrompt.h"
#include "game/screens/ListView.h"

namespace floe::test {
namespace {

constexpr const char* STEP_6 = "/api/service-stat.api?step=6&";

class CountryConfirmTest : public OnlineFixture {
protected:
    CountryConfirmTest() {
        RegisterGameComponents(ComponentRegistry::Global());
        LoginManager::Instance() = LoginManager();
        CountryFlag::Instance() = CountryFlag();
    }
    void Confirm() { prompt->FindChild("Button")->GetComponent<Button>()->Click(); }
    bool Settled() {
        return StepUntil(
            [] { return StatManager::Instance()->Pending().empty() && HttpCommon::Instance()->PendingCount() == 0; });
    }

    GameObject* prompt = nullptr;
};

TEST_F(CountryConfirmTest, TheConfirmedCountryIsStoredSentAndCountedOnce) {
    BaseInfoRequest* account = BaseInfoRequest::Instance();
    ASSERT_TRUE(StepUntil([&] { return account->AccountOK() && AppData::Instance().GameInfo().has_value(); }));
    Http::GameInfoModel info = *AppData::Instance().GameInfo();
    info.ipCountryCode = "de";
    AppData::Instance().SetGameInfo(info);
    ASSERT_TRUE(Settled());
    AppData::Instance().SetRequestDebug(true);
    LogCapture log;

    auto made = Prefab::Load("Start/CountryList");
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    prompt = made->Instantiate();
    std::vector<std::string> confirmed;
    prompt->GetComponent<CountryPrompt>()->onConfirmed.AddListener(
        [&](std::string code) { confirmed.push_back(code); });
    Step();
    ListView* list = ListView::Existing();
    ASSERT_EQ(list->Code(), "DE");
    Confirm();
    EXPECT_FALSE(prompt->ActiveSelf());
    EXPECT_EQ(LoginManager::Instance().CountryCode(), "DE");
    EXPECT_EQ(Store().GetString("country_code_" + AppData::Instance().UserModel()->uid, ""), "DE");
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(log.Contains("countryCode=DE")) << "signed in again with the country";

    // The prompt again, another country: sent and stored, but not counted again.
    prompt->SetActive(true);
    list->Entries()[5]->Select();
    const std::string other = list->Code();
    ASSERT_NE(other, "DE");
    Confirm();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Store().GetString("country_code_" + AppData::Instance().UserModel()->uid, ""), other);
    EXPECT_TRUE(log.Contains("countryCode=" + other));
    EXPECT_EQ(log.Count(STEP_6), 1u);
    EXPECT_EQ(confirmed, (std::vector<std::string>{"DE", other}));
}

}  // namespace
}  // namespace floe::test
