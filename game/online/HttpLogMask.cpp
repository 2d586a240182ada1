/*
 * Rewrites request and reply texts for the log, swapping secret values for a fixed mask. Form
 * builds its text from the fields, Url rewrites just the query string, and Reply walks the parsed
 * JSON or, when the text does not parse, falls back to patterns. SECRET_KEYS serves the first two
 * and the JSON walk, while the patterns repeat the same names, so a new secret key has to be added
 * in both places.
 */
#include "HttpLogMask.h"

#include <regex>

#include <nlohmann/json.hpp>

#include "common/FormCodec.h"

namespace floe {
namespace {

const char* const SECRET_KEYS[] = {"token", "accessToken", "signature"};

// The whole value under a secret key is replaced, even an object or a number; other values are
// searched to any depth.
void MaskJson(nlohmann::json& node) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (HttpLogMask::IsSecret(it.key()))
                *it = HttpLogMask::MASK;
            else
                MaskJson(*it);
        }
    } else if (node.is_array()) {
        for (auto& item : node) MaskJson(item);
    }
}

// key=value&key=value with the values of secret keys masked; the keys are compared decoded.
std::string MaskForm(std::string_view form) {
    std::string out;
    size_t start = 0;
    // With <= an empty last entry still gets its turn, so "a=1&" keeps its closing '&'.
    while (start <= form.size()) {
        size_t end = form.find('&', start);
        if (end == std::string_view::npos) end = form.size();
        std::string_view entry = form.substr(start, end - start);
        size_t eq = entry.find('=');
        std::string_view key = entry.substr(0, eq);
        auto decoded = FormCodec::Decode(key);
        if (!out.empty() || start > 0) out += '&';
        if (eq != std::string_view::npos && decoded && HttpLogMask::IsSecret(*decoded))
            out += std::string(key) + "=" + HttpLogMask::MASK;
        else
            out += entry;
        start = end + 1;
    }
    return out;
}

}  // namespace

bool HttpLogMask::IsSecret(std::string_view key) {
    for (const char* secret : SECRET_KEYS)
        if (key == secret) return true;
    return false;
}

std::string HttpLogMask::Form(const HttpFields& fields) {
    std::string text;
    for (const auto& [key, value] : fields.Entries()) {
        if (!text.empty()) text += '&';
        text += FormCodec::Encode(key) + "=" + (IsSecret(key) ? std::string(MASK) : FormCodec::Encode(value));
    }
    return text;
}

std::string HttpLogMask::Url(const std::string& url) {
    size_t query = url.find('?');
    if (query == std::string::npos) return url;
    return url.substr(0, query + 1) + MaskForm(std::string_view(url).substr(query + 1));
}

std::string HttpLogMask::Reply(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which leads to the
    // patterns below.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_discarded()) {
        MaskJson(json);
        // The text is written anew from the parsed value, so spacing and member order can differ
        // from the reply.
        return json.dump();
    }
    // Not JSON: mask anything that looks like a secret member or field.
    static const std::regex member(R"re("(token|accessToken|signature)"\s*:\s*"(?:[^"\\]|\\.)*")re");
    static const std::regex field(R"re(\b(token|accessToken|signature)=[^&\s]*)re");
    std::string masked = std::regex_replace(text, member, std::string("\"$1\":\"") + MASK + "\"");
    return std::regex_replace(masked, field, std::string("$1=") + MASK);
}

}  // namespace floe
