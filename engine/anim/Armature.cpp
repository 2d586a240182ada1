/*
 * Builds a tree of objects from a loaded skeleton and drives the skeleton's clips on it. Load
 * checks everything that can fail before it clears the old tree, then makes the root, joints and
 * pictures in the order BuildSteps gives, and one animation state per clip. Play and the GoTo
 * methods pick a state through Select, which halts the one before, and Animate moves the current
 * state on each time it is called. The root may be destroyed from outside, so the raw pointer is
 * used only after its mark has been checked.
 */
#include "Armature.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PictureSpace.h"
#include "engine/core/Visual.h"

namespace floe {
namespace {
// A function-local static is made on first use, so the name can be set even while other files'
// statics are being initialised. All armatures share it, and a change reaches only those loaded
// afterwards.
std::string& PartTypeName() {
    static std::string name = Armature::DEFAULT_PART_TYPE;
    return name;
}

// The search starts at the host itself and goes up, so the nearest space wins. Null means the
// armature stands in the world.
const PictureSpace* SpaceAbove(const GameObject& host) {
    for (const GameObject* o = &host; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (const auto* space = dynamic_cast<const PictureSpace*>(c.get())) return space;
    return nullptr;
}

struct BuildStep {
    size_t part;
    bool picture;  // the part's picture, else its joint
};

// Each joint comes before its picture and sub-parts. The world sorts pictures by depth, so the
// list order stands there; a space that draws in scene order gets every part's picture and
// sub-parts made in draw order (lower first; a part's own picture before an equal sub-part).
std::vector<BuildStep> BuildSteps(const Skeleton& skeleton, bool inDrawOrder) {
    const auto& parts = skeleton.parts;
    std::vector<BuildStep> steps;
    if (!inDrawOrder) {
        for (size_t i = 0; i < parts.size(); ++i) {
            steps.push_back({i, false});
            steps.push_back({i, true});
        }
        return steps;
    }
    // It is a std::function because the lambda has to call itself. With parent -1 there is no own
    // picture, only the top parts.
    std::function<void(int)> below = [&](int parent) {
        std::vector<BuildStep> items;
        if (parent >= 0) items.push_back({size_t(parent), true});
        for (size_t i = 0; i < parts.size(); ++i)
            if (parts[i].parent == parent) items.push_back({i, false});
        // The sort must be stable: the own picture was put in first, so it stays ahead of a
        // sub-part of equal order. A part of order 2 with sub-parts of order 1, 2 and 3 gives
        // sub-part 1, its own picture, then sub-parts 2 and 3.
        std::stable_sort(items.begin(), items.end(), [&](const BuildStep& a, const BuildStep& b) {
            return parts[a.part].order < parts[b.part].order;
        });
        for (const BuildStep& item : items) {
            steps.push_back(item);
            // Going down right after the joint finishes a sub-part's whole tree before its next
            // sibling begins.
            if (!item.picture) below(int(item.part));
        }
    };
    below(-1);
    return steps;
}
}  // namespace

void Armature::SetPartType(std::string typeName) { PartTypeName() = std::move(typeName); }
const std::string& Armature::PartType() { return PartTypeName(); }

Status Armature::Load(std::string_view resourcePath, std::optional<float> scale) {
    std::string where = "Armature on \"" + Object().Path() + "\": ";
    auto loaded = Skeleton::Load(resourcePath);
    if (!loaded) {
        Log::Error(where + loaded.ErrorMessage());
        return Error{loaded.ErrorMessage()};
    }
    // The space is looked up on each load, so moving the host under a canvas later does not change
    // parts already built.
    const PictureSpace* space = SpaceAbove(Object());
    const std::string partType = space ? space->PictureType() : PartType();
    const float pixelsPerUnit = space ? space->PicturePixelsPerUnit() : PICTURE_PIXELS_PER_UNIT;
    // The skeleton's own scale is for the world; elsewhere it keeps the parts' size against
    // their pictures.
    float s = scale.value_or((*loaded)->scale * PICTURE_PIXELS_PER_UNIT / pixelsPerUnit);
    // The test comes before Clear, so a bad scale, like a skeleton that fails to load, leaves the
    // former armature in place and playing. NaN needs the isfinite check, as it would pass the
    // comparison with 0.
    if (!std::isfinite(s) || s <= 0) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%g", double(s));
        std::string message =
            "scale " + std::string(shown) + " for \"" + std::string(resourcePath) + "\" must be above 0";
        Log::Error(where + message);
        return Error{message};
    }
    Clear();
    skeleton = *loaded;
    root = GameObject::Create(skeleton->name, &GetTransform());
    // Depth keeps a scale of 1, so the small steps between draw orders are not shrunk along with
    // the parts.
    root->GetTransform().localScale = {s, s, 1};
    rootMark = root->AddComponent<ArmatureRoot>();

