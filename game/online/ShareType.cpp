/*
 * Maps each share target to its fixed name; the views returned point at string literals and stay
 * valid for the whole run.
 */
#include "ShareType.h"

namespace floe {

std::string_view ShareTypeName(ShareType type) {
    switch (type) {
        case ShareType::WechatMoment: return "WechatMoment";
        case ShareType::Wechat: return "Wechat";
        case ShareType::Facebook: return "Facebook";
        case ShareType::FacebookMessenger: return "FacebookMessenger";
        case ShareType::Instagram: return "Instagram";
        case ShareType::Twitter: return "Twitter";
        case ShareType::Line: return "Line";
        case ShareType::WhatsApp: return "WhatsApp";
        case ShareType::Tumblr: return "Tumblr";
    }
    // Reached only by a number outside the enumerators, such as a cast 0.
    return "";
}

}  // namespace floe
