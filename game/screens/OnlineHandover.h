// Where the sign-in and the run upload hand what they learned to the screens and services
// above them: the result screen (upload under way, error box, bonus energy), the roles the
// player owns, and the stamps, achievements and analytics once they are there. Registered once
// at launch, so an upload that ends after its scene is gone still hands over.
#pragma once

#include "game/online/RunUploadLink.h"
#include "game/online/SignInLink.h"

namespace floe {

class OnlineHandover : public SignInLink, public RunUploadLink {
public:
    // Registers the one handover as the sign-in's and the upload's link.
    static void Link();

    void PlayLoadingAnimation() override;
    void InitStamps(const std::vector<Http::PageModel>& pages) override;
    void InitRoles(const std::vector<Http::Role>& roles) override;
    void SetAnalyticsUser(const std::string& uid, const std::string& name) override;

    void SetUploading(bool uploading) override;
    void ShowNetError() override;
    void CloseTips() override;
    void SetEnergyExtra(int64_t energyExtra) override;
    void UpdateStamps(const std::vector<Http::StampModel>& stamps) override;
    void StarAchievements(int64_t energy) override;
};

}  // namespace floe
