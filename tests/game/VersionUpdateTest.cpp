// The update notice on its own (template data/prefabs/Start/Update.json): Cancel closes it,
// Ensure opens the game information's update address and leaves it up.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "GameFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"

namespace floe::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Puts the real notice prefab on an engine and swaps the system's link opener for a small script
// that writes down what it was given, so the tests can see an opened address without a browser.
// Each test presses buttons by their path under the notice.
class VersionUpdateTest : public EngineGameFixture {
protected:
    VersionUpdateTest() {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        RegisterRenderComponents(ComponentRegistry::Global());
        RegisterUiComponents(ComponentRegistry::Global());
        RegisterGameComponents(ComponentRegistry::Global());
        fs::path opener = temp.path / "opener";
        // The script appends its first argument and a line end, so opening an address twice would
        // leave two lines and fail the exact comparison.
        WriteFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + Opened().string() + "'\n");
        ::chmod(opener.c_str(), 0700);
        Device::SetUrlOpener(opener.string());
        auto prefab = Prefab::Load("Start/Update");
        EXPECT_TRUE(prefab.Ok()) << prefab.ErrorMessage();
        notice = prefab->Instantiate();
    }
    // The opener is shared by the whole process; without this, later tests would still run this
    // fixture's script.
    ~VersionUpdateTest() override { Device::SetUrlOpener("xdg-open"); }
    void Press(const char* button) { notice->FindChild(button)->GetComponent<Button>()->Click(); }
    fs::path Opened() const { return temp.path / "opened.txt"; }

    GameObject* notice = nullptr;
};

TEST_F(VersionUpdateTest, EnsureOpensTheUpdateAddressAndTheNoticeStays) {
    ASSERT_NE(notice, nullptr);
    Http::GameInfoModel info;
    info.update = true;
    info.uploadUrl = "https://gleamtide.com/floe/download";
    AppData::Instance().SetGameInfo(info);
    Press("Background/Ensure");
    // The script runs as a process of its own, so its file can appear after the click has
    // returned. The wait gives up after 500 rounds of 10 ms, about 5 seconds.
    for (int wait = 0; wait < 500 && !fs::exists(Opened()); ++wait) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(ReadWholeFile(Opened()), "https://gleamtide.com/floe/download\n");
    EXPECT_TRUE(notice->ActiveSelf());
    Press("Background/Cancel");
    EXPECT_FALSE(notice->ActiveSelf());
}

// Two refusals with different log lines: no address at all, and one with a file: scheme, which
// must not reach the opener.
TEST_F(VersionUpdateTest, WithoutAnAddressEnsureOpensNothing) {
    ASSERT_NE(notice, nullptr);
    LogCapture log;
    Press("Background/Ensure");
    EXPECT_TRUE(log.Contains("no update address"));
    Http::GameInfoModel info;
    info.uploadUrl = "file:///etc/passwd";
    AppData::Instance().SetGameInfo(info);
    Press("Background/Ensure");
    EXPECT_TRUE(log.Contains("update page not opened"));
    EXPECT_FALSE(fs::exists(Opened()));
}

}  // namespace
}  // namespace floe::test
