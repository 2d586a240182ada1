// "/api/leaderboard-top.api": a board's top rows and the caller's own row with its rank.
#pragma once

#include "Endpoint.h"
#include "ServiceContext.h"

#include <cstdint>

namespace floe {

class LeaderboardTopEndpoint : public Endpoint {
public:
    static constexpr std::int64_t TOP_ROWS = 20;

    explicit LeaderboardTopEndpoint(const ServiceContext& context) : context(context) {}
    ApiReply Handle(const ApiRequest& request) override;

private:
    const ServiceContext& context;
};

}  // namespace floe
