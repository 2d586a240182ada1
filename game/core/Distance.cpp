/*
 * Counts the run's distance, shows it, and stores the result when the run ends. SaveData first
 * asks Config whether the run counts at all, then updates the preferences, collects the facts from
 * the other game objects and passes the finished record to the upload. MakeRecord reads nothing
 * but its argument, so it works without a scene.
 */
#include "Distance.h"

#include "Energy.h"
#include "GameSceneManager.h"
#include "JsonManager.h"
#include "LevelManager.h"
#include "RecordLink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Text.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"
#include "game/store/RunTimeControl.h"
#include "game/store/TimeStamp.h"

namespace floe {

void Distance::Awake() {
    text = Object().ChildComponent<Text>("Number");
    record = Object().ChildComponent<Text>("Record");
    ReStart();
}

void Distance::ReStart() {
    if (record) record->SetText(std::to_string(PrefsManager::GetUnlimitedDistance()));
    number = 0;
    Show();
}

void Distance::InceDistance(int step) {
    number += step;
    Show();
}

// Columns are counted from the start column 2, so a relive on column 12 shows 10.
void Distance::Relive(int heroIndex) { SetNumber(heroIndex - 2); }

void Distance::SetNumber(int value) {
    number = value;
    Show();
}

void Distance::Show() {
    if (text) text->SetText(std::to_string(number));
}

// The order matters: the tutorial is named first, even if a level file or test is set. The default
// level stands in when no level name is given.
std::optional<std::string> Distance::Config() {
    if (RunTimeControl::Instance()->Guide()) return std::string(GUIDE_CONFIG);
    if (GameSceneManager::InTest() || !JsonManager::Instance().OwnLevelFile().empty()) return std::nullopt;
    return LevelManager::Instance().LevelJsonName().value_or(JsonManager::DEFAULT_LEVEL);
}

LocalEnergy Distance::MakeRecord(const RunFacts& facts) {
    LocalEnergy r;
    r.gainNumber = int(facts.gainNumber);
    r.position = facts.position;
    r.isSend = false;
    r.timeStamp = facts.timeStamp;
    r.prefix = facts.prefix;
    r.version = facts.version;
    // Joins the columns with commas: 3, 7 and 12 become "3,7,12", and no stars leave the text
    // empty.
    for (size_t i = 0; i < facts.positions.size(); ++i)
        r.energyPosition += (i ? "," : "") + std::to_string(facts.positions[i]);
    r.config = facts.config;
    r.op = Hero::OperationText(facts.operation);
    r.uid = facts.uid;
    // Computed last, when the other fields set here are in place.
    r.md5 = r.CheckValue();
    return r;
}

void Distance::SaveData() {
    // Leaving here keeps test runs out of the best distance and the energy total as well as the
    // upload.
    std::optional<std::string> config = Config();
    if (!config) {
        Log::Info("run end: a level file or an editor test, not stored");
        return;
    }
    Energy* energy = Energy::Existing();
    const int64_t gained = energy ? energy->GainNumber() : 0;
    PrefsManager::SetUnlimitedDistance(number);
    PrefsManager::IncrByEnergyMe(gained);

    RunFacts facts;
    facts.gainNumber = gained;
    facts.position = number;
    if (energy) facts.positions = energy->Positions();
    if (Hero* hero = Hero::Existing()) facts.operation = hero->Operation();
    facts.config = *config;
    if (AppData::Instance().ISLogin()) facts.uid = AppData::Instance().CurrentUid();
    facts.timeStamp = TimeStamp::TimeStampString();
    facts.prefix = TimeStamp::TimeStampString();
    facts.version = Device::Version();
    Log::Info("run end: level " + facts.config + ", distance " + std::to_string(number) + ", energy " +
              std::to_string(gained) + ", stored");
    // The preferences are already updated at this point, so without a registered upload only the
    // record is dropped.
    if (RecordLink* upload = RecordLink::Current()) upload->SaveData(MakeRecord(facts));
}

void Distance::ReUploadData() {
    if (RecordLink* upload = RecordLink::Current()) upload->ReUploadData();
}

}  // namespace floe
