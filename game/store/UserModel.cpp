/*
 * Pairs the field names of UserModel with its members, in one table built on the first call and
 * returned by reference after that.
 */
#include "UserModel.h"

namespace floe {

// Member pointers hold no object, so one table serves all users. Text entries point to strings,
// which is why the 64-bit energy is listed as text.
const FamilyFields<UserModel>& UserModel::Family() {
    static const FamilyFields<UserModel> fields = FamilyFields<UserModel>()
                                                      .Text("name", &UserModel::name)
                                                      .Text("uid", &UserModel::uid)
                                                      .Text("token", &UserModel::token)
                                                      .Int("rename", &UserModel::rename)
                                                      .Text("countryCode", &UserModel::countryCode)
                                                      .Text("energy", &UserModel::energy)
                                                      .Text("lastShareDate", &UserModel::lastShareDate)
                                                      .Int("shareEnergy", &UserModel::shareEnergy);
    return fields;
}

}  // namespace floe
