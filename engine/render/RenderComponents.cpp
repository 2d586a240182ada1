/*
 * Ties each drawing component class to the type name the registry knows it by, in a single
 * function that changes nothing but the registry passed in.
 */
#include "RenderComponents.h"

#include "Camera.h"
#include "Canvas.h"
#include "CanvasGroup.h"
#include "CanvasScaler.h"
#include "Image.h"
#include "RectMask.h"
#include "SpriteRenderer.h"
#include "Text.h"
#include "UiRect.h"
#include "UiSprite.h"
#include "engine/core/ComponentRegistry.h"

namespace floe {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<SpriteRenderer>("SpriteRenderer");
    // A second name for the same class, so scene data may use either.
    registry.Register<SpriteRenderer>("Sprite");
    registry.Register<Camera>("Camera");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasScaler>("CanvasScaler");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<UiRect>("UiRect");
    registry.Register<RectMask>("RectMask");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<UiSprite>("UiSprite");
}

}  // namespace floe
