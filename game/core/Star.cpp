#include "Star.h"

#include "AudioLink.h"
#include "Energy.h"
#include "Hero.h"
#include "Platform.h"
#include "engine/core/GameObject.h"

namespace floe {

void Star::OnTriggerEnter(const Collision& collision) {
    GameObject* other = collision.other;
    bool hero = other && (other->GetComponent<Hero>() || (other->Parent() && other->Parent()->GetComponent<Hero>()));
    if (!hero || isAdd) return;
    isAdd = true;
    // The piece keeps `use`: it is still listed in its live column, so handing it out again
    // before that column is taken down would let the take-down hide another column's star.
    Platform* piece = Object().GetComponent<Platform>();
    if (Energy* energy = Energy::Existing()) energy->LightEnergy(piece ? piece->index : 0);
    Object().SetActive(false);
    if (AudioLink* audio = AudioLink::Current())
        audio->PlayWithType(AudioLink::AUDIOCLIP_STAR, AudioLink::AUDIOTYPE_EFFECT, 0);
}

}  // namespace floe
