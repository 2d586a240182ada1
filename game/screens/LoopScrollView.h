// A horizontal looping list: a DragScroll whose content (the first child of its first
// child) holds a fixed set of item views after a template child; as the content moves,
// the view leaving one end jumps a whole ring's length to the other and is told which list
// position it shows now (its name becomes that position). MaxLen, the list's length, bounds
// the drag. A scroll bar, when set, mirrors the position and drives it while held. Scene
// data: the DragScroll fields and "scrbar": {"ref": ...}, "MaxLen": 200.
#pragma once

#include <vector>

#include "DragScroll.h"
#include "engine/ui/ItemRing.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/UiEvent.h"

namespace floe {

class LoopScrollView : public DragScroll {
public:
    UiEvent<int> InitEvent;                   // the number of views, once, at set-up
    UiEvent<GameObject&, int> MoveUpEvent;    // a view now shows this later position
    UiEvent<GameObject&, int> MoveDownEvent;  // a view now shows this earlier position

    void Load(FieldReader& fields) override;

    int MaxLen() const { return maxLen; }
    void SetMaxLen(int length);

    GameObject* GridTran() const { return grid; }
    const std::vector<GameObject*>& Items() const { return items; }
    int ItemLen() const { return int(items.size()); }
    int One() const { return ring.First(); }
    int Last() const { return ring.Last(); }
    // The Part's 1-based counters over the ring's list positions.
    int LoadFirstItem() const { return ring.FirstPosition() + 1; }
    int LoadLastItem() const { return ring.LastPosition() + 1; }
    float FirstPos() const { return firstPos; }
    float LastPos() const { return lastPos; }
    float NeedMoveDistance() const { return needMoveDistance; }
    bool CanDragDown() const { return canDragDown; }
    bool IsDown() const { return barHeld; }

    void Start() override;
    void Update() override;

private:
    void SetUpRing();
    void SetMax();
    void Recycle();
    void FollowBar();

    Handle<ScrollBar> scrbar;
    GameObject* grid = nullptr;
    std::vector<GameObject*> items;
    ItemRing ring;
    int maxLen = 200;
    float spacing = 0, firstPos = 0, lastPos = 0, needMoveDistance = 0;
    bool canDragDown = true, barHeld = false;
};

}  // namespace floe
