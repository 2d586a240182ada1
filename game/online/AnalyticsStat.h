// The analytics of the game's use, kept locally: the start (with the market and version), each
// trip to the background and back, the quit and the signed-in user are written as JSON lines
// to analytics.log in the data folder. The log is bounded by rotation: past MAX_BYTES it
// becomes analytics.log.1 (replacing the older one) and a new log starts, so at most twice
// MAX_BYTES are kept. Only the user's id and name are written, never a token or secret.
// A single object kept across scene loads, made when the game starts.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SingleInstance.h"

namespace floe {

class AnalyticsStat : public SingleInstance<AnalyticsStat> {
public:
    static constexpr const char* INSTANCE_NAME = "AnalyticsStat";
    static constexpr const char* LOG_FILE = "analytics.log";
    static constexpr const char* OLDER_LOG_FILE = "analytics.log.1";
    static constexpr size_t MAX_BYTES = 64 * 1024;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void SetUser(const std::string& userId, const std::string& userName);

    bool Stat() const { return stat; }
    // Where the log is written; empty when the data folder cannot be had.
    static std::filesystem::path LogPath();

private:
    void Write(const std::string& event, nlohmann::ordered_json fields = nlohmann::ordered_json::object());

    bool stat = false;
};

}  // namespace floe
