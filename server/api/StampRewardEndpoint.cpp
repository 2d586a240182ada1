/*
 * Pays the reward of a stamp page once its stamps are complete. The page is looked up before the
 * transaction; inside it come the session, the finished test, the claim, the payments and then a
 * new round of stamps. The claim stands before the payments and guards them: a second request
 * stops there, with nothing paid.
 */
#include "StampRewardEndpoint.h"

#include "RequestFields.h"
#include "SessionCheck.h"
#include "StampBook.h"
#include "StampRewardModel.h"
#include "rules/StampRules.h"
#include "storage/AccountRepository.h"
#include "storage/CollectionRepository.h"
#include "storage/EnergyLedger.h"

namespace floe {

ApiReply StampRewardEndpoint::Handle(const ApiRequest& request) {
    const auto modeNumber = RequestFields::Int(request, "modeNumber", 1, StampTable::PAGE_COUNT);
    if (!modeNumber) {
        return ApiReply::Fail(ResultCode::UNKNOWN_PAGE, "modeNumber is a stamp page from 1 to 10");
    }
    const PageDefinition* page = context.config.stamps.Page(static_cast<int>(*modeNumber));
    if (!page) {
        return ApiReply::Fail(ResultCode::UNKNOWN_PAGE, "no such stamp page");
    }

    return context.ModelInTransaction<Http::StampRewardModel>(
        TransactionKind::WRITE, [&](SqlConnection& db, Http::StampRewardModel& model) {
            const auto account = SessionCheck::SignedInAccount(request, db, context.config);
            if (!account) {
                return account.Fault();
            }
            const std::int64_t uid = account->id;
            if (!StampRules::PageFinished(*page, CollectionRepository::Load(db, uid).StampNumbers())) {
                return ApiReply::Fail(ResultCode::PAGE_NOT_FINISHED, "this page still misses stamps");
            }
            const std::int64_t now = request.Now();
            if (!CollectionRepository::ClaimPage(db, uid, page->modeNumber, now)) {
                return ApiReply::Fail(ResultCode::PAGE_ALREADY_CLAIMED, "this page's reward was already paid");
            }
            // Zero means that the page has no raise, and likewise no role below, so nothing is
            // written for it.
            if (page->shareEnergyBonus > 0) {
                AccountRepository::AddShareEnergy(db, uid, page->shareEnergyBonus);
            }
            if (page->roleId > 0) {
                CollectionRepository::GrantRole(db, uid, page->roleId, now);
            }
            model.roleId = page->roleId;
            model.energy = RequestFields::Cap32(EnergyLedger::Add(db, uid, page->reward));
            // The account was loaded before AddShareEnergy ran, so the bonus is added here again
            // for the reply: 10 with a bonus of 5 is sent as 15.
            model.shareEnergy = RequestFields::Cap32(account->shareEnergy + page->shareEnergyBonus);
            // Runs after the payment because the new energy may itself complete a stamp's rule.
            model.stamps = StampBook::AwardEarned(db, context.config.stamps, uid, now);
            return ApiReply::Ok();
        });
}

}  // namespace floe
