/*
 * Has the animation module track a component while it is enabled, and untracks it again on
 * destruction.
 */
#include "AnimatedComponent.h"

#include "AnimationModule.h"

namespace floe {

AnimatedComponent::~AnimatedComponent() { AnimationModule::Untrack(this); }

void AnimatedComponent::OnEnable() { AnimationModule::Track(this); }

void AnimatedComponent::OnDisable() { AnimationModule::Untrack(this); }

}  // namespace floe
