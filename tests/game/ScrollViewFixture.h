// The scroll views and the file menu as scene data builds them (templates under
// tests/game/data/prefabs/ScrollViews/), on an engine with input and pointer events, driven
// by scripted fingers and the mouse wheel.
#pragma once

#include <string>

#include "GameFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/UiRect.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"

namespace floe::test {

class ScrollViewFixture : public EngineGameFixture {
protected:
    ScrollViewFixture() {
        Screen::Set(1920, 1080);
        RegisterRenderComponents(ComponentRegistry::Global());
        RegisterUiComponents(ComponentRegistry::Global());
        RegisterGameComponents(ComponentRegistry::Global());
        engine.AddModule(&input);
        engine.AddModule(&pointer);
    }
    ~ScrollViewFixture() override {
        engine.RemoveModule(&pointer);
        engine.RemoveModule(&input);
    }

    GameObject* Load(const std::string& name) {
        auto prefab = Prefab::Load("ScrollViews/" + name);
        EXPECT_TRUE(prefab.Ok()) << (prefab.Ok() ? "" : prefab.ErrorMessage());
        return prefab.Ok() ? prefab->Instantiate() : nullptr;
    }
    static Vec2 Middle(const GameObject& o) {
        auto* rect = o.GetComponent<UiRect>();
        Rect r = rect->LocalRect();
        return rect->LocalToScreen({r.x + r.width / 2, r.y + r.height / 2});
    }
    void Tap(Vec2 at) {
        input.FingerDown(3, at);
        Step();
        input.FingerUp(3, at);
        Step();
    }
    // Down at `from`, then `moves` frames each a equal part of the way to `to`, then up.
    void Swipe(Vec2 from, Vec2 to, int moves) {
        input.FingerDown(3, from);
        Step();
        for (int i = 1; i <= moves; ++i) {
            float t = float(i) / float(moves);
            input.FingerMove(3, {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)});
            Step();
        }
        input.FingerUp(3, to);
        Step();
    }

    Input input;
    PointerEvents pointer;
};

}  // namespace floe::test
