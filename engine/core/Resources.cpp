/*
 * Turns a resource path into a file under one shared root folder, which starts as "data" until
 * SetRoot replaces it. LoadText goes through Find, which tries the endings of the kind in turn,
 * and hands the match to ReadFile. Both steps report failure as an Error naming the path.
 */
#include "Resources.h"

#include <fstream>
#include <sstream>

namespace floe {
namespace fs = std::filesystem;

namespace {
fs::path& RootPath() {
    static fs::path root = "data";
    return root;
}

// Compares whole path parts, so "a/../b" is refused while "a..b" passes.
bool IsSafeRelative(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos) return false;
    for (const auto& part : fs::path(p)) {
        if (part == "..") return false;
    }
    return true;
}
}  // namespace

void Resources::SetRoot(const fs::path& dataFolder) { RootPath() = dataFolder; }
const fs::path& Resources::Root() { return RootPath(); }

// List order is search priority: for PICTURE, "x" finds x.svg before x.png. The empty ending lets
// callers give a full file name.
const std::vector<std::string>& Resources::Endings(ResourceKind kind) {
    static const std::vector<std::string> text = {"", ".json", ".txt"};
    static const std::vector<std::string> picture = {".svg", ".png", ""};
    static const std::vector<std::string> sound = {".ogg", ""};
    static const std::vector<std::string> any = {"", ".json", ".txt", ".svg", ".png", ".ogg"};
    switch (kind) {
        case ResourceKind::TEXT: return text;
        case ResourceKind::PICTURE: return picture;
        case ResourceKind::SOUND: return sound;
        case ResourceKind::ANY: return any;
    }
    return any;
}

std::optional<fs::path> Resources::Find(std::string_view resourcePath, ResourceKind kind) {
    if (!IsSafeRelative(resourcePath)) return std::nullopt;
    for (const std::string& ending : Endings(kind)) {
        fs::path candidate = RootPath() / (std::string(resourcePath) + ending);
        std::error_code ec;
        // The error_code overload reports failure as false instead of throwing, and a folder of
        // the same name does not match.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

Result<std::string> Resources::ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{"cannot read " + file.string()};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Result<std::string> Resources::LoadText(std::string_view resourcePath) {
    auto file = Find(resourcePath, ResourceKind::TEXT);
    if (!file) return Error{"resource not found: \"" + std::string(resourcePath) + "\" under " + RootPath().string()};
    return ReadFile(*file);
}

}  // namespace floe
