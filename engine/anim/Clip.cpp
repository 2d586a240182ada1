/*
 * Samples a clip's tracks at one time and writes the results onto an object tree. For each
 * binding, Apply finds the target, evaluates its tracks through KeyAt and Evaluate, and writes
 * transform values directly, while colour channels are gathered and written together. The clip
 * itself stays constant; what must last between samples lives in the caller's ClipMemo, which
 * saves repeated picture changes and repeated warnings.
 */
#include "Clip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Visual.h"

namespace floe {
namespace {

// Bends the linear progress u between two keys. At u = 0.5, EASE_IN gives 0.25, EASE_OUT 0.75 and
// EASE_IN_OUT 0.5. CONSTANT gives 0, which holds the first key's value until the next key takes
// over.
float Shape(KeyCurve curve, float u) {
    switch (curve) {
        case KeyCurve::LINEAR: return u;
        case KeyCurve::CONSTANT: return 0;
        case KeyCurve::EASE_IN: return u * u;
        case KeyCurve::EASE_OUT: return 1 - (1 - u) * (1 - u);
        case KeyCurve::EASE_IN_OUT: return u * u * (3 - 2 * u);
    }
    return u;
}

bool IsColor(ClipProperty p) {
    return p == ClipProperty::COLOR_R || p == ClipProperty::COLOR_G || p == ClipProperty::COLOR_B ||
           p == ClipProperty::COLOR_A;
}

void ApplyValue(GameObject& target, ClipProperty property, float v) {
    Transform& t = target.GetTransform();
    switch (property) {
        case ClipProperty::POSITION_X: t.localPosition.x = v; break;
        case ClipProperty::POSITION_Y: t.localPosition.y = v; break;
        case ClipProperty::POSITION_Z: t.localPosition.z = v; break;
        case ClipProperty::SCALE_X: t.localScale.x = v; break;
        case ClipProperty::SCALE_Y: t.localScale.y = v; break;
        case ClipProperty::ROTATION: t.localRotation = v; break;
        case ClipProperty::ACTIVE: target.SetActive(v >= 0.5f); break;
        default: break;
    }
}

void SetChannel(Color& c, ClipProperty property, float v) {
    switch (property) {
        case ClipProperty::COLOR_R: c.r = v; break;
        case ClipProperty::COLOR_G: c.g = v; break;
        case ClipProperty::COLOR_B: c.b = v; break;
        case ClipProperty::COLOR_A: c.a = v; break;
        default: break;
    }
}

}  // namespace

bool ClipTrack::AnimatesVisual() const { return IsColor(property) || property == ClipProperty::PICTURE; }

size_t ClipTrack::KeyAt(float t) const {
    // The binary search relies on sorted times. With keys at 0, 1, 1 and 2, time 1 finds the key
    // at 2 and steps back to the second of the two equal keys, so values can jump there.
    auto after = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const ClipKey& k) { return v < k.time; });
    return after == keys.begin() ? 0 : size_t(after - keys.begin()) - 1;
}

float ClipTrack::Evaluate(float t) const {
    size_t i = KeyAt(t);
    const ClipKey& from = keys[i];
    // Holds the value after the last key, before the first one and throughout stepped tracks. At
    // least one key must exist, as keys[i] is read unchecked.
    if (i + 1 >= keys.size() || t <= from.time || Stepped()) return from.value;
    const ClipKey& to = keys[i + 1];
    float span = to.time - from.time;
    if (span <= 0) return to.value;
    // From 10 at 1 second to 20 at 3 seconds, time 2 gives progress 0.5: 15 when linear, 12.5 with
    // EASE_IN.
    return Lerp(from.value, to.value, Shape(from.curve, (t - from.time) / span));
}

void ClipMemo::Reset(size_t tracks, size_t bindings) {
    // -1 matches no key index, so the next Apply sets every picture afresh.
    pictureKey.assign(tracks, -1);
    reportedBinding.assign(bindings, false);
}

