// The tutorial guide as the pool, the hero and touch input see it. The guide controller of the
// game scene registers itself here; with none registered there is no tutorial: no hints, every
// action is allowed, the two-finger action is never refused and a run starts at once.
#pragma once

#include "LinkSlot.h"

#include <functional>
#include <map>

namespace floe {

class GameObject;

class TutorialLink {
public:
    // The guide's hint kinds.
    enum GuideType { NONE = 0, UP = 1, DOWN = 2, DOUBLE_CLICK = 3, DOUBLE_DOWN = 4 };

    virtual ~TutorialLink() = default;

    // owner bounds the registration (nullptr: the caller unregisters in time).
    static void Register(TutorialLink* implementation, Component* owner) { Slot().Set(implementation, owner); }
    static void Unregister(const TutorialLink* implementation) { Slot().Clear(implementation); }
    static TutorialLink* Current() { return Slot().Get(); }

    // The pool's hint map (column -> hint object), handed over after every build of the window.
    virtual void SetGuideInfo(std::map<int, GameObject*>& guidePositions) = 0;
    // The hero landed; `column` (hero column + 2) is next.
    virtual void InitGuide(int column) = 0;
    // Whether a raise (true) or lowering may act now.
    virtual bool CheckOperator(bool isUp) = 0;
    virtual void HideGuideText(bool audio) = 0;
    // The tutorial is running, and the hint now current.
    virtual bool GuideFirst() const = 0;
    virtual int CurrentGuideType() const = 0;
    // A run may start; the start sequence calls `callback` when it ends.
    virtual bool CanStart() const = 0;
    virtual void GameStart(std::function<void()> callback) = 0;
    // Touch feedback, before the action itself.
    virtual void Up() = 0;
    virtual void Down() = 0;
    virtual void DoubleClick() = 0;
    // The run restarted or was relived: the guide starts over.
    virtual void ReStart() = 0;

private:
    static LinkSlot<TutorialLink>& Slot() {
        static LinkSlot<TutorialLink> slot;
        return slot;
    }
};

}  // namespace floe
