#include "RunTimeControl.h"

#include "AppData.h"
#include "PrefsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace floe {

namespace {
std::optional<BuildConfig>& Chosen() {
    static std::optional<BuildConfig> chosen;
    return chosen;
}

void Choose(BuildConfig build) {
    Device::SetApplication(build.version, build.packageId);
    Chosen() = std::move(build);
}
}  // namespace

Status RunTimeControl::SelectBuild(std::string_view name) {
    auto build = BuildConfig::Load(name);
    if (!build) return Error{build.ErrorMessage()};
    Choose(std::move(*build));
    return Status::Success();
}

const BuildConfig& RunTimeControl::SelectedBuild() {
    if (!Chosen()) {
        auto build = BuildConfig::Load(BuildConfig::DEFAULT_NAME);
        if (build) {
            Choose(std::move(*build));
        } else {
            // Without its file the game still runs: a store build with every switch off.
            Log::Error(build.ErrorMessage() + "; running with every build switch off");
            Choose(BuildConfig{});
        }
    }
    return *Chosen();
}

std::optional<std::string> RunTimeControl::ChannelMarket(const BuildConfig& b) {
    const std::pair<bool, const char*> CHANNELS[] = {
        {b.tapTap, PrefsManager::MARKET_TAPTAP},
        {b.youPinWei, PrefsManager::MARKET_YOUPINWEI},
        {b.mZephon, PrefsManager::MARKET_MZEPHON},
        {b.m360, PrefsManager::MARKET_360},
        {b.mYingYongBao, PrefsManager::MARKET_YING_YONG_BAO},
        {b.mxiao7, PrefsManager::MARKET_XIAO7},
        {b.mFlyme, PrefsManager::MARKET_FLYME},
    };
    for (const auto& [set, market] : CHANNELS)
        if (set) return std::string(market);
    return std::nullopt;
}

void RunTimeControl::Awake() {
    if (!Object().Parent()) GameObject::KeepAcrossLoads(&Object());
    build = SelectedBuild();
    PrefsManager::ClearMarket();
    if (auto market = ChannelMarket(build)) {
        PrefsManager::SetMarket(*market);
        blAppStore = false;
    } else {
        blAppStore = true;
    }
    AppData::Instance().SetRequestDebug(build.requestDebug);
}

}  // namespace floe
