// The user's own folders as the desktop names them (XDG user directories): the pictures
// folder is XDG_PICTURES_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs),
// else ~/Pictures. Nothing is created here.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "common/Result.h"

namespace floe {

class UserDirs {
public:
    static Result<std::filesystem::path> PicturesFolder();
    // The value of `key` in the text of a user-dirs.dirs file ("$HOME/..." or an absolute
    // path, in double quotes); nothing when it is absent or of another form.
    static std::optional<std::filesystem::path> ReadEntry(std::string_view fileText, std::string_view key,
                                                          const std::filesystem::path& home);
};

}  // namespace floe
