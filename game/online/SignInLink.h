// What the sign-in hands to parts built elsewhere: the loading page's animation, the stamp
// service, the role service and the analytics service. Whoever provides them registers here;
// with none registered those hand-overs are skipped (the user record, the level progress and
// the run-time switches are filled regardless).
#pragma once

#include <string>
#include <vector>

#include "common/AuthModel.h"
#include "game/core/LinkSlot.h"

namespace floe {

class SignInLink {
public:
    virtual ~SignInLink() = default;

    // owner bounds the registration (nullptr: the caller unregisters in time).
    static void Register(SignInLink* implementation, Component* owner) { Slot().Set(implementation, owner); }
    static void Unregister(const SignInLink* implementation) { Slot().Clear(implementation); }
    static SignInLink* Current() { return Slot().Get(); }

    // The loading page starts its animation again after an error box.
    virtual void PlayLoadingAnimation() = 0;
    // The signed-in player's stamp pages and owned roles.
    virtual void InitStamps(const std::vector<Http::PageModel>& pages) = 0;
    virtual void InitRoles(const std::vector<Http::Role>& roles) = 0;
    // The analytics service learns who plays.
    virtual void SetAnalyticsUser(const std::string& uid, const std::string& name) = 0;

private:
    static LinkSlot<SignInLink>& Slot() {
        static LinkSlot<SignInLink> slot;
        return slot;
    }
};

}  // namespace floe
