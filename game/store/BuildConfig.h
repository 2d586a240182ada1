// The switches one build of the game is made with, read from data/build/NAME.json:
// the distribution channel, the edition and location, request debugging, the
// application's package identifier and version, and the game's page the rate button opens.
#pragma once

#include <string>
#include <string_view>

#include "common/Result.h"

namespace floe {

struct BuildConfig {
    static constexpr const char* FOLDER = "build";
    static constexpr const char* DEFAULT_NAME = "store";  // the international store build

    std::string name;
    // Channel switches; the first one set, in this order, decides the market.
    bool tapTap = false;
    bool youPinWei = false;
    bool mZephon = false;
    bool m360 = false;
    bool mYingYongBao = false;
    bool mxiao7 = false;
    bool mFlyme = false;
    bool international = false;
    bool isLocationChina = false;
    bool requestDebug = false;
    std::string packageId;
    std::string version;
    std::string ratePage;  // https address; empty when the build has none

    // The build resource "build/" + name. Names are letters, digits, '-' and '_'.
    static Result<BuildConfig> Load(std::string_view name);
    // Every member must be known and of its type; packageId and version are required, and
    // ratePage, when given, is an https address.
    static Result<BuildConfig> Parse(std::string_view text, std::string_view name);
};

}  // namespace floe