    std::vector<GameObject*> joints(skeleton->parts.size(), nullptr);
    bool reported = false;
    for (const BuildStep& step : BuildSteps(*skeleton, space != nullptr)) {
        const Skeleton::Part& part = skeleton->parts[step.part];
        if (!step.picture) {
            // The parent's joint must exist by now. In the world the steps follow the list, so the
            // skeleton has to list a parent before its sub-parts.
            Transform* parent = part.parent < 0 ? &root->GetTransform() : &joints[size_t(part.parent)]->GetTransform();
            GameObject* joint = GameObject::Create(part.name, parent);
            Transform& t = joint->GetTransform();
            t.localPosition = {part.position.x, part.position.y, 0};
            t.localRotation = part.rotation;
            t.localScale = {part.scale.x, part.scale.y, 1};
            joints[step.part] = joint;
            continue;
        }
        if (part.picture.empty()) continue;
        GameObject* picture = GameObject::Create(Skeleton::PICTURE_CHILD, &joints[step.part]->GetTransform());
        Transform& p = picture->GetTransform();
        // A higher order gets a lower depth and so comes in front: order 3 lies at -0.003.
        p.localPosition = {part.pictureOffset.x, part.pictureOffset.y, -float(part.order) * ORDER_DEPTH_STEP};
        // This undoes the renderer's division, so one pixel equals one data unit. In the world a
        // 50 pixel picture is 0.5 units, becomes 50 here, and is 0.5 again under a root scale of
        // 0.01.
        p.localScale = {pixelsPerUnit, pixelsPerUnit, 1};
        picture->SetActive(part.visible);
        auto component = ComponentRegistry::Global().Create(partType);
        auto* visual = dynamic_cast<Visual*>(component.get());
        // Without a usable type the load still succeeds: the joints move, the picture objects stay
        // bare, and the error is logged once instead of for each part.
        if (!visual) {
            if (!reported)
                Log::Error(where + "no component type \"" + partType + "\" with a picture is registered; \"" +
                           skeleton->source + "\" is built without pictures");
            reported = true;
            continue;
        }
        // The visual pointer was taken beforehand because component gives its object away here.
        picture->AddComponent(std::move(component));
        visual->SetPicture(part.picture);
    }
    for (const auto& animation : skeleton->animations)
        states.push_back(std::make_unique<AnimationState>(animation.clip, animation.name, *root));
    return {};
}

// Forgets all that belongs to one skeleton. Time scale, clock, callback and start fields stay, so
// they also hold for the next one.
void Armature::Clear() {
    if (RootAlive()) {
        root->SetActive(false);
        GameObject::Destroy(root);
    }
    root = nullptr;
    rootMark = Handle<ArmatureRoot>();
    current = nullptr;
    states.clear();
    skeleton.reset();
    completed = false;
}

// After an outside destroy root still holds the old address, so only the mark tells whether it can
// be used.
bool Armature::RootAlive() { return root && rootMark.Get(); }

const std::string& Armature::ArmatureName() const {
    static const std::string none;
    return skeleton ? skeleton->name : none;
}

GameObject* Armature::Root() const { return rootMark.Get() ? root : nullptr; }

GameObject* Armature::Part(std::string_view partName) const {
    const Skeleton::Part* part = skeleton ? skeleton->FindPart(partName) : nullptr;
    GameObject* r = Root();
    return part && r ? r->FindChild(part->path) : nullptr;
}

std::vector<std::string> Armature::ClipNames() const {
    std::vector<std::string> names;
    if (skeleton)
        for (const auto& a : skeleton->animations) names.push_back(a.name);
    return names;
}

bool Armature::HasClip(std::string_view clipName) const { return skeleton && skeleton->FindAnimation(clipName); }

std::optional<float> Armature::ClipLength(std::string_view clipName) const {
    const Skeleton::Animation* a = skeleton ? skeleton->FindAnimation(clipName) : nullptr;
    if (!a) return std::nullopt;
    return a->clip->length;
}

AnimationState* Armature::Select(std::string_view clipName) {
    std::string where = "Armature on \"" + Object().Path() + "\": ";
    // Clearing here also drops the skeleton, so the next check returns null instead of posing dead
    // objects.
    if (skeleton && !RootAlive()) {
        Log::Warning(where + "its parts were destroyed; load it again");
        Clear();
    }
    if (!skeleton) {
        Log::Warning(where + "nothing loaded to play \"" + std::string(clipName) + "\"");
        return nullptr;
    }
    for (auto& s : states)
        if (s->Name() == clipName) {
            if (current && current != s.get()) current->Halt();
            current = s.get();
            completed = false;
            return current;
        }
    Log::Warning(where + "no clip \"" + std::string(clipName) + "\" in \"" + skeleton->source + "\"");
    return nullptr;
}

bool Armature::Play(std::string_view clipName) {
    const Skeleton::Animation* a = skeleton ? skeleton->FindAnimation(clipName) : nullptr;
    // For an unknown clip the 1 is never used, as Select then finds nothing and the call returns
    // false.
    return Play(clipName, a ? a->playTimes : 1);
}

bool Armature::Play(std::string_view clipName, int playTimes) {
    AnimationState* s = Select(clipName);
    if (!s) return false;
    // Looping with a count covers both a set number of rounds and endless play, whatever wrap the
    // clip has.
    s->SetWrap(WrapMode::LOOP);
    s->SetLoopCount(playTimes);
    s->SetSpeed(timeScale);
    // The clock is handed over only here, so SetClock during a play counts from the next one.
    s->SetClock(clock);
    s->SetTime(timeScale < 0 ? s->Length() : 0);
    s->Start();
    return true;
}

bool Armature::GoToTime(std::string_view clipName, float seconds) {
    AnimationState* s = Select(clipName);
    if (!s) return false;
    s->Halt();
    // std::clamp would let NaN through, so any time that is not finite becomes 0.
    s->SetTime(std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, s->Length()));
    s->Sample();
    return true;
}

