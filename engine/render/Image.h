// An interface picture, or a plain colour rectangle when it has no picture. The picture
// stretches over the element's rectangle unless preserveAspect fits it inside (the spare
// room falls by the pivot: a bottom pivot keeps the picture at the bottom). A border
// (picture pixels: left, bottom, right, top) keeps the corners unstretched (nine-slice).
// A fill shows only part of the picture, from the left or bottom (or from the right or top
// with fillFromEnd), for progress bars; sliced pictures ignore the fill.
#pragma once

#include <string>

#include "Affine2.h"
#include "PictureHandle.h"
#include "UiGraphic.h"

namespace floe {

enum class FillMethod { NONE, HORIZONTAL, VERTICAL };

class Image : public UiGraphic {
public:
    PictureHandle picture;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::NONE;
    float fillAmount = 1;
    bool fillFromEnd = false;
    float border[4] = {0, 0, 0, 0};  // left, bottom, right, top

    // Fields: "picture", "color", "raycastTarget", "preserveAspect", "fillMethod"
    // ("none", "horizontal", "vertical"), "fillAmount", "fillFromEnd", "border" [l, b, r, t].
    void Load(FieldReader& fields) override;
    void SetPicture(const std::string& resourcePath) override { picture.Set(PictureRef::Parse(resourcePath)); }

    // The picture's own size in picture pixels; (0, 0) without a picture.
    Vec2 NativeSize() { return picture.Size(&Object()); }
    // Sizes the element's UiRect to the picture's own size.
    void SetNativeSize();

    void DrawUi(const UiNode& node, Painter& painter) override;

private:
    void DrawSliced(const PictureRegion& region, const Affine2& toScreen, Rect local, Color tint, Painter& painter);
};

}  // namespace floe
