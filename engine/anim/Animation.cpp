/*
 * Keeps a list of named clip states, starts and stops them by name, and once a frame advances the
 * playing ones, poses the object from them and then runs completion callbacks. Starting a clip
 * stops the others through the same call that hiding the object uses. Loading fills the list
 * before it settles the default clip, because the default may be the name of a list entry.
 */
#include "Animation.h"

#include "ClipLibrary.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace floe {

bool Animation::AddClip(std::string_view resourcePath, std::string name) {
    auto clip = ClipLibrary::Load(resourcePath);
    if (!clip) {
        Log::Error("Animation on \"" + Object().Path() + "\": " + clip.ErrorMessage());
        return false;
    }
    AddClip(*clip, name.empty() ? ClipLibrary::NameOf(resourcePath) : std::move(name));
    return true;
}

// Names stay unique in the list: a clip added under a name already there takes over its slot, and
// the old state goes with its time, callback and playing flag. Find can therefore stop at the
// first match.
void Animation::AddClip(ClipPtr clip, std::string name) {
    if (!clip) return;
    auto state = std::make_unique<AnimationState>(std::move(clip), std::move(name), Object());
    for (auto& existing : states)
        if (existing->Name() == state->Name()) {
            existing = std::move(state);
            return;
        }
    states.push_back(std::move(state));
}

AnimationState* Animation::Find(std::string_view name, bool logMissing) const {
    for (const auto& s : states)
        if (s->Name() == name) return s.get();
    if (logMissing)
        Log::Warning("Animation on \"" + Object().Path() + "\": no clip named \"" + std::string(name) + "\"");
    return nullptr;
}

AnimationState* Animation::GetClip(std::string_view name) const { return Find(name, false); }

std::vector<std::string> Animation::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& s : states) names.push_back(s->Name());
    return names;
}

bool Animation::Play() {
    if (defaultClip.empty()) {
        Log::Warning("Animation on \"" + Object().Path() + "\": no default clip to play");
        return false;
    }
    return Play(defaultClip);
}

// realTime is read once for each play, so changing it later leaves a running clip on the clock it
// started with.
bool Animation::Play(std::string_view name) { return Play(name, realTime ? TimeBase::REAL : TimeBase::GAME); }

bool Animation::Play(std::string_view name, TimeBase clock, std::function<void()> onComplete) {
    AnimationState* state = Find(name, true);
    if (!state) return false;
    for (auto& other : states)
        if (other.get() != state && other->IsPlaying()) Stop(other->Name());
    // A clip that is already playing keeps its time but takes the new clock and callback, so
    // playing it again without a callback clears the one set before.
    state->SetClock(clock);
    state->onComplete = std::move(onComplete);
    if (!state->IsPlaying()) state->Start();
    return true;
}

void Animation::Stop() {
    for (auto& s : states) Stop(s->Name());
}

void Animation::Stop(std::string_view name) {
    AnimationState* state = Find(name, true);
    if (!state) return;
    state->Halt();
    state->SetTime(0);
    // The callback is dropped without being run: a stopped clip has not completed.
    state->onComplete = nullptr;
}

void Animation::Rewind() {
    for (auto& s : states) s->SetTime(0);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = Find(name, true)) state->SetTime(0);
}

bool Animation::IsPlaying() const {
    for (const auto& s : states)
        if (s->IsPlaying()) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* state = Find(name, false);
    return state && state->IsPlaying();
}

void Animation::Sample() {
    for (auto& s : states)
        if (s->IsPlaying()) s->Sample();
}

void Animation::Animate(const GameClock& clock) {
    // Completion calls run after every clip has moved, so they may play, stop or hide freely.
    std::vector<std::function<void()>> completed;
    for (size_t i = 0; i < states.size(); ++i) {
        AnimationState& state = *states[i];
        if (!state.IsPlaying()) continue;
        auto step = state.Advance(state.Clock() == TimeBase::REAL ? clock.UnscaledDeltaTime() : clock.DeltaTime());
        std::function<void()> onComplete;
        // The callback is taken before Apply, because posing can lead to OnDisable, whose Stop
        // clears state.onComplete. A clip that stops gives its callback up; one that ended but
        // plays on hands out a copy.
        if (step.ended) onComplete = step.stopped ? std::move(state.onComplete) : state.onComplete;
        if (step.stopped) state.onComplete = nullptr;
        // Posing may hide this object and so stop every clip here (OnDisable).
        state.Apply(step.sampleTime);
        // The rewind waits until sampleTime has been applied, so the object keeps its end pose
        // while the next Play begins at 0.
        if (step.stopped) state.SetTime(0);
        if (onComplete) completed.push_back(std::move(onComplete));
    }
    for (auto& call : completed) call();
}

void Animation::OnEnable() {
    AnimatedComponent::OnEnable();
    // A clip played while the object was hidden wins over the default ("play, then show").
    if (playAutomatically && !defaultClip.empty() && !IsPlaying()) Play();
}

void Animation::OnDisable() {
    Stop();
    AnimatedComponent::OnDisable();
}

void Animation::Load(FieldReader& reader) {
    if (const nlohmann::json* clips = reader.Take("clips")) {
        if (!clips->is_array()) {
            reader.Fail("clips", "expected an array of clip paths");
        } else {
            for (size_t i = 0; i < clips->size(); ++i) {
                const nlohmann::json& item = (*clips)[i];
                // An object item must hold exactly the two keys, so a third one is reported
                // instead of being ignored.
                if (item.is_string()) {
                    AddClip(item.get<std::string>());
                } else if (item.is_object() && item.size() == 2 && item.contains("clip") && item["clip"].is_string() &&
                           item.contains("name") && item["name"].is_string()) {
                    AddClip(item["clip"].get<std::string>(), item["name"].get<std::string>());
                } else {
                    reader.Fail("clips",
                                "item " + std::to_string(i) + ": expected a clip path or {\"name\", \"clip\"}");
                }
            }
        }
    }
    std::string clip;
    if (reader.Read("clip", clip)) {
        // A name from the list, or a path of its own.
        if (!Find(clip, false)) {
            // With "clips/walk" both in the list and here, the list entry is named "walk", so Find
            // misses and this call puts a fresh state in that slot. NameOf is also what AddClip
            // falls back on, which makes defaultClip match the entry.
            AddClip(clip);
            clip = ClipLibrary::NameOf(clip);
        }
        defaultClip = clip;
    }
    reader.Read("playAutomatically", playAutomatically);
    reader.Read("realTime", realTime);
}

}  // namespace floe
