// A piece that sinks under the hero's landing: its body turns dynamic and hangs from an anchor
// 4 units above it by a spring, so it bobs in the water until it is recycled. The anchors
// ("SpringJiontConnect", static bodies) are shared by all sinking pieces of the scene.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace floe {

class GameObject;
class SpringJoint;

class Stampede : public Component {
public:
    static constexpr const char* ANCHOR_NAME = "SpringJiontConnect";
    static constexpr int FIRST_ANCHORS = 10;
    static constexpr float ANCHOR_HEIGHT = 4;
    static constexpr float GRAVITY_SCALE = 2;
    static constexpr float FREQUENCY = 3;
    static constexpr float DAMPING_RATIO = 0;

    bool canShow = true;

    void Awake() override;
    void Show();
    void Recycle();

    // The anchors made so far (alive ones), for tests.
    static size_t AnchorCount();

private:
    static GameObject* MakeAnchor();
    static std::vector<Handle<Component>>& Anchors();

    GameObject* anchor = nullptr;
    SpringJoint* sJoint = nullptr;
};

}  // namespace floe
