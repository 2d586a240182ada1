/*
 * Loads the settings that CanvasWalker folds into the group's own node and those below.
 */
#include "CanvasGroup.h"

#include "engine/core/FieldReader.h"

namespace floe {

void CanvasGroup::Load(FieldReader& f) {
    f.Read("alpha", alpha);
    f.Read("blocksRaycasts", blocksRaycasts);
    f.Read("interactable", interactable);
}

}  // namespace floe
