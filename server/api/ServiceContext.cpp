#include "ServiceContext.h"

#include "Log.h"

namespace floe {

ApiReply ServiceContext::InTransaction(TransactionKind kind,
                                       const std::function<ApiReply(SqlConnection&)>& work) const {
    ApiReply reply;
    const auto failure = database.Transact(kind, [&](SqlConnection& db) {
        reply = work(db);
        return reply.status;
    });
    if (!failure) {
        return reply;
    }
    Log::Error("storage", {{"message", failure->message}, {"busy", failure->busy}});
    if (failure->busy) {
        return ApiReply::Fail(ResultCode::SERVER_BUSY, "server busy, try again");
    }
    return ApiReply::Fail(ResultCode::SERVER_ERROR, "server error");
}

}  // namespace floe
