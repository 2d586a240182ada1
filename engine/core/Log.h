// The one debug log: stderr, an optional file, and captures that tests read.
// The quoted texts the game logs are behaviour, so tests check them here.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace floe {

enum class LogLevel { DEBUG, INFO, WARNING, ERROR };

class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::DEBUG, text); }
    static void Info(std::string_view text) { Write(LogLevel::INFO, text); }
    static void Warning(std::string_view text) { Write(LogLevel::WARNING, text); }
    static void Error(std::string_view text) { Write(LogLevel::ERROR, text); }
    static void Write(LogLevel level, std::string_view text);

    static void SetMinimumLevel(LogLevel level);
    static void SetStderr(bool on);
    // Appends to this file (created owner-only); an empty path closes it.
    static bool SetFile(const std::string& path);

    static const char* LevelName(LogLevel level);
};

// Collects every line written while it lives; nested captures each see all lines.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view text);
    mutable std::mutex mutex;
    std::vector<Line> lines;
};

}  // namespace floe
