/*
 * Checks the session, the key and the progress in that order inside one write transaction; the
 * first failure becomes the reply, and Report is not reached.
 */
#include "AchievementReportEndpoint.h"

#include "GameServiceFields.h"
#include "SessionCheck.h"
#include "storage/AchievementRepository.h"

namespace floe {

ApiReply AchievementReportEndpoint::Handle(const ApiRequest& request) {
    return context.ModelInTransaction<Http::AchievementModel>(
        TransactionKind::WRITE, [&](SqlConnection& db, Http::AchievementModel& model) {
            const auto account = SessionCheck::SignedInAccount(request, db, context.config);
            if (!account) {
                return account.Fault();
            }
            const auto key = GameServiceFields::AchievementKey(request);
            if (!key) {
                return key.Fault();
            }
            const auto progress = GameServiceFields::Progress(request);
            if (!progress) {
                return progress.Fault();
            }
            // Report returns the state as stored, and the reply is built from that instead of the
            // request. After an earlier 80, a report of 50 is therefore answered with the better
            // value kept.
            const AchievementState kept =
                AchievementRepository::Report(db, account->id, *key, *progress, request.Now());
            model = GameServiceFields::Achievement(*key, kept);
            return ApiReply::Ok();
        });
}

}  // namespace floe
