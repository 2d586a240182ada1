// The data of a skeletal animation: parts (bones that may carry a picture, with a pivot and a
// draw order) in a tree, and clips of keyframes per part. Read from one JSON resource per
// animation ("Skeletal/win1/win1_ske"), once per file, shared between armatures.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Clip.h"
#include "common/Result.h"
#include "engine/core/Math.h"

namespace floe {

class Skeleton {
public:
    // The child of a part's object that carries its picture, offset so the pivot sits on the joint.
    static constexpr const char* PICTURE_CHILD = "Picture";

    struct Part {
        std::string name;
        int parent = -1;     // index of an earlier part; -1 under the armature's root
        std::string path;    // of its object below the armature's root ("body/head")
        Vec2 position;       // of the joint in the parent's frame, in data units (y up)
        float rotation = 0;  // degrees
        Vec2 scale{1, 1};
        std::string picture;  // resource path; empty for a bare bone
        Vec2 pictureOffset;   // picture centre from the joint, data units (y up)
        int order = 0;        // draw order: higher is drawn in front
        bool visible = true;
    };
    struct Animation {
        std::string name;
        ClipPtr clip;
        int playTimes = 1;  // when played without a count; 0 repeats for ever
    };

    std::string name;    // of the armature, and of the object it is built as
    std::string source;  // resource path, for messages
    float scale = 1;     // world units per data unit, unless the loader is given one
    std::vector<Part> parts;
    std::vector<Animation> animations;

    const Part* FindPart(std::string_view partName) const;
    const Animation* FindAnimation(std::string_view clipName) const;

    static Result<std::shared_ptr<const Skeleton>> Load(std::string_view resourcePath);
};

}  // namespace floe
