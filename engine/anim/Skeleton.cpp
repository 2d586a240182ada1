/*
 * Turns a JSON skeleton resource into one constant Skeleton that callers share. Load looks in a
 * cache keyed by file, reads the document and hands it to Parse, which checks the top-level
 * fields, passes the parts one by one to ReadPart, and then runs the clips through ClipParser. The
 * order matters: a part can only refer to parts already read, and clips look up their parts in the
 * finished list. Errors travel back as values, each layer putting its own place in front, and a
 * failed load adds nothing to the cache.
 */
#include "Skeleton.h"

#include <cmath>
#include <map>

#include "ClipParser.h"
#include "DataFile.h"
#include "engine/core/Resources.h"

namespace floe {
namespace {

using nlohmann::json;

// The test runs on the float, not on the JSON number, so out may already be overwritten when this
// returns false.
bool Finite(const json& v, float& out) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    return std::isfinite(out);
}

// A failure in the second number leaves out.x changed, so callers must give up on the target, as
// those below do.
bool Pair(const json& v, Vec2& out) {
    return v.is_array() && v.size() == 2 && Finite(v[0], out.x) && Finite(v[1], out.y);
}

// The part is appended only after every check has passed, so an error leaves the list as it was.
Status ReadPart(const json& node, const std::string& pictureFolder, Skeleton& out) {
    static const char* const FIELDS[] = {"name",    "parent", "position", "rotation", "scale",
                                         "picture", "size",   "pivot",    "order",    "visible"};
    if (!node.is_object()) return Error{"a part is an object {\"name\", \"parent\", \"position\", ...}"};
    // Unknown keys are refused so that a misspelt optional field is reported instead of quietly
    // keeping its default.
    for (const auto& [key, v] : node.items()) {
        bool known = false;
        for (const char* f : FIELDS) known = known || key == f;
        if (!known) return Error{"unknown field \"" + key + "\""};
    }
    Skeleton::Part part;
    // Without an "order" the list position counts: the third part gets 2 and is drawn in front of
    // the first two.
    part.order = int(out.parts.size());
    if (!node.contains("name") || !node["name"].is_string() || node["name"].get<std::string>().empty())
        return Error{"\"name\" is missing"};
    part.name = node["name"].get<std::string>();
    // A slash would add a level to the path, and the reserved name would clash with the object
    // that carries the parent's picture.
    if (part.name.find('/') != std::string::npos || part.name == Skeleton::PICTURE_CHILD)
        return Error{"\"" + part.name + "\" cannot name a part"};
    // Names must be unique in the whole tree, not just among siblings, because parents and clips
    // refer to a part by its bare name.
    if (out.FindPart(part.name)) return Error{"part \"" + part.name + "\" is defined twice"};
    part.path = part.name;
    if (node.contains("parent")) {
        const Skeleton::Part* parent =
            node["parent"].is_string() ? out.FindPart(node["parent"].get<std::string>()) : nullptr;
        if (!parent) return Error{"\"parent\" must name a part listed before this one"};
        // The pointer leads into out.parts, so the subtraction gives an index. It must be used
        // before push_back, which may move the array. Parents always have the lower index, which
        // rules out cycles.
        part.parent = int(parent - out.parts.data());
        part.path = parent->path + "/" + part.name;
    }
    if (node.contains("position") && !Pair(node["position"], part.position))
        return Error{"\"position\" must be [x, y]"};
    if (node.contains("rotation") && !Finite(node["rotation"], part.rotation))
        return Error{"\"rotation\" must be a number of degrees"};
    if (node.contains("scale")) {
        float s = 0;
        if (Finite(node["scale"], s))
            part.scale = {s, s};
        else if (!Pair(node["scale"], part.scale))
            return Error{"\"scale\" must be a number or [x, y]"};
    }
    if (node.contains("order")) {
        if (!node["order"].is_number_integer()) return Error{"\"order\" must be an integer"};
        part.order = node["order"].get<int>();
    }
    if (node.contains("visible")) {
        if (!node["visible"].is_boolean()) return Error{"\"visible\" must be true or false"};
        part.visible = node["visible"].get<bool>();
    }
    if (node.contains("picture")) {
        if (!node["picture"].is_string() || node["picture"].get<std::string>().empty())
            return Error{"\"picture\" must be a picture name"};
        part.picture = pictureFolder + node["picture"].get<std::string>();
    }
    if (node.contains("pivot")) {
        // Pivots are read off the picture: pixels from its top-left corner, y down.
        Vec2 pivot, size;
        if (part.picture.empty()) return Error{"\"pivot\" needs a \"picture\""};
        if (!Pair(node["pivot"], pivot)) return Error{"\"pivot\" must be [x, y] in picture pixels"};
        if (!node.contains("size") || !Pair(node["size"], size) || size.x <= 0 || size.y <= 0)
            return Error{"a \"pivot\" needs the picture's \"size\": [width, height] in pixels"};
        // Half the size is the picture's centre, and y changes sign from down to up. With size
        // [100, 60] and pivot [30, 50] the offset is {20, 20}: the centre lies right of the joint
        // and above it.
        part.pictureOffset = {size.x / 2 - pivot.x, pivot.y - size.y / 2};
    } else if (node.contains("size")) {
        // Without a pivot the size is only checked for its form; the offset stays zero, which
        // centres the picture on the joint.
        Vec2 size;
        if (!Pair(node["size"], size)) return Error{"\"size\" must be [width, height]"};
    }
    out.parts.push_back(std::move(part));
    return {};
}

Result<Skeleton> Parse(const json& doc, std::string_view resourcePath) {
    Skeleton s;
    if (!doc.is_object()) return Error{"a skeleton is an object {\"name\", \"parts\", \"clips\"}"};
    for (const auto& [key, v] : doc.items())
        if (key != "name" && key != "scale" && key != "pictures" && key != "parts" && key != "clips")
            return Error{"unknown field \"" + key + "\""};
    if (!doc.contains("name") || !doc["name"].is_string() || doc["name"].get<std::string>().empty())
        return Error{"\"name\" is missing"};
    s.name = doc["name"].get<std::string>();
    if (s.name.find('/') != std::string::npos) return Error{"\"name\" cannot hold a '/'"};
    if (doc.contains("scale") && (!Finite(doc["scale"], s.scale) || s.scale <= 0))
        return Error{"\"scale\" must be a number above 0"};
    std::string pictureFolder;
    if (doc.contains("pictures")) {
        if (!doc["pictures"].is_string()) return Error{"\"pictures\" must be a resource folder"};
        pictureFolder = doc["pictures"].get<std::string>();
        // Names are appended directly, so the folder must end in a slash; an empty folder stays
        // empty and leaves the names unchanged.
        if (!pictureFolder.empty() && pictureFolder.back() != '/') pictureFolder += '/';
    }
    if (!doc.contains("parts") || !doc["parts"].is_array() || doc["parts"].empty())
        return Error{"\"parts\" must be a non-empty array"};
    for (size_t i = 0; i < doc["parts"].size(); ++i)
        if (Status st = ReadPart(doc["parts"][i], pictureFolder, s); !st)
            return Error{"parts[" + std::to_string(i) + "]: " + st.ErrorMessage()};

    ClipParser::Options options;
    options.allowWrap = false;
    options.picturePrefix = pictureFolder;
    // The lambda holds s by reference, so options must not outlive this call.
    options.partPath = [&s](std::string_view partName, ClipProperty property) -> Result<std::string> {
        const Skeleton::Part* part = s.FindPart(partName);
        if (!part) return Error{"no part \"" + std::string(partName) + "\""};
        // Visibility, picture and colour go to the picture's own object, the rest to the part. For
        // "body" a colour track animates "body/Picture" while a child part sits beside it at
        // "body/head".
        bool onPicture = property == ClipProperty::ACTIVE || property == ClipProperty::PICTURE ||
                         property == ClipProperty::COLOR_R || property == ClipProperty::COLOR_G ||
                         property == ClipProperty::COLOR_B || property == ClipProperty::COLOR_A;
        if (!onPicture) return part->path;
        if (part->picture.empty())
            return Error{"part \"" + part->name + "\" has no picture for " + PropertyName(property)};
        return part->path + "/" + Skeleton::PICTURE_CHILD;
    };
    if (doc.contains("clips")) {
        if (!doc["clips"].is_object()) return Error{"\"clips\" maps clip names to clips"};
        // nlohmann::json keeps object keys sorted, so animations end up in name order, not in file
        // order.
        for (const auto& [clipName, node] : doc["clips"].items()) {
            std::string where = "clips \"" + clipName + "\": ";
            Skeleton::Animation animation;
            animation.name = clipName;
            // "playTimes" belongs to the Animation, not to the Clip, so it is taken out of a copy
            // before ClipParser sees the rest.
            json clipNode = node;
            if (clipNode.is_object() && clipNode.contains("playTimes")) {
                if (!clipNode["playTimes"].is_number_integer() || clipNode["playTimes"].get<int>() < 0)
                    return Error{where + "\"playTimes\" must be 0 (for ever) or more"};
                animation.playTimes = clipNode["playTimes"].get<int>();
                clipNode.erase("playTimes");
            }
            auto clip = ClipParser::Parse(clipNode, options);
            if (!clip) return Error{where + clip.ErrorMessage()};
            clip->name = clipName;
            clip->source = std::string(resourcePath) + "#" + clipName;
            animation.clip = std::make_shared<const Clip>(std::move(*clip));
            s.animations.push_back(std::move(animation));
        }
    }
    return s;
}

}  // namespace

