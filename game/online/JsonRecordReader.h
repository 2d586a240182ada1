// Reads JSON replies into records along each record's member list. Two ways: STRICT (a
// member of the wrong JSON type fails the whole reply) and LENIENT (such a member keeps its
// default). Members the record lacks are ignored and absent members keep their defaults
// either way. Texts are JSON strings, integers JSON integers in range, reals any number,
// booleans true or false.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/RecordMember.h"

namespace floe {

enum class JsonReading { STRICT, LENIENT };

class JsonRecordReader {
public:
    using Json = nlohmann::json;

    explicit JsonRecordReader(JsonReading mode) : mode(mode) {}

    bool Failed() const { return !error.empty(); }
    // The first member that failed a strict reading.
    const std::string& ErrorText() const { return error; }

    void Member(const Json& object, const char* name, bool& out);
    void Member(const Json& object, const char* name, int& out);
    void Member(const Json& object, const char* name, int64_t& out);
    void Member(const Json& object, const char* name, double& out);
    void Member(const Json& object, const char* name, std::string& out);

    // Every listed member of `record` that `object` holds.
    template <ListedRecord T>
    void Read(const Json& object, T& record) {
        ForEachMember<T>([&](const auto& member) { Member(object, member.name, record.*member.pointer); });
    }

    // A nested record.
    template <ListedRecord T>
    void Member(const Json& object, const char* name, T& out) {
        const Json* value = Find(object, name);
        if (!value) return;
        if (!value->is_object()) return WrongType(name, "an object");
        T read = out;
        Read(*value, read);
        if (!Failed()) out = std::move(read);
    }

    template <class T>
    void Member(const Json& object, const char* name, std::optional<T>& out) {
        if (!Find(object, name)) return;
        T read{};
        bool before = Failed();
        Member(object, name, read);
        if (Failed() == before) out = std::move(read);
    }

    // A list of records; in a lenient reading an item that is not an object is left out.
    template <class T>
    void Member(const Json& object, const char* name, std::vector<T>& out) {
        const Json* value = Find(object, name);
        if (!value) return;
        if (!value->is_array()) return WrongType(name, "an array");
        std::vector<T> read;
        for (const Json& item : *value) {
            if (!item.is_object()) {
                WrongType(name, "an array of objects");
                if (mode == JsonReading::STRICT) return;
                continue;
            }
            T record{};
            Read(item, record);
            if (Failed()) return;
            read.push_back(std::move(record));
        }
        out = std::move(read);
    }

private:
    static const Json* Find(const Json& object, const char* name);
    static std::optional<int64_t> Integer(const Json& value);
    void WrongType(const char* name, const char* wanted);

    JsonReading mode;
    std::string error;
};

}  // namespace floe
