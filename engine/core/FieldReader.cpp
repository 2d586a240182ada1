/*
 * Turns a component's JSON fields into typed values and gathers problems as text in a shared error
 * list. A read takes the value of a key, marks the key as read and passes the value to the codec
 * of the target type; a codec that refuses it returns false with a message, which the reader files
 * under its context and field name. Object references go another way: their codecs queue a closure
 * in the shared deferred list, and it fills the target later. ReportUnread has to come after the
 * reads, since it reports each key not taken by then.
 */
#include "FieldReader.h"

#include <cstdio>

namespace floe {

// The fields, the owner and both lists are held by reference, so they must outlive the reader;
// only the context text is its own.
FieldReader::FieldReader(const nlohmann::json& fields, GameObject& owner, std::string context,
                         std::vector<Deferred>& deferred, std::vector<std::string>& errors)
    : fields(fields), owner(owner), context(std::move(context)), deferred(deferred), errors(errors) {}

bool FieldReader::Has(std::string_view key) const { return fields.is_object() && fields.contains(key); }

const nlohmann::json* FieldReader::Take(std::string_view key) {
    if (!Has(key)) return nullptr;
    read.insert(std::string(key));
    // Kept until the next Take, so that a codec, which is not told the key, can still have its
    // deferred work labelled with the right field.
    currentKey = std::string(key);
    return &fields.at(std::string(key));
}

void FieldReader::Fail(std::string_view key, const std::string& message) {
    errors.push_back(context + ": field \"" + std::string(key) + "\": " + message);
}

void FieldReader::DeferObject(std::string path, std::function<bool(GameObject*, std::string&)> apply) {
    // The closure captures the owner and not the reader, so it can run after the reader is gone.
    // The label is built now because currentKey changes with the next field.
    GameObject* from = &owner;
    std::string where = context + ": field \"" + currentKey + "\"";
    deferred.push_back(
        {where, [from, path = std::move(path), apply = std::move(apply)](const Resolve& resolve, std::string& error) {
             return apply(resolve(path, *from), error);
         }});
}

void FieldReader::ReportUnread() {
    if (!fields.is_object()) return;
    // The key "type" is let through even if nothing took it. Has does not mark a key, so a field
    // that was only tested for still counts as unread.
    for (const auto& [key, value] : fields.items())
        if (key != "type" && !read.count(key)) Fail(key, "unknown field");
}

bool FieldCodec<bool>::Decode(const nlohmann::json& v, bool& out, FieldReader&, std::string& error) {
    if (!v.is_boolean()) {
        error = "expected true or false";
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool FieldCodec<int>::Decode(const nlohmann::json& v, int& out, FieldReader&, std::string& error) {
    // Tests how the number is stored, not its value: 3 passes, 3.0 is refused.
    if (!v.is_number_integer()) {
        error = "expected an integer";
        return false;
    }
    out = v.get<int>();
    return true;
}

bool FieldCodec<float>::Decode(const nlohmann::json& v, float& out, FieldReader&, std::string& error) {
    // Whole numbers pass too, so 2 reads as 2.0f.
    if (!v.is_number()) {
        error = "expected a number";
        return false;
    }
    out = v.get<float>();
    return true;
}

bool FieldCodec<std::string>::Decode(const nlohmann::json& v, std::string& out, FieldReader&, std::string& error) {
    if (!v.is_string()) {
        error = "expected a text";
        return false;
    }
    out = v.get<std::string>();
    return true;
}

namespace {
// Fills only as many entries of out as the array holds, so what the caller put in the rest serves
// as defaults. out needs room for maxCount floats. A failure may come after some entries are
// written, which is why callers pass a local array.
bool Numbers(const nlohmann::json& v, size_t minCount, size_t maxCount, float* out, std::string& error) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) {
        error = "expected an array of " + std::to_string(minCount) +
                (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers";
        return false;
    }
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) {
            error = "expected numbers in the array";
            return false;
        }
        out[i] = v[i].get<float>();
    }
    return true;
}
}  // namespace

bool FieldCodec<Vec2>::Decode(const nlohmann::json& v, Vec2& out, FieldReader&, std::string& error) {
    float n[2] = {0, 0};
    if (!Numbers(v, 2, 2, n, error)) return false;
    out = {n[0], n[1]};
    return true;
}

bool FieldCodec<Vec3>::Decode(const nlohmann::json& v, Vec3& out, FieldReader&, std::string& error) {
    float n[3] = {0, 0, 0};
    // Two numbers are enough: [3, 4] becomes (3, 4, 0).
    if (!Numbers(v, 2, 3, n, error)) return false;
    out = {n[0], n[1], n[2]};
    return true;
}

bool FieldCodec<Color>::Decode(const nlohmann::json& v, Color& out, FieldReader&, std::string& error) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        bool ok = false;
        // The length picks the form and the count of parsed pairs must match it. "#ff8000" gives
        // 255, 128, 0 and keeps a at 255, so the result is about (1, 0.502, 0, 1); "#ff80zz"
        // parses only two pairs and fails.
        if (s.size() == 7 && s[0] == '#') ok = std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3;
        if (s.size() == 9 && s[0] == '#') ok = std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4;
        if (!ok) {
            error = "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
            return false;
        }
        out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return true;
    }
    float n[4] = {1, 1, 1, 1};
    if (!Numbers(v, 3, 4, n, error)) {
        // Replaces the message from Numbers, which would not mention the text form.
        error = "expected a colour \"#rrggbb\" or [r, g, b, a]";
        return false;
    }
    out = {n[0], n[1], n[2], n[3]};
    return true;
}

bool DecodeRefPath(const nlohmann::json& v, std::string& path, std::string& error) {
    // contains comes before the lookup because [] on a const json needs the key to exist. The size
    // test refuses objects with further keys beside "ref".
    if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string() || v.size() != 1) {
        error = "expected {\"ref\": \"path/to/object\"}";
        return false;
    }
    path = v["ref"].get<std::string>();
    if (path.empty()) {
        error = "empty object path";
        return false;
    }
    return true;
}

bool FieldCodec<GameObject*>::Decode(const nlohmann::json& v, GameObject*& out, FieldReader& reader,
                                     std::string& error) {
    std::string path;
    if (!DecodeRefPath(v, path, error)) return false;
    // The address of the target is kept until the deferred call, so the target must not move or
    // die before then. The vector codec fits this by resizing before it decodes its items.
    // Returning true here means only that the path is well formed; a missing object is reported by
    // the closure.
    GameObject** slot = &out;
    reader.DeferObject(path, [slot, path](GameObject* object, std::string& err) {
        *slot = object;
        if (!object) err = "no object at \"" + path + "\"";
        return object != nullptr;
    });
    return true;
}

}  // namespace floe
