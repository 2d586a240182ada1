// "/api/stamp-reward.api": pays a finished stamp page's reward once, with
// the page's share-reward raise and role, if it has them.
#pragma once

#include "Endpoint.h"
#include "ServiceContext.h"

namespace floe {

class StampRewardEndpoint : public Endpoint {
public:
    explicit StampRewardEndpoint(const ServiceContext& context) : context(context) {}
    ApiReply Handle(const ApiRequest& request) override;

private:
    const ServiceContext& context;
};

}  // namespace floe
