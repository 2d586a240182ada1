/*
 * Admits a form body as an ApiRequest or returns the reply that refuses it, stopping at the first
 * failed check. Size is tested before parsing and the field limits before the signature, so
 * oversized input is turned away before that work is done. Admit changes no member and takes the
 * current time as an argument.
 */
#include "RequestGate.h"

#include "FormCodec.h"
#include "RequestSigner.h"
#include "Secrets.h"
#include "Utf8.h"

#include <charconv>
#include <map>

namespace floe {

// The key is owned by the gate, but the configuration is kept by reference and must outlive it.
RequestGate::RequestGate(std::string signingKey, const ServerConfig& config)
    : signingKey(std::move(signingKey)), config(config) {}

Result<ApiRequest, ApiReply> RequestGate::Admit(std::string_view body, std::string remoteAddress,
                                                std::int64_t now) const {
    const auto& limits = config.limits;
    if (body.size() > limits.bodyBytes) {
        return ApiReply::Fail(ResultCode::BODY_TOO_LARGE, "request body too large");
    }
    const auto pairs = FormCodec::Parse(body);
    if (!pairs) {
        return ApiReply::Fail(ResultCode::MALFORMED_REQUEST, "body is not a key=value form");
    }
    if (pairs->size() > limits.fieldCount) {
        return ApiReply::Fail(ResultCode::MALFORMED_REQUEST, "too many fields");
    }
    std::map<std::string, std::string> fields;
    for (const auto& [key, value] : *pairs) {
        if (key.size() > limits.keyBytes) {
            return ApiReply::Fail(ResultCode::FIELD_TOO_LONG, "field name too long");
        }
        // The "data" field has a limit of its own; other values share valueBytes.
        const std::size_t limit = key == "data" ? limits.dataBytes : limits.valueBytes;
        if (value.size() > limit) {
            return ApiReply::Fail(ResultCode::FIELD_TOO_LONG, "field " + key + " too long");
        }
        // A zero byte is well-formed UTF-8, hence the separate search for it.
        if (!Utf8::IsValid(key) || !Utf8::IsValid(value) || value.find('\0') != std::string::npos) {
            return ApiReply::Fail(ResultCode::MALFORMED_REQUEST, "field " + key + " is not UTF-8 text");
        }
        // emplace keeps the first value and reports the clash, so the signature is computed over
        // one value per name.
        if (!fields.emplace(key, value).second) {
            return ApiReply::Fail(ResultCode::MALFORMED_REQUEST, "field " + key + " repeated");
        }
    }

    const auto signature = fields.find(std::string(RequestSigner::SIGNATURE_FIELD));
    if (signature == fields.end()) {
        return ApiReply::Fail(ResultCode::BAD_SIGNATURE, "signature missing");
    }
    if (!Secrets::Equal(RequestSigner::Signature(fields, signingKey), signature->second)) {
        return ApiReply::Fail(ResultCode::BAD_SIGNATURE, "signature does not match");
    }

    const auto time = fields.find("time");
    std::int64_t sent = 0;
    if (time == fields.end() || time->second.empty()) {
        return ApiReply::Fail(ResultCode::STALE_TIME, "time missing");
    }
    const auto [ptr, ec] = std::from_chars(time->second.data(), time->second.data() + time->second.size(), sent);
    if (ec != std::errc() || ptr != time->second.data() + time->second.size()) {
        return ApiReply::Fail(ResultCode::STALE_TIME, "time is not a number of seconds");
    }
    const std::int64_t window = config.requestTimeWindowSeconds;
    // Both ends are accepted: with now 1000 and a window of 300, 700 and 1300 pass and 699 fails.
    // The limits are built from now, because subtracting an extreme `sent` could overflow.
    if (sent < now - window || sent > now + window) {
        return ApiReply::Fail(ResultCode::STALE_TIME, "time outside the accepted window; check the device clock");
    }
    return ApiRequest(std::move(fields), std::move(remoteAddress), now);
}

}  // namespace floe
