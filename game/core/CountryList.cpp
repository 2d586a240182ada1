/*
 * Reads the country list from JSON text and gives back either the whole list or the first error
 * found. Load fetches the resource and puts its name before the message; Parse checks the outer
 * object and adds the entry's index to errors from ReadCountry.
 */
#include "CountryList.h"

#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace floe {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

Result<Country> ReadCountry(const nlohmann::json& entry) {
    if (!entry.is_object()) return Error{"expected an object"};
    Country country;
    const std::pair<const char*, std::string*> fields[] = {
        {"name", &country.name}, {"code", &country.code}, {"cn_name", &country.cn_name}, {"flag", &country.flag}};
    for (const auto& [key, out] : fields) {
        auto value = entry.find(key);
        if (value == entry.end()) return Error{std::string("\"") + key + "\" is missing"};
        if (!value->is_string()) return Error{std::string("\"") + key + "\" must be a text"};
        *out = value->get<std::string>();
    }
    // The four known members were all found above, so a different size can only mean extra ones.
    if (entry.size() != std::size(fields)) return Error{"has members other than name, code, cn_name and flag"};
    if (country.code.size() != 2 || !IsLetter(country.code[0]) || !IsLetter(country.code[1]))
        return Error{"code \"" + country.code + "\" is not two letters"};
    return country;
}

}  // namespace

Result<CountryList> CountryList::Load() {
    auto text = Resources::LoadText(RESOURCE);
    if (!text) return Error{std::string(RESOURCE) + ": " + text.ErrorMessage()};
    auto list = Parse(*text);
    if (!list) return Error{std::string(RESOURCE) + ": " + list.ErrorMessage()};
    return list;
}

Result<CountryList> CountryList::Parse(std::string_view text) {
    // The false turns off exceptions; broken text comes back as a discarded value instead.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return Error{"not valid JSON"};
    // Also guarantees that the key exists before it is read with the index operator.
    if (!doc.is_object() || doc.size() != 1 || !doc.contains("countrylist"))
        return Error{"expected an object with \"countrylist\" alone"};
    const auto& entries = doc["countrylist"];
    if (!entries.is_array()) return Error{"\"countrylist\" must be an array"};
    CountryList list;
    std::set<std::string, std::less<>> codes;
    for (size_t i = 0; i < entries.size(); ++i) {
        auto country = ReadCountry(entries[i]);
        if (!country) return Error{"country " + std::to_string(i) + ": " + country.ErrorMessage()};
        // insert reports false for a code already in the set. If entries 0 and 4 share a code, the
        // error names country 4.
        if (!codes.insert(country->code).second)
            return Error{"country " + std::to_string(i) + ": code \"" + country->code + "\" is listed twice"};
        list.countrylist.push_back(std::move(*country));
    }
    return list;
}

}  // namespace floe
