// "/api/service-stat.api": counts one usage step of the client per UTC day.
#pragma once

#include "Endpoint.h"
#include "ServiceContext.h"

namespace floe {

class StatEndpoint : public Endpoint {
public:
    static constexpr std::int64_t MAX_STEP = 1000;

    explicit StatEndpoint(const ServiceContext& context) : context(context) {}
    ApiReply Handle(const ApiRequest& request) override;

private:
    const ServiceContext& context;
};

}  // namespace floe
