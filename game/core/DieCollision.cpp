/*
 * Passes the object met to Hero::Of and, when a hero is found, ends its run with DIE_COLLISION.
 */
#include "DieCollision.h"

#include "Hero.h"

namespace floe {

void DieCollision::OnCollisionEnter(const Collision& collision) {
    if (Hero* hero = Hero::Of(collision.other)) hero->HeroDie(DIE_COLLISION);
}

}  // namespace floe
