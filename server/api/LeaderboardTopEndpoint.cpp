/*
 * Authenticates the caller, checks the board name and fills the reply with the top rows and the
 * caller's own row, all in one read transaction. The own row is looked up separately, so it is
 * present even when the caller is far below the listed rows.
 */
#include "LeaderboardTopEndpoint.h"

#include "GameServiceFields.h"
#include "SessionCheck.h"
#include "storage/AccountRepository.h"
#include "storage/LeaderboardRepository.h"

namespace floe {

ApiReply LeaderboardTopEndpoint::Handle(const ApiRequest& request) {
    return context.ModelInTransaction<Http::LeaderboardModel>(
        TransactionKind::READ, [&](SqlConnection& db, Http::LeaderboardModel& model) {
            const auto session = SessionCheck::Authenticate(request, db, context.config, true);
            if (!session) {
                return session.Fault();
            }
            const auto board = GameServiceFields::Board(request);
            if (!board) {
                return board.Fault();
            }
            const std::string& prefix = context.config.neutralNamePrefix;
            model.board = *board;
            std::int64_t rank = 0;
            for (const LeaderboardEntry& entry : LeaderboardRepository::Top(db, *board, TOP_ROWS)) {
                // Ranks come from the position in Top's result, starting at 1, so equal scores
                // still get different numbers.
                model.list.push_back(GameServiceFields::Row(++rank, entry.uid, entry.name, entry.score, prefix));
            }
            // If no account loads for the session's uid, the list is still answered and user keeps
            // its default value.
            if (const auto account = AccountRepository::Load(db, *session)) {
                model.user = GameServiceFields::OwnRow(db, *board, *account, prefix);
            }
            return ApiReply::Ok();
        });
}

}  // namespace floe
