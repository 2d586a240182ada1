/*
 * Checks how a build configuration is read, chosen and put into effect. BuildConfig turns a JSON
 * text into switches and texts, ChannelMarket derives at most one market from the switches, and
 * the RunTimeControl instance hands the chosen build's market, version and request debugging to
 * the stored preferences, Device and AppData when it is made. Tests that need another build
 * therefore select it before they first ask for the instance. The shipped configurations are
 * checked too, by pointing the resource root at the source data for one test.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/GameComponents.h"

namespace floe::test {
namespace {

// For tests that need the engine, the store or the chosen build; the market table and the parser
// are tested without it.
class RunTimeControlTest : public EngineGameFixture {};

TEST(ChannelTableTest, TheFirstSwitchSetDecidesTheMarket) {
    struct Case {
        // A pointer to member lets each row name the one switch it turns on.
        bool BuildConfig::*switchOn;
        const char* market;
    } cases[] = {
        {&BuildConfig::tapTap, "TapTap"},
        {&BuildConfig::youPinWei, "YouPinWei"},
        {&BuildConfig::mZephon, "Zephon"},
        {&BuildConfig::m360, "M360"},
        {&BuildConfig::mYingYongBao, "MYingYongBao"},
        {&BuildConfig::mxiao7, "Xiao7"},
        {&BuildConfig::mFlyme, "Flyme"},
    };
    for (const auto& c : cases) {
        // A fresh configuration for each row: a switch left on from an earlier row would win over
        // the later ones.
        BuildConfig build;
        build.*c.switchOn = true;
        EXPECT_EQ(RunTimeControl::ChannelMarket(build), std::optional<std::string>(c.market)) << c.market;
    }
    BuildConfig both;
    // With several switches on, the order of the table above decides, not the order of setting:
    // TapTap comes before M360, and below Xiao7 before Flyme.
    both.tapTap = both.m360 = true;
    EXPECT_EQ(RunTimeControl::ChannelMarket(both), std::optional<std::string>("TapTap"));
    BuildConfig later;
    later.mFlyme = later.mxiao7 = true;
    EXPECT_EQ(RunTimeControl::ChannelMarket(later), std::optional<std::string>("Xiao7"));
    BuildConfig none;
    // These switches are on but name no channel, so there is still no market.
    none.international = none.isLocationChina = none.requestDebug = true;
    EXPECT_EQ(RunTimeControl::ChannelMarket(none), std::nullopt);
}

TEST_F(RunTimeControlTest, AStoreBuildStoresNoMarketAndRequestsCarryGooglePlay) {
    // Without an old value in the store, the missing key below would not show that the start
    // clears it.
    PrefsManager::SetMarket("Flyme");  // left by an earlier build
    RunTimeControl* control = RunTimeControl::Instance();
    EXPECT_EQ(control->Object().Name(), "RunTimeControl");
    EXPECT_TRUE(control->BlAppStore());
    EXPECT_TRUE(control->International());
    EXPECT_TRUE(control->Guide()) << "a new player's first run is the tutorial";
    EXPECT_EQ(control->AuthMode(), nullptr);
    EXPECT_FALSE(Store().HasKey(PrefsManager::MARKET)) << "cleared at every start";
    // The key is gone, yet the getter answers with a fallback: what is stored and what requests
    // carry are different things.
    EXPECT_EQ(PrefsManager::GetMarket(), "GooglePlay");
    EXPECT_FALSE(AppData::Instance().RequestDebug()) << "the store build hands over request debugging off";
    EXPECT_EQ(Device::Version(), "2.3.4");
    EXPECT_EQ(Device::PackageId(), "org.floe.test");
    EXPECT_EQ(RunTimeControl::Instance(), control);
}

TEST_F(RunTimeControlTest, MadeWithTheFirstSceneItSurvivesTheNext) {
    // The scenes build their components by type, so the types have to be registered before the
    // first load.
    RegisterGameComponents(ComponentRegistry::Global());
    ASSERT_TRUE(engine.Scenes().LoadScene("First").Ok());
    Step();
    // Existing() only looks, while Instance() would make a control and hide that the scene had
    // failed to bring one.
    RunTimeControl* control = RunTimeControl::Existing();
    ASSERT_NE(control, nullptr) << "registered as the instance when the scene woke it";
    ASSERT_TRUE(engine.Scenes().LoadScene("Second").Ok());
    Step(2);
    // Shows that the first scene's objects really went, so the control's survival means something.
    EXPECT_EQ(GameObject::Find("Ground"), nullptr) << "the first scene is gone";
    EXPECT_EQ(RunTimeControl::Existing(), control);
    EXPECT_EQ(GameObject::Find("RunTimeControl"), &control->Object());
}

TEST_F(RunTimeControlTest, AChannelBuildStoresItsMarket) {
    ASSERT_TRUE(RunTimeControl::SelectBuild("two-channels").Ok());
    RunTimeControl* control = RunTimeControl::Instance();
    EXPECT_FALSE(control->BlAppStore());
    EXPECT_TRUE(control->build.isLocationChina);
    // Read from the store itself, because GetMarket() would answer even if nothing had been
    // written.
    EXPECT_EQ(Store().GetString(PrefsManager::MARKET), "TapTap");
}

TEST_F(RunTimeControlTest, TheDevelopmentBuildTurnsRequestDebuggingOn) {
    // Turned off first, so that only the chosen build can have turned it on.
    AppData::Instance().SetRequestDebug(false);
    ASSERT_TRUE(RunTimeControl::SelectBuild("dev").Ok());
    RunTimeControl::Instance();
    EXPECT_TRUE(AppData::Instance().RequestDebug());
    EXPECT_EQ(Device::Version(), "2.3.4-dev");
}

// A build is read and checked at the moment it is chosen, and the selection moves only if that
// succeeds. After each refusal the store build is still selected, so one row cannot affect the
// next.
TEST_F(RunTimeControlTest, ABadBuildChoiceChangesNothing) {
    struct Case {
        const char* name;
        // Part of the expected message, which tells the reasons apart: "../store" is refused for
        // its characters, not as a build that was not found.
        const char* fault;
    } cases[] = {
        {"no-such-build", "no build configuration \"no-such-build\""},
        {"../store", "may hold only letters"},
        {"", "may hold only letters"},
        {"unknown-member", "unknown member \"tapTapp\""},
    };
    for (const auto& c : cases) {
        Status chosen = RunTimeControl::SelectBuild(c.name);
        ASSERT_FALSE(chosen.Ok()) << c.name;
        EXPECT_NE(chosen.ErrorMessage().find(c.fault), std::string::npos) << chosen.ErrorMessage();
        EXPECT_EQ(RunTimeControl::SelectedBuild().name, "store");
    }
}

TEST(BuildConfigTest, EveryMemberIsCheckedByKindAndTheTextsAreRequired) {
    // packageId and version are required, non-empty texts. Switches may be left out but must be
    // real booleans, so 1 is refused for tapTap. ratePage is optional too; when given, it needs
    // https and a host without spaces. Unknown members are errors, so a misspelt switch cannot
    // pass unnoticed.
    struct Case {
        const char* text;
        const char* fault;  // nullptr: accepted
    } cases[] = {
        {R"({"packageId":"p","version":"1"})", nullptr},
        {R"({"packageId":"p","version":"1","mFlyme":true,"requestDebug":false})", nullptr},
        {R"({"packageId":"p"})", "\"version\" is missing"},
        {R"({"version":"1"})", "\"packageId\" is missing"},
        {R"({"packageId":"","version":"1"})", "must be a non-empty text"},
        {R"({"packageId":"p","version":1})", "must be a non-empty text"},
        {R"({"packageId":"p","version":"1","tapTap":1})", "must be true or false"},
        {R"({"packageId":"p","version":"1","channel":"x"})", "unknown member"},
        {R"({"packageId":"p","version":"1","ratePage":"https://example.org/game"})", nullptr},
        {R"({"packageId":"p","version":"1","ratePage":"http://example.org/game"})", "an https address"},
        {R"({"packageId":"p","version":"1","ratePage":"https://"})", "an https address"},
        {R"({"packageId":"p","version":"1","ratePage":"https://a b"})", "an https address"},
        {R"({"packageId":"p","version":"1","ratePage":true})", "an https address"},
        {R"([true])", "expected one object"},
        {R"({"packageId":)", "not valid JSON"},
    };
    for (const auto& c : cases) {
        auto build = BuildConfig::Parse(c.text, "t");
        EXPECT_EQ(build.Ok(), c.fault == nullptr) << c.text;
        // A text accepted by mistake has already failed the check above and has no error message
        // to search.
        if (c.fault && !build.Ok()) {
            EXPECT_NE(build.ErrorMessage().find(c.fault), std::string::npos) << build.ErrorMessage();
        }
    }
}

TEST(BuildConfigTest, TheShippedBuildsAreValidAndTheDefaultIsTheInternationalStoreBuild) {
    // The other tests read the test data; this one needs the configurations that ship, so the root
    // is changed before the first Load.
    Resources::SetRoot(FLOE_SOURCE_DATA);
    struct Case {
        const char* name;
        bool requestDebug;
        std::optional<std::string> market;
        const char* packageId;
        const char* ratePage;
    } cases[] = {{"store", false, std::nullopt, "com.gleamtide.floe", "https://gleamtide.com/floe"},
                 {"dev", true, std::nullopt, "com.gleamtide.floe", "https://gleamtide.com/floe"},
                 {"taptap", false, "TapTap", "com.gleamtide.floefloe", ""}};
    for (const auto& c : cases) {
        auto build = BuildConfig::Load(c.name);
        // Stops here on a failed load, since the lines below dereference the result.
        ASSERT_TRUE(build.Ok()) << build.ErrorMessage();
        EXPECT_EQ(build->requestDebug, c.requestDebug) << c.name;
        EXPECT_EQ(RunTimeControl::ChannelMarket(*build), c.market) << c.name;
        EXPECT_EQ(build->packageId, c.packageId) << c.name;
        EXPECT_EQ(build->ratePage, c.ratePage) << c.name;
    }
    // Compares the characters; EXPECT_EQ on C strings would compare their addresses.
    EXPECT_STREQ(BuildConfig::DEFAULT_NAME, "store");
    EXPECT_TRUE(BuildConfig::Load("store")->international);
    // The root is shared by the whole process, so later tests need the test data back.
    Resources::SetRoot(FLOE_TEST_DATA);
}

}  // namespace
}  // namespace floe::test
