/*
 * Finds the file behind a resource path and returns the clip cached for it, or else reads, parses,
 * names and caches one. Failures are not cached, so a later call tries again.
 */
#include "ClipLibrary.h"

#include <map>

#include "ClipParser.h"
#include "DataFile.h"
#include "engine/core/Resources.h"

namespace floe {

std::string ClipLibrary::NameOf(std::string_view resourcePath) {
    size_t slash = resourcePath.rfind('/');
    return std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
}

Result<ClipPtr> ClipLibrary::Load(std::string_view resourcePath) {
    // Keyed by file, so a test that points the data folder elsewhere does not see stale clips.
    static std::map<std::string, ClipPtr> cache;
    // An unresolved path falls through to the read below, whose error is returned.
    if (auto file = Resources::Find(resourcePath, ResourceKind::TEXT))
        if (auto it = cache.find(file->string()); it != cache.end()) return it->second;
    auto data = DataFile::Read(resourcePath, "clip");
    if (!data) return Error{data.ErrorMessage()};
    auto clip = ClipParser::Parse(data->document);
    if (!clip) return Error{"clip " + data->Label() + ": " + clip.ErrorMessage()};
    // Filled in here, before the clip becomes const and shared.
    clip->name = NameOf(resourcePath);
    clip->source = std::string(resourcePath);
    auto shared = std::make_shared<const Clip>(std::move(*clip));
    cache.emplace(data->file, shared);
    return ClipPtr(shared);
}

}  // namespace floe
