/*
 * Turns queued window events into the per-frame state that the static queries read. The event
 * methods only append to the queue; BeforeUpdate clears the one-frame state and then applies the
 * queue in order, so answers hold steady until its next call. Mouse and keys pass through the same
 * Begin and End as fingers, kept apart by their id ranges. The queries read the shared active
 * instance and give neutral values without one.
 */
#include "Input.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

namespace floe {
namespace {
Input* active = nullptr;
// TypedText returns a reference, so it needs a string that outlives the call when no input is
// active.
const std::string EMPTY;
}  // namespace

bool Input::multiTouchEnabled = true;

Input::Input() { active = this; }
Input::~Input() {
    // An older instance that goes away after a newer one was made must not unhook the newer one.
    if (active == this) active = nullptr;
}

int Input::TouchCount() { return active ? int(active->touches.size()) : 0; }
Touch Input::GetTouch(int index) {
    // An index out of range gives a default Touch, whose phase is BEGAN, so compare with
    // TouchCount first.
    if (!active || index < 0 || index >= TouchCount()) return {};
    return active->touches[size_t(index)];
}
bool Input::PointerDown() { return active && active->pointerDown; }
bool Input::PointerUp() { return active && active->pointerUp; }
// A touch that ended this frame is still in the list, so this stays true in the frame where
// PointerUp is true.
bool Input::PointerHeld() { return active && (active->mouseHeld || !active->touches.empty()); }
Vec2 Input::PointerPosition() { return active ? active->pointer : Vec2{}; }
// The key indexes the array directly, so it must be a real key and not COUNT.
bool Input::KeyDown(Key key) { return active && active->pressed[size_t(key)]; }
bool Input::KeyHeld(Key key) { return active && active->held[size_t(key)]; }
const std::string& Input::TypedText() { return active ? active->typed : EMPTY; }
Vec2 Input::WheelNotches() { return active ? active->wheel : Vec2{}; }
Vec2 Input::WheelPosition() { return active ? active->wheelAt : Vec2{}; }

std::vector<Vec2> Input::KeyTouchPositions(Key key) {
    float w = float(Screen::Width()), h = float(Screen::Height());
    // On an 800 by 600 screen the spots are (200, 300) and (600, 300).
    Vec2 left{w * 0.25f, h * 0.5f}, right{w * 0.75f, h * 0.5f};
    switch (key) {
        case Key::RIGHT:
        case Key::D: return {right};
        case Key::LEFT:
        case Key::A: return {left};
        case Key::SPACE:
        case Key::DOWN: return {left, right};
        default: return {};
    }
}

void Input::FingerDown(int id, Vec2 s) { queue.push_back({Event::Kind::FINGER_DOWN, id, s, Key::COUNT, {}, {}}); }
void Input::FingerMove(int id, Vec2 s) { queue.push_back({Event::Kind::FINGER_MOVE, id, s, Key::COUNT, {}, {}}); }
void Input::FingerUp(int id, Vec2 s) { queue.push_back({Event::Kind::FINGER_UP, id, s, Key::COUNT, {}, {}}); }
void Input::MouseDown(Vec2 s) { FingerDown(MOUSE_FINGER, s); }
void Input::MouseMove(Vec2 s) { FingerMove(MOUSE_FINGER, s); }
void Input::MouseUp(Vec2 s) { FingerUp(MOUSE_FINGER, s); }
void Input::MouseWheel(Vec2 s, Vec2 notches) { queue.push_back({Event::Kind::WHEEL, 0, s, Key::COUNT, {}, notches}); }
void Input::KeyPress(Key key) { queue.push_back({Event::Kind::KEY_DOWN, 0, {}, key, {}, {}}); }
void Input::KeyRelease(Key key) { queue.push_back({Event::Kind::KEY_UP, 0, {}, key, {}, {}}); }
void Input::TypeText(const std::string& text) { queue.push_back({Event::Kind::TEXT, 0, {}, Key::COUNT, text, {}}); }

void Input::Begin(int id, Vec2 position) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == id; });
    if (it != touches.end()) return;  // already down: a repeat, not a new touch
    // With multi-touch off, Space gets only its left touch: the right one arrives second and is
    // refused here.
    if (!multiTouchEnabled && !touches.empty()) return;
    // Tested before mouseHeld is set below; in the other order a mouse press would never count as
    // the pointer going down.
    if (touches.empty() && !mouseHeld) pointerDown = true;
    if (id == MOUSE_FINGER) mouseHeld = true;
    pointer = position;
    touches.push_back({id, position, TouchPhase::BEGAN, id >= KEY_FINGER});
}

// The touch stays in the list as ENDED so the frame can see it, and BeforeUpdate drops it next
// time. Any ending touch raises pointerUp, even while others remain.
void Input::End(int id, Vec2 position) {
    for (Touch& t : touches)
        if (t.fingerId == id && t.phase != TouchPhase::ENDED) {
            t.phase = TouchPhase::ENDED;
            t.position = position;
            if (id == MOUSE_FINGER) mouseHeld = false;
            pointerUp = true;
        }
}

void Input::Apply(const Event& e) {
    switch (e.kind) {
        case Event::Kind::FINGER_DOWN: Begin(e.id, e.position); break;
        case Event::Kind::FINGER_MOVE:
            for (Touch& t : touches)
                if (t.fingerId == e.id && t.phase != TouchPhase::ENDED) {
                    t.position = e.position;
                    // A touch that began this frame keeps BEGAN although it moved, so its start is
                    // not lost.
                    if (t.phase != TouchPhase::BEGAN) t.phase = TouchPhase::MOVED;
                }
            if (e.id == MOUSE_FINGER || touches.empty()) pointer = e.position;
            break;
        case Event::Kind::FINGER_UP: End(e.id, e.position); break;
        case Event::Kind::KEY_DOWN: {
            size_t k = size_t(e.key);
            if (held[k]) break;  // auto-repeat of a held key
            held[k] = true;
            pressed[k] = true;
            auto spots = KeyTouchPositions(e.key);
            // Each key owns two ids, so keys never collide: Space is key 6 and takes KEY_FINGER +
            // 12 and + 13.
            for (size_t i = 0; i < spots.size(); ++i) Begin(KEY_FINGER + int(k) * 2 + int(i), spots[i]);
            break;
        }
        case Event::Kind::KEY_UP: {
            size_t k = size_t(e.key);
            if (!held[k]) break;
            held[k] = false;
            // The ids pair a release with its press, not the positions, so a screen resized in
            // between still ends the right touches.
            auto spots = KeyTouchPositions(e.key);
            for (size_t i = 0; i < spots.size(); ++i) End(KEY_FINGER + int(k) * 2 + int(i), spots[i]);
            break;
        }
        case Event::Kind::TEXT: typed += e.text; break;
        case Event::Kind::WHEEL:
            // Notches add up over the frame, while the position is that of the last wheel event.
            wheel = wheel + e.notches;
            wheelAt = e.position;
            break;
    }
}

void Input::BeforeUpdate() {
    // Last frame's ended touches go; the ones that stayed are now stationary.
    std::erase_if(touches,
                  [](const Touch& t) { return t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED; });
    for (Touch& t : touches) t.phase = TouchPhase::STATIONARY;
    // Only the one-frame flags are reset; held carries over. A key pressed and released within one
    // frame therefore reads as KeyDown but not KeyHeld.
    pressed.fill(false);
    pointerDown = pointerUp = false;
    typed.clear();
    wheel = {0, 0};
    for (const Event& e : queue) Apply(e);
    queue.clear();
}

}  // namespace floe
