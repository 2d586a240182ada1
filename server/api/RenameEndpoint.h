// "/api/user-rename.api": the player's one chosen name. Codes: "1.1" too
// long, "1.2" not allowed, "1.3" already this player's name (the client
// takes it as accepted), "1.4" taken by another player, "1.5" the player
// already chose a different name.
#pragma once

#include "Endpoint.h"
#include "ServiceContext.h"

namespace floe {

class RenameEndpoint : public Endpoint {
public:
    explicit RenameEndpoint(const ServiceContext& context) : context(context) {}
    ApiReply Handle(const ApiRequest& request) override;

private:
    const ServiceContext& context;
};

}  // namespace floe
