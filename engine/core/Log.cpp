/*
 * Passes each log line to the captures, stderr and an optional file, all under one lock. Captures
 * add and remove themselves under that same lock, so a write cannot reach one that is already
 * gone. Each capture also has its own lock for its lines; a write takes the log's lock first, then
 * the capture's.
 */
#include "Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace floe {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel minimum = LogLevel::DEBUG;
    bool toStderr = true;
    FILE* file = nullptr;
    std::vector<LogCapture*> captures;
};

// Built on first use, so logging also works while other static objects are still being set up.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::DEBUG: return "debug";
        case LogLevel::INFO: return "info";
        case LogLevel::WARNING: return "warning";
        case LogLevel::ERROR: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Captures come before the level check: with a minimum of ERROR, a warning still reaches them
    // but not stderr or the file.
    for (LogCapture* capture : s.captures) capture->Add(level, text);
    if (level < s.minimum) return;
    const char* name = LevelName(level);
    // The length is passed along because a string_view need not end in a zero byte.
    if (s.toStderr) std::fprintf(stderr, "[%s] %.*s\n", name, int(text.size()), text.data());
    if (s.file) {
        std::fprintf(s.file, "[%s] %.*s\n", name, int(text.size()), text.data());
        std::fflush(s.file);
    }
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

void Log::SetStderr(bool on) {
    std::lock_guard lock(State().mutex);
    State().toStderr = on;
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed first, so if the new one fails to open, file logging is off.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    // open() is used because fopen() cannot set the mode. 0600 applies only when the file is
    // created; an existing file keeps its permissions.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    s.file = ::fdopen(fd, "a");
    return s.file != nullptr;
}

LogCapture::LogCapture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(State().mutex);
    auto& list = State().captures;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex);
    lines.push_back({level, std::string(text)});
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex);
    return lines;
}

// Takes no lock itself: Count locks the same mutex, which is not recursive.
bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences, so a line holding the fragment twice counts once. An empty
// fragment matches every line.
size_t LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex);
    return size_t(std::count_if(lines.begin(), lines.end(),
                                [&](const Line& l) { return l.text.find(fragment) != std::string::npos; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
}

}  // namespace floe
