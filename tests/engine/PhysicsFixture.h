// An engine with the physics module, objects made in code or from scene text, and a
// component that records the contacts its object is told about.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"

namespace floe::test {

struct ContactNote {
    bool trigger;
    GameObject* other;
    Collider* otherCollider;
    Collider* ownCollider;
};

class ContactLog : public Component {
public:
    std::vector<ContactNote> notes;
    std::function<void(const Collision&)> onEnter;  // runs inside the callback, after noting

    void OnCollisionEnter(const Collision& c) override { Note(false, c); }
    void OnTriggerEnter(const Collision& c) override { Note(true, c); }
    int Count(bool trigger) const {
        int n = 0;
        for (const auto& note : notes) n += note.trigger == trigger;
        return n;
    }

private:
    void Note(bool trigger, const Collision& c) {
        notes.push_back({trigger, c.other, c.otherCollider, c.ownCollider});
        if (onEnter) onEnter(c);
    }
};

class PhysicsFixture : public EngineFixture {
protected:
    PhysicsFixture() {
        RegisterPhysicsComponents(ComponentRegistry::Global());
        engine.AddModule(&physics);
        engine.AddScene(std::make_unique<Scene>("Physics"), true);
    }

    // One physics step per call of StepPhysics: frames of exactly 0.02 s.
    void StepPhysics(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine.Frame(GameClock::FIXED_STEP);
    }

    GameObject* Box(const std::string& name, Vec3 at, Vec2 size, std::optional<BodyType> type,
                    Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->GetTransform().localPosition = at;
        if (type) o->AddComponent<Rigidbody>()->SetType(*type);
        o->AddComponent<BoxCollider>()->SetSize(size);
        return o;
    }

    // Builds objects from scene text into a new live scene; the loader's errors, or "".
    std::string Load(const std::string& text) {
        auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
        auto scene = std::make_unique<Scene>("FromText");
        SceneBuilder builder("text", document, *scene);
        builder.QueueSceneObjects();
        builder.BuildSome(1000);
        if (!builder.Finish()) return builder.ErrorText();
        engine.AddScene(std::move(scene), true);
        return "";
    }

    PhysicsModule physics;
};

}  // namespace floe::test
