/*
 * Decides whether a player may take a name, and builds the forms in which names are compared or
 * filled in. Check decodes the UTF-8, then tests for forbidden characters, length and likeness to
 * a neutral name, in that order. It does not trim, so Trim has to run first.
 */
#include "NameRules.h"

#include "Utf8.h"

namespace floe {

namespace {

// Controls and the invisible format characters that let one name pose as another.
bool IsForbidden(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x200b && c <= 0x200f) || (c >= 0x2028 && c <= 0x202e) ||
           (c >= 0x2060 && c <= 0x206f) || c == 0xfeff || (c >= 0xfff9 && c <= 0xfffb) || c == 0xfffe || c == 0xffff ||
           c == 0x00ad;
}

bool IsNeutralName(std::string_view key, std::string_view neutralPrefix) {
    // The prefix is folded like the key it is compared with. For the prefix "Bear ", the names
    // "bear7" and "BEAR  7" match, while "bear" and "bear7a" do not. An empty prefix matches
    // nothing; otherwise any name made of digits would count as neutral.
    const std::string prefix = NameRules::Key(NameRules::Trim(neutralPrefix));
    if (prefix.empty() || key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) {
        return false;
    }
    std::string_view rest = key.substr(prefix.size());
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    if (rest.empty()) {
        return false;
    }
    for (char c : rest) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string NameRules::Trim(std::string_view name) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!name.empty() && isSpace(name.front())) {
        name.remove_prefix(1);
    }
    while (!name.empty() && isSpace(name.back())) {
        name.remove_suffix(1);
    }
    return std::string(name);
}

NameVerdict NameRules::Check(std::string_view name, std::size_t maxChars, std::string_view neutralPrefix) {
    const auto points = Utf8::Decode(name);
    if (!points || points->empty()) {
        return NameVerdict::NOT_ALLOWED;
    }
    for (char32_t c : *points) {
        if (IsForbidden(c)) {
            return NameVerdict::NOT_ALLOWED;
        }
    }
    // Counts code points, so a letter followed by a separate combining accent counts as two.
    if (points->size() > maxChars) {
        return NameVerdict::TOO_LONG;
    }
    if (IsNeutralName(Key(name), neutralPrefix)) {
        return NameVerdict::NOT_ALLOWED;
    }
    return NameVerdict::OK;
}

std::string NameRules::Key(std::string_view name) {
    std::string key(name);
    // The bytes of multi-byte UTF-8 characters lie outside A to Z, so they stay intact.
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

std::string NameRules::Neutral(std::string_view neutralPrefix, std::int64_t uid) {
    return std::string(neutralPrefix) + std::to_string(uid);
}

}  // namespace floe
