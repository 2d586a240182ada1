/*
 * Turns int arrays into one text and back, so that an array fits under a single store key.
 */
#include "FamilyFields.h"

#include <charconv>

namespace floe {

std::string JoinInts(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += '|';
        text += std::to_string(values[i]);
    }
    return text;
}

std::vector<int> SplitInts(const std::string& text) {
    std::vector<int> values;
    if (text.empty()) return values;
    size_t start = 0;
    // The bound includes the text's size, so "5|" yields a last empty piece, which is then
    // dropped; "1||x|3" gives 1 and 3.
    while (start <= text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        int value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec == std::errc() && ptr == last && first != last) values.push_back(value);
        start = end + 1;
    }
    return values;
}

}  // namespace floe
