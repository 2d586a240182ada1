/*
 * Hangs a piece from a pooled static anchor by a spring and undoes it again. Show takes an
 * inactive anchor from the shared list, or makes one, and places it above the piece; Recycle
 * switches it off, which returns it to the pool. An anchor's active flag is its in-use mark, and
 * canShow blocks a second Show until Recycle.
 */
#include "Stampede.h"

#include "Hero.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"

namespace floe {

std::vector<Handle<Component>>& Stampede::Anchors() {
    static std::vector<Handle<Component>> anchors;
    return anchors;
}

size_t Stampede::AnchorCount() {
    size_t n = 0;
    for (const auto& a : Anchors()) n += a ? 1 : 0;
    return n;
}

GameObject* Stampede::MakeAnchor() {
    GameObject* anchor = GameObject::Create(ANCHOR_NAME);
    anchor->SetActive(false);
    auto* body = anchor->AddComponent<Rigidbody>();
    body->SetType(BodyType::STATIC);
    Anchors().push_back(Handle<Component>(body));
    return anchor;
}

void Stampede::Awake() {
    // The list is static and can outlive the anchors' objects, so dead handles are dropped before
    // the empty test.
    std::erase_if(Anchors(), [](const Handle<Component>& a) { return !a; });
    if (Anchors().empty())
        for (int i = 0; i < FIRST_ANCHORS; ++i) MakeAnchor();
}

void Stampede::Show() {
    Hero* hero = Hero::Existing();
    if (!hero || !hero->IsGameBegin() || !canShow) return;
    canShow = false;
    auto& anchors = Anchors();
    // The loop below dereferences each handle, so dead ones must go first.
    std::erase_if(anchors, [](const Handle<Component>& a) { return !a; });
    anchor = nullptr;
    for (const auto& a : anchors)
        if (!a->Object().ActiveSelf()) anchor = &a->Object();
    if (!anchor) anchor = MakeAnchor();
    Vec3 at = GetTransform().Position();
    anchor->GetTransform().SetPosition({at.x, at.y + ANCHOR_HEIGHT, at.z});
    anchor->SetActive(true);
    auto* body = Object().GetComponent<Rigidbody>();
    if (!body) return;
    body->SetType(BodyType::DYNAMIC);
    body->SetGravityScale(GRAVITY_SCALE);
    // The joint is made once and kept; later rounds enable it and connect it to the anchor just
    // taken.
    if (!sJoint) {
        sJoint = Object().AddComponent<SpringJoint>();
        sJoint->SetFrequency(FREQUENCY);
        sJoint->SetDampingRatio(DAMPING_RATIO);
    }
    sJoint->SetEnabled(true);
    sJoint->SetConnectedBody(anchor->GetComponent<Rigidbody>());
}

void Stampede::Recycle() {
    if (auto* body = Object().GetComponent<Rigidbody>()) {
        body->SetType(BodyType::KINEMATIC);
        // Stops the sinking motion, which a kinematic body would otherwise carry on with.
        body->SetVelocity({0, 0});
    }
    // Detached: a spring without its anchor would hold the piece to a point of the world.
    if (sJoint) sJoint->SetEnabled(false);
    if (anchor) anchor->SetActive(false);
    anchor = nullptr;
    canShow = true;
}

}  // namespace floe
