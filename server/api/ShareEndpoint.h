// "/api/user-share.api": a shared result card. Every valid report counts
// as a share; a full result ("percent" "100") of a real level also earns
// the player's share reward, once per UTC day.
#pragma once

#include "Endpoint.h"
#include "ServiceContext.h"

namespace floe {

class ShareEndpoint : public Endpoint {
public:
    explicit ShareEndpoint(const ServiceContext& context) : context(context) {}
    ApiReply Handle(const ApiRequest& request) override;

private:
    const ServiceContext& context;
};

}  // namespace floe
