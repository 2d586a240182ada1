// Registers the drawing components under the type names scene data uses.
#pragma once

namespace floe {

class ComponentRegistry;

// "SpriteRenderer" (also "Sprite"), "Camera", "Canvas", "CanvasScaler", "CanvasGroup",
// "UiRect", "RectMask", "Image", "Text".
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace floe
