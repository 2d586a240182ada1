/*
 * Checks a shared card's report, counts the share and pays the daily reward if it is due.
 * ReadReport works before the transaction opens, so a malformed report costs no database work.
 * Inside it the order matters: the share and the energy are booked first, and the stamps are
 * judged last on the updated account.
 */
#include "ShareEndpoint.h"

#include "RequestFields.h"
#include "SessionCheck.h"
#include "ShareModel.h"
#include "StampBook.h"
#include "StrictJson.h"
#include "rules/ShareRules.h"
#include "storage/AccountRepository.h"
#include "storage/EnergyLedger.h"

#include <set>

namespace floe {

namespace {

// The two members that decide the reward; the other accepted members are checked for type and
// dropped.
struct ShareReport {
    std::string config;
    std::string percent;
};

ApiReply BadReport(const std::string& why) { return ApiReply::Fail(ResultCode::BAD_DATA, "data: " + why); }

Result<ShareReport, ApiReply> ReadReport(const std::string& data, std::size_t textLimit) {
    static const std::set<std::string> NUMBERS = {"pic", "copyWriter", "energy", "position"};
    const auto parsed = StrictJson::Parse(data);
    if (!parsed || !parsed->is_object()) {
        return BadReport("not a JSON share report");
    }
    ShareReport report;
    // Flags instead of a test for empty text, because an empty string passes the type check and
    // differs from an absent member.
    bool hasConfig = false;
    bool hasPercent = false;
    for (const auto& [key, value] : parsed->items()) {
        if (NUMBERS.count(key)) {
            if (!StrictJson::Integer(value)) {
                return BadReport(key + " is an integer");
            }
        } else if (key == "shareType") {
            if (!value.is_string() && !StrictJson::Integer(value)) {
                return BadReport("shareType is a text or an integer");
            }
        } else if (key == "config" || key == "percent") {
            // The type test must come first: get_ref throws on a value that is not a string. The
            // limit counts bytes, not characters.
            if (!value.is_string() || value.get_ref<const std::string&>().size() > textLimit) {
                return BadReport(key + " is a text");
            }
            (key == "config" ? report.config : report.percent) = value.get<std::string>();
            (key == "config" ? hasConfig : hasPercent) = true;
        } else {
            return BadReport("unknown member " + key);
        }
    }
    if (!hasConfig || !hasPercent) {
        return BadReport("config and percent are required");
    }
    if (!LevelCatalog::IsLevelName(report.config)) {
        return ApiReply::Fail(ResultCode::UNKNOWN_LEVEL, "no level " + report.config);
    }
    return report;
}

}  // namespace

ApiReply ShareEndpoint::Handle(const ApiRequest& request) {
    const std::string* data = request.Field("data");
    if (!data) {
        return RequestFields::Missing("data");
    }
    auto read = ReadReport(*data, context.config.limits.recordTextBytes);
    if (!read) {
        return read.Fault();
    }
    const ShareReport report = *read;

    return context.ModelInTransaction<Http::ShareModel>(
        TransactionKind::WRITE, [&](SqlConnection& db, Http::ShareModel& model) {
            const auto account = SessionCheck::SignedInAccount(request, db, context.config);
            if (!account) {
                return account.Fault();
            }
            const std::int64_t uid = account->id;
            const std::int64_t now = request.Now();
            AccountRepository::AddShare(db, uid);
            std::int64_t granted = 0;
            // The claim uses up the day, so it stands behind the rule check: a share that does not
            // qualify leaves the day's reward open.
            if (ShareRules::QualifiesForReward(report.config, report.percent) &&
                AccountRepository::ClaimDailyShare(db, uid, ShareRules::UtcDayStart(now), now)) {
                granted = account->shareEnergy;
            }
            model.energy = RequestFields::Cap32(granted);
            // Called with 0 as well, because its return value fills the total in the reply.
            model.energyTotal = EnergyLedger::Add(db, uid, granted);
            model.energyGlobal = std::to_string(EnergyLedger::WorldTotal(db));
            model.stamps = StampBook::AwardEarned(db, context.config.stamps, uid, now);
            return ApiReply::Ok();
        });
}

}  // namespace floe
