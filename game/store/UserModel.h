// The signed-in user as the server describes it. `token` is a secret: it goes only to the
// owner-only settings store and into requests, never into a log line or onto the screen.
#pragma once

#include <string>

#include "FamilyFields.h"

namespace floe {

struct UserModel {
    std::string name;
    std::string uid;  // decimal text of the server's numeric id
    std::string token;
    int rename = 0;  // non-zero once the one allowed rename has been used
    std::string countryCode;
    std::string energy;  // 64-bit decimal
    std::string lastShareDate;
    int shareEnergy = 0;

    static const FamilyFields<UserModel>& Family();
};

}  // namespace floe
