/*
 * Runs an endpoint's work in one transaction and turns a storage failure into a logged, general
 * reply.
 */
#include "ServiceContext.h"

#include "Log.h"

namespace floe {

ApiReply ServiceContext::InTransaction(TransactionKind kind,
                                       const std::function<ApiReply(SqlConnection&)>& work) const {
    ApiReply reply;
    const Status outcome = database.Transact(kind, [&](SqlConnection& db) {
        reply = work(db);
        return reply.status;
    });
    // A success built by the work counts only when the transaction ended well too; otherwise it is
    // dropped for an error reply.
    if (outcome.Ok()) {
        return reply;
    }
    const Error& failure = outcome.Fault();
    Log::Error("storage", {{"message", failure.message}, {"busy", failure.busy}});
    if (failure.busy) {
        return ApiReply::Fail(ResultCode::SERVER_BUSY, "server busy, try again");
    }
    return ApiReply::Fail(ResultCode::SERVER_ERROR, "server error");
}

}  // namespace floe
