/*
 * Walks a folder tree recursively and hands file names to a callback. The first listing error ends
 * the whole walk, but names already handed over are not taken back.
 */
#include "AssetPath.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace floe {
namespace fs = std::filesystem;
namespace {
Status Failed(const fs::path& folder, const std::error_code& ec) {
    return Error{"cannot list " + folder.string() + ": " + ec.message()};
}

Status List(const fs::path& folder, const std::function<void(const std::string&)>& finish) {
    std::error_code ec;
    // Gathered first, so that subfolders can be walked before this folder's own files are
    // reported.
    std::vector<fs::path> folders, files;
    for (fs::directory_iterator it(folder, ec), done; !ec && it != done; it.increment(ec)) {
        bool isFolder = it->is_directory(ec);
        if (ec) break;
        (isFolder ? folders : files).push_back(it->path());
    }
    // A failed open or step also ends the loop, so an error must be told apart from a normal end.
    if (ec) return Failed(folder, ec);
    for (const fs::path& sub : folders)
        if (sub.generic_string().find(".svn") == std::string::npos)
            if (Status listed = List(sub, finish); !listed) return listed;
    if (finish)
        for (const fs::path& file : files) finish(file.filename().string());
    return Status::Success();
}
}  // namespace

std::string AssetPath::GetPlatformPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

Status AssetPath::GetAllFileName(const std::string& targetPath, const std::function<void(const std::string&)>& finish) {
    return List(fs::path(GetPlatformPath(targetPath)), finish);
}

}  // namespace floe
