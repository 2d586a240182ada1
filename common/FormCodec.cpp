/*
 * Build and Parse mirror each other through Encode and Decode. Encode escapes "&", "=" and "%", so
 * in a built body those characters appear raw only as syntax. Parse is all or nothing: one bad
 * entry discards the whole body.
 */
#include "FormCodec.h"

namespace floe {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Accepts both letter cases, although Encode writes capitals; -1 marks any other character.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::string FormCodec::Encode(std::string_view text) {
    static constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and index outside the digit
        // table; as unsigned, 0xE9 becomes "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(HEX_DIGITS[c >> 4]);
            out.push_back(HEX_DIGITS[c & 0x0f]);
        }
    }
    return out;
}

std::optional<std::string> FormCodec::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Two characters must follow: "%4" fails here, "%41" goes on and becomes "A".
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(high * 16 + low));
        // Steps over both digits, so decoded text isn't decoded again: "%2541" gives "%41".
        i += 2;
    }
    return out;
}

std::optional<FormCodec::Fields> FormCodec::Parse(std::string_view body) {
    Fields fields;
    if (body.empty()) {
        return fields;
    }
    std::size_t start = 0;
    // The "<=" lets a trailing "&" produce one last empty entry, so "a=1&" is refused.
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) {
            end = body.size();
        }
        const std::string_view entry = body.substr(start, end - start);
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        // Decoding comes after splitting, so an escaped "&" or "=" stays part of its key or value.
        auto key = Decode(entry.substr(0, equals));
        auto value = Decode(entry.substr(equals + 1));
        if (!key || !value || key->empty()) {
            return std::nullopt;
        }
        fields.emplace_back(std::move(*key), std::move(*value));
        start = end + 1;
    }
    return fields;
}

std::string FormCodec::Build(const Fields& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        if (!body.empty()) {
            body.push_back('&');
        }
        body += Encode(key);
        body.push_back('=');
        body += Encode(value);
    }
    return body;
}

}  // namespace floe
