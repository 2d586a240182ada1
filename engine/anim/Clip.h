// A keyframed animation: tracks of one property each, grouped by the child path they drive,
// sampled at a time onto an object tree. Immutable once loaded and shared between players.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace floe {

class GameObject;

enum class ClipProperty {
    POSITION_X,
    POSITION_Y,
    POSITION_Z,
    SCALE_X,
    SCALE_Y,
    ROTATION,
    COLOR_R,
    COLOR_G,
    COLOR_B,
    COLOR_A,
    ACTIVE,   // stepped; a value of 0.5 or more means active
    PICTURE,  // stepped; a picture resource path
};

// How a key moves on to the next one.
enum class KeyCurve { LINEAR, CONSTANT, EASE_IN, EASE_OUT, EASE_IN_OUT };

// What a player does at the end of a clip.
enum class WrapMode { ONCE, LOOP, PING_PONG, CLAMP_FOREVER };

struct ClipKey {
    float time = 0;
    float value = 0;
    std::string picture;  // PICTURE tracks only
    KeyCurve curve = KeyCurve::LINEAR;
};

struct ClipTrack {
    ClipProperty property = ClipProperty::POSITION_X;
    std::vector<ClipKey> keys;  // at least one, times never decreasing

    bool Stepped() const { return property == ClipProperty::ACTIVE || property == ClipProperty::PICTURE; }
    bool AnimatesVisual() const;
    // The index of the key in force at time t (the last one not after t; the first before it).
    size_t KeyAt(float t) const;
    float Evaluate(float t) const;
};

struct ClipBinding {
    std::string path;  // below the animated object; "" is the object itself
    std::vector<ClipTrack> tracks;
    size_t firstTrack = 0;  // index of tracks[0] among all tracks of the clip
};

// What one player remembers between samples: pictures it set, faults it already reported.
struct ClipMemo {
    std::vector<int> pictureKey;        // per track: key last applied, -1 none
    std::vector<bool> reportedBinding;  // per binding: a missing child or Visual was logged
    void Reset(size_t tracks, size_t bindings);
};

class Clip {
public:
    std::string name;    // "EarthUp"
    std::string source;  // where it came from, for messages: "clips/Start/EarthUp"
    float length = 0;
    WrapMode wrap = WrapMode::ONCE;
    std::vector<ClipBinding> bindings;

    size_t TrackCount() const;
    // Applies every track at time t to root and the children its paths name.
    void Apply(GameObject& root, float t, ClipMemo& memo) const;
};

using ClipPtr = std::shared_ptr<const Clip>;

const char* PropertyName(ClipProperty property);

}  // namespace floe
