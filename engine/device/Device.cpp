/*
 * Answers questions about the install and its machine from one process-wide state record, the
 * environment and small files in the data folder. A folder lookup goes from an explicit choice
 * through environment variables to the home folder, and the result is prepared as a private folder
 * before it is handed out. The two random values are read or made inside the data folder and
 * cached until that folder changes. A setter takes effect at the next call that reads its field,
 * so choose the data folder before asking for a value kept in it.
 */
#include "Device.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <openssl/rand.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "PrivateFiles.h"
#include "engine/core/Engine.h"
#include "engine/core/GameClock.h"
#include "engine/core/Log.h"

// POSIX leaves it to the program to declare this variable; OpenUrl hands it to the opener, which
// so inherits our environment.
extern char** environ;

namespace floe {
namespace fs = std::filesystem;

namespace {

constexpr const char* DEVICE_ID_FILE = "device-id";
constexpr const char* INSTALL_SECRET_FILE = "install-secret";
constexpr size_t DEVICE_ID_BYTES = 16;
constexpr size_t INSTALL_SECRET_BYTES = 32;

struct DeviceState {
    fs::path dataFolder;  // chosen by the command line; empty for the default
    std::string version;
    std::string packageId;
    std::string serverUrl;
    std::string urlOpener = "xdg-open";
    int targetFrameRate = GameClock::FRAME_RATE;
    // Kept per data folder, so switching folders reads that folder's files.
    fs::path idFolder;
    // Empty means not read yet. RefreshKeptValues clears both values once idFolder no longer
    // matches the data folder.
    std::string deviceId;
    std::string installSecret;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
// Nothing locks it, which is why the thread in OpenUrl captures only a pid.
DeviceState& State() {
    static DeviceState state;
    return state;
}

// An unset variable and an empty one both give an empty text, so callers need only one test.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A relative HOME is passed over, since it would point elsewhere after a change of working
// directory; the user database entry of the effective user comes next.
Result<fs::path> HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty() && fs::path(home).is_absolute()) return fs::path(home);
    if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_dir && user->pw_dir[0] == '/')
        return fs::path(user->pw_dir);
    return Error{"no home folder for this user (HOME is not set)"};
}

// $VARIABLE when it is an absolute path (a relative one is to be ignored), else ~/fallback.
Result<fs::path> BaseFolder(const char* variable, const char* fallback) {
    fs::path base = Env(variable);
    if (!base.empty() && base.is_absolute()) return base;
    auto home = HomeFolder();
    if (!home) return home;
    return *home / fallback;
}

// An earlier error passes through untouched, so callers can wrap a lookup directly. EnsureFolder
// runs on every successful lookup, not just the first.
Result<fs::path> Prepared(Result<fs::path> folder) {
    if (!folder) return folder;
    if (Status made = PrivateFiles::EnsureFolder(*folder); !made) return Error{made.ErrorMessage()};
    return folder;
}

Result<std::string> RandomHex(size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    // RAND_bytes returns 1 only on success. In the fallback a short read counts as failure,
    // because the rest of the buffer would still hold the zeros it was created with.
    if (RAND_bytes(raw.data(), int(raw.size())) != 1) {
        int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
        if (fd < 0) return Error{"no source of random bytes"};
        ssize_t n = ::read(fd, raw.data(), raw.size());
        ::close(fd);
        if (n != ssize_t(raw.size())) return Error{"no source of random bytes"};
    }
    static const char* DIGITS = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : raw) {
        // High half first: the byte 0x3c gives DIGITS[3] and DIGITS[12], so "3c". Each byte
        // becomes two digits, the length KeptRandom checks for.
        hex += DIGITS[b >> 4];
        hex += DIGITS[b & 15];
    }
    return hex;
}

// Upper case is refused because RandomHex writes lower case only. The casts matter: the ctype
// functions are undefined for negative char values.
bool IsHex(const std::string& text, size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
    return true;
}

