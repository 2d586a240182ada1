// Path operations on the file system: the level editor's file menu lists a folder with them.
#pragma once

#include <functional>
#include <string>

#include "common/Result.h"

namespace floe {

class AssetPath {
public:
    // `path` with every backslash made a forward slash.
    static std::string GetPlatformPath(std::string path);
    // Tells `finish` the name (without its folder) of every file under `targetPath`, depth
    // first: a folder's subfolders before its own files, in the file system's order; folders
    // whose path contains ".svn" are skipped. Without `finish` the folders are still walked.
    // A folder that is missing or unreadable fails the listing with the file system's error.
    static Status GetAllFileName(const std::string& targetPath, const std::function<void(const std::string&)>& finish);
};

}  // namespace floe
