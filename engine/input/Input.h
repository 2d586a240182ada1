// What the player is touching this frame. Touches are the model: a touch screen gives them,
// the mouse gives one, and keys give synthetic ones (Right/D the right half, Left/A the left
// half, Space/Down two at once); a held key is one held touch. Escape is the back key. The
// mouse wheel is reported apart from the touches, as notches this frame.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Touch.h"
#include "engine/core/EngineModule.h"

namespace floe {

class Input : public EngineModule {
public:
    Input();
    ~Input() override;

    // ---- queries (the current engine's input) ----
    static int TouchCount();
    static Touch GetTouch(int index);
    // The primary pointer went down this frame: a mouse press or a first finger.
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static Vec2 PointerPosition();
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool BackPressed() { return KeyDown(Key::ESCAPE); }
    // Text typed this frame (for text fields).
    static const std::string& TypedText();
    // Mouse wheel notches turned this frame (y > 0: away from the player), and where the
    // pointer was when they came; no touch is made.
    static Vec2 WheelNotches();
    static Vec2 WheelPosition();
    static bool multiTouchEnabled;

    // ---- raw events, in window order; applied at the start of the next frame ----
    void FingerDown(int id, Vec2 screen);
    void FingerMove(int id, Vec2 screen);
    void FingerUp(int id, Vec2 screen);
    void MouseDown(Vec2 screen);
    void MouseMove(Vec2 screen);
    void MouseUp(Vec2 screen);
    void MouseWheel(Vec2 screen, Vec2 notches);
    void KeyPress(Key key);
    void KeyRelease(Key key);
    void TypeText(const std::string& text);

    void BeforeUpdate() override;

    // Where a key's synthetic touches land, for the current screen size.
    static std::vector<Vec2> KeyTouchPositions(Key key);

private:
    struct Event {
        enum class Kind { FINGER_DOWN, FINGER_MOVE, FINGER_UP, KEY_DOWN, KEY_UP, TEXT, WHEEL } kind;
        int id = 0;
        Vec2 position;
        Key key = Key::COUNT;
        std::string text;
        Vec2 notches;
    };
    void Apply(const Event& e);
    void Begin(int id, Vec2 position);
    void End(int id, Vec2 position);

    static constexpr int MOUSE_FINGER = 1 << 20;
    static constexpr int KEY_FINGER = 1 << 21;  // + key * 2 + which

    std::vector<Event> queue;
    std::vector<Touch> touches;
    std::array<bool, size_t(Key::COUNT)> held{};
    std::array<bool, size_t(Key::COUNT)> pressed{};
    bool pointerDown = false, pointerUp = false, mouseHeld = false;
    Vec2 pointer;
    std::string typed;
    Vec2 wheel, wheelAt;
};

}  // namespace floe
