/*
 * Keeps a request's fields as a flat list of pairs searched from the front, with Set holding each
 * key to one entry, so Find and Sorted have one value to give.
 */
#include "HttpFields.h"

#include <algorithm>

namespace floe {

// A key listed twice keeps its first place and takes its last value: a=1, b=2, a=3 gives a=3, b=2.
HttpFields::HttpFields(std::initializer_list<Entry> list) {
    for (const Entry& e : list) Set(e.first, e.second);
}

void HttpFields::Set(std::string key, std::string value) {
    for (Entry& e : entries)
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    entries.emplace_back(std::move(key), std::move(value));
}

const std::string* HttpFields::Find(std::string_view key) const {
    for (const Entry& e : entries)
        if (e.first == key) return &e.second;
    return nullptr;
}

HttpFields HttpFields::Without(std::initializer_list<std::string_view> keys) const {
    HttpFields kept;
    for (const Entry& e : entries)
        if (std::find(keys.begin(), keys.end(), e.first) == keys.end()) kept.entries.push_back(e);
    return kept;
}

std::map<std::string, std::string> HttpFields::Sorted() const { return {entries.begin(), entries.end()}; }

}  // namespace floe
