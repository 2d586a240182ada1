/*
 * Moves both ends of the ring together, so indices and list positions stay in step; Reset sets the
 * view count both moves need.
 */
#include "ItemRing.h"

namespace floe {

void ItemRing::Reset(int count) {
    views = count;
    first = 0;
    last = count - 1;
    firstPosition = 0;
    lastPosition = count - 1;
}

ItemRing::Recycled ItemRing::Forward() {
    if (views <= 0) return {-1, 0};
    // After Reset(4) this yields view 0 at position 4.
    Recycled r{first, ++lastPosition};
    ++firstPosition;
    first = Wrap(first + 1);
    last = Wrap(last + 1);
    return r;
}

ItemRing::Recycled ItemRing::Back() {
    if (views <= 0) return {-1, 0};
    Recycled r{last, --firstPosition};
    --lastPosition;
    last = Wrap(last - 1);
    first = Wrap(first - 1);
    return r;
}

}  // namespace floe
