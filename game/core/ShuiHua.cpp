/*
 * Steps through the splash pictures from Play onward, then calls the hero's ReliveShow and
 * destroys its own object, so it cannot be replayed after the end.
 */
#include "ShuiHua.h"

#include <cmath>

#include "Hero.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace floe {

void ShuiHua::Load(FieldReader& f) { f.Read("spriteArray", spriteArray); }

void ShuiHua::Play(Vec3 at) {
    GetTransform().SetPosition({at.x, at.y + 1, at.z});
    Object().SetActive(true);
    frame = 0;
    blPlay = true;
}

void ShuiHua::FixedUpdate() {
    if (!blPlay) return;
    // At 1.5 steps per frame, pictures last two steps and one step in turn: counts 0 and 1 give 0,
    // 2 gives 1, 3 and 4 give 2.
    size_t index = size_t(std::floor(float(frame) / frameRate));
    if (index >= spriteArray.size()) {
        blPlay = false;
        if (Hero* hero = Hero::Existing()) hero->ReliveShow();
        GameObject::Destroy(&Object());
        return;
    }
    if (auto* sprite = Object().GetComponent<SpriteRenderer>()) sprite->picture.Set(spriteArray[index]);
    ++frame;
}

}  // namespace floe
