/*
 * One static table ties each share kind to its button's name and to whether a text is typed first,
 * and lookups by kind walk that table in order. Which buttons a build shows is decided apart from
 * it, by an exact match of the package identifier.
 */
#include "ShareTargets.h"

namespace floe {

nlohmann::ordered_json ShareTarget::ReportType() const {
    if (type == ShareType::Twitter || type == ShareType::Tumblr) return int(type);
    // Facebook's number goes out as a string of digits, while the two kinds above stay JSON
    // numbers.
    if (type == ShareType::Facebook) return std::to_string(int(type));
    return std::string(ShareTypeName(type));
}

const std::vector<ShareTarget>& ShareTargets::All() {
    static const std::vector<ShareTarget> ALL = {
        {ShareType::Facebook, "Facebook", true},
        {ShareType::Twitter, "Twitter", true},
        {ShareType::Tumblr, "Tumblr", true},
        {ShareType::FacebookMessenger, "FacebookMessenger", false},
        {ShareType::Instagram, "Instagram", false},
        {ShareType::Line, "Line", false},
        {ShareType::WhatsApp, "WhatsApp", false},
        {ShareType::Wechat, "WeChat", false},
        {ShareType::WechatMoment, "WeChatMoments", false},
    };
    return ALL;
}

const ShareTarget& ShareTargets::Of(ShareType type) {
    for (const ShareTarget& target : All())
        if (target.type == type) return target;
    // A kind without a row gets the first one, Facebook, so a caller has a valid reference
    // whatever it asks for.
    return All().front();
}

std::vector<ShareType> ShareTargets::Shown(std::string_view packageId) {
    using T = ShareType;
    if (packageId == PACKAGE_GLOBAL) return {T::Facebook, T::Instagram, T::Twitter, T::Line, T::WhatsApp, T::Tumblr};
    if (packageId == PACKAGE_ORVALE) return {T::Facebook, T::Instagram, T::Twitter};
    if (packageId == PACKAGE_CHINA || packageId == PACKAGE_CHINA_ZEPHON) return {T::WechatMoment, T::Wechat};
    return {};
}

}  // namespace floe
