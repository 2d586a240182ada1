/*
 * Decodes UTF-8 one code point at a time. IsValid and Decode both walk the text through Next and
 * stop at its first refusal, so they accept exactly the same texts; empty text passes both.
 */
#include "Utf8.h"

namespace floe {

// Needs i < text.size(). On failure i stays where it was, though point may already hold partial
// bits.
bool Utf8::Next(std::string_view text, std::size_t& i, char32_t& point) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        point = lead;
        ++i;
        return true;
    }
    std::size_t length = 0;
    if ((lead & 0xe0) == 0xc0) {
        length = 2;
        point = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3;
        point = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4;
        point = lead & 0x07;
    } else {
        return false;
    }
    if (i + length > text.size()) {
        return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xc0) != 0x80) {
            return false;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 41 = 233,
        // U+00E9.
        point = (point << 6) | (next & 0x3f);
    }
    // Indexed by sequence length: the smallest point that needs that many bytes. C0 80 decodes to
    // 0, below 0x80, and is refused as overlong.
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < SMALLEST[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
        return false;
    }
    i += length;
    return true;
}

bool Utf8::IsValid(std::string_view text) {
    std::size_t i = 0;
    char32_t point = 0;
    while (i < text.size()) {
        if (!Next(text, i, point)) {
            return false;
        }
    }
    return true;
}

std::optional<std::u32string> Utf8::Decode(std::string_view text) {
    std::u32string points;
    std::size_t i = 0;
    char32_t point = 0;
    while (i < text.size()) {
        if (!Next(text, i, point)) {
            return std::nullopt;
        }
        points.push_back(point);
    }
    return points;
}

}  // namespace floe
