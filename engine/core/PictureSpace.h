// A component whose object and everything below it draw pictures of another kind than world
// sprites, in other units and in scene order rather than by depth (a canvas: interface
// pictures in reference pixels). What builds pictures in code, as an armature builds its
// parts, asks the nearest one on or above its object.
#pragma once

namespace floe {

class PictureSpace {
public:
    virtual ~PictureSpace() = default;
    // The registered component type that shows a picture here; it implements Visual.
    virtual const char* PictureType() const = 0;
    // Picture pixels per unit of this space.
    virtual float PicturePixelsPerUnit() const = 0;
};

}  // namespace floe
