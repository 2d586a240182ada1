#include "RunReport.h"

#include "Hero.h"
#include "PlatformPool.h"
#include "ReportFile.h"

namespace floe {

RunReport::RunReport(std::string levelName) : level(std::move(levelName)) { CounterLink::Register(this, nullptr); }

RunReport::~RunReport() { CounterLink::Unregister(this); }

void RunReport::LightEnergy(int column) { positions.push_back(column); }

void RunReport::ResetEnergy() { positions.clear(); }

bool RunReport::RunEnded() {
    Hero* hero = Hero::Existing();
    return hero && hero->IsGameOver();
}

nlohmann::json RunReport::Json() const {
    Hero* hero = Hero::Existing();
    PlatformPool* pool = PlatformPool::Existing();
    int columns = pool ? pool->PlatLength() : 0;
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
    report["progress"] = columns > 3 ? double(distance) * 100.0 / double(columns - 3) : 0.0;
    report["distance"] = distance;
    report["energy"] = Energy();
    report["columns"] = columns;
    report["actions"] = hero ? Hero::OperationText(hero->Operation()) : "";
    report["positions"] = positions;
    return report;
}

bool RunReport::Write(const std::string& target) const { return ReportFile::Write(Json(), target, "run report"); }

}  // namespace floe