// The value of a once-made random file; a damaged one is set aside and made again.
// Its content never goes into a message.
Result<std::string> KeptRandom(const char* fileName, size_t bytes, const char* what) {
    auto folder = Device::DataFolder();
    if (!folder) return Error{folder.ErrorMessage()};
    fs::path file = *folder / fileName;
    // The first pass may find a damaged file and move it away, and the second then makes a new
    // one. Two passes are the limit, so a file that keeps coming back bad ends in an error instead
    // of an endless loop.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto fresh = RandomHex(bytes);
        if (!fresh) return fresh;
        // The fresh value is only a candidate: if the file already exists, its content comes back
        // and the candidate is dropped.
        auto kept = PrivateFiles::ReadOrCreate(file, *fresh + "\n");
        if (!kept) return Error{kept.ErrorMessage()};
        std::string value = *kept;
        if (!value.empty() && value.back() == '\n') value.pop_back();
        // For the device identifier, 16 bytes must read back as exactly 32 digits.
        if (IsHex(value, bytes * 2)) return value;
        fs::path aside = file;
        aside += ".damaged";
        std::error_code ec;
        // Renaming replaces an older file of that name, so at most one ".damaged" copy is kept for
        // each value.
        fs::rename(file, aside, ec);
        Log::Warning(std::string("the ") + what + " file " + file.string() + " was damaged; moved aside to " +
                     aside.string() + " and made anew");
        if (ec) return Error{"cannot move aside " + file.string() + ": " + ec.message()};
    }
    return Error{std::string("cannot make the ") + what + " in " + file.string()};
}

// Must run before a cached value is used. If the folder lookup fails, the current folder counts as
// empty, so values from the earlier folder are dropped too and the caller gets the lookup's error
// from KeptRandom.
void RefreshKeptValues() {
    DeviceState& s = State();
    auto folder = Device::DataFolder();
    fs::path current = folder ? *folder : fs::path();
    if (current == s.idFolder) return;
    s.idFolder = current;
    s.deviceId.clear();
    s.installSecret.clear();
}

