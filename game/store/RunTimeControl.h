// The build's switches and a few values that change while the game runs (the tutorial
// switch, the last sign-in). One object, made with the first scene and kept across scene
// loads; when it comes into being it stores the build's market name and hands the
// request-debug switch to AppData. The switches come from the build configuration chosen
// at start (--build NAME, default the international store build).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "BuildConfig.h"
#include "common/Result.h"
#include "engine/core/SingleInstance.h"

namespace floe {

namespace Http {
struct AuthModel;
}

class RunTimeControl : public SingleInstance<RunTimeControl> {
public:
    static constexpr const char* INSTANCE_NAME = "RunTimeControl";
    static constexpr const char* LEVEL_CONFIG_DIR = "levelsV8";

    // Chooses the build configuration before the first scene; also sets the application's
    // version and package identifier. A failed choice changes nothing.
    static Status SelectBuild(std::string_view name);
    // The chosen build, else the default one, read on first use.
    static const BuildConfig& SelectedBuild();
    // The market name of the first channel switch set, or nothing for the store build.
    static std::optional<std::string> ChannelMarket(const BuildConfig& build);

    void Awake() override;

    // The build's switches, read directly by the rest of the game.
    BuildConfig build;

    bool BlAppStore() const { return blAppStore; }
    void SetBlAppStore(bool value) { blAppStore = value; }
    bool International() const { return build.international; }
    void SetInternational(bool value) { build.international = value; }
    // The next run is the tutorial run; on when this object is made.
    bool Guide() const { return guide; }
    void SetGuide(bool value) { guide = value; }
    // The data of the last successful sign-in; nothing before one.
    const Http::AuthModel* AuthMode() const { return authMode.get(); }
    void SetAuthMode(std::shared_ptr<const Http::AuthModel> auth) { authMode = std::move(auth); }

private:
    bool blAppStore = false;
    bool guide = true;
    std::shared_ptr<const Http::AuthModel> authMode;
};

}  // namespace floe
