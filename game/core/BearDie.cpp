/*
 * Plays the hero's death in stages, each starting the next. A collision freezes the body,
 * FixedUpdate lifts the hero, and delayed calls then run StartFall and StartSplash; a fall goes
 * straight to StartSplash. The stages share the body, its saved gravity scale and the one pending
 * call, which Stop needs to break off a death at any stage.
 */
#include "BearDie.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Hero.h"
#include "ShuiHua.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace floe {

void BearDie::Load(FieldReader& f) { f.Read("shuiHua", shuiHua); }

void BearDie::Play(Rigidbody* heroBody, Vec3 position, DieType type) {
    Hero* hero = Hero::Of(&Object());
    float depth = hero ? hero->GetTransform().Position().z : position.z;
    GetTransform().SetPosition({position.x, position.y, depth - 1});
    body = heroBody;
    // Saved before the collision branch sets the scale to 0; StartFall and Stop give this value
    // back.
    gravityScale = body ? body->GravityScale() : 0;
    roleId = hero ? hero->RoleId() : 1;
    if (type == DIE_FALL) {
        if (auto* sprite = Object().GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
        if (hero) {
            if (GameObject* model = hero->RoleModel()) model->SetActive(false);
            if (GameObject* fall = hero->Object().FindChild("FallDownDie")) fall->SetActive(true);
        }
        StartSplash();
        return;
    }
    ShowPicture("siwang01", DIE_DEFAULT_PIVOT);
    if (body) {
        body->SetVelocity({0, 0});
        body->SetGravityScale(0);
        gravityTaken = true;
    }
    frameCount = 0;
    blPlay = true;
}

void BearDie::ShowPicture(const char* name, Vec2 pivot) {
    auto* sprite = Object().GetComponent<SpriteRenderer>();
    if (!sprite) return;
    sprite->SetEnabled(true);
    sprite->SetPicture("BearDie/" + std::to_string(roleId) + "/" + name);
    sprite->pivot = pivot;
}

void BearDie::FixedUpdate() {
    if (blPlay) {
        // Steps 1 and 2 find frameCount at 0 and 1 and lift by 0.5 each; step 3 finds 2, changes
        // the picture and schedules the fall.
        if (frameCount == frameSpriteChange) ShowPicture("siwang02", DIE_FRONT_PIVOT);
        if (frameCount < frameRate) {
            if (Hero* hero = Hero::Of(&Object())) {
                Transform& t = hero->GetTransform();
                Vec3 at = t.Position();
                at.y += speed;
                t.SetPosition(at);
            }
            ++frameCount;
        } else {
            blPlay = false;
            pending = Engine::Current().Calls().Delay(
                FALL_DELAY, [this] { StartFall(); }, this);
        }
    }
    // Holds the bear once it is out of sight below the view.
    float bottom = -(float(Screen::Height() / 200) + 1.16f);
    // Stays outside the blPlay branch because the fall happens after the lift has ended.
    if (body && body->GetTransform().Position().y < bottom) body->SetVelocity({0, 0});
}

void BearDie::StartFall() {
    if (!body) return;
    body->SetGravityScale(gravityScale);
    gravityTaken = false;
    float g = 0;
    if (PhysicsModule* physics = PhysicsModule::Current()) g = std::fabs(gravityScale * physics->Gravity().y);
    // Time of a free fall from rest: from y -0.52 the height is 2, so with g = 16 the splash comes
    // after sqrt(4 / 16) = 0.5 s. At or below the water line, or without gravity, the delay is 0.
    float height = std::max(0.0f, body->GetTransform().Position().y - WATER_LINE);
    float t = g > 0 ? std::sqrt(height * 2 / g) : 0;
    pending = Engine::Current().Calls().Delay(
        t, [this] { StartSplash(); }, this);
}

void BearDie::StartSplash() {
    pending = 0;
    ShuiHua* s = splash.Get();
    // A splash that still exists is played again; a prefab without a ShuiHua component ends in the
    // relive branch below.
    if (!s && shuiHua.Valid()) {
        GameObject* copy = shuiHua.Instantiate(nullptr);
        s = copy ? copy->GetComponent<ShuiHua>() : nullptr;
        splash = Handle<ShuiHua>(s);
    }
    if (s) {
        s->Play(GetTransform().Position());
    } else if (Hero* hero = Hero::Of(&Object())) {
        hero->ReliveShow();  // no splash in this scene: the run goes on at once
    }
}

void BearDie::Stop() {
    if (pending) Engine::Current().Calls().Cancel(pending);
    pending = 0;
    // Only while the scale is still zeroed: once StartFall has run, the body already has its own
    // scale back.
    if (body && gravityTaken) body->SetGravityScale(gravityScale);
    gravityTaken = false;
    blPlay = false;
    if (ShuiHua* s = splash.Get()) GameObject::Destroy(&s->Object());
    splash = Handle<ShuiHua>();
    Object().SetActive(false);
}

}  // namespace floe
