// Lower-case hexadecimal MD5 of UTF-8 text: the check value of run records
// and the digest under every request signature.
#pragma once

#include <string>
#include <string_view>

namespace floe {

class Md5 {
public:
    // 32 lower-case hex digits of the MD5 of the bytes of `utf8Text`.
    static std::string Hex(std::string_view utf8Text);
};

}  // namespace floe
