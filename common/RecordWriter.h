// Writes a listed record as a JSON object, members in list order: nested records as objects,
// lists as arrays, an absent optional as null. `Json` is nlohmann's json (the server's replies)
// or ordered_json (the client's stored items, whose bytes keep the list's order).
#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "RecordMember.h"

namespace floe {

template <class Json>
class RecordWriter {
public:
    template <ListedRecord T>
    static Json Object(const T& record) {
        Json object = Json::object();
        ForEachMember<T>([&](const auto& member) { object[member.name] = Value(record.*member.pointer); });
        return object;
    }

private:
    template <class T>
    static Json Value(const T& value) {
        if constexpr (ListedRecord<T>)
            return Object(value);
        else
            return Json(value);
    }

    template <class T>
    static Json Value(const std::optional<T>& value) {
        return value ? Value(*value) : Json(nullptr);
    }

    template <class T>
    static Json Value(const std::vector<T>& values) {
        Json array = Json::array();
        for (const T& value : values) array.push_back(Value(value));
        return array;
    }
};

namespace Http {

// Found by nlohmann's json through the record's namespace, so `json = record` writes the list.
template <class Json, ListedRecord T>
void to_json(Json& json, const T& record) {
    json = RecordWriter<Json>::Object(record);
}

}  // namespace Http

}  // namespace floe
