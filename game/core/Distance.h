// The run's distance counter on the data panel (hops landed; the best distance stored beside
// it), and the run's end: the best distance and energy totals are stored, the run record is
// made and handed to the upload, which keeps it until the server has it.
#pragma once

#include <optional>
#include <string>

#include "Hero.h"
#include "engine/core/SingleInstance.h"
#include "game/store/LocalEnergy.h"

namespace floe {

class Text;

class Distance : public SingleInstance<Distance> {
public:
    static constexpr const char* INSTANCE_NAME = "Distance";
    static constexpr const char* GUIDE_CONFIG = "guide";

    void Awake() override;

    void ReStart();
    void InceDistance(int step);
    void Relive(int heroIndex);
    int Number() const { return number; }
    void SetNumber(int value);

    // Stores and sends the run that just ended (once per run end).
    void SaveData();
    // Sends the stored runs again (the result screen's network error box).
    void ReUploadData();

    // The run record: `positions` are the columns of the stars gathered, `uid` the signed-in
    // user's (absent when nobody is), `prefix` and `timeStamp` the time of the run's end.
    struct RunFacts {
        int64_t gainNumber = 0;
        int position = 0;
        std::vector<int> positions;
        Hero::OperationRecord operation;
        std::string config;
        std::optional<std::string> uid;
        std::string timeStamp;
        std::string prefix;
        std::string version;
    };
    static LocalEnergy MakeRecord(const RunFacts& facts);
    // "guide" in the tutorial, the level's name otherwise; nothing for a level that is not one
    // of the game's own (a level file, the editor's test), whose runs are not kept.
    static std::optional<std::string> Config();

private:
    void Show();

    int number = 0;
    Text* text = nullptr;
    Text* record = nullptr;
};

}  // namespace floe
