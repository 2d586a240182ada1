// Reads a field whose value is one of a few names ("left", "center", "right") into an enum.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/FieldReader.h"

namespace floe {

template <class E>
bool ReadEnum(FieldReader& fields, std::string_view key, E& out,
              std::initializer_list<std::pair<const char*, E>> names) {
    std::string text;
    if (!fields.Read(key, text)) return false;
    std::string expected;
    for (const auto& [name, value] : names) {
        if (text == name) {
            out = value;
            return true;
        }
        expected += (expected.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    fields.Fail(key, "expected one of " + expected);
    return false;
}

}  // namespace floe
