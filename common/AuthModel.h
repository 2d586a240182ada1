// The sign-in reply's data: the account, its token, its energy and the server's copy of the
// level progress, stamp pages and owned roles. `token` is a secret: never logged or shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Levels.h"
#include "PageModel.h"
#include "RecordWriter.h"
#include "Role.h"

namespace floe::Http {

struct AuthModel {
    static constexpr int RENAME_YES = 0;  // no name chosen yet

    int64_t uid = 0;
    std::string username;
    std::string token;
    int rename = RENAME_YES;
    std::string countryCode;
    std::string energy;  // 64-bit decimal
    std::string lastShareDate;
    int shareEnergy = 0;
    std::optional<std::vector<Levels>> levels;  // absent: the reply had none; the server always sends it
    std::vector<PageModel> stamps;
    std::vector<Role> roles;

    static constexpr auto Members() {
        return std::tuple{RecordMember{"uid", &AuthModel::uid},
                          RecordMember{"username", &AuthModel::username},
                          RecordMember{"token", &AuthModel::token},
                          RecordMember{"rename", &AuthModel::rename},
                          RecordMember{"countryCode", &AuthModel::countryCode},
                          RecordMember{"energy", &AuthModel::energy},
                          RecordMember{"lastShareDate", &AuthModel::lastShareDate},
                          RecordMember{"shareEnergy", &AuthModel::shareEnergy},
                          RecordMember{"levels", &AuthModel::levels},
                          RecordMember{"stamps", &AuthModel::stamps},
                          RecordMember{"roles", &AuthModel::roles}};
    }
};

}  // namespace floe::Http
