/*
 * Counts a usage step with a single upsert: the first one of a day inserts 1, later ones add 1.
 */
#include "StatRepository.h"

namespace floe {

namespace {

const SqlStatement COUNT = {"stat_count",
                            "INSERT INTO step_stats (day, step, count) VALUES ($1, $2, 1)"
                            " ON CONFLICT (day, step) DO UPDATE SET count = step_stats.count + 1"};

}  // namespace

void StatRepository::Count(SqlConnection& db, const std::string& day, std::int64_t step) { db.Run(COUNT, {day, step}); }

}  // namespace floe
