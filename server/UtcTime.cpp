/*
 * Reads the system clock as whole epoch seconds and formats such seconds as UTC text. Both
 * formatters take their calendar fields from Parts, so neither depends on the machine's time zone.
 */
#include "UtcTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace floe {

namespace {

std::tm Parts(std::int64_t epochSeconds) {
    const auto seconds = static_cast<std::time_t>(epochSeconds);
    std::tm parts{};
    // gmtime_r fills the caller's own struct, so concurrent calls share no static buffer as they
    // could with gmtime.
    gmtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

std::int64_t UtcTime::Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string UtcTime::DateTime(std::int64_t epochSeconds) {
    const std::tm parts = Parts(epochSeconds);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, so second 0 prints as 1970-01-01 00:00:00.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

std::string UtcTime::Date(std::int64_t epochSeconds) {
    const std::tm parts = Parts(epochSeconds);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    return text;
}

}  // namespace floe
