// The flag on the start screen's planet ("Flag"): the player's ranking country, from the
// server's game information, once the player has a name; hidden before that. Tapping it
// opens the country ranking.
#pragma once

#include "engine/core/SingleInstance.h"

namespace floe {

class Image;

class EarthCountry : public SingleInstance<EarthCountry> {
public:
    static constexpr const char* INSTANCE_NAME = "EarthCountry";

    void Awake() override;
    void Start() override;  // the planet is made

    void Show();
    // A tap on the flag: the country ranking.
    void OpenCountryRanking();
    Image* Flag() const { return flag; }

private:
    Image* flag = nullptr;
};

}  // namespace floe
