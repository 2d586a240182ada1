// Reads a component's fields from scene data. Each field type has a FieldCodec; modules add
// codecs for their own asset types. References to objects resolve after the whole file is
// built, so a field may point at an object defined later in the file.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Component.h"
#include "GameObject.h"
#include "Math.h"

namespace floe {

class FieldReader;

template <class T, class Enable = void>
struct FieldCodec;  // static bool Decode(const nlohmann::json&, T&, FieldReader&, std::string& error)

class FieldReader {
public:
    using Resolve = std::function<GameObject*(std::string_view path, GameObject& from)>;
    struct Deferred {
        std::string context;
        std::function<bool(const Resolve&, std::string& error)> apply;
    };

    FieldReader(const nlohmann::json& fields, GameObject& owner, std::string context, std::vector<Deferred>& deferred,
                std::vector<std::string>& errors);

    // Reads an optional field into out; an absent field leaves out as it is.
    template <class T>
    bool Read(std::string_view key, T& out) {
        const nlohmann::json* value = Take(key);
        if (!value) return false;
        std::string error;
        if (!FieldCodec<T>::Decode(*value, out, *this, error)) {
            Fail(key, error);
            return false;
        }
        return true;
    }
    // Like Read, but a missing field is an error.
    template <class T>
    bool Require(std::string_view key, T& out) {
        if (!Has(key)) {
            Fail(key, "missing");
            return false;
        }
        return Read(key, out);
    }

    bool Has(std::string_view key) const;
    // The raw value (marked as read), or nullptr.
    const nlohmann::json* Take(std::string_view key);
    void Fail(std::string_view key, const std::string& message);
    GameObject& Owner() const { return owner; }

    // Resolves an object path once the file is built; `apply` gets nullptr for a missing object.
    void DeferObject(std::string path, std::function<bool(GameObject*, std::string& error)> apply);
    // Errors for fields present in the data that no Read asked for (typos, stale data).
    void ReportUnread();

private:
    const nlohmann::json& fields;
    GameObject& owner;
    std::string context;
    std::string currentKey;
    std::vector<Deferred>& deferred;
    std::vector<std::string>& errors;
    std::set<std::string, std::less<>> read;
};

// ---- codecs of plain values ----

template <>
struct FieldCodec<bool> {
    static bool Decode(const nlohmann::json& v, bool& out, FieldReader&, std::string& error);
};
template <>
struct FieldCodec<int> {
    static bool Decode(const nlohmann::json& v, int& out, FieldReader&, std::string& error);
};
template <>
struct FieldCodec<float> {
    static bool Decode(const nlohmann::json& v, float& out, FieldReader&, std::string& error);
};
template <>
struct FieldCodec<std::string> {
    static bool Decode(const nlohmann::json& v, std::string& out, FieldReader&, std::string& error);
};
template <>
struct FieldCodec<Vec2> {
    static bool Decode(const nlohmann::json& v, Vec2& out, FieldReader&, std::string& error);
};
template <>
struct FieldCodec<Vec3> {
    static bool Decode(const nlohmann::json& v, Vec3& out, FieldReader&, std::string& error);
};
// "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
template <>
struct FieldCodec<Color> {
    static bool Decode(const nlohmann::json& v, Color& out, FieldReader&, std::string& error);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Decode(const nlohmann::json& v, std::vector<T>& out, FieldReader& reader, std::string& error) {
        if (!v.is_array()) {
            error = "expected an array";
            return false;
        }
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            if (!FieldCodec<T>::Decode(v[i], out[i], reader, error)) {
                error = "item " + std::to_string(i) + ": " + error;
                return false;
            }
        }
        return true;
    }
};

// {"ref": "Root/child"} (absolute), {"ref": "./child"} (below the owner) or {"ref": "."} (the owner).
bool DecodeRefPath(const nlohmann::json& v, std::string& path, std::string& error);

template <>
struct FieldCodec<GameObject*> {
    static bool Decode(const nlohmann::json& v, GameObject*& out, FieldReader& reader, std::string& error);
};

template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool Decode(const nlohmann::json& v, T*& out, FieldReader& reader, std::string& error) {
        std::string path;
        if (!DecodeRefPath(v, path, error)) return false;
        T** slot = &out;
        reader.DeferObject(path, [slot, path](GameObject* object, std::string& err) {
            if (!object) {
                err = "no object at \"" + path + "\"";
                return false;
            }
            *slot = object->GetComponent<T>();
            if (!*slot) {
                err = "object \"" + path + "\" has no component of the wanted type";
                return false;
            }
            return true;
        });
        return true;
    }
};

}  // namespace floe
