// How a reply text becomes a typed result, the records read along their member lists:
// unreadable text, a reply that is not an object or, in a strict reading, a member of the
// wrong type gives an empty result with `status` false and the reason logged.
#pragma once

#include <optional>
#include <string>

#include "HttpResults.h"
#include "JsonRecordReader.h"
#include "engine/core/Log.h"

namespace floe::Http {

using Json = JsonRecordReader::Json;

// The parsed reply object, or nothing (logged) when the text is not a JSON object.
std::optional<Json> ParseReply(const std::optional<std::string>& text);

template <class R>
R ReadReply(const std::optional<std::string>& text, JsonReading reading) {
    auto json = ParseReply(text);
    if (!json) return R{};
    JsonRecordReader reader(reading);
    R result;
    reader.Read(*json, static_cast<HttpModel&>(result));
    if constexpr (requires { result.data; }) reader.Member(*json, "data", result.data);
    if (reader.Failed()) {
        Log::Warning("unreadable reply: " + reader.ErrorText());
        return R{};
    }
    return result;
}

}  // namespace floe::Http
