// What the command line's level options add to a session: which level to play (a level name,
// "guide", or the path of any level file), and the hero playing by itself from the first hop,
// once what the run waits for is done.
// Used by the floe program and by tests that play a level headless.
#pragma once

#include <functional>
#include <string>

#include "common/Result.h"

namespace floe {

class Engine;

class HeadlessRun {
public:
    static constexpr const char* GAME_SCENE = "Main-unlimited";

    // "10" ... "81": that built-in level; "guide": the tutorial; else a level file's path.
    // An argument that is none of these, or a file the level reader refuses, is refused with
    // the reason and nothing changes.
    static Status ChooseLevel(const std::string& level);
    // From now on, in every game scene, the hero plays by itself and starts its run as soon as
    // it stands on its pillar and `ready` (when given) holds: a sign-in to finish first.
    static void AutoPlay(Engine& engine, std::function<bool()> ready = {});
};

}  // namespace floe
