// Resource paths ("levelsV8/10", "Sound/MainBG/bg1", "Stamps/12") resolved under the data folder.
// A path names a resource without its file ending; each kind tries its own endings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Result.h"

namespace floe {

enum class ResourceKind { TEXT, PICTURE, SOUND, ANY };

class Resources {
public:
    static void SetRoot(const std::filesystem::path& dataFolder);
    static const std::filesystem::path& Root();

    // The file behind a resource path, or nothing. Paths leaving the data folder are refused.
    static std::optional<std::filesystem::path> Find(std::string_view resourcePath, ResourceKind kind);
    static Result<std::string> LoadText(std::string_view resourcePath);
    static Result<std::string> ReadFile(const std::filesystem::path& file);

    static const std::vector<std::string>& Endings(ResourceKind kind);
};

}  // namespace floe
