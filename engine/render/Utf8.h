// UTF-8 to code points and back, tolerant of broken input (bad bytes become U+FFFD).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace floe {

struct CodePoint {
    char32_t value;
    size_t offset;  // byte offset in the text
    size_t length;  // bytes
};

class Utf8 {
public:
    static std::vector<CodePoint> Decode(std::string_view text);
    static void Append(std::string& out, char32_t cp);
};

}  // namespace floe
