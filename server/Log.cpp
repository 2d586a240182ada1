/*
 * Builds a JSON line for an event and writes it to stderr under a process-wide lock. Info, Warn
 * and Error differ just in the level they pass to Write. Write does not look at the request-line
 * flag, so code that logs requests has to ask RequestLines first.
 */
#include "Log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace floe {

namespace {

// A static inside the function is created on first use, so logging works even while other globals
// are still being set up.
std::mutex& WriteLock() {
    static std::mutex lock;
    return lock;
}

std::atomic<bool>& RequestLinesFlag() {
    static std::atomic<bool> enabled{true};
    return enabled;
}

std::string TimeNow() {
    const auto now = std::chrono::system_clock::now();
    const auto seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(millis));
    return text;
}

}  // namespace

void Log::Info(std::string_view event, nlohmann::json fields) { Write("info", event, std::move(fields)); }

void Log::Warn(std::string_view event, nlohmann::json fields) { Write("warn", event, std::move(fields)); }

void Log::Error(std::string_view event, nlohmann::json fields) { Write("error", event, std::move(fields)); }

void Log::SetRequestLines(bool enabled) { RequestLinesFlag() = enabled; }

bool Log::RequestLines() { return RequestLinesFlag(); }

void Log::Write(std::string_view level, std::string_view event, nlohmann::json fields) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["ts"] = TimeNow();
    line["level"] = level;
    line["event"] = event;
    if (fields.is_object()) {
        for (auto& [key, value] : fields.items()) {
            // ordered_json keeps insertion order, so ts, level and event lead the line. A caller's
            // field with one of those names would replace its value.
            line[key] = std::move(value);
        }
    }
    // Invalid UTF-8 is replaced rather than thrown on, and dump escapes line breaks inside texts,
    // so an event stays on one line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::lock_guard<std::mutex> guard(WriteLock());
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace floe
