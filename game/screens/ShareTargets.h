// The share targets as the result screen offers them: each target's button under
// "Canvas/Share/Global", whether the player types a text first, what the share report's
// "shareType" says, and which buttons a build shows (by its package identifier).
#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/online/ShareType.h"

namespace floe {

struct ShareTarget {
    ShareType type;
    const char* button;  // its name under "Global"
    bool dialog;         // the player types a text before it is shared
    // The report's "shareType" when the target is chosen: the number for Twitter and Tumblr,
    // "3" for Facebook (named "Facebook" once its post succeeds), else the kind's name.
    nlohmann::ordered_json ReportType() const;
};

class ShareTargets {
public:
    static constexpr const char* PACKAGE_GLOBAL = "com.gleamtide.floe";
    static constexpr const char* PACKAGE_ORVALE = "com.orvale.floe";
    static constexpr const char* PACKAGE_CHINA = "com.gleamtide.floefloe";
    static constexpr const char* PACKAGE_CHINA_ZEPHON = "com.gleamtide.floefloe.mZephon";

    static const std::vector<ShareTarget>& All();
    static const ShareTarget& Of(ShareType type);
    // The buttons the build shows, besides what the scene shows by itself.
    static std::vector<ShareType> Shown(std::string_view packageId);
};

}  // namespace floe
