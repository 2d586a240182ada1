/*
 * Turns a JSON script into input events sorted by frame and plays them into Input as the engine's
 * frame counter reaches them. Load reads the text and hands it to Parse, which checks the entries
 * and expands taps into finger events; the constructor takes the finished list. BeforeUpdate then
 * walks it with next, which only moves forward, so an event is fed once and the list must already
 * be in frame order.
 */
#include "InputScript.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"

namespace floe {
namespace {

constexpr int SCRIPT_FINGER = 1 << 22;  // ids of the taps a script makes

// Names must match exactly, case included: "left" is an unknown key.
Result<Key> KeyByName(const std::string& name) {
    static const std::pair<const char*, Key> KEYS[] = {
        {"LEFT", Key::LEFT},           {"RIGHT", Key::RIGHT},   {"UP", Key::UP},
        {"DOWN", Key::DOWN},           {"A", Key::A},           {"D", Key::D},
        {"SPACE", Key::SPACE},         {"ESCAPE", Key::ESCAPE}, {"RETURN", Key::RETURN},
        {"BACKSPACE", Key::BACKSPACE}, {"F11", Key::F11},
    };
    for (const auto& [n, k] : KEYS)
        if (name == n) return k;
    return Error{"unknown key \"" + name + "\""};
}

}  // namespace

Result<std::vector<InputScript::Event>> InputScript::Parse(const std::string& jsonText) {
    // With exceptions turned off, broken text comes back as a discarded value, which the next line
    // turns into an Error.
    auto doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded()) return Error{"input script: not valid JSON"};
    const nlohmann::json* list = &doc;
    if (doc.is_object() && doc.contains("events")) list = &doc["events"];
    if (!list->is_array()) return Error{"input script: expected {\"events\": [...]}"};

    std::vector<Event> events;
    int tapCount = 0;
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& e = (*list)[i];
        std::string where = "input script: event " + std::to_string(i);
        // The order of these tests matters: e is const, so e["frame"] may be read only once the
        // key is known to exist.
        if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_integer() || e["frame"].get<long>() < 1)
            return Error{where + ": needs \"frame\" (a whole number from 1)"};
        if (!e.contains("kind") || !e["kind"].is_string()) return Error{where + ": needs \"kind\""};
        long frame = e["frame"].get<long>();
        std::string kind = e["kind"].get<std::string>();
        if (kind == "left" || kind == "right" || kind == "two") {
            Key side = kind == "left" ? Key::LEFT : kind == "right" ? Key::RIGHT : Key::SPACE;
            auto spots = Input::KeyTouchPositions(side);
            for (size_t s = 0; s < spots.size(); ++s) {
                // Two ids are set aside per tap, so taps that overlap do not share a finger: the
                // first tap starts at 4194304, the second at 4194306.
                int id = SCRIPT_FINGER + tapCount * 2 + int(s);
                events.push_back({frame, Event::Kind::FINGER_DOWN, id, spots[s], Key::COUNT});
                events.push_back({frame + 1, Event::Kind::FINGER_UP, id, spots[s], Key::COUNT});
            }
            ++tapCount;
        } else if (kind == "key-down" || kind == "key-up") {
            if (!e.contains("key") || !e["key"].is_string()) return Error{where + ": needs \"key\""};
            auto key = KeyByName(e["key"].get<std::string>());
            if (!key) return Error{where + ": " + key.ErrorMessage()};
            events.push_back({frame, kind == "key-down" ? Event::Kind::KEY_DOWN : Event::Kind::KEY_UP, 0, {}, *key});
        } else if (kind == "finger-down" || kind == "finger-up") {
            if (!e.contains("id") || !e["id"].is_number_integer() || !e.contains("x") || !e["x"].is_number() ||
                !e.contains("y") || !e["y"].is_number())
                return Error{where + ": needs \"id\", \"x\" and \"y\""};
            events.push_back({frame,
                              kind == "finger-down" ? Event::Kind::FINGER_DOWN : Event::Kind::FINGER_UP,
                              e["id"].get<int>(),
                              {e["x"].get<float>(), e["y"].get<float>()},
                              Key::COUNT});
        } else {
            return Error{where + ": unknown kind \"" + kind + "\""};
        }
    }
    // A tap's release is pushed before later entries of its own frame: a tap and then a key-down,
    // both at frame 10, give 10, 11, 10 and become 10, 10, 11 here. The stable sort keeps script
    // order within a frame, so a down written before its up stays before it.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return events;
}

Result<std::vector<InputScript::Event>> InputScript::Load(const std::string& file) {
    auto text = Resources::ReadFile(file);
    if (!text) return Error{text.ErrorMessage()};
    return Parse(*text);
}

InputScript::InputScript(Input& input, std::vector<Event> events) : input(input), events(std::move(events)) {}

void InputScript::BeforeUpdate() {
    long frame = Engine::Current().Clock().FrameCount();
    // Compares with <= so that events of frames already past are fed at the next call instead of
    // holding up the ones behind them.
    while (next < events.size() && events[next].frame <= frame) {
        const Event& e = events[next++];
        switch (e.kind) {
            case Event::Kind::FINGER_DOWN: input.FingerDown(e.id, e.position); break;
            case Event::Kind::FINGER_UP: input.FingerUp(e.id, e.position); break;
            case Event::Kind::KEY_DOWN: input.KeyPress(e.key); break;
            case Event::Kind::KEY_UP: input.KeyRelease(e.key); break;
        }
    }
}

}  // namespace floe
