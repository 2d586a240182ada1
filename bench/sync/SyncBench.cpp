// floe_bench_sync: the game as `floe --level FILE --autoplay` plays it (windowed when there is a
// display), with a probe that times every landing against the music's beat. Prints one line
// of figures when the run is over.
//
// Usage: floe_bench_sync --label TEXT [--landings CSV] --level FILE --autoplay [floe options]
#include <cstdio>
#include <string>
#include <vector>

#include "SyncProbe.h"
#include "engine/app/App.h"
#include "engine/app/AppSession.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/GameComponents.h"
#include "game/GameOptions.h"
#include "game/core/HeadlessRun.h"

int main(int argc, char** argv) {
    std::string label = "run", landingsFile;
    // Starts with the program name because App::Main gets this list in place of argv; the bench's
    // own options are left out of it.
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument as the value and skips it. A "--label" that comes last has
        // no value and is passed on to the game instead.
        if ((a == "--label" || a == "--landings") && i + 1 < argc) {
            (a == "--label" ? label : landingsFile) = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    // The hooks below capture these locals by reference. That holds because App::Main runs, hooks
    // included, before main returns.
    floe::SyncProbe* probe = nullptr;
    std::string sound;
    floe::AppHooks hooks;
    hooks.options = floe::GameOptions();
    hooks.registerComponents = [] { floe::RegisterGameComponents(floe::ComponentRegistry::Global()); };
    // The level is checked and chosen first, so a missing or refused one returns an error before
    // the probe exists.
    hooks.prepare = [&](floe::AppSession& session, const floe::AppOptions& options) -> floe::Status {
        if (!options.Has("level")) return floe::Error{"--level FILE is needed"};
        if (floe::Status chosen = floe::HeadlessRun::ChooseLevel(options.Get("level")); !chosen) return chosen;
        if (options.Has("autoplay")) floe::HeadlessRun::AutoPlay(session.GetEngine());
        // The scene's object holds the component; this pointer only borrows it, so the probe must
        // still exist when finish reads it.
        probe = floe::GameObject::Create("SyncProbe", nullptr, &session.GetEngine().KeptScene())
                    ->AddComponent<floe::SyncProbe>();
        sound = session.GetAudio().Describe();
        return floe::Status::Success();
    };
    hooks.firstScene = [](const floe::AppOptions&) { return std::string(floe::HeadlessRun::GAME_SCENE); };
    hooks.finish = [&](floe::AppSession& session) {
        // Null when prepare returned early: there is no run to report.
        if (!probe) return;
        floe::SyncProbe::Figures f = probe->Compute();
        std::printf(
            "%s: %zu landings, %zu timed against the music: |hop - beat| median %.2f ms, p95 %.2f ms, "
            "max %.2f ms, mean (signed) %+.2f ms; %d loop(s), %lld re-anchor(s), largest bend of a "
            "frame %.1f %% (at %.1f s), game time %s; sound: %s, %s\n",
            label.c_str(), f.landings, f.measured, f.medianMs, f.p95Ms, f.maxMs, f.meanMs, f.loops,
            (long long)f.anchors, f.maxBendShare * 100, f.maxBendAt, f.backwards ? "WENT BACK" : "never went back",
            sound.c_str(), session.GetAudio().Follower().Correcting() ? "following the music" : "not following");
        // Written from the same landings as the printed line, and only when --landings named a
        // file.
        if (!landingsFile.empty()) probe->WriteLandings(landingsFile);
    };
    return floe::App::Main(int(rest.size()), rest.data(), hooks);
}
