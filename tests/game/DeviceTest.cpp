/*
 * Exercises Device against real folders, environment variables and child processes, with the file
 * system kept to a temporary folder where it can be. The data folder, URL opener and server
 * address are set through static calls and outlast a test, so each test sets what it needs, and
 * the fixture or the test's last lines put it back. Folder tests choose a data folder, ask for it,
 * which creates or tightens it, and then read its mode from disk.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "GameFixture.h"
#include "ScopedEnvironment.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace floe::test {
namespace {

namespace fs = std::filesystem;

// The mask keeps the permission bits together with setuid, setgid and sticky, so an extra bit
// makes a comparison with 0700 fail. 0xFFFF lies above the mask's highest value, 07777, so a
// failed stat cannot match a real mode.
unsigned Mode(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0xFFFF;
}

class DeviceTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the choice is cleared while the temporary
    // folder still exists and the next test does not inherit a deleted path.
    ~DeviceTest() override { Device::SetDataFolder({}); }
    TemporaryFolder temp;
    Environment env;
};

TEST_F(DeviceTest, AChosenDataFolderIsCreatedOwnerOnlyWithTheCacheInside) {
    Device::SetDataFolder(temp.path / "a" / "b");
    auto data = Device::DataFolder();
    ASSERT_TRUE(data.Ok()) << data.ErrorMessage();
    EXPECT_EQ(*data, temp.path / "a" / "b");
    EXPECT_EQ(Mode(*data), 0700u);
    auto cache = Device::CacheFolder();
    ASSERT_TRUE(cache.Ok());
    EXPECT_EQ(*cache, *data / "cache");
    EXPECT_EQ(Mode(*cache), 0700u);
}

TEST_F(DeviceTest, WithoutAChoiceTheFoldersFollowXdgAndHome) {
    // Unset first because it takes precedence over the XDG variables, as the end of this test
    // shows.
    env.Set("FLOE_DATA_DIR", std::nullopt);
    env.Set("HOME", (temp.path / "home").string());
    // In the last case a relative XDG_DATA_HOME and an empty XDG_CACHE_HOME are treated like unset
    // ones, so both folders fall back to those under HOME.
    struct Case {
        std::optional<std::string> dataHome, cacheHome;
        fs::path data, cache;
    } cases[] = {
        {(temp.path / "xdg-data").string(), (temp.path / "xdg-cache").string(), temp.path / "xdg-data" / "floe",
         temp.path / "xdg-cache" / "floe"},
        {std::nullopt, std::nullopt, temp.path / "home/.local/share/floe", temp.path / "home/.cache/floe"},
        {"relative/is/ignored", "", temp.path / "home/.local/share/floe", temp.path / "home/.cache/floe"},
    };
    for (const auto& c : cases) {
        env.Set("XDG_DATA_HOME", c.dataHome);
        env.Set("XDG_CACHE_HOME", c.cacheHome);
        auto data = Device::DataFolder();
        auto cache = Device::CacheFolder();
        ASSERT_TRUE(data.Ok() && cache.Ok());
        EXPECT_EQ(*data, c.data);
        EXPECT_EQ(*cache, c.cache);
        EXPECT_EQ(Mode(c.data), 0700u);
    }
    env.Set("FLOE_DATA_DIR", (temp.path / "from-env").string());
    EXPECT_EQ(*Device::DataFolder(), temp.path / "from-env");
    Device::SetDataFolder(temp.path / "from-option");
    EXPECT_EQ(*Device::DataFolder(), temp.path / "from-option") << "the command line wins over the environment";
}

TEST_F(DeviceTest, SharedFoldersAreRefusedAndOwnFoldersTightened) {
    // The modes are set with chmod after creation, because those given by create_directory depend
    // on the umask.
    fs::path open = temp.path / "open";
    fs::create_directory(open);
    ::chmod(open.c_str(), 0777);
    // Only the owner has access here, yet the folder is refused: the sticky bit alone marks it as
    // shared.
    fs::path sticky = temp.path / "sticky";
    fs::create_directory(sticky);
    ::chmod(sticky.c_str(), 01700);
    // Others may read this folder but not write to it, so it is accepted and narrowed from 0755 to
    // 0700.
    fs::path loose = temp.path / "loose";
    fs::create_directory(loose);
    ::chmod(loose.c_str(), 0755);
    struct Case {
        fs::path folder;
        bool accepted;
    } cases[] = {{"/tmp", false}, {open, false}, {sticky, false}, {loose, true}};
    for (const auto& c : cases) {
        Device::SetDataFolder(c.folder);
        auto data = Device::DataFolder();
        EXPECT_EQ(data.Ok(), c.accepted) << c.folder;
        if (c.accepted) {
            EXPECT_EQ(Mode(c.folder), 0700u);
        }
    }
}

TEST_F(DeviceTest, TheDeviceIdAndSecretAreMadeOnceKeptOwnerOnlyAndNeverLogged) {
    LogCapture log;
    Device::SetDataFolder(temp.path / "one");
    auto id = Device::DeviceId();
    auto secret = Device::InstallSecret();
    ASSERT_TRUE(id.Ok() && secret.Ok());
    EXPECT_EQ(id->size(), 32u);
    EXPECT_EQ(secret->size(), 64u);
    EXPECT_EQ(id->find_first_not_of("0123456789abcdef"), std::string::npos);
    // The secret is twice as long as the id, so its first half is compared to show that it does
    // not simply begin with the id.
    EXPECT_NE(secret->substr(0, 32), *id);
    EXPECT_EQ(Mode(temp.path / "one/device-id"), 0600u);
    EXPECT_EQ(Mode(temp.path / "one/install-secret"), 0600u);

    Device::SetDataFolder(temp.path / "two");
    auto otherId = Device::DeviceId();
    ASSERT_TRUE(otherId.Ok());
    EXPECT_NE(*otherId, *id) << "each install has its own";

    // Going back to the first folder must give the values stored there, not those of folder two or
    // new ones.
    Device::SetDataFolder(temp.path / "one");  // as a later launch would
    EXPECT_EQ(*Device::DeviceId(), *id);
    EXPECT_EQ(*Device::InstallSecret(), *secret);

    // A damaged secret file is replaced; neither value reaches the log.
    WriteFile(temp.path / "three/install-secret", "not hex at all");
    Device::SetDataFolder(temp.path / "three");
    auto remade = Device::InstallSecret();
    ASSERT_TRUE(remade.Ok());
    EXPECT_EQ(remade->size(), 64u);
    EXPECT_TRUE(log.Contains("install secret file"));
    // The log has to mention the damaged file, but no line may hold the old secret, the new one or
    // the contents that were rejected.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(*secret), std::string::npos);
        EXPECT_EQ(line.text.find(*remade), std::string::npos);
        EXPECT_EQ(line.text.find("not hex at all"), std::string::npos);
    }
}

TEST_F(DeviceTest, TheLocaleComesFromTheFirstSetVariable) {
    struct Case {
        const char* name;
        SystemLocale locale;
    } parsed[] = {
        {"zh_TW.UTF-8", {"zh", "TW", ""}},
        {"zh_CN.GB18030", {"zh", "CN", ""}},
        {"pt_BR", {"pt", "BR", ""}},
        {"de_DE.UTF-8@euro", {"de", "DE", "euro"}},
        {"vi", {"vi", "", ""}},
        {"en-US", {"en", "US", ""}},
        {"C", {}},
        {"POSIX", {}},
        {"C.UTF-8", {}},
        {"", {}},
    };
    // The encoding after the dot is dropped and the part after @ is kept as the third member. A
    // hyphen separates as well as an underscore. "C" and "POSIX", with or without an encoding,
    // give an empty locale.
    for (const auto& c : parsed) EXPECT_EQ(Device::ParseLocale(c.name), c.locale) << c.name;

    // The order is LC_ALL, then LC_MESSAGES, then LANG: Thai wins over Turkish, Indonesian over
    // both, and Turkish is left once the other two are unset.
    env.Set("LC_ALL", std::nullopt);
    env.Set("LC_MESSAGES", "th_TH.UTF-8");
    env.Set("LANG", "tr_TR.UTF-8");
    EXPECT_EQ(Device::Locale().language, "th");
    env.Set("LC_ALL", "id_ID.UTF-8");
    EXPECT_EQ(Device::Locale().language, "id");
    env.Set("LC_ALL", std::nullopt);
    env.Set("LC_MESSAGES", std::nullopt);
    EXPECT_EQ(Device::Locale().language, "tr");
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpenedAndEachIsOneArgument) {
    // These cover other schemes, a missing host, a space or line break inside the address, a text
    // that a program would read as an option, and an empty one.
    const char* refused[] = {
        "ftp://example.org/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "http://",
        "https:///path",
        "https://example.org/a b",
        "https://example.org/\nrm -rf ~",
        "--help",
        "",
    };
    // An address wrongly let through would start a program that only fails, so no browser opens
    // during the test.
    Device::SetUrlOpener("/bin/false");
    for (const char* url : refused) EXPECT_FALSE(Device::OpenUrl(url).Ok()) << url;

    // The opener records its arguments into a pipe it inherits; reading to the end of the
    // pipe waits exactly until it has finished.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    fs::path opener = temp.path / "opener";
    // The script writes to the pipe by its descriptor number, which works because pipe() leaves
    // its descriptors open across exec. It prints the argument count first, then the first
    // argument.
    WriteFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" >&" + std::to_string(pipeFds[1]) + "\n");
    ::chmod(opener.c_str(), 0700);
    Device::SetUrlOpener(opener.string());
    // The upper-case scheme must be accepted. The characters a shell would act on must arrive
    // unchanged, so "$(id)" stays as text.
    std::string url = "HTTPS://example.org/share?text=a;b&c=$(id)|`x`";
    // The test closes its own write end right after this call, since read() reports the end only
    // when no copy of that end is open.
    Status opened = Device::OpenUrl(url);
    ::close(pipeFds[1]);
    ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
    std::string seen;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) seen.append(buffer, size_t(n));
    ::close(pipeFds[0]);
    EXPECT_EQ(seen, "1\n" + url + "\n");
    Device::SetUrlOpener("xdg-open");
}

TEST_F(DeviceTest, ALoopbackServerIsReachableAndQuitStopsTheEngine) {
    for (const char* url : {"https://127.0.0.1:8443", "http://localhost/api", "https://[::1]:9000/x"}) {
        Device::SetServerUrl(url);
        EXPECT_TRUE(Device::InternetReachable()) << url;
    }
    Device::SetServerUrl("");
    // Device::Quit is given no engine, so the request has to reach the one that exists at the
    // time.
    Engine engine;
    EXPECT_FALSE(engine.QuitRequested());
    Device::Quit();
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(Device::TargetFrameRate(), 45);
    EXPECT_EQ(Device::PlatformName(), "Linux");
}

}  // namespace
}  // namespace floe::test
