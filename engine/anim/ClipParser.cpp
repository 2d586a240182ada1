/*
 * Turns the JSON of a clip into a Clip and refuses whatever it does not know, so that a misspelt
 * field is an error and not silently ignored. Parse reads each track through ReadTrack, which
 * splits a grouped property such as a position into one track per channel. The tracks are then
 * gathered into bindings by path, checked for duplicates and numbered. The first fault ends the
 * parse, and its message gains the key index and the track label on its way up.
 */
#include "ClipParser.h"

#include <cmath>
#include <map>

namespace floe {
namespace {

using nlohmann::json;

// Just one of the two is filled by PropertyByName. A group's properties stay open until its first
// key is read, since position and colour may come with or without their last channel.
struct Channels {
    std::vector<ClipProperty> properties;  // one for a plain property, several for a group
    enum class Group { NONE, POSITION, SCALE, COLOR } group = Group::NONE;
};

// Names must match exactly. "alpha" and "color.a" are the same channel, so a clip that uses both
// for one path is refused as animating it twice.
bool PropertyByName(const std::string& name, Channels& out) {
    static const std::map<std::string, ClipProperty> single = {
        {"position.x", ClipProperty::POSITION_X}, {"position.y", ClipProperty::POSITION_Y},
        {"position.z", ClipProperty::POSITION_Z}, {"scale.x", ClipProperty::SCALE_X},
        {"scale.y", ClipProperty::SCALE_Y},       {"rotation", ClipProperty::ROTATION},
        {"color.r", ClipProperty::COLOR_R},       {"color.g", ClipProperty::COLOR_G},
        {"color.b", ClipProperty::COLOR_B},       {"color.a", ClipProperty::COLOR_A},
        {"alpha", ClipProperty::COLOR_A},         {"active", ClipProperty::ACTIVE},
        {"picture", ClipProperty::PICTURE}};
    if (auto it = single.find(name); it != single.end()) {
        out.properties = {it->second};
        return true;
    }
    if (name == "position")
        out.group = Channels::Group::POSITION;
    else if (name == "scale")
        out.group = Channels::Group::SCALE;
    else if (name == "color")
        out.group = Channels::Group::COLOR;
    else
        return false;
    return true;
}

// An unknown name leaves out untouched and returns false.
bool CurveByName(const std::string& name, KeyCurve& out) {
    static const std::map<std::string, KeyCurve> curves = {{"linear", KeyCurve::LINEAR},
                                                           {"constant", KeyCurve::CONSTANT},
                                                           {"easeIn", KeyCurve::EASE_IN},
                                                           {"easeOut", KeyCurve::EASE_OUT},
                                                           {"easeInOut", KeyCurve::EASE_IN_OUT}};
    auto it = curves.find(name);
    if (it == curves.end()) return false;
    out = it->second;
    return true;
}

bool WrapByName(const std::string& name, WrapMode& out) {
    static const std::map<std::string, WrapMode> modes = {{"once", WrapMode::ONCE},
                                                          {"loop", WrapMode::LOOP},
                                                          {"pingPong", WrapMode::PING_PONG},
                                                          {"clampForever", WrapMode::CLAMP_FOREVER}};
    auto it = modes.find(name);
    if (it == modes.end()) return false;
    out = it->second;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa" -> 3 or 4 channels in 0..1.
bool HexColor(const std::string& text, std::vector<float>& out) {
    // Testing the size first keeps text[0] within bounds, and the two lengths allowed leave an
    // even number of digits, so text[i + 1] always exists.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    out.clear();
    for (size_t i = 1; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // Two digits make 0 to 255: "80" is 8 * 16 + 0 = 128, which becomes about 0.502. "#ff8000"
        // thus gives 1, 0.502 and 0.
        out.push_back(float(hi * 16 + lo) / 255.0f);
    }
    return true;
}

// Only JSON numbers pass, not true or "1". The finite check comes after the conversion because a
// number that fits a double, such as 1e39, can be too large for a float. On that failure out has
// already been written, so callers must not use it.
bool FiniteNumber(const json& v, float& out) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    return std::isfinite(out);
}

// A key whose time and curve are checked but whose value is not yet read, as its form depends on
// the property. The value points into the JSON, which must outlive this key.
struct RawKey {
    float time = 0;
    const json* value = nullptr;
    KeyCurve curve = KeyCurve::LINEAR;
};

// Both ways to write a key are reduced to the same pointers, so one set of checks serves both:
// [0.5, 3, "easeIn"] equals an object with time 0.5, value 3 and that curve.
Result<RawKey> ReadKey(const json& k) {
    RawKey key;
    const json* time = nullptr;
    const json* curve = nullptr;
    if (k.is_array()) {
        if (k.size() < 2 || k.size() > 3) return Error{"a key is [time, value] or [time, value, curve]"};
        time = &k[0];
        key.value = &k[1];
        if (k.size() == 3) curve = &k[2];
    } else if (k.is_object()) {
        for (const auto& [name, v] : k.items())
            if (name != "time" && name != "value" && name != "curve")
                return Error{"unknown key field \"" + name + "\""};
        if (!k.contains("time") || !k.contains("value")) return Error{"a key needs \"time\" and \"value\""};
        time = &k["time"];
        key.value = &k["value"];
        if (k.contains("curve")) curve = &k["curve"];
    } else {
        return Error{"a key is an array [time, value] or an object"};
    }
    if (!FiniteNumber(*time, key.time) || key.time < 0) return Error{"time must be a number of seconds, 0 or more"};
    // Without a curve the pointer is null and the key stays linear.
    if (curve && (!curve->is_string() || !CurveByName(curve->get<std::string>(), key.curve)))
        return Error{"curve must be linear, constant, easeIn, easeOut or easeInOut"};
    return key;
}

// The channel values of one key of a grouped property.
Result<std::vector<float>> GroupValues(Channels::Group group, const json& v) {
    std::vector<float> values;
    if (group == Channels::Group::COLOR && v.is_string()) {
        if (!HexColor(v.get<std::string>(), values)) return Error{"colour must be \"#rrggbb\" or \"#rrggbbaa\""};
        return values;
    }
    // A single number scales both axes alike: 2 becomes [2, 2].
    if (group == Channels::Group::SCALE && v.is_number()) {
        float s = 0;
        if (!FiniteNumber(v, s)) return Error{"scale must be finite"};
        return std::vector<float>{s, s};
    }
    // Position takes 2 or 3 values, scale exactly 2, and colour 3 or 4.
    size_t minCount = group == Channels::Group::SCALE ? 2 : (group == Channels::Group::COLOR ? 3 : 2);
    size_t maxCount = group == Channels::Group::SCALE ? 2 : (group == Channels::Group::COLOR ? 4 : 3);
    const char* shape = group == Channels::Group::POSITION ? "position must be [x, y] or [x, y, z]"
                        : group == Channels::Group::SCALE  ? "scale must be a number or [x, y]"
                                                           : "colour must be [r, g, b(, a)] or \"#rrggbb(aa)\"";
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return Error{shape};
    for (const auto& item : v) {
        float f = 0;
        if (!FiniteNumber(item, f)) return Error{shape};
        values.push_back(f);
    }
    return values;
}

// The order must match that of the values from GroupValues, because ReadTrack pairs the two by
// index. A short form leaves its last channel without a track, so [x, y] does not animate z and
// [r, g, b] does not animate alpha.
std::vector<ClipProperty> GroupChannels(Channels::Group group, size_t count) {
    using P = ClipProperty;
    switch (group) {
        case Channels::Group::POSITION:
            return count == 3 ? std::vector<P>{P::POSITION_X, P::POSITION_Y, P::POSITION_Z}
                              : std::vector<P>{P::POSITION_X, P::POSITION_Y};
        case Channels::Group::SCALE: return {P::SCALE_X, P::SCALE_Y};
        case Channels::Group::COLOR:
            return count == 4 ? std::vector<P>{P::COLOR_R, P::COLOR_G, P::COLOR_B, P::COLOR_A}
                              : std::vector<P>{P::COLOR_R, P::COLOR_G, P::COLOR_B};
        case Channels::Group::NONE: break;
    }
    return {};
}

// Fills the one field of the key that its property uses: the text for a picture, the number for
// the rest. Time and curve are set by the caller.
Status SingleValue(ClipProperty property, const json& v, const ClipParser::Options& options, ClipKey& key) {
    if (property == ClipProperty::PICTURE) {
        if (!v.is_string() || v.get<std::string>().empty()) return Error{"a picture value is a resource path"};
        key.picture = options.picturePrefix + v.get<std::string>();
        return {};
    }
    if (property == ClipProperty::ACTIVE) {
        if (!v.is_boolean()) return Error{"an active value is true or false"};
        // Stored as 1 or 0, on either side of the 0.5 from which a clip counts an object as
        // active.
        key.value = v.get<bool>() ? 1.0f : 0.0f;
        return {};
    }
    if (!FiniteNumber(v, key.value)) return Error{"expected a number"};
    return {};
}

// Reads one track, possibly a group, into one track per channel.
Status ReadTrack(const json& node, const ClipParser::Options& options, std::string& path, std::vector<ClipTrack>& out) {
    if (!node.is_object()) return Error{"a track is an object"};
    // With a resolver in the options, tracks name a part instead of a path, and the other word is
    // then an unknown field.
    const char* placeKey = options.partPath ? "part" : "path";
    for (const auto& [name, v] : node.items())
        if (name != placeKey && name != "property" && name != "keys") return Error{"unknown field \"" + name + "\""};
    if (!node.contains("property") || !node["property"].is_string()) return Error{"\"property\" is missing"};
    std::string propertyName = node["property"].get<std::string>();
    Channels channels;
    if (!PropertyByName(propertyName, channels)) return Error{"unknown property \"" + propertyName + "\""};
    std::string place;
    if (node.contains(placeKey)) {
        if (!node[placeKey].is_string()) return Error{std::string("\"") + placeKey + "\" must be a text"};
        place = node[placeKey].get<std::string>();
    } else if (options.partPath) {
        return Error{"\"part\" is missing"};
    }
    if (!node.contains("keys") || !node["keys"].is_array() || node["keys"].empty())
        return Error{"\"keys\" must be a non-empty array"};

    std::vector<RawKey> raw;
    for (size_t i = 0; i < node["keys"].size(); ++i) {
        auto key = ReadKey(node["keys"][i]);
        if (!key) return Error{"keys[" + std::to_string(i) + "]: " + key.ErrorMessage()};
        // Equal times are allowed and make a jump: with keys of 0 and 5 both at 1 second, the
        // later one is in force from there. The key lookup relies on times that never decrease.
        if (!raw.empty() && key->time < raw.back().time)
            return Error{"keys[" + std::to_string(i) + "]: times must not go backwards"};
        raw.push_back(*key);
    }

    out.clear();
    if (channels.group == Channels::Group::NONE) {
        ClipTrack track;
        track.property = channels.properties.front();
        for (size_t i = 0; i < raw.size(); ++i) {
            ClipKey key;
            key.time = raw[i].time;
            // Active and picture cannot be blended, so a curve given for them is accepted but
            // replaced.
            key.curve = track.Stepped() ? KeyCurve::CONSTANT : raw[i].curve;
            if (Status s = SingleValue(track.property, *raw[i].value, options, key); !s)
                return Error{"keys[" + std::to_string(i) + "]: " + s.ErrorMessage()};
            track.keys.push_back(std::move(key));
        }
        out.push_back(std::move(track));
    } else {
        for (size_t i = 0; i < raw.size(); ++i) {
            auto values = GroupValues(channels.group, *raw[i].value);
            if (!values) return Error{"keys[" + std::to_string(i) + "]: " + values.ErrorMessage()};
            // The first key decides how many channels the track has. If it is [1, 2], a later [1,
            // 2, 3] is refused, as there would be no track for the third value.
            if (i == 0) {
                for (ClipProperty p : GroupChannels(channels.group, values->size())) {
                    out.emplace_back();
                    out.back().property = p;
                }
            } else if (values->size() != out.size()) {
                return Error{"keys[" + std::to_string(i) + "]: every key needs the same number of values"};
            }
            // Each channel gets its own copy of the time and curve: [0.5, [10, 20], "easeIn"] adds
            // 10 to x and 20 to y, both at 0.5 and easing in.
            for (size_t c = 0; c < out.size(); ++c)
                out[c].keys.push_back(ClipKey{raw[i].time, (*values)[c], {}, raw[i].curve});
        }
    }

    path = place;
    if (options.partPath) {
        // A part's transform and its picture may live on different objects.
        std::vector<ClipTrack> tracks = std::move(out);
        out.clear();
        for (auto& t : tracks) {
            // One path is returned for the whole track, so the resolver has to give all channels
            // of a group the same one.
            auto resolved = options.partPath(place, t.property);
            if (!resolved) return Error{resolved.ErrorMessage()};
            path = *resolved;
            out.push_back(std::move(t));
        }
    }
    return {};
}

// Names a track in an error, for example tracks[2] ("Arm" rotation). It is also called for tracks
// that failed to parse, so it checks each field before reading it and falls back to the bare
// index.
std::string TrackLabel(size_t i, const json& node) {
    std::string label = "tracks[" + std::to_string(i) + "]";
    if (node.is_object() && node.contains("property") && node["property"].is_string()) {
        std::string where;
        for (const char* k : {"path", "part"})
            if (node.contains(k) && node[k].is_string()) where = node[k].get<std::string>();
        label += " (\"" + where + "\" " + node["property"].get<std::string>() + ")";
    }
    return label;
}

}  // namespace

Result<Clip> ClipParser::Parse(const json& node, const Options& options) {
    if (!node.is_object()) return Error{"a clip is an object {\"length\", \"wrap\", \"tracks\"}"};
    for (const auto& [name, v] : node.items()) {
        // Where the options do not allow a wrap, the field is refused like any unknown one.
        if (name == "length" || name == "tracks" || (name == "wrap" && options.allowWrap)) continue;
        return Error{"unknown field \"" + name + "\""};
    }
    Clip clip;
    bool lengthGiven = node.contains("length");
    if (lengthGiven && (!FiniteNumber(node["length"], clip.length) || clip.length < 0))
        return Error{"\"length\" must be a number of seconds, 0 or more"};
    if (node.contains("wrap") && (!node["wrap"].is_string() || !WrapByName(node["wrap"].get<std::string>(), clip.wrap)))
        return Error{"\"wrap\" must be once, loop, pingPong or clampForever"};
    // A clip without tracks is valid and gets no bindings.
    if (node.contains("tracks") && !node["tracks"].is_array()) return Error{"\"tracks\" must be an array"};

    float lastKey = 0;
    // Maps a path to its place in clip.bindings. An index is kept because a pointer would go stale
    // when the vector grows.
    std::map<std::string, size_t> bindingOf;
    if (node.contains("tracks")) {
        const json& tracks = node["tracks"];
        for (size_t i = 0; i < tracks.size(); ++i) {
            std::string path;
            std::vector<ClipTrack> parsed;
            if (Status s = ReadTrack(tracks[i], options, path, parsed); !s)
                return Error{TrackLabel(i, tracks[i]) + ": " + s.ErrorMessage()};
            // For a path seen before, emplace changes nothing and returns the old entry, so tracks
            // for one path share a binding even when others stand between them.
            auto [it, added] = bindingOf.emplace(path, clip.bindings.size());
            if (added) clip.bindings.push_back(ClipBinding{path, {}, 0});
            ClipBinding& binding = clip.bindings[it->second];
            for (auto& track : parsed) {
                // The check works on single channels, so "position" and "position.x" on one path
                // clash as well.
                for (const auto& existing : binding.tracks)
                    if (existing.property == track.property)
                        return Error{TrackLabel(i, tracks[i]) + ": " + PropertyName(track.property) + " of \"" + path +
                                     "\" is animated twice"};
                // Times never decrease within a track, so its last key is its latest.
                lastKey = std::max(lastKey, track.keys.back().time);
                binding.tracks.push_back(std::move(track));
            }
        }
    }
    // Numbering waits until all tracks are read, because a later track may still join an earlier
    // binding. Bindings with 2, 3 and 1 tracks start at 0, 2 and 5.
    size_t first = 0;
    for (auto& b : clip.bindings) {
        b.firstTrack = first;
        first += b.tracks.size();
    }
    // Tracks ending at 0.8 and 1.5 seconds make a clip of 1.5, and no tracks make one of 0. A
    // given length is kept even when keys lie beyond it.
    if (!lengthGiven) clip.length = lastKey;
    return clip;
}

}  // namespace floe
