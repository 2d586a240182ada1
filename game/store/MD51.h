// The digest of request signatures and run records: MD5 of the UTF-8 bytes of a text as
// 32 lower-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace floe {

class MD51 {
public:
    static std::string MD5String(std::string_view originString);
};

}  // namespace floe
