/*
 * Appends one JSON object per event to a local log. Awake sets stat, which each event method
 * checks first, so they write nothing before it. They all go through Write, which stamps the line,
 * rotates the log if needed and opens the file anew for each line.
 */
#include "AnalyticsStat.h"

#include <chrono>
#include <fstream>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/store/PrefsManager.h"
#include "game/store/TimeStamp.h"

namespace floe {

std::filesystem::path AnalyticsStat::LogPath() {
    auto folder = Device::DataFolder();
    return folder ? *folder / LOG_FILE : std::filesystem::path();
}

void AnalyticsStat::Awake() {
    GameObject::KeepAcrossLoads(&Object());
    stat = true;
}

void AnalyticsStat::Start() {
    if (!stat) return;
    const std::string market = PrefsManager::GetMarket();
    Log::Info("onStart");
    Log::Info("market = " + market);
    Write("start", {{"channel", market}, {"version", Device::Version()}});
}

void AnalyticsStat::OnApplicationPause(bool paused) {
    if (!stat) return;
    Log::Info(std::string("OnApplicationPause: ") + (paused ? "True" : "False"));
    Write(paused ? "pause" : "resume");
}

void AnalyticsStat::OnApplicationQuit() {
    if (!stat) return;
    Log::Info("OnApplicationQuit");
    Write("quit");
}

void AnalyticsStat::SetUser(const std::string& userId, const std::string& userName) {
    if (!stat) return;
    Write("user", {{"userId", userId}, {"userName", userName}, {"userType", "registered"}});
}

void AnalyticsStat::Write(const std::string& event, nlohmann::ordered_json fields) {
    const std::filesystem::path file = LogPath();
    if (file.empty()) return;
    nlohmann::ordered_json line = {{"event", event}, {"time", TimeStamp::TimeStampString()}};
    // update replaces equal keys, so a field named "event" or "time" would overwrite the values
    // set above.
    line.update(fields);
    // The replace handler turns invalid UTF-8, say in a user name, into U+FFFD, where the default
    // handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // A log that does not exist yet sets ec and skips the rotation. A log of 65500 bytes and a
    // line of 100 exceed 65536, so that line opens a new log.
    if (!ec && size + text.size() > MAX_BYTES) {
        std::filesystem::rename(file, file.parent_path() / OLDER_LOG_FILE, ec);
        if (ec) {
            Log::Warning("analytics log not rotated (" + ec.message() + "); it starts again");
            // Dropping the log when it cannot be renamed keeps the size bounded, at the cost of
            // its lines.
            std::filesystem::remove(file, ec);
        }
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << text;
    if (!out.flush()) Log::Warning("analytics log not written: " + file.string());
}

}  // namespace floe
