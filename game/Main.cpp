// floe: the game program.
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/app/AppSession.h"
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/core/HeadlessRun.h"
#include "game/core/RunReport.h"
#include "game/online/RunTimeControl.h"

int main(int argc, char** argv) {
    floe::AppHooks hooks;
    std::unique_ptr<floe::RunReport> report;
    std::string reportTarget;
    hooks.registerComponents = [] { floe::RegisterGameComponents(floe::ComponentRegistry::Global()); };
    hooks.prepare = [&](floe::AppSession& session, const floe::AppOptions& options) -> floe::Status {
        // The build configuration comes first: channel, version and switches shape everything after.
        if (options.Has("build"))
            if (floe::Status built = floe::RunTimeControl::SelectBuild(options.Get("build")); !built) return built;
        if (options.Has("level"))
            if (floe::Status chosen = floe::HeadlessRun::ChooseLevel(options.Get("level")); !chosen) return chosen;
        if (options.Has("autoplay")) floe::HeadlessRun::AutoPlay(session.GetEngine());
        if (options.Has("report")) {
            reportTarget = options.Get("report");
            report = std::make_unique<floe::RunReport>(options.Get("level"));
        }
        return floe::Status::Success();
    };
    hooks.firstScene = [](const floe::AppOptions& options) {
        return std::string(options.Has("level") ? floe::HeadlessRun::GAME_SCENE : "Demo");
    };
    hooks.finished = [&] { return report && floe::RunReport::RunEnded(); };
    hooks.finish = [&](floe::AppSession&) {
        if (report) report->Write(reportTarget);
    };
    return floe::App::Main(argc, argv, hooks);
}
