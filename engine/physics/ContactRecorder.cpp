/*
 * Collects the contacts that begin during a step and leaves out those that merely resume after a
 * rebuild. Keep notes a touching pair beforehand, BeginContact uses up the note when the pair
 * begins again, and StepDone expires notes that were not used. Pairs are matched by collider
 * address in a fixed order, so it does not matter which fixture Box2D names first.
 */
#include "ContactRecorder.h"

#include <algorithm>

namespace floe {
namespace {
Collider* Owner(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }
}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
    Collider* a = Owner(contact->GetFixtureA());
    Collider* b = Owner(contact->GetFixtureB());
    if (!a || !b) return;
    if (!continuing.empty()) {
        auto it =
            std::find_if(continuing.begin(), continuing.end(), [&](const Kept& k) { return k.pair == Key(a, b); });
        if (it != continuing.end()) {
            // One note cancels one begin; if the pair later parts and meets again, that is
            // reported.
            continuing.erase(it);
            return;
        }
    }
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    begins.push_back({a, b, trigger});
}

void ContactRecorder::Keep(b2Contact& contact) {
    if (!contact.IsTouching()) return;
    Collider* a = Owner(contact.GetFixtureA());
    Collider* b = Owner(contact.GetFixtureB());
    if (!a || !b) return;
    continuing.push_back({Key(a, b), KEPT_STEPS});
    // Awake, both bodies let the rebuilt contact touch again as soon as Box2D finds the pair.
    contact.GetFixtureA()->GetBody()->SetAwake(true);
    contact.GetFixtureB()->GetBody()->SetAwake(true);
}

void ContactRecorder::KeepTouching(b2Fixture& fixture) {
    // Box2D lists contacts per body, so those of the body's other fixtures are filtered out.
    for (b2ContactEdge* edge = fixture.GetBody()->GetContactList(); edge; edge = edge->next)
        if (edge->contact->GetFixtureA() == &fixture || edge->contact->GetFixtureB() == &fixture) Keep(*edge->contact);
}

void ContactRecorder::KeepTouching(b2Body& body) {
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) Keep(*edge->contact);
}

void ContactRecorder::Forget(const Collider* collider) {
    std::erase_if(continuing, [&](const Kept& k) { return k.pair.first == collider || k.pair.second == collider; });
}

void ContactRecorder::StepDone() {
    // A note starts at 2, drops to 1 after the first step and is erased after the second.
    for (Kept& k : continuing) --k.stepsLeft;
    std::erase_if(continuing, [](const Kept& k) { return k.stepsLeft <= 0; });
}

}  // namespace floe
