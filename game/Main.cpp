// floe: the game program.
#include "engine/app/App.h"
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/online/RunTimeControl.h"

int main(int argc, char** argv) {
    floe::AppHooks hooks;
    hooks.registerComponents = [] { floe::RegisterGameComponents(floe::ComponentRegistry::Global()); };
    hooks.prepare = [](floe::AppSession&, const floe::AppOptions& options) -> floe::Status {
        // The build configuration comes first: channel, version and switches shape everything after.
        if (!options.Has("build")) return floe::Status::Success();  // the default build
        return floe::RunTimeControl::SelectBuild(options.Get("build"));
    };
    hooks.firstScene = [](const floe::AppOptions&) { return std::string("Demo"); };
    return floe::App::Main(argc, argv, hooks);
}
