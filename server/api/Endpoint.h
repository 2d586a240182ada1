// One API path's handler. It gets a request that passed the gate and
// answers with the reply envelope; it never throws.
#pragma once

#include "ApiReply.h"
#include "ApiRequest.h"

namespace floe {

class Endpoint {
public:
    virtual ~Endpoint() = default;
    virtual ApiReply Handle(const ApiRequest& request) = 0;
};

}  // namespace floe
