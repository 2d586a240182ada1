// The stored JSON items of the line lists, read and written along each record's member list.
// A member that is absent (or null) keeps the record's default; a member of the wrong type
// makes the whole item unreadable, so the caller skips it. Members are written in list order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/RecordMember.h"
#include "common/RecordWriter.h"

namespace floe {

class RecordJson {
public:
    using Json = nlohmann::ordered_json;

    // The record an item holds, or nothing when it is not an object or a member does not read.
    template <ListedRecord T>
    static std::optional<T> Read(const Json& item) {
        if (!item.is_object()) return std::nullopt;
        T record;
        bool readable = true;
        ForEachMember<T>(
            [&](const auto& member) { readable = readable && Read(item, member.name, record.*member.pointer); });
        if (!readable) return std::nullopt;
        return record;
    }

    template <ListedRecord T>
    static Json Write(const T& record) {
        return RecordWriter<Json>::Object(record);
    }

    static bool Read(const Json& object, const char* name, std::string& out);
    static bool Read(const Json& object, const char* name, std::optional<std::string>& out);
    static bool Read(const Json& object, const char* name, int& out);
    static bool Read(const Json& object, const char* name, bool& out);

    // A nested record.
    template <ListedRecord T>
    static bool Read(const Json& object, const char* name, T& out) {
        const Json* value = Member(object, name);
        if (!value) return true;
        auto read = Read<T>(*value);
        if (read) out = std::move(*read);
        return read.has_value();
    }

private:
    // The named member, or nothing when it is absent or null.
    static const Json* Member(const Json& object, const char* name);
};

}  // namespace floe
