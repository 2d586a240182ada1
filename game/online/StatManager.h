// The usage statistics: numbered steps of the start-up and the first runs, each sent to the
// server one frame after it is counted, with a serial number of the run as its flag, and
// sent again after a failure up to three sends in all. Lives on the client's object "Http".
#pragma once

#include <map>
#include <string>

#include "HttpCommon.h"
#include "HttpModel.h"
#include "engine/core/SingleInstance.h"

namespace floe {

class StatManager : public SingleInstance<StatManager> {
public:
    static constexpr const char* INSTANCE_NAME = HttpCommon::INSTANCE_NAME;
    static constexpr int MAX_SENDS = 3;

    static constexpr int STEP_START = 1;
    static constexpr int STEP_OAUTH = 2;
    static constexpr int STEP_SIGN = 3;
    static constexpr int STEP_GAMEINFO = 4;
    static constexpr int STEP_ENTER_HOME = 5;
    static constexpr int STEP_SELECT_COUNTRY = 6;
    static constexpr int STEP_GAME_NO_RENAME = 7;
    static constexpr int STEP_RENAME = 8;
    static constexpr int STEP_GAME_RENAMED = 9;
    static constexpr int STEP_LOADING_SKIP = 20;

    struct StatInfo {
        int step = 0;
        int count = 1;  // sends so far
    };

    // The service; made on the client's object when there is none.
    static StatManager* Instance();

    // Makes the statistics the game scene's StatLink; the service is made at the first count.
    static void Link();

    // Counts step 1.
    void Awake() override;

    // Steps 5 and 6 count once per run, any other step every time.
    void Stat(int step);
    void StatCallback(const Http::HttpModel& result, const HttpCommon::Flag& flag);

    int Serial() const { return serial; }
    // Step events still being sent, by serial.
    const std::map<int, StatInfo>& Pending() const { return dic; }

private:
    void Count(int step);
    void Send(int step, int number);

    int serial = 0;
    std::map<int, StatInfo> dic;
    bool statHome = false;
    bool statSelectCountry = false;
};

}  // namespace floe
