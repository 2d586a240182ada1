// The rename reply's data, which has no members.
#pragma once

namespace floe::Http {

struct RenameModel {};

}  // namespace floe::Http
