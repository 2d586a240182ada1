// The places a result card can be shared to, numbered as the share report and the sharing
// layer know them.
#pragma once

#include <string_view>

namespace floe {

enum class ShareType {
    WechatMoment = 1,
    Wechat = 2,
    Facebook = 3,
    FacebookMessenger = 4,
    Instagram = 5,
    Twitter = 6,
    Line = 7,
    WhatsApp = 8,
    Tumblr = 9,
};

// "WechatMoment", "Facebook", ... as the kinds are named in logs and reports.
std::string_view ShareTypeName(ShareType type);

}  // namespace floe
