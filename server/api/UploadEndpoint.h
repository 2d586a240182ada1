// "/api/user-uploadDetail.api": the run records the client has not had
// accepted yet. Each record is counted once (same timeStamp, config and op
// as an accepted one: skipped), so re-sending after a lost reply is safe.
// One failed record check refuses the whole request.
#pragma once

#include "Endpoint.h"
#include "Result.h"
#include "ServiceContext.h"
#include "rules/RunRules.h"

#include <vector>

namespace floe {

class UploadEndpoint : public Endpoint {
public:
    explicit UploadEndpoint(const ServiceContext& context) : context(context) {}
    ApiReply Handle(const ApiRequest& request) override;

private:
    // The records of "data" (empty text: none), checked against the level files.
    static Result<std::vector<RunRecord>, ApiReply> ReadRecords(const std::string& data, const ServiceContext& context);

    const ServiceContext& context;
};

}  // namespace floe
