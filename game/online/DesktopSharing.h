// Sharing on the desktop, where no social app is at hand: every share keeps a copy of the
// card in the user's pictures folder ("Floe" inside it, a new file each time, never over an
// older one) and, for a target that has a web share page, opens that page with the text in
// the browser. The caller logs what came of it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ShareType.h"
#include "common/Result.h"

namespace floe {

class DesktopSharing {
public:
    static constexpr const char* FOLDER = "Floe";

    // The saved copy's path.
    static Result<std::filesystem::path> Post(const std::filesystem::path& card, ShareType target,
                                              std::string_view text);
    // The target's web share page with the text encoded into it; nothing for a target without one.
    static std::optional<std::string> WebAddress(ShareType target, std::string_view text);
    // Copies the card into `folder` (made when missing) under a name no file has yet.
    static Result<std::filesystem::path> SaveCopy(const std::filesystem::path& card,
                                                  const std::filesystem::path& folder);
};

}  // namespace floe
