// The update notice: compares the client's version text with the configured
// latest and minimum versions, component by component ("1.10" > "1.9").
#pragma once

#include <string_view>

namespace floe {

struct UpdateNotice {
    bool update = false;
    bool force = false;
};

class VersionRules {
public:
    // Negative, zero or positive like strcmp. Components are the leading
    // digits of each dot-separated part; missing or non-numeric parts count 0.
    static int Compare(std::string_view left, std::string_view right);

    static UpdateNotice Check(std::string_view clientVersion, std::string_view latest, std::string_view minimum);
};

}  // namespace floe
