/*
 * Reads the fields shared by the graphics that derive from UiGraphic.
 */
#include "UiGraphic.h"

#include "engine/core/FieldReader.h"

namespace floe {

void UiGraphic::LoadGraphic(FieldReader& f) {
    f.Read("color", color);
    f.Read("raycastTarget", raycastTarget);
}

}  // namespace floe
