// The command line and its environment fallbacks, parsed once at start.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CommandLineOption.h"
#include "common/Result.h"

namespace floe {

struct AppOptions {
    bool headless = false;
    bool fullscreen = false;
    std::string scene;        // first scene; empty: the game's own
    long frames = -1;         // headless: frames to run; -1 until the game ends
    std::string screenshot;   // PNG written after the last frame
    std::string inputScript;  // scripted touches
    std::optional<uint64_t> seed;
    std::string language;
    std::string dataDir;      // per-user data folder override
    std::string resourceDir;  // where data/ is; default next to the build
    int width = 1920, height = 1080;
    // The program's own options (flag without "--": value, "1" for a switch); the engine only
    // carries them.
    std::map<std::string, std::string> game;

    // `program`: the options the program adds (AppHooks::options).
    static Result<AppOptions> Parse(const std::vector<std::string>& args,
                                    const std::vector<CommandLineOption>& program = {});
    static std::string Usage(const std::vector<CommandLineOption>& program = {});
    bool Has(const std::string& gameOption) const { return game.count(gameOption) > 0; }
    std::string Get(const std::string& gameOption, const std::string& fallback = "") const;
};

}  // namespace floe
