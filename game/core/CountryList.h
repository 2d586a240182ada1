// The countries a player may belong to, as the text resource "Country/Country-CN" lists them:
// {"countrylist": [{"name", "code", "cn_name", "flag"}, ...]}. Read strictly: every member
// known, every field a string, each code two letters and listed once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Result.h"

namespace floe {

struct Country {
    std::string name;     // English
    std::string code;     // as written in the file
    std::string cn_name;  // Chinese
    std::string flag;     // the flag's slice in the flag sheet
};

struct CountryList {
    static constexpr const char* RESOURCE = "Country/Country-CN";

    std::vector<Country> countrylist;

    static Result<CountryList> Load();
    static Result<CountryList> Parse(std::string_view text);
};

}  // namespace floe
