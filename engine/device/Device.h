// Facts about this install and the machine it runs on: the per-user data and cache folders,
// the stable device identifier and install secret, the system language, the application's
// version and package identifier, the platform, network reachability, quit, opening a web
// page and the frame-rate target. All static; main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/Result.h"

namespace floe {

// The user's language as the locale names it: "zh_TW.UTF-8" gives {"zh", "TW", ""},
// "sr_RS@latin" gives {"sr", "RS", "latin"}. Empty fields are not known.
struct SystemLocale {
    std::string language;  // lower case ISO 639 code
    std::string region;    // upper case ISO 3166 code
    std::string modifier;  // after '@', as written
    bool operator==(const SystemLocale&) const = default;
};

class Device {
public:
    // --data-dir / FLOE_DATA_DIR; an empty path goes back to the per-user default.
    static void SetDataFolder(std::filesystem::path folder);
    // The chosen data folder, else FLOE_DATA_DIR, else $XDG_DATA_HOME/floe
    // (~/.local/share/floe); created owner-only. A shared folder is refused.
    static Result<std::filesystem::path> DataFolder();
    // "cache" inside a chosen data folder, else $XDG_CACHE_HOME/floe (~/.cache/floe); owner-only.
    static Result<std::filesystem::path> CacheFolder();

    // 32 hex digits made once per data folder and kept in an owner-only file there.
    static Result<std::string> DeviceId();
    // 64 hex digits of random bytes kept beside the device identifier; never log or show it.
    static Result<std::string> InstallSecret();

    // From LC_ALL, then LC_MESSAGES, then LANG; "C" and "POSIX" give an empty language.
    static SystemLocale Locale();
    static SystemLocale ParseLocale(std::string_view name);

    // Set from the build configuration when the game starts.
    static void SetApplication(std::string version, std::string packageId);
    static const std::string& Version();
    static const std::string& PackageId();
    // The operating system's name ("Linux").
    static std::string PlatformName();

    // The game server the online parts talk to (--server / FLOE_SERVER); empty for none.
    static void SetServerUrl(std::string url);
    static const std::string& ServerUrl();
    // A cheap look, never a wait: true when the server is on this machine, otherwise when a
    // network interface other than loopback is up with an address. Whether the server answers
    // is for the requests themselves to find out.
    static bool InternetReachable();

    // Asks the running engine to stop after this frame.
    static void Quit();
    // Hands an http or https address to the desktop's opener as one argument (no shell).
    static Status OpenUrl(std::string_view url);
    // The program OpenUrl starts ("xdg-open"); tests put a recorder here.
    static void SetUrlOpener(std::string program);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace floe
