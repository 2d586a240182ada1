// The splash where the bear meets the water: shows its frames one after another in physics
// steps, then hands the run on to the hero (the relive offer or the result) and goes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/PictureRef.h"

namespace floe {

class SpriteRenderer;

class ShuiHua : public Component {
public:
    static constexpr float frameRate = 1.5f;  // physics steps per frame

    std::vector<PictureRef> spriteArray;

    void Load(FieldReader& fields) override;
    void FixedUpdate() override;

    // Puts the splash 1 above `at` and starts it from its first frame.
    void Play(Vec3 at);
    bool Playing() const { return blPlay; }

private:
    int frame = 0;
    bool blPlay = false;
};

}  // namespace floe
