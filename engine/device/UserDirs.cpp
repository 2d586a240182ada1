/*
 * Works out the pictures folder from the environment and the text of the desktop's user-dirs.dirs
 * file. The home folder is resolved first, because the default config folder, the $HOME values in
 * the file and the last fallback are all built on it. An unreadable file or unusable entry falls
 * through to that fallback, so a missing home folder is the one error returned.
 */
#include "UserDirs.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace floe {
namespace {

// Unset, empty and relative values all count as absent: "/home/x" is taken, "home/x" is not.
std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::filesystem::path> UserDirs::ReadEntry(std::string_view fileText, std::string_view key,
                                                         const std::filesystem::path& home) {
    constexpr std::string_view HOME_PREFIX = "$HOME";
    // The loop runs to the end of the text, so the last usable line for a key wins and a malformed
    // repeat leaves the earlier value standing.
    std::optional<std::filesystem::path> found;
    std::istringstream lines{std::string(fileText)};
    for (std::string line; std::getline(lines, line);) {
        std::string_view entry = Trimmed(line);
        if (entry.empty() || entry.front() == '#') continue;
        size_t equals = entry.find('=');
        if (equals == std::string_view::npos || Trimmed(entry.substr(0, equals)) != key) continue;
        std::string_view value = Trimmed(entry.substr(equals + 1));
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        if (value.substr(0, HOME_PREFIX.size()) == HOME_PREFIX) {
            std::string_view rest = value.substr(HOME_PREFIX.size());
            // "$HOMEWORK/a" leaves "WORK/a" here, which names another variable, so the line is
            // skipped.
            if (!rest.empty() && rest.front() != '/') continue;
            // The leading slash has to go, since joining home with "/Pictures" would discard home.
            // A bare "$HOME/" gives home unchanged, which PicturesFolder relies on when it
            // compares the two.
            std::filesystem::path below = std::filesystem::path(std::string(rest)).relative_path();
            found = below.empty() ? home : home / below;
        } else if (!value.empty() && value.front() == '/') {
            found = std::filesystem::path(std::string(value));
        }
    }
    return found;
}

Result<std::filesystem::path> UserDirs::PicturesFolder() {
    auto home = FromEnvironment("HOME");
    if (!home) return Error{"no home folder (HOME is not an absolute path)"};
    std::filesystem::path config = FromEnvironment("XDG_CONFIG_HOME").value_or(*home / ".config");
    std::ifstream file(config / "user-dirs.dirs", std::ios::binary);
    if (file) {
        std::string text((std::istreambuf_iterator<char>(file)), {});
        // Set to the home folder itself, the entry means the desktop keeps no pictures folder.
        if (auto pictures = ReadEntry(text, "XDG_PICTURES_DIR", *home); pictures && *pictures != *home)
            return *pictures;
    }
    return *home / "Pictures";
}

}  // namespace floe