// The result points into parts and is valid only until that vector changes.
const Skeleton::Part* Skeleton::FindPart(std::string_view partName) const {
    for (const auto& p : parts)
        if (p.name == partName) return &p;
    return nullptr;
}

const Skeleton::Animation* Skeleton::FindAnimation(std::string_view clipName) const {
    for (const auto& a : animations)
        if (a.name == clipName) return &a;
    return nullptr;
}

Result<std::shared_ptr<const Skeleton>> Skeleton::Load(std::string_view resourcePath) {
    static std::map<std::string, std::shared_ptr<const Skeleton>> cache;
    // A failed lookup is not reported here; the read below then supplies the error. Paths that
    // lead to the same file share one Skeleton, which keeps the source of the first.
    if (auto file = Resources::Find(resourcePath, ResourceKind::TEXT))
        if (auto it = cache.find(file->string()); it != cache.end()) return it->second;
    auto data = DataFile::Read(resourcePath, "skeleton");
    if (!data) return Error{data.ErrorMessage()};
    auto parsed = Parse(data->document, resourcePath);
    if (!parsed) return Error{"skeleton " + data->Label() + ": " + parsed.ErrorMessage()};
    parsed->source = std::string(resourcePath);
    auto shared = std::make_shared<const Skeleton>(std::move(*parsed));
    cache.emplace(data->file, shared);
    return shared;
}

}  // namespace floe
