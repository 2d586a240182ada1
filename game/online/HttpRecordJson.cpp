/*
 * Turns a reply text into a JSON object for ReadReply; absent text gives nothing without a log
 * line, as no reply was there to read.
 */
#include "HttpRecordJson.h"

namespace floe::Http {

std::optional<Json> ParseReply(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // The false argument turns exceptions off, so malformed text comes back as a discarded value.
    auto json = Json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Log::Warning("unreadable reply: not JSON");
        return std::nullopt;
    }
    if (!json.is_object()) {
        Log::Warning("unreadable reply: not a JSON object");
        return std::nullopt;
    }
    return json;
}

}  // namespace floe::Http
