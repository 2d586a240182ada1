// Small components that record what the engine calls on them, for the engine tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SingleInstance.h"

namespace floe::test {

// Every hook appends "<label>:<hook>" to one shared journal.
inline std::vector<std::string>& Journal() {
    // One journal is shared by the whole test program. Nothing here empties it, so a test that
    // compares its contents has to clear it first.
    static std::vector<std::string> journal;
    return journal;
}

// Writes a line to the journal for each hook, so a test can compare the order of calls across
// objects. The label tells recorders apart: with the default one, Awake adds "r:awake".
class Recorder : public Component {
public:
    Recorder() = default;
    explicit Recorder(std::string label) : label(std::move(label)) {}
    std::string label = "r";
    float speed = 0;
    GameObject* target = nullptr;
    // A value that does not fit its field makes the scene load fail, such as text for speed or a
    // target path that leads nowhere.
    void Load(FieldReader& f) override {
        f.Read("label", label);
        f.Read("speed", speed);
        f.Read("target", target);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void EndOfFrame() override { Note("end"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) { Journal().push_back(label + ":" + hook); }
};

class Spawner : public Component {
public:
    Prefab piece;
    void Load(FieldReader& f) override { f.Read("piece", piece); }
};

// Deriving from SingleInstance gives Counter::Instance(); the count shows whether the same
// instance survived a scene change.
class Counter : public SingleInstance<Counter> {
public:
    static constexpr const char* INSTANCE_NAME = "Counter";
    int count = 0;
    void Load(FieldReader& f) override { f.Read("count", count); }
};

void RegisterTestComponents();

}  // namespace floe::test
