// The floe program: command line, then the windowed loop or the headless one. The game
// plugs in through AppHooks; the engine knows nothing of it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AppOptions.h"

namespace floe {

class AppSession;

struct AppHooks {
    // The program's own command line options, parsed and listed in the help after the engine's.
    std::vector<CommandLineOption> options;
    // The game's component types.
    std::function<void()> registerComponents;
    // Called once the session exists and before the first scene loads: the game reads its
    // options, adds its modules and may refuse to start (a message and exit status 2).
    std::function<Status(AppSession&, const AppOptions&)> prepare;
    // The first scene when --scene is not given.
    std::function<std::string(const AppOptions&)> firstScene;
    // Headless without --frames: true once the game's work is over (a run ended).
    std::function<bool()> finished;
    // Last words before the session closes (reports).
    std::function<void(AppSession&)> finish;
};

class App {
public:
    static int Main(int argc, char** argv, const AppHooks& hooks);

    static constexpr long DEMO_FRAMES = 300;               // headless without a display
    static constexpr long MAX_HEADLESS_FRAMES = 45 * 600;  // ten minutes of game time

private:
    static int RunHeadless(const AppOptions& options, const AppHooks& hooks);
    static int RunWindowed(const AppOptions& options, const AppHooks& hooks);
    static int Start(AppSession& session, const AppOptions& options, const AppHooks& hooks);
};

}  // namespace floe
