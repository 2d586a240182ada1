// A picture in the world. Its size is the picture's at 100 picture pixels per world unit
// times the object's lossy scale (or `size` in world units when set); the pivot (0..1 from
// the bottom left) sits on the object's position, and the picture turns with the object.
// Drawn by depth: see WorldDrawable. Without a picture, a set size draws a plain rectangle.
#pragma once

#include <string>

#include "PictureHandle.h"
#include "WorldDrawable.h"
#include "engine/core/Component.h"
#include "engine/core/Visual.h"

namespace floe {

class SpriteRenderer : public Component, public Visual, public WorldDrawable {
public:
    PictureHandle picture;
    Color color = Color::White();
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false, flipY = false;  // mirror about the pivot
    int sortingOrder = 0;
    Vec2 size{0, 0};  // world units before scale; (0, 0): from the picture

    void Load(FieldReader& fields) override;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    void SetPicture(const std::string& resourcePath) override { picture.Set(PictureRef::Parse(resourcePath)); }

    // World units before the object's scale.
    Vec2 LocalSize();
    // The drawn rectangle in world units, ignoring rotation.
    Rect WorldBounds();

    float DrawDepth() const override;
    int SortingOrder() const override { return sortingOrder; }
    void DrawWorld(const CameraView& view, Painter& painter) override;
};

}  // namespace floe
