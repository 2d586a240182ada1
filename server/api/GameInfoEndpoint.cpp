/*
 * Answers the start screen's data without a session check. The version notice and the caller's
 * country come from request fields alone and are worked out before the transaction; the world
 * total, the goal and the fallback country are read inside it. Energy figures go out as decimal
 * strings.
 */
#include "GameInfoEndpoint.h"

#include "GameInfoModel.h"
#include "rules/CountryRules.h"
#include "rules/VersionRules.h"
#include "storage/EnergyLedger.h"
#include "storage/RankingRepository.h"

namespace floe {

ApiReply GameInfoEndpoint::Handle(const ApiRequest& request) {
    const auto& config = context.config;
    const auto notice = VersionRules::Check(request.FieldOr("gameVr"), config.latestVersion, config.minimumVersion);
    // The globe shows the caller's ranking country; a caller without one sees the leading country.
    const std::string callerCountry =
        CountryRules::RankingCountry(CountryRules::Normalise(request.FieldOr("countryCode")).value_or(""));

    return context.ModelInTransaction<Http::GameInfoModel>(
        TransactionKind::READ, [&](SqlConnection& db, Http::GameInfoModel& model) {
            model.update = notice.update;
            model.force = notice.force;
            model.uploadUrl = config.store.uploadUrl;
            model.storeAndroid = config.store.storeAndroid;
            model.storeIos = config.store.storeIos;
            model.uploadTip = config.store.uploadTip;
            // Read once and used for both the goal and the current energy, so the two figures in a
            // reply belong to the same total.
            const std::int64_t total = EnergyLedger::WorldTotal(db);
            model.goalEnergy = std::to_string(StageGoals::Current(config.stageGoals, total).end);
            model.currentEnergy = std::to_string(total);
            model.ipCountryCode = context.ipCountries.Lookup(request.RemoteAddress());
            model.rankCountryCode = callerCountry;
            // An empty code means that the request's country is missing or does not count for
            // ranking. The page of one row from offset 0 is then the leader, and the code stays
            // empty if no country is ranked yet.
            if (model.rankCountryCode.empty()) {
                const auto leader = RankingRepository::CountryPage(db, 0, 1);
                model.rankCountryCode = leader.empty() ? std::string() : leader.front().code;
            }
            for (const auto& stage : config.stageGoals) {
                model.stageGoal.push_back(
                    Http::StageGoal{stage.stage, std::to_string(stage.start), std::to_string(stage.end)});
            }
            return ApiReply::Ok();
        });
}

}  // namespace floe
