// The update notice of the start screen ("Update"): Cancel closes it; Ensure opens the game
// information's update address in the browser and leaves the notice up.
#pragma once

#include "engine/core/Component.h"

namespace floe {

class VersionUpdate : public Component {
public:
    void Cancel();
    void Ensure();
};

}  // namespace floe
