// Base of what an interface element shows (Image, Text): a colour that clips can animate,
// and whether the element catches the pointer (raycastTarget).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Visual.h"

namespace floe {

class Painter;
struct UiNode;

class UiGraphic : public Component, public Visual {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    // Draws the element at the node's layout; alpha and clip are already applied to the node.
    virtual void DrawUi(const UiNode& node, Painter& painter) = 0;

protected:
    // Fields "color" and "raycastTarget".
    void LoadGraphic(FieldReader& fields);
};

}  // namespace floe
