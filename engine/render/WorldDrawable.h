// Something drawn in the world under the cameras (sprites; particles and skeletal parts may
// join). Drawing order: greater depth z first, as a camera looking along +z sees the nearest
// (smallest z) on top; equal depths by sorting order, lower first; then scene order.
#pragma once

namespace floe {

struct CameraView;
class Painter;

class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual float DrawDepth() const = 0;  // world z
    virtual int SortingOrder() const { return 0; }
    virtual void DrawWorld(const CameraView& view, Painter& painter) = 0;
};

}  // namespace floe
