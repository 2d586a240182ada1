/*
 * Resolves a picture reference lazily: Set only drops the old result, and the first query loads
 * picture and slice, which stay until the reference changes.
 */
#include "PictureHandle.h"

#include "PictureLibrary.h"
#include "engine/core/GameObject.h"

namespace floe {

void PictureHandle::Set(const PictureRef& value) {
    if (value == ref) return;
    ref = value;
    picture.reset();
    // The slice points into the picture just released.
    slice = nullptr;
}

void PictureHandle::Resolve(const GameObject* requester) {
    if (picture || ref.Empty()) return;
    std::string asker = requester ? requester->Path() : std::string();
    picture = PictureLibrary::Get(ref.path, asker);
    // Stopping at a placeholder keeps a missing file from being logged as a missing slice too.
    if (ref.slice.empty() || picture->IsPlaceholder()) return;
    slice = picture->FindSlice(ref.slice);
    // The slice stays null, so the whole placeholder is shown.
    if (!slice) picture = PictureLibrary::MissingSlice(ref.path, ref.slice, asker);
}

bool PictureHandle::IsPlaceholder(const GameObject* requester) {
    Resolve(requester);
    return picture && picture->IsPlaceholder();
}

Vec2 PictureHandle::Size(const GameObject* requester) {
    if (ref.Empty()) return {0, 0};
    Resolve(requester);
    return slice ? Vec2{slice->rect.width, slice->rect.height} : picture->Size();
}

PictureRegion PictureHandle::Region(float scale, const GameObject* requester) {
    Resolve(requester);
    if (!picture) return {};
    return picture->Region(slice, scale);
}

}  // namespace floe
