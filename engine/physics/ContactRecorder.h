// Notes the contacts Box2D begins during a step so the module can deliver them once the step
// is over, when callbacks may create and destroy bodies freely. Also remembers pairs that were
// touching when their Box2D contact had to be rebuilt (a body type change, a reshaped
// collider), so that the rebuilt contact is not reported as a new one.
#pragma once

#include <utility>
#include <vector>

#include <box2d/box2d.h>

namespace floe {

class Collider;

class ContactRecorder : public b2ContactListener {
public:
    struct Begin {
        Collider* a;
        Collider* b;
        bool trigger;
    };

    void BeginContact(b2Contact* contact) override;

    // Every touching contact of this fixture, or of any fixture of this body, keeps going.
    void KeepTouching(b2Fixture& fixture);
    void KeepTouching(b2Body& body);
    // A collider going away: nothing kept for it may match a newcomer at the same address.
    void Forget(const Collider* collider);
    // After a step: a rebuilt contact has had two steps to begin again (Box2D finds the pairs
    // of a touched proxy at the end of one step and lets them begin in the next).
    void StepDone();

    std::vector<Begin>& Begins() { return begins; }

private:
    using Pair = std::pair<const Collider*, const Collider*>;
    static Pair Key(const Collider* a, const Collider* b) { return a < b ? Pair{a, b} : Pair{b, a}; }
    void Keep(b2Contact& contact);

    struct Kept {
        Pair pair;
        int stepsLeft;
    };
    static constexpr int KEPT_STEPS = 2;

    std::vector<Begin> begins;
    std::vector<Kept> continuing;
};

}  // namespace floe
