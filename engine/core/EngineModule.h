// A subsystem plugged into the frame loop (input, physics, animation, drawing, sound).
// The core calls each hook at a fixed point of the frame; modules run in the order added.
#pragma once

namespace floe {

class Scene;

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void BeforeUpdate() {}             // before the per-frame hooks: input events
    virtual void PhysicsStep(float /*dt*/) {}  // after the components' physics-step hooks
    virtual void AfterUpdate() {}              // after per-frame hooks and scheduled calls: animation
    virtual void Draw() {}                     // after late per-frame hooks
    virtual void EndFrame() {}                 // after end-of-frame hooks
    virtual void SceneUnloading(Scene&) {}     // before a scene's objects are freed
};

}  // namespace floe
