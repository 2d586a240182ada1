/*
 * Puts uid and token, taken together from one UserModel, into a request's fields.
 */
#include "HttpUserFields.h"

#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"

namespace floe {
namespace {

void Add(HttpFields& dic, const UserModel& user) {
    if (dic.Has("uid") || user.uid.empty()) return;
    dic.Set("uid", user.uid);
    dic.Set("token", user.token);
}

}  // namespace

void HttpUserFields::AddSignedIn(HttpFields& dic) {
    // The user is tested besides ISLogin() because it is dereferenced next.
    const auto& user = AppData::Instance().UserModel();
    if (AppData::Instance().ISLogin() && user) Add(dic, *user);
}

void HttpUserFields::AddStored(HttpFields& dic) { Add(dic, PrefsManager::GetUerInfo()); }

}  // namespace floe