std::string ServerHost(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        return authority.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

bool IsLoopbackHost(std::string host) {
    for (char& c : host) c = char(std::tolower(static_cast<unsigned char>(c)));
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

bool NetworkInterfaceUp() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // getifaddrs lists interfaces without an address as well, with a null pointer here.
        if (!i->ifa_addr) continue;
        int family = i->ifa_addr->sa_family;
        unsigned flags = i->ifa_flags;
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
             !(flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(list);
    return up;
}

std::optional<std::string> UrlFault(std::string_view url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += char(std::tolower(static_cast<unsigned char>(c)));
    size_t schemeLength = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    if (schemeLength == 0) return "only http and https addresses are opened";
    if (url.size() == schemeLength || url[schemeLength] == '/') return "the address names no host";
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return "the address holds a space or control character";
    return std::nullopt;
}

}  // namespace

void Device::SetDataFolder(fs::path folder) { State().dataFolder = std::move(folder); }

Result<fs::path> Device::DataFolder() {
    fs::path chosen = State().dataFolder;
    if (chosen.empty()) chosen = Env("FLOE_DATA_DIR");
    // A relative choice is resolved against the working directory at each call.
    if (!chosen.empty()) return Prepared(fs::absolute(chosen));
    auto base = BaseFolder("XDG_DATA_HOME", ".local/share");
    if (!base) return base;
    return Prepared(*base / "floe");
}

Result<fs::path> Device::CacheFolder() {
    // The same two sources DataFolder looks at, so the cache stays inside a chosen folder instead
    // of going to the per-user one.
    bool chosen = !State().dataFolder.empty() || !Env("FLOE_DATA_DIR").empty();
    if (chosen) {
        auto data = DataFolder();
        if (!data) return data;
        return Prepared(*data / "cache");
    }
    auto base = BaseFolder("XDG_CACHE_HOME", ".cache");
    if (!base) return base;
    return Prepared(*base / "floe");
}

Result<std::string> Device::DeviceId() {
    RefreshKeptValues();
    DeviceState& s = State();
    // Only a success is cached; after an error the next call tries the file again.
    if (s.deviceId.empty()) {
        auto id = KeptRandom(DEVICE_ID_FILE, DEVICE_ID_BYTES, "device identifier");
        if (!id) return id;
        s.deviceId = *id;
    }
    return s.deviceId;
}

Result<std::string> Device::InstallSecret() {
    RefreshKeptValues();
    DeviceState& s = State();
    if (s.installSecret.empty()) {
        auto secret = KeptRandom(INSTALL_SECRET_FILE, INSTALL_SECRET_BYTES, "install secret");
        if (!secret) return secret;
        s.installSecret = *secret;
    }
    return s.installSecret;
}

// The modifier is cut first, then the encoding, then the rest is split: "sr_RS.UTF-8@latin" loses
// "latin", then ".UTF-8", and "sr_RS" splits at 2. Both '_' and '-' separate the region.
SystemLocale Device::ParseLocale(std::string_view name) {
    SystemLocale locale;
    std::string_view rest = name;
    if (size_t at = rest.find('@'); at != std::string_view::npos) {
        locale.modifier = std::string(rest.substr(at + 1));
        rest = rest.substr(0, at);
    }
    rest = rest.substr(0, rest.find('.'));
    size_t split = rest.find_first_of("_-");
    std::string_view language = rest.substr(0, split);
    if (language == "C" || language == "POSIX") return {};
    for (char c : language) locale.language += char(std::tolower(static_cast<unsigned char>(c)));
    if (split != std::string_view::npos)
        for (char c : rest.substr(split + 1)) locale.region += char(std::toupper(static_cast<unsigned char>(c)));
    return locale;
}

SystemLocale Device::Locale() {
    // The first variable that is not empty decides, even when it names no language: LC_ALL=C hides
    // LANG=de_DE.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = Env(variable);
        if (!value.empty()) return ParseLocale(value);
    }
    return {};
}

void Device::SetApplication(std::string version, std::string packageId) {
    State().version = std::move(version);
    State().packageId = std::move(packageId);
}
const std::string& Device::Version() { return State().version; }
const std::string& Device::PackageId() { return State().packageId; }

std::string Device::PlatformName() {
    utsname name{};
    if (::uname(&name) != 0) return "Linux";
    return name.sysname;
}

void Device::SetServerUrl(std::string url) { State().serverUrl = std::move(url); }
const std::string& Device::ServerUrl() { return State().serverUrl; }

bool Device::InternetReachable() {
    const std::string& url = State().serverUrl;
    // A server on this machine needs no network, so the interfaces are not looked at.
    if (!url.empty() && IsLoopbackHost(ServerHost(url))) return true;
    return NetworkInterfaceUp();
}

void Device::Quit() {
    if (Engine::HasCurrent()) Engine::Current().Quit();
}

Status Device::OpenUrl(std::string_view url) {
    if (auto fault = UrlFault(url)) return Error{"not opening \"" + std::string(url) + "\": " + *fault};
    // Both texts are copied because argv needs writable, null-terminated strings, and a
    // string_view promises neither.
    std::string program = State().urlOpener;
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    int failed = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself and does not report it through errno.
    if (failed != 0) return Error{"cannot start " + program + ": " + std::strerror(failed)};
    // The opener returns quickly; reap it without holding up the frame.
    std::thread([pid] {
        // Without this wait the finished opener would stay a zombie. A signal can interrupt
        // waitpid, hence the retry on EINTR. The exit status is dropped, so OpenUrl reports only
        // whether the program could be started.
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return Status::Success();
}

void Device::SetUrlOpener(std::string program) { State().urlOpener = std::move(program); }

int Device::TargetFrameRate() { return State().targetFrameRate; }
void Device::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1, so the stored rate can be used as a divisor.
    State().targetFrameRate = framesPerSecond < 1 ? 1 : framesPerSecond;
}

}  // namespace floe
