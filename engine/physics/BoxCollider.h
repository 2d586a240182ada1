// A rectangle collider: size and offset in the object's own space (so scaled and turned
// with it).
#pragma once

#include "Collider.h"

namespace floe {

class BoxCollider : public Collider {
public:
    // The Collider fields and "size": [width, height] (both above 0; default 1 x 1).
    void Load(FieldReader& fields) override;

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

protected:
    int Outline(Vec2 (&corners)[MAX_CORNERS]) const override;

private:
    Vec2 size{1, 1};
};

}  // namespace floe