bool Armature::GoToProgress(std::string_view clipName, float progress) {
    const Skeleton::Animation* a = skeleton ? skeleton->FindAnimation(clipName) : nullptr;
    return GoToTime(clipName, Clamp01(progress) * (a ? a->clip->length : 0));
}

void Armature::Stop() {
    if (current) current->Halt();
}

bool Armature::IsPlaying() const { return current && current->IsPlaying(); }

const std::string& Armature::CurrentClip() const {
    static const std::string none;
    return current ? current->Name() : none;
}

float Armature::Time() const { return current ? current->Time() : 0; }

float Armature::Progress() const { return current ? Clamp01(current->NormalizedTime()) : 0; }

void Armature::SetTimeScale(float scale) {
    timeScale = std::isfinite(scale) ? scale : 1;
    if (current) current->SetSpeed(timeScale);
}

void Armature::Animate(const GameClock& gameClock) {
    if (!current || !current->IsPlaying()) return;
    if (!RootAlive()) {
        Log::Warning("Armature on \"" + Object().Path() + "\": its parts were destroyed while playing");
        Clear();
        return;
    }
    auto step =
        current->Advance(current->Clock() == TimeBase::REAL ? gameClock.UnscaledDeltaTime() : gameClock.DeltaTime());
    current->Apply(step.sampleTime);
    if (!step.stopped) return;
    completed = true;
    if (onComplete) {
        auto call = onComplete;  // it may load another skeleton or replace itself
        // The name is copied because a Load inside the callback destroys the state that owns it.
        // Nothing after the call may touch current.
        std::string clipName = current->Name();
        call(clipName);
    }
}

void Armature::Load(FieldReader& reader) {
    float scale = 0;
    bool scaled = reader.Read("scale", scale);
    reader.Read("play", startClip);
    int times = 0;
    if (reader.Read("playTimes", times)) startTimes = times;
    std::string path;
    if (reader.Read("skeleton", path)) {
        // The result can be dropped, since Load logs its own errors and Start checks that
        // something was loaded.
        Load(path, scaled ? std::optional<float>(scale) : std::nullopt);
    } else if (!startClip.empty()) {
        reader.Fail("play", "needs a \"skeleton\" to play");
    }
}

void Armature::Start() {
    if (startClip.empty() || !IsLoaded()) return;
    // The optional tells an absent count from 0, which plays for ever.
    if (startTimes)
        Play(startClip, *startTimes);
    else
        Play(startClip);
}

}  // namespace floe
