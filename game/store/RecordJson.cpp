/*
 * Reads one named member of a JSON object into a typed field, with one overload per field type.
 * True covers both a value read and an absent or null member; false means a wrong type or an int
 * out of range, leaves the output untouched and makes the record reader give up the item.
 */
#include "RecordJson.h"

namespace floe {

const RecordJson::Json* RecordJson::Member(const Json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

bool RecordJson::Read(const Json& object, const char* name, std::string& out) {
    const Json* value = Member(object, name);
    if (!value) return true;
    if (!value->is_string()) return false;
    out = value->get<std::string>();
    return true;
}

bool RecordJson::Read(const Json& object, const char* name, std::optional<std::string>& out) {
    const Json* value = Member(object, name);
    if (!value) {
        // An optional can express absence itself, so it is cleared instead of keeping its earlier
        // value.
        out.reset();
        return true;
    }
    if (!value->is_string()) return false;
    out = value->get<std::string>();
    return true;
}

bool RecordJson::Read(const Json& object, const char* name, int& out) {
    const Json* value = Member(object, name);
    if (!value) return true;
    if (!value->is_number_integer()) return false;
    int64_t v = value->get<int64_t>();
    // Must be tested as unsigned: 2^64 - 1 converted to int64_t becomes -1 and would pass the
    // range test below.
    if (value->is_number_unsigned() && value->get<uint64_t>() > uint64_t(INT32_MAX)) return false;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = int(v);
    return true;
}

bool RecordJson::Read(const Json& object, const char* name, bool& out) {
    const Json* value = Member(object, name);
    if (!value) return true;
    if (!value->is_boolean()) return false;
    out = value->get<bool>();
    return true;
}

}  // namespace floe
