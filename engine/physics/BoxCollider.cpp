/*
 * Describes a rectangle by size and offset, which Outline() turns into the corners that Collider
 * builds from.
 */
#include "BoxCollider.h"

#include "engine/core/FieldReader.h"

namespace floe {

void BoxCollider::Load(FieldReader& fields) {
    Collider::Load(fields);
    if (fields.Read("size", size) && !(size.x > 0 && size.y > 0)) {
        fields.Fail("size", "width and height must be above 0");
        size = {1, 1};
    }
}

void BoxCollider::SetSize(Vec2 value) {
    size = value;
    ShapeChanged();
}

int BoxCollider::Outline(Vec2 (&corners)[MAX_CORNERS]) const {
    Vec2 half = size * 0.5f, o = Offset();
    // Counterclockwise from the lower left: size (2, 1) with offset (1, 0) gives (0, -0.5), (2,
    // -0.5), (2, 0.5), (0, 0.5).
    corners[0] = {o.x - half.x, o.y - half.y};
    corners[1] = {o.x + half.x, o.y - half.y};
    corners[2] = {o.x + half.x, o.y + half.y};
    corners[3] = {o.x - half.x, o.y + half.y};
    return 4;
}

}  // namespace floe