size_t Clip::TrackCount() const {
    size_t n = 0;
    for (const auto& b : bindings) n += b.tracks.size();
    return n;
}

void Clip::Apply(GameObject& root, float t, ClipMemo& memo) const {
    // Only the sizes are compared, so a memo belongs to one clip on one root; moving it to another
    // clip with equal counts needs a Reset by the caller.
    if (memo.pictureKey.size() != TrackCount() || memo.reportedBinding.size() != bindings.size())
        memo.Reset(TrackCount(), bindings.size());
    for (size_t b = 0; b < bindings.size(); ++b) {
        const ClipBinding& binding = bindings[b];
        GameObject* target = binding.path.empty() ? &root : root.FindChild(binding.path);
        if (!target) {
            if (!memo.reportedBinding[b])
                Log::Warning("clip \"" + source + "\" on \"" + root.Path() + "\": no child \"" + binding.path + "\"");
            // Keeps a fault from being logged again at every sample; the other bindings are still
            // applied.
            memo.reportedBinding[b] = true;
            continue;
        }
        Visual* visual = nullptr;
        bool colorRead = false;
        Color color;
        bool activeTrack = false;
        float activeValue = 1;
        for (size_t k = 0; k < binding.tracks.size(); ++k) {
            const ClipTrack& track = binding.tracks[k];
            if (track.property == ClipProperty::ACTIVE) {
                // Applied last, so a clip that hides its target still poses it first.
                activeTrack = true;
                activeValue = track.Evaluate(t);
                continue;
            }
            if (!track.AnimatesVisual()) {
                ApplyValue(*target, track.property, track.Evaluate(t));
                continue;
            }
            // Looked up only when a track needs it, so clips that merely move an object work
            // without a Visual, and transform tracks beside a failing colour track still apply.
            if (!visual) visual = target->GetComponent<Visual>();
            if (!visual) {
                if (!memo.reportedBinding[b])
                    Log::Warning("clip \"" + source + "\": \"" + target->Path() +
                                 "\" has nothing with a colour or picture to animate");
                memo.reportedBinding[b] = true;
                continue;
            }
            if (track.property == ClipProperty::PICTURE) {
                int key = int(track.KeyAt(t));
                // The memo is flat across bindings: with firstTrack 2, the binding's second track
                // uses slot 3.
                int& last = memo.pictureKey[binding.firstTrack + k];
                // Set only when the key changes, so a picture set from elsewhere stays until the
                // next key is reached.
                if (key != last) visual->SetPicture(track.keys[size_t(key)].picture);
                last = key;
                continue;
            }
            // Starts from the current colour so that channels without a track keep their value; an
            // alpha track alone leaves red, green and blue as they were.
            if (!colorRead) color = visual->GetColor();
            colorRead = true;
            SetChannel(color, track.property, track.Evaluate(t));
        }
        if (colorRead) visual->SetColor(color);
        if (activeTrack) ApplyValue(*target, ClipProperty::ACTIVE, activeValue);
    }
}

// These spellings are ones the parser accepts, so its messages match the data; "alpha" is reported
// as "color.a".
const char* PropertyName(ClipProperty property) {
    switch (property) {
        case ClipProperty::POSITION_X: return "position.x";
        case ClipProperty::POSITION_Y: return "position.y";
        case ClipProperty::POSITION_Z: return "position.z";
        case ClipProperty::SCALE_X: return "scale.x";
        case ClipProperty::SCALE_Y: return "scale.y";
        case ClipProperty::ROTATION: return "rotation";
        case ClipProperty::COLOR_R: return "color.r";
        case ClipProperty::COLOR_G: return "color.g";
        case ClipProperty::COLOR_B: return "color.b";
        case ClipProperty::COLOR_A: return "color.a";
        case ClipProperty::ACTIVE: return "active";
        case ClipProperty::PICTURE: return "picture";
    }
    return "?";
}

}  // namespace floe
