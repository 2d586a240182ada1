// floe: the game program.
#include "engine/app/App.h"
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"

int main(int argc, char** argv) {
    floe::AppHooks hooks;
    hooks.registerComponents = [] { floe::RegisterGameComponents(floe::ComponentRegistry::Global()); };
    hooks.firstScene = [](const floe::AppOptions&) { return std::string("Demo"); };
    return floe::App::Main(argc, argv, hooks);
}
