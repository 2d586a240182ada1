// "/api/achievement-list.api": every achievement the game has, reached or not, with the
// caller's progress.
#pragma once

#include "Endpoint.h"
#include "ServiceContext.h"

namespace floe {

class AchievementListEndpoint : public Endpoint {
public:
    explicit AchievementListEndpoint(const ServiceContext& context) : context(context) {}
    ApiReply Handle(const ApiRequest& request) override;

private:
    const ServiceContext& context;
};

}  // namespace floe
