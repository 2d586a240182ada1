// "/api/achievement-report.api": keeps a player's best progress on one achievement and unlocks it
// at 100; answers the achievement as kept.
#pragma once

#include "Endpoint.h"
#include "ServiceContext.h"

namespace floe {

class AchievementReportEndpoint : public Endpoint {
public:
    explicit AchievementReportEndpoint(const ServiceContext& context) : context(context) {}
    ApiReply Handle(const ApiRequest& request) override;

private:
    const ServiceContext& context;
};

}  // namespace floe
