// The front page's Play button, until the start screen and the level selection stand in
// front of the game: plays one level of the game's own (level 10 unless the scene says).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace floe {

class FrontPage : public Component {
public:
    std::string level = "10";

    void Load(FieldReader& fields) override;
    void Play();
};

}  // namespace floe
