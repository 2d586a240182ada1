#include "MD51.h"

#include "common/Md5.h"

namespace floe {

// The server digests with the same helper, so both sides agree by construction.
std::string MD51::MD5String(std::string_view originString) { return Md5::Hex(originString); }

}  // namespace floe
