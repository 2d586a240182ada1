/*
 * Forwards what the sign-in and the upload report to whoever handles it now. Link has to run
 * before the first report, since it registers the single object that both links call. Stamps,
 * roles and achievements go to services reached through Instance(), while news for Pause or
 * AnalyticsStat is dropped when none exists at that moment.
 */
#include "OnlineHandover.h"

#include "Pause.h"
#include "StampsManager.h"
#include "game/online/AchievementManager.h"
#include "game/online/AnalyticsStat.h"
#include "game/store/RoleManager.h"

namespace floe {

void OnlineHandover::Link() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // registered pointer outlasts every scene.
    static OnlineHandover handover;
    SignInLink::Register(&handover, nullptr);
    RunUploadLink::Register(&handover, nullptr);
}

// The loading page comes with the boot scene; until then there is no sequence to restart.
void OnlineHandover::PlayLoadingAnimation() {}

void OnlineHandover::InitStamps(const std::vector<Http::PageModel>& pages) {
    StampsManager::Instance().InitData(pages);
}

void OnlineHandover::InitRoles(const std::vector<Http::Role>& roles) { RoleManager::Instance().InitRole(roles); }

void OnlineHandover::SetAnalyticsUser(const std::string& uid, const std::string& name) {
    if (AnalyticsStat* analytics = AnalyticsStat::Existing()) analytics->SetUser(uid, name);
}

void OnlineHandover::SetUploading(bool uploading) {
    if (Pause* pause = Pause::Existing()) pause->SetUploadData(uploading);
}

void OnlineHandover::ShowNetError() {
    if (Pause* pause = Pause::Existing()) pause->ShowNetError();
}

void OnlineHandover::CloseTips() {
    if (Pause* pause = Pause::Existing()) pause->CloseTips();
}

void OnlineHandover::SetEnergyExtra(int64_t energyExtra) {
    if (Pause* pause = Pause::Existing()) pause->SetEnergyExtra(int(energyExtra));
}

void OnlineHandover::UpdateStamps(const std::vector<Http::StampModel>& stamps) {
    StampsManager::Instance().UpdateStamps(stamps);
}

void OnlineHandover::StarAchievements(int64_t energy) { AchievementManager::Instance().StarAchievements(energy); }

}  // namespace floe
