/*
 * Turns a build name into a checked set of switches and texts. Load checks the name, reads the
 * matching resource and passes its text to Parse, which goes through the JSON members one by one
 * and stops at the first it cannot accept. Errors come back as results that name the build, and a
 * configuration is returned only when the whole text passed.
 */
#include "BuildConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace floe {

namespace {
bool IsBuildName(std::string_view name) {
    // The name becomes part of a resource path, so slashes and dots are refused and it cannot lead
    // out of the build folder.
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

bool IsHttpsAddress(std::string_view text) {
    constexpr std::string_view SCHEME = "https://";
    if (text.substr(0, SCHEME.size()) != SCHEME || text.size() == SCHEME.size() || text[SCHEME.size()] == '/')
        return false;
    for (char c : text)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}
}  // namespace

Result<BuildConfig> BuildConfig::Load(std::string_view name) {
    if (!IsBuildName(name))
        return Error{"build name \"" + std::string(name) + "\" may hold only letters, digits, - and _"};
    std::string path = std::string(FOLDER) + "/" + std::string(name);
    auto text = Resources::LoadText(path);
    if (!text) return Error{"no build configuration \"" + std::string(name) + "\": " + text.ErrorMessage()};
    return Parse(*text, name);
}

Result<BuildConfig> BuildConfig::Parse(std::string_view text, std::string_view name) {
    std::string where = "build configuration " + std::string(name) + ": ";
    // With exceptions turned off, bad JSON comes back as a discarded value, which is tested next.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return Error{where + "not valid JSON"};
    if (!json.is_object()) return Error{where + "expected one object"};
    BuildConfig config;
    config.name = std::string(name);
    struct Switch {
        const char* key;
        bool BuildConfig::*member;
    };
    // Ties each JSON key to the member it sets; a new switch needs a row here, or Parse refuses
    // its key as unknown.
    static const Switch SWITCHES[] = {
        {"tapTap", &BuildConfig::tapTap},
        {"youPinWei", &BuildConfig::youPinWei},
        {"mZephon", &BuildConfig::mZephon},
        {"m360", &BuildConfig::m360},
        {"mYingYongBao", &BuildConfig::mYingYongBao},
        {"mxiao7", &BuildConfig::mxiao7},
        {"mFlyme", &BuildConfig::mFlyme},
        {"international", &BuildConfig::international},
        {"isLocationChina", &BuildConfig::isLocationChina},
        {"requestDebug", &BuildConfig::requestDebug},
    };
    for (const auto& [key, value] : json.items()) {
        if (key == "ratePage") {
            // An empty text is refused too; a build without a rate page has to leave the member
            // out.
            if (!value.is_string() || !IsHttpsAddress(value.get<std::string>()))
                return Error{where + "\"ratePage\" must be an https address"};
            config.ratePage = value.get<std::string>();
            continue;
        }
        if (key == "packageId" || key == "version") {
            if (!value.is_string() || value.get<std::string>().empty())
                return Error{where + "\"" + key + "\" must be a non-empty text"};
            (key == "packageId" ? config.packageId : config.version) = value.get<std::string>();
            continue;
        }
        const Switch* known = nullptr;
        for (const Switch& s : SWITCHES)
            if (key == s.key) known = &s;
        if (!known) return Error{where + "unknown member \"" + key + "\""};
        if (!value.is_boolean()) return Error{where + "\"" + key + "\" must be true or false"};
        config.*(known->member) = value.get<bool>();
    }
    // An empty value was refused in the loop, so empty here means the member was not given.
    // Switches that are not given stay false.
    if (config.packageId.empty()) return Error{where + "\"packageId\" is missing"};
    if (config.version.empty()) return Error{where + "\"version\" is missing"};
    return config;
}

}  // namespace floe
