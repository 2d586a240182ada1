/*
 * Creates, enables, disables and queries the one box collider that makes an object deadly.
 */
#include "TrapCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace floe {

void TrapCollider::Arm(GameObject& object, Vec2 offset, Vec2 size) {
    BoxCollider* box = object.GetComponent<BoxCollider>();
    // Offset and size count only at creation; a later call with other values just switches the box
    // on.
    if (!box) {
        box = object.AddComponent<BoxCollider>();
        box->SetOffset(offset);
        box->SetSize(size);
    }
    box->SetEnabled(true);
}

void TrapCollider::Disarm(GameObject& object) {
    if (BoxCollider* box = object.GetComponent<BoxCollider>()) box->SetEnabled(false);
}

bool TrapCollider::Armed(const GameObject& object) {
    BoxCollider* box = object.GetComponent<BoxCollider>();
    return box && box->Enabled();
}

}  // namespace floe
