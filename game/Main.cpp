// floe: the game program.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/app/AppSession.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "game/GameComponents.h"
#include "game/GameOptions.h"
#include "game/audio/StoredOutputOffset.h"
#include "game/core/HeadlessRun.h"
#include "game/core/ReportFile.h"
#include "game/core/RunReport.h"
#include "game/online/AnalyticsStat.h"
#include "game/online/BaseInfoRequest.h"
#include "game/online/HeadlessSignIn.h"
#include "game/online/HeadlessUpload.h"
#include "game/online/HttpCommon.h"
#include "game/online/OnlineSettings.h"
#include "game/screens/LoadingPage.h"
#include "game/store/PrefsManager.h"
#include "game/store/RunTimeControl.h"
#include "game/text/Language.h"

int main(int argc, char** argv) {
    floe::AppHooks hooks;
    std::unique_ptr<floe::RunReport> report;
    std::string reportTarget;
    floe::HeadlessSignIn* signIn = nullptr;  // --signin without --level: the run is the sign-in
    bool signInFailed = false;
    // A headless run against the server signs in before it starts and waits for its upload.
    floe::HeadlessSignIn* runSignIn = nullptr;
    std::unique_ptr<floe::HeadlessUpload> upload;
    bool uploadFailed = false;
    hooks.options = floe::GameOptions();
    hooks.registerComponents = [] { floe::RegisterGameComponents(floe::ComponentRegistry::Global()); };
    hooks.prepare = [&](floe::AppSession& session, const floe::AppOptions& options) -> floe::Status {
        // The build configuration comes first: channel, version and switches shape everything after.
        if (options.Has("build"))
            if (floe::Status built = floe::RunTimeControl::SelectBuild(options.Get("build")); !built) return built;
        // The switches come with the first scene: every request carries this build's version,
        // package and market, never those of the last launch.
        floe::RunTimeControl::Instance();
        // A player's launch is counted from here on; headless runs are nobody's use of the game.
        if (!options.headless) floe::AnalyticsStat::Instance();
        // --lang: one of the offered languages (those with a language file), kept like a choice in the settings.
        if (!options.language.empty()) {
            if (!floe::Resources::Find(std::string(floe::Language::RESOURCE_FOLDER) + options.language,
                                       floe::ResourceKind::TEXT))
                return floe::Error{"--lang " + options.language +
                                   ": no such language (en, zh-cn, zh-tw, th, id, vn, tr, pt, es)"};
            floe::PrefsManager::SetLang(options.language);
        }
        // The player's calibrated output offset, unless FLOE_AUDIO_OFFSET_MS set one for this launch.
        floe::StoredOutputOffset::Apply(session.GetAudio());
        // Full screen chosen in the settings holds from the next start on.
        if (floe::PrefsManager::GetSettingFullScreen()) floe::Screen::SetFullScreen(true);
        // The game server: the options, else the data folder's server.json; never built in.
        floe::Status online = floe::OnlineSettings::Configure(options.Get("server"), options.Get("signing-key-file"),
                                                              options.Get("ca-file"));
        if (!online && options.Has("signin")) return online;
        if (!online) floe::Log::Error(online.ErrorMessage() + "; playing offline");
        const bool hasServer = floe::OnlineSettings::Current().HasServer();
        if (options.headless && hasServer) floe::HttpCommon::Instance()->SetWallClockPacing(true);
        if (options.headless && options.Has("signin") && !options.Has("level")) {
            if (!hasServer) return floe::Error{"--signin needs a game server: --server URL --signing-key-file FILE"};
            signIn = floe::GameObject::Create("HeadlessSignIn", nullptr, &session.GetEngine().KeptScene())
                         ->AddComponent<floe::HeadlessSignIn>();
            reportTarget = options.Get("report");
            return floe::Status::Success();
        }
        if (options.headless && hasServer && options.Has("level")) {
            // As the game's own start does, the run waits for the account, so its record carries it.
            runSignIn = floe::GameObject::Create("HeadlessSignIn", nullptr, &session.GetEngine().KeptScene())
                            ->AddComponent<floe::HeadlessSignIn>();
            runSignIn->SetRunFollows(true);
            upload = std::make_unique<floe::HeadlessUpload>();
        } else if (hasServer && !options.headless) {
            // Until the boot scene carries it, the game in a window signs in beside its first scene.
            floe::BaseInfoRequest::Instance();
        }
        if (options.Has("level"))
            if (floe::Status chosen = floe::HeadlessRun::ChooseLevel(options.Get("level")); !chosen) {
                if (options.Has("report"))
                    floe::ReportFile::Write(floe::RunReport::Refused(options.Get("level"), chosen.ErrorMessage()),
                                            options.Get("report"), "run report");
                return chosen;
            }
        if (options.Has("autoplay")) {
            std::function<bool()> ready;
            // The sign-in may have switched the tutorial off (an account with energy); the level
            // asked for is chosen again before the run starts, so its record names what was played.
            if (runSignIn)
                ready = [runSignIn, level = options.Get("level"), chosen = false]() mutable {
                    if (!runSignIn->Done()) return false;
                    if (!chosen) chosen = floe::HeadlessRun::ChooseLevel(level).Ok();
                    return true;
                };
            floe::HeadlessRun::AutoPlay(session.GetEngine(), std::move(ready));
        }
        if (options.Has("report") && !options.Has("level")) return floe::Error{"--report needs the --level to play"};
        if (options.Has("report")) {
            reportTarget = options.Get("report");
            report = std::make_unique<floe::RunReport>(options.Get("level"));
        }
        return floe::Status::Success();
    };
    hooks.firstScene = [](const floe::AppOptions& options) {
        return std::string(options.Has("level") ? floe::HeadlessRun::GAME_SCENE : floe::LoadingPage::BOOT_SCENE);
    };
    hooks.finished = [&] {
        if (signIn) return signIn->Done();
        if (!floe::RunReport::RunEnded()) return false;
        return upload ? upload->Settled() : report != nullptr;
    };
    hooks.finish = [&](floe::AppSession&) {
        if (upload) {
            uploadFailed = upload->Failed();
            if (uploadFailed) floe::Log::Error("run upload: " + upload->Report().value("uploadError", ""));
        }
        if (report) {
            nlohmann::json out = report->Json();
            if (runSignIn)
                out["signIn"] = runSignIn->Report().value_or(nlohmann::json{{"error", "the sign-in did not finish"}});
            if (upload) out.update(upload->Report());
            floe::ReportFile::Write(out, reportTarget, "run report");
        }
        if (signIn) {
            if (!reportTarget.empty()) signIn->Write(reportTarget);
            signInFailed = !signIn->Done() || signIn->Failed();
        }
    };
    int status = floe::App::Main(argc, argv, hooks);
    return status == 0 && (signInFailed || uploadFailed) ? 1 : status;
}
