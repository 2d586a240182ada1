/*
 * Authenticates the caller, loads the stored achievement states and turns each key of the game's
 * list into a reply row, all in one read transaction. Looping over the key list rather than the
 * stored states sets the reply's order and keeps unreported achievements in it.
 */
#include "AchievementListEndpoint.h"

#include "GameServiceFields.h"
#include "GameServiceKeys.h"
#include "SessionCheck.h"
#include "storage/AchievementRepository.h"

namespace floe {

ApiReply AchievementListEndpoint::Handle(const ApiRequest& request) {
    return context.ModelInTransaction<Http::AchievementListModel>(
        TransactionKind::READ, [&](SqlConnection& db, Http::AchievementListModel& model) {
            const auto session = SessionCheck::Authenticate(request, db, context.config, true);
            if (!session) {
                return session.Fault();
            }
            const auto reported = AchievementRepository::Load(db, *session);
            for (const char* key : GameServiceKeys::Achievements()) {
                const auto found = reported.find(key);
                // A key with no stored state is written from a default AchievementState.
                model.achievements.push_back(
                    GameServiceFields::Achievement(key, found == reported.end() ? AchievementState{} : found->second));
            }
            return ApiReply::Ok();
        });
}

}  // namespace floe
