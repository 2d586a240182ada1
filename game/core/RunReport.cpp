/*
 * Collects the outcome of a run from the hero, the grid and the counters into one JSON object.
 * Json can be called at any time, but until RunEnded is true its figures may still change.
 */
#include "RunReport.h"

#include "RunLink.h"

#include "Distance.h"
#include "Energy.h"
#include "Hero.h"
#include "PlatformPool.h"
#include "ReportFile.h"

namespace floe {

// With a result screen registered, game over is not enough: the result must have been asked for as
// well. With none registered, game over decides alone.
bool RunReport::RunEnded() {
    Hero* hero = Hero::Existing();
    if (!hero || !hero->IsGameOver()) return false;
    // A run ends on its result: only then is the level's progress saved and reported.
    RunLink* result = RunLink::Current();
    return !result || result->ResultAsked();
}

nlohmann::json RunReport::Json() const {
    Hero* hero = Hero::Existing();
    PlatformPool* pool = PlatformPool::Existing();
    int columns = pool ? pool->PlatLength() : 0;
    Distance* counter = Distance::Existing();
    Energy* energy = Energy::Existing();
    const int distance = counter ? counter->Number() : 0;
    nlohmann::json report;
    report["level"] = level;
    if (!hero || !hero->IsGameOver()) {
        report["result"] = "unfinished";
    } else if (hero->Succeeded()) {
        report["result"] = "success";
    } else {
        report["result"] = "death";
        report["dieType"] = int(hero->EndedBy().value_or(DIE_COLLISION));
    }
    // Three columns do not count towards the distance: 103 columns and a distance of 50 give 50.0.
    // With 3 columns or fewer the result is 0, which avoids dividing by zero.
    report["progress"] = columns > 3 ? double(distance) * 100.0 / double(columns - 3) : 0.0;
    report["distance"] = distance;
    report["energy"] = energy ? energy->GainNumber() : 0;
    report["columns"] = columns;
    report["actions"] = hero ? Hero::OperationText(hero->Operation()) : "";
    report["positions"] = energy ? energy->Positions() : std::vector<int>{};
    return report;
}

nlohmann::json RunReport::Refused(const std::string& levelName, const std::string& error) {
    return {{"level", levelName}, {"result", "refused"}, {"error", error}};
}

bool RunReport::Write(const std::string& target) const { return ReportFile::Write(Json(), target, "run report"); }

}  // namespace floe
