// "/api/leaderboard-report.api": keeps a player's best score on one board; answers the
// caller's row after it.
#pragma once

#include "Endpoint.h"
#include "ServiceContext.h"

namespace floe {

class LeaderboardReportEndpoint : public Endpoint {
public:
    explicit LeaderboardReportEndpoint(const ServiceContext& context) : context(context) {}
    ApiReply Handle(const ApiRequest& request) override;

private:
    const ServiceContext& context;
};

}  // namespace floe
