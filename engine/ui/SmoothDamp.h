// A critically damped follow: moves a value towards a target so it arrives in about
// smoothTime seconds without overshooting, never faster than maxSpeed; velocity carries the
// motion from call to call. Scroll views spring back with it; game code may follow with it.
#pragma once

namespace floe {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace floe
