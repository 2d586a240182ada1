// An engine with pointer events over an off-screen 1920x1080 canvas, for the control tests:
// builds elements in code and presses them with fingers or the mouse.
#pragma once

#include "CanvasFixture.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponents.h"

namespace floe::test {

class UiFixture : public CanvasFixture {
protected:
    UiFixture() {
        RegisterUiComponents(ComponentRegistry::Global());
        engine.AddModule(&pointer);  // after the input module
    }
    ~UiFixture() override { engine.RemoveModule(&pointer); }

    // The screen point at the middle of an element.
    static Vec2 Middle(GameObject* o) {
        auto* rect = o->GetComponent<UiRect>();
        Rect r = rect->LocalRect();
        return rect->LocalToScreen({r.x + r.width / 2, r.y + r.height / 2});
    }
    void Tap(Vec2 p, int finger = 3) {
        input.FingerDown(finger, p);
        Step();
        input.FingerUp(finger, p);
        Step();
    }
    void MouseClick(Vec2 p) {
        input.MouseDown(p);
        Step();
        input.MouseUp(p);
        Step();
    }
    // Down at from, then `moves` frames each moving an equal part of the way, leaving it held.
    void Drag(Vec2 from, Vec2 to, int moves, int finger = 3) {
        input.FingerDown(finger, from);
        Step();
        for (int i = 1; i <= moves; ++i) {
            float t = float(i) / float(moves);
            input.FingerMove(finger, {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)});
            Step();
        }
    }
    void Lift(Vec2 at, int finger = 3) {
        input.FingerUp(finger, at);
        Step();
    }

    PointerEvents pointer;
};

}  // namespace floe::test
