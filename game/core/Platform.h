// One platform piece of the grid: its column, kind, height step and marker, and the contact
// handling every piece shares (the end platform, side hits, landings, relive light, sinking).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace floe {

class Collider;
class Hero;

class Platform : public Component {
public:
    static constexpr const char* BLANK_AREA = "BlankArea";  // the side wall's child
    static constexpr const char* BROKEN = "Broken";         // a crack picture made by code
    static constexpr const char* SIDE_CRACK = "liehenzhuangzhuzi";
    static constexpr float SIDE_CRACK_MAX_Y = 3.38f;  // local y, the top of a pillar's wall

    int index = 0;
    int platformType = 0;
    int platformHeight = 0;
    std::string added;
    int offsetHeight = 0;
    bool preOperation = false;  // a two-finger action acted on it
    bool use = false;           // stars: belongs to a live column

    // The piece a collider belongs to (its object or a parent carries Platform), or nullptr.
    static Platform* Of(const Collider* collider);
    // The collider is the piece's side wall.
    static bool IsSideWall(const Collider* collider);
    // The collider belongs to a hazard object (DieCollision): its contact kills, it is no landing.
    static bool IsHazard(const Collider* collider);
    // The column the hero stands on, touched again while it hops: no landing (the hop leaves
    // the column; a deep drop may brush its own top on the way).
    static bool IsTakeOff(const Platform& piece);

    void OnCollisionEnter(const Collision& collision) override;
    void Update() override;
    void OnDisable() override { afterContact = false; }

private:
    void AddSideCrack(const Hero& hero);

    bool afterContact = false;  // the one-frame-later part of a contact is due
    long contactFrame = 0;
};

}  // namespace floe
