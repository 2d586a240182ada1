/*
 * Ties each type name to the class behind it in the registry it is handed. The strings are what
 * scene files contain, so changing one breaks the scenes that use it.
 */
#include "UiComponents.h"

#include "Button.h"
#include "ContentSizeFitter.h"
#include "GridLayout.h"
#include "ParticleEmitter.h"
#include "ScrollBar.h"
#include "ScrollRect.h"
#include "TextField.h"
#include "engine/core/ComponentRegistry.h"

namespace floe {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<Button>("Button");
    registry.Register<TextField>("TextField");
    registry.Register<ScrollBar>("ScrollBar");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<GridLayout>("GridLayout");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
    registry.Register<ParticleEmitter>("ParticleEmitter");
}

}  // namespace floe
