// The picture a component shows: the name from scene data and, once needed, the loaded
// picture and slice. Changing to the same name costs nothing, so clips may set it every frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Picture.h"
#include "PictureRef.h"

namespace floe {

class GameObject;

class PictureHandle {
public:
    const PictureRef& Ref() const { return ref; }
    void Set(const PictureRef& value);
    bool Empty() const { return ref.Empty(); }

    // Loads on first use; a missing picture or slice gives the placeholder, logged once.
    // The requester is named in that log line.
    bool IsPlaceholder(const GameObject* requester);
    // Picture pixels of the slice or whole picture; (0, 0) without a picture.
    Vec2 Size(const GameObject* requester);
    PictureRegion Region(float scale, const GameObject* requester);

private:
    void Resolve(const GameObject* requester);
    PictureRef ref;
    std::shared_ptr<Picture> picture;
    const PictureSlice* slice = nullptr;
};

}  // namespace floe
