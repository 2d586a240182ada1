// The server's structured log: one JSON object per line on stderr. Callers
// hand it only fields that are safe to keep; request bodies, query strings,
// tokens, install secrets and signatures never go in.
#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace floe {

class Log {
public:
    static void Info(std::string_view event, nlohmann::json fields = nlohmann::json::object());
    static void Warn(std::string_view event, nlohmann::json fields = nlohmann::json::object());
    static void Error(std::string_view event, nlohmann::json fields = nlohmann::json::object());

    // Request lines are the bulk of the log; benchmarks turn them off.
    static void SetRequestLines(bool enabled);
    static bool RequestLines();

private:
    static void Write(std::string_view level, std::string_view event, nlohmann::json fields);
};

}  // namespace floe
