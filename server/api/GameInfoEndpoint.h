// "/api/service-gameInfo.api": the world-wide goal (stages, current goal,
// world total), the update notice for the client's "gameVr", store pages
// and the two country codes the start screen uses.
#pragma once

#include "Endpoint.h"
#include "ServiceContext.h"

namespace floe {

class GameInfoEndpoint : public Endpoint {
public:
    explicit GameInfoEndpoint(const ServiceContext& context) : context(context) {}
    ApiReply Handle(const ApiRequest& request) override;

private:
    const ServiceContext& context;
};

}  // namespace floe
