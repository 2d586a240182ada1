// The clip player of an object: a list of named clips and a default clip, played by name.
// Play starts a clip from where it stands (0 unless SetTime moved it) and stops the others;
// playing a clip that already plays changes nothing. Stop and the end of a once clip rewind
// it to 0 and leave the object as it was last posed. Hiding the object stops its clips; a
// clip played while it is hidden starts when it is shown.
//
// Scene fields: "clips" (resource paths, or {"name", "clip"}), "clip" (the default clip's
// path), "playAutomatically" (plays the default clip whenever the object becomes active
// with nothing playing; true when absent), "realTime" (clips run on real time, through a time scale of 0).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AnimatedComponent.h"
#include "AnimationState.h"

namespace floe {

class Animation : public AnimatedComponent {
public:
    // Loads "clips/..." and adds it under its file name (or `name`); logs and returns false
    // when the file is missing or broken.
    bool AddClip(std::string_view resourcePath, std::string name = {});
    void AddClip(ClipPtr clip, std::string name);

    bool Play();                       // the default clip
    bool Play(std::string_view name);  // on this component's clock
    // onComplete runs when this play reaches the end of a clip that does not repeat (after
    // the end is posed); a loop never completes, a clampForever clip completes once.
    bool Play(std::string_view name, TimeBase clock, std::function<void()> onComplete = {});
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // The state of a clip by name (time, speed, length, ...), nullptr when there is none.
    AnimationState* GetClip(std::string_view name) const;
    // Poses the object now from every playing clip at its current time.
    void Sample();

    const std::string& DefaultClip() const { return defaultClip; }
    void SetDefaultClip(std::string name) { defaultClip = std::move(name); }
    std::vector<std::string> ClipNames() const;

    bool playAutomatically = true;
    bool realTime = false;

    void Load(FieldReader& reader) override;
    void Animate(const GameClock& clock) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimationState* Find(std::string_view name, bool logMissing) const;

    std::vector<std::unique_ptr<AnimationState>> states;
    std::string defaultClip;
};

}  // namespace floe
