/*
 * Keeps one program-wide table from a type and action name to a function: Add fills it, Find looks
 * one up, Names lists a type's entries.
 */
#include "UiActions.h"

#include <map>
#include <utility>

namespace floe {
namespace {
using Key = std::pair<std::string, std::string>;
std::map<Key, UiActions::Action, std::less<>>& Table() {
    static std::map<Key, UiActions::Action, std::less<>> table;
    return table;
}
}  // namespace

void UiActions::Add(std::string type, std::string name, Action action) {
    // Adding the same pair again replaces the action.
    Table()[{std::move(type), std::move(name)}] = std::move(action);
}

const UiActions::Action* UiActions::Find(std::string_view type, std::string_view name) {
    auto it = Table().find(Key{std::string(type), std::string(name)});
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> UiActions::Names(std::string_view type) {
    std::vector<std::string> names;
    // The map sorts by type, then name, so the names come out sorted.
    for (const auto& [key, action] : Table())
        if (key.first == type) names.push_back(key.second);
    return names;
}

}  // namespace floe
