// Folders and small files that only this user may read: the data and cache folders, the
// device identifier and the install secret. Nothing here follows a symbolic link it made.
#pragma once

#include <filesystem>
#include <string>

#include "common/Result.h"

namespace floe {

class PrivateFiles {
public:
    // Creates the folder (and missing parents) owner-only. An existing folder must be ours;
    // group or other access is taken away, and a shared folder (world-writable or sticky,
    // such as /tmp) is refused.
    static Status EnsureFolder(const std::filesystem::path& folder);
    // Reads a small regular file; fails when it is missing or unreadable.
    static Result<std::string> Read(const std::filesystem::path& file);
    // The content of an owner-only file that is made once: an existing file is read; a missing
    // one gets `content`, written whole to a temporary beside it and linked into place, so
    // two processes starting together still end up sharing the one file that won.
    static Result<std::string> ReadOrCreate(const std::filesystem::path& file, const std::string& content);
};

}  // namespace floe
