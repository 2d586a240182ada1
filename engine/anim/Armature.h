// A skeletal animation built on an object: loads a skeleton by resource path, builds one child
// object named after the armature (scaled from data units to the host's), a child per part
// below it and a picture under each part, then plays the skeleton's clips on them: once, a
// number of times or for ever, forwards or backwards, or holds them at a time or progress.
//
// Part pictures are components of the type named by PartType() ("Sprite" unless changed),
// made through the global component registry and given their picture through Visual. Under a
// PictureSpace (a canvas) they are of its type instead (interface pictures), made in draw order.
//
// Scene fields: "skeleton" (resource path), "scale" (optional), "play" (a clip to start
// when the object starts), "playTimes" (for "play"; the clip's own count when absent).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnimatedComponent.h"
#include "AnimationState.h"
#include "ArmatureRoot.h"
#include "Skeleton.h"
#include "common/Result.h"

namespace floe {

class Armature : public AnimatedComponent {
public:
    static constexpr const char* DEFAULT_PART_TYPE = "Sprite";
    // The renderer draws pictures at this many pixels per world unit; parts are drawn at
    // their data size times the scale.
    static constexpr float PICTURE_PIXELS_PER_UNIT = 100;
    // Depth between neighbouring draw orders; lower depth is drawn in front.
    static constexpr float ORDER_DEPTH_STEP = 0.001f;

    static void SetPartType(std::string typeName);
    static const std::string& PartType();

    // Builds the armature (replacing one built before). scale: host units per data unit;
    // when absent the skeleton's own "scale", which is for the world (in a canvas: times 100,
    // so 0.01 shows the pictures at their own size there too).
    Status Load(std::string_view resourcePath, std::optional<float> scale = {});
    bool IsLoaded() const { return skeleton != nullptr; }
    const std::string& ArmatureName() const;
    GameObject* Root() const;
    GameObject* Part(std::string_view partName) const;

    std::vector<std::string> ClipNames() const;
    bool HasClip(std::string_view clipName) const;
    std::optional<float> ClipLength(std::string_view clipName) const;

    // From the start (the end when the time scale is negative): the clip's own count of plays,
    // or playTimes (0 for ever).
    bool Play(std::string_view clipName);
    bool Play(std::string_view clipName, int playTimes);
    // Stops on this time (clamped to the clip) or progress (0..1) of a clip and poses it now.
    bool GoToTime(std::string_view clipName, float seconds);
    bool GoToProgress(std::string_view clipName, float progress);
    void Stop();

    bool IsPlaying() const;
    // The last play ran through all its rounds (and holds its last frame).
    bool IsCompleted() const { return completed; }
    const std::string& CurrentClip() const;
    float Time() const;
    float Progress() const;  // of the current round, 0..1

    // Playback speed; -1 plays backwards.
    void SetTimeScale(float scale);
    float TimeScale() const { return timeScale; }
    void SetClock(TimeBase base) { clock = base; }
    // Called with the clip's name when a play completes (not when stopped).
    void SetOnComplete(std::function<void(const std::string& clip)> callback) { onComplete = std::move(callback); }

    void Load(FieldReader& reader) override;
    void Start() override;
    void Animate(const GameClock& clock) override;

private:
    AnimationState* Select(std::string_view clipName);
    bool RootAlive();
    void Clear();

    std::shared_ptr<const Skeleton> skeleton;
    GameObject* root = nullptr;
    Handle<ArmatureRoot> rootMark;
    std::vector<std::unique_ptr<AnimationState>> states;  // one per skeleton animation
    AnimationState* current = nullptr;
    float timeScale = 1;
    TimeBase clock = TimeBase::GAME;
    bool completed = false;
    std::function<void(const std::string&)> onComplete;
    std::string startClip;
    std::optional<int> startTimes;
};

}  // namespace floe
