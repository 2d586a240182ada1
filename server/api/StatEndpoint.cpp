/*
 * Adds one client step to the count kept for the request's UTC date, after refusing a step outside
 * 1 to MAX_STEP before the database is touched.
 */
#include "StatEndpoint.h"

#include "RequestFields.h"
#include "UtcTime.h"
#include "storage/StatRepository.h"

namespace floe {

ApiReply StatEndpoint::Handle(const ApiRequest& request) {
    const auto step = RequestFields::Int(request, "step", 1, MAX_STEP);
    if (!step) {
        return RequestFields::Invalid("step");
    }
    return context.InTransaction(TransactionKind::WRITE, [&](SqlConnection& db) {
        StatRepository::Count(db, UtcTime::Date(request.Now()), *step);
        return ApiReply::Ok();
    });
}

}  // namespace floe
