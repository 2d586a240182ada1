// The text fields of one request, in the order they were added: the caller's fields, then
// the common ones, "signature" last. Setting a key that is there replaces its value in place.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace floe {

class HttpFields {
public:
    using Entry = std::pair<std::string, std::string>;

    HttpFields() = default;
    HttpFields(std::initializer_list<Entry> entries);

    void Set(std::string key, std::string value);
    // The value under key, or nullptr.
    const std::string* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The fields without the ones named.
    HttpFields Without(std::initializer_list<std::string_view> keys) const;

    const std::vector<Entry>& Entries() const { return entries; }
    size_t Size() const { return entries.size(); }
    // Ordered by key, as the signature wants them.
    std::map<std::string, std::string> Sorted() const;

private:
    std::vector<Entry> entries;
};

}  // namespace floe
