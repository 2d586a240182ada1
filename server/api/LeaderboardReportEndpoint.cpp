/*
 * Checks the session, the board and the score in that order inside one write transaction, stores
 * the score, then reads the caller's row back for the reply. The first failed check is the reply,
 * and nothing is reported to the board.
 */
#include "LeaderboardReportEndpoint.h"

#include "GameServiceFields.h"
#include "SessionCheck.h"
#include "storage/LeaderboardRepository.h"

namespace floe {

ApiReply LeaderboardReportEndpoint::Handle(const ApiRequest& request) {
    return context.ModelInTransaction<Http::LeaderboardScoreModel>(
        TransactionKind::WRITE, [&](SqlConnection& db, Http::LeaderboardScoreModel& model) {
            const auto account = SessionCheck::SignedInAccount(request, db, context.config);
            if (!account) {
                return account.Fault();
            }
            const auto board = GameServiceFields::Board(request);
            if (!board) {
                return board.Fault();
            }
            const auto score = GameServiceFields::Score(request);
            if (!score) {
                return score.Fault();
            }
            LeaderboardRepository::Report(db, *board, account->id, *score);
            model.board = *board;
            // Must follow Report: OwnRow reads the stored score and its rank, so the row shows the
            // kept best even when this request's score was lower.
            model.user = GameServiceFields::OwnRow(db, *board, *account, context.config.neutralNamePrefix);
            return ApiReply::Ok();
        });
}

}  // namespace floe
