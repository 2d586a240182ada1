/*
 * Serves one page of either the player or the country ranking, plus the caller's own row, with
 * kind choosing between them. Paging fields are checked first, so a bad page is refused before a
 * transaction starts. Both branches follow the same path: count rows for totalPages, number the
 * page's rows onward from first, then place the caller or the caller's country.
 */
#include "RankingEndpoint.h"

#include "RankingModel.h"
#include "RequestFields.h"
#include "SessionCheck.h"
#include "rules/CountryRules.h"
#include "rules/NameRules.h"
#include "storage/AccountRepository.h"
#include "storage/EnergyLedger.h"
#include "storage/RankingRepository.h"

#include <cmath>
#include <limits>

namespace floe {

namespace {

// Scales to hundredths of a percent before rounding, which leaves two decimals: 1 of 3 gives
// 3333.33, rounds to 3333 and returns 33.33. A world total of 0 gives 0 instead of a division by
// zero.
double SharePercent(std::int64_t energy, std::int64_t world) {
    if (world <= 0) {
        return 0.0;
    }
    return std::round(static_cast<double>(energy) * 10000.0 / static_cast<double>(world)) / 100.0;
}

// Rounds up, so 21 rows at 20 a page make 40 / 20 = 2 pages, and no rows make 0. pageSize must be
// at least 1, which Handle's check ensures.
std::int32_t TotalPages(std::int64_t rows, std::int64_t pageSize) {
    return RequestFields::Cap32((rows + pageSize - 1) / pageSize);
}

}  // namespace

ApiReply RankingEndpoint::Handle(const ApiRequest& request) {
    // The 32-bit upper bound keeps the later cast of page lossless and the offset product within
    // 64 bits.
    const auto page = RequestFields::Int(request, "page", 1, std::numeric_limits<std::int32_t>::max());
    if (!page) {
        return RequestFields::Invalid("page");
    }
    const auto pageSize = RequestFields::Int(request, "pageSize", 1, context.config.limits.maxPageSize);
    if (!pageSize) {
        return RequestFields::Invalid("pageSize");
    }
    // Rows to skip: page 3 at 20 a page starts at offset 40, so its first row is ranked 41.
    const std::int64_t first = (*page - 1) * *pageSize;

    return context.ModelInTransaction<Http::RankingModel>(TransactionKind::READ, [&](SqlConnection& db,
                                                                                     Http::RankingModel& model) {
        const auto session = SessionCheck::Authenticate(request, db, context.config, false);
        if (!session) {
            return session.Fault();
        }
        const std::int64_t uid = *session;
        const auto account = AccountRepository::Load(db, uid);
        model.page = static_cast<std::int32_t>(*page);
        if (kind == RankingKind::PERSONAL) {
            model.totalPages = TotalPages(RankingRepository::RankedPlayers(db), *pageSize);
            // Players without a name are shown under the neutral one; the list and the caller's
            // row share this rule.
            const auto rowName = [&](std::int64_t id, const std::string& name) {
                return name.empty() ? NameRules::Neutral(context.config.neutralNamePrefix, id) : name;
            };
            std::int64_t rank = first;
            for (const auto& player : RankingRepository::PlayerPage(db, first, *pageSize)) {
                ++rank;
                model.list.push_back(
                    Http::User{RequestFields::Cap32(rank), player.country, std::to_string(player.energy), 0.0,
                               static_cast<std::int32_t>(player.uid), rowName(player.uid, player.name)});
            }
            if (account) {
                // A player with no energy is not placed and gets rank 0, which cannot clash with a
                // listed rank since those start at 1.
                const std::int64_t own =
                    account->energy > 0 ? RankingRepository::PlayerRank(db, account->energy, uid) : 0;
                model.user = Http::User{RequestFields::Cap32(own),       account->country,
                                        std::to_string(account->energy), 0.0,
                                        static_cast<std::int32_t>(uid),  rowName(uid, account->name.value_or(""))};
            }
            return ApiReply::Ok();
        }

        // Shares are taken against the whole world total, not the sum of the listed countries, so
        // a page need not add up to 100.
        const std::int64_t world = EnergyLedger::WorldTotal(db);
        model.totalPages = TotalPages(RankingRepository::RankedCountries(db), *pageSize);
        std::int64_t rank = first;
        for (const auto& country : RankingRepository::CountryPage(db, first, *pageSize)) {
            ++rank;
            // Country rows reuse the player row type, with uid 0 and an empty name.
            model.list.push_back(Http::User{RequestFields::Cap32(rank), country.code, std::to_string(country.energy),
                                            SharePercent(country.energy, world), 0, std::string()});
        }
        if (account) {
            // An account whose country does not count for ranking yields an empty code, and the
            // row then carries energy 0, rank 0 and share 0.
            const std::string code = CountryRules::RankingCountry(account->country);
            const std::int64_t energy = code.empty() ? 0 : RankingRepository::CountryEnergy(db, code);
            const std::int64_t own = energy > 0 ? RankingRepository::CountryRank(db, code, energy) : 0;
            model.user = Http::User{RequestFields::Cap32(own),   code, std::to_string(energy),
                                    SharePercent(energy, world), 0,    std::string()};
        }
        return ApiReply::Ok();
    });
}

}  // namespace floe
