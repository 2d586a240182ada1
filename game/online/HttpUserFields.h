// The "uid" and "token" that requests made for a player carry: the signed-in user's, or the
// stored user record's. A caller that gave its own "uid" keeps it and gets no token added.
#pragma once

#include "HttpFields.h"

namespace floe {

class HttpUserFields {
public:
    // The signed-in user's (AppData); nothing is added when nobody is signed in.
    static void AddSignedIn(HttpFields& dic);
    // The stored user record's (USER_INFO); nothing is added when it has no id.
    static void AddStored(HttpFields& dic);
};

}  // namespace floe
