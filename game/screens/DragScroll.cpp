/*
 * Reads the inherited scroll settings under their scene names: "MaxLeft" sets the lower bound of
 * the position and "MaxRight" the upper.
 */
#include "DragScroll.h"

#include "engine/render/EnumField.h"
#include "engine/ui/HandleField.h"

namespace floe {

void DragScroll::Load(FieldReader& f) {
    f.Read("Target", target);
    ReadEnum(f, "movement", axis, {{"Horizontal", ScrollAxis::HORIZONTAL}, {"Vertical", ScrollAxis::VERTICAL}});
    f.Read("MaxLeft", minPosition);
    f.Read("MaxRight", maxPosition);
    f.Read("SmoothNeedTime", flickTime);
}

}  // namespace floe
