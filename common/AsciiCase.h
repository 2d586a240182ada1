// Upper-casing of codes (country codes, keys): ASCII letters only, whatever the locale, so
// every side of the game turns the same text into the same code.
#pragma once

#include <string>
#include <string_view>

namespace floe {

inline std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return upper;
}

}  // namespace floe
