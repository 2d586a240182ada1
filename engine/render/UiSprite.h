// An interface picture at its own size (one canvas unit per picture pixel, times the object's
// scale), centred on its object's position, with no rectangle of its own: what an armature
// builds its parts as inside a canvas, so they move, turn and scale like world sprites.
// It starts with raycastTarget off: the rectangle a hit would be tested against is its
// parent's, not its picture's.
#pragma once

#include <string>

#include "PictureHandle.h"
#include "UiGraphic.h"

namespace floe {

class UiSprite : public UiGraphic {
public:
    PictureHandle picture;

    UiSprite() { raycastTarget = false; }

    // Fields: "picture", "color".
    void Load(FieldReader& fields) override;
    void SetPicture(const std::string& resourcePath) override { picture.Set(PictureRef::Parse(resourcePath)); }

    void DrawUi(const UiNode& node, Painter& painter) override;
};

}  // namespace floe
