// On a ranking list's scroll view: a drag let go with the list pulled past its bottom end, or
// the wheel turned on down there, asks the rankings panel for the next page. The wheel also
// scrolls the list, which the scroll view alone does not.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/ScrollHandler.h"

namespace floe {

class ScrollRect;

class RankingDragEnd : public Component, public DragHandler, public ScrollHandler {
public:
    static constexpr float WHEEL_SPEED = 1500;  // canvas units a second per notch
    static constexpr float AT_END = 0.001f;     // the wheel's bottom, within rounding

    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;
    void ResetPosition();

private:
    ScrollRect* List();
};

}  // namespace floe
