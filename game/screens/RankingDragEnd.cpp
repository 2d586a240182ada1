/*
 * Turns drags and wheel movement on a ranking list into scrolling and requests for the next page.
 */
#include "RankingDragEnd.h"

#include "Ranking.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

namespace floe {

ScrollRect* RankingDragEnd::List() { return Object().GetComponent<ScrollRect>(); }

void RankingDragEnd::OnEndDrag(const PointerEventData&) {
    ScrollRect* list = List();
    // The position runs from 1 at the top to 0 at the bottom, and drops below 0 while the list is
    // pulled past its end.
    if (list && list->VerticalNormalizedPosition() < 0) Ranking::Instance()->RequestNextPage();
}

void RankingDragEnd::OnScroll(const PointerEventData& e) {
    ScrollRect* list = List();
    if (!list || e.scrollDelta.y == 0) return;
    // Turned towards the player: further down the list.
    if (e.scrollDelta.y < 0 && list->VerticalNormalizedPosition() <= AT_END)
        return Ranking::Instance()->RequestNextPage();
    list->SetVelocity({0, -e.scrollDelta.y * WHEEL_SPEED});
}

void RankingDragEnd::ResetPosition() {
    if (ScrollRect* list = List()) {
        // Leftover speed would otherwise carry the list away from the top again.
        list->StopMovement();
        list->SetVerticalNormalizedPosition(1);
    }
}

}  // namespace floe
