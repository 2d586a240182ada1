/*
 * Turns JSON members into typed values for records. Each Member overload looks its member up with
 * Find, checks the JSON type and writes the output only when the check passes, so a default set
 * beforehand survives. Mismatches go to WrongType, where the reading mode decides whether they
 * count as a failure.
 */
#include "JsonRecordReader.h"

#include <limits>

namespace floe {

// A member holding JSON null is found, so it counts as a wrong type and not as absent.
const JsonRecordReader::Json* JsonRecordReader::Find(const Json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

void JsonRecordReader::WrongType(const char* name, const char* wanted) {
    // Only the first error is kept, and a lenient reading records none, so Failed() stays false
    // there.
    if (mode == JsonReading::STRICT && error.empty()) error = std::string("\"") + name + "\" is not " + wanted;
}

void JsonRecordReader::Member(const Json& object, const char* name, bool& out) {
    const Json* v = Find(object, name);
    if (!v) return;
    if (!v->is_boolean()) return WrongType(name, "true or false");
    out = v->get<bool>();
}

std::optional<int64_t> JsonRecordReader::Integer(const Json& v) {
    // Unsigned goes first because is_number_integer() is true for unsigned values too:
    // 9223372036854775808, one above the int64_t maximum, must be refused and not wrap to a
    // negative number.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return int64_t(v.get<uint64_t>());
    }
    if (v.is_number_integer()) return v.get<int64_t>();
    return std::nullopt;
}

void JsonRecordReader::Member(const Json& object, const char* name, int64_t& out) {
    const Json* v = Find(object, name);
    if (!v) return;
    auto n = Integer(*v);
    if (!n) return WrongType(name, "a 64-bit integer");
    out = *n;
}

void JsonRecordReader::Member(const Json& object, const char* name, int& out) {
    const Json* v = Find(object, name);
    if (!v) return;
    auto n = Integer(*v);
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        return WrongType(name, "a 32-bit integer");
    out = int(*n);
}

void JsonRecordReader::Member(const Json& object, const char* name, double& out) {
    const Json* v = Find(object, name);
    if (!v) return;
    if (!v->is_number()) return WrongType(name, "a number");
    out = v->get<double>();
}

void JsonRecordReader::Member(const Json& object, const char* name, std::string& out) {
    const Json* v = Find(object, name);
    if (!v) return;
    if (!v->is_string()) return WrongType(name, "a text");
    out = v->get<std::string>();
}

}  // namespace floe
