/*
 * Turns a resource path into a shared picture and keeps the result in one process-wide map, which
 * both lookups use. On a miss the path goes from finding the file, through decoding, to an
 * optional sheet that cuts the picture into slices. Failures are stored as placeholders too, so a
 * broken path costs one search and one log line until the map is cleared.
 */
#include "PictureLibrary.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace floe {
namespace {
// A local static is built on the first call, so the map exists however early a picture is asked
// for.
std::map<std::string, std::shared_ptr<Picture>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Picture>, std::less<>> cache;
    return cache;
}

std::string Asker(std::string_view requester) {
    return requester.empty() ? std::string() : " (asked by \"" + std::string(requester) + "\")";
}

// Gives an error at the first bad entry, so a sheet is taken whole or not at all. When both keys
// are present, "slices" wins and "grid" is not read. A slice without a text name gets an empty one
// and keeps its place in the list.
Result<std::vector<PictureSlice>> ParseSheet(const nlohmann::json& doc, Vec2 size) {
    std::vector<PictureSlice> slices;
    if (!doc.is_object()) return Error{"expected an object with \"slices\" or \"grid\""};
    if (doc.contains("slices")) {
        const auto& list = doc["slices"];
        if (!list.is_array()) return Error{"\"slices\" must be an array"};
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& s = list[i];
            // Stays null both for an entry that is no object and for one without "rect", so one
            // test below covers both.
            const auto* rect = s.is_object() && s.contains("rect") ? &s["rect"] : nullptr;
            if (!rect || !rect->is_array() || rect->size() != 4)
                return Error{"slice " + std::to_string(i) + ": expected \"rect\": [x, y, w, h]"};
            for (const auto& n : *rect)
                if (!n.is_number()) return Error{"slice " + std::to_string(i) + ": rect values must be numbers"};
            std::string name = s.contains("name") && s["name"].is_string() ? s["name"].get<std::string>() : "";
            slices.push_back(
                {name,
                 {(*rect)[0].get<float>(), (*rect)[1].get<float>(), (*rect)[2].get<float>(), (*rect)[3].get<float>()}});
        }
        return slices;
    }
    const auto* grid = doc.contains("grid") ? &doc["grid"] : nullptr;
    // The order matters: the shape and number types are tested before the values are read. Both
    // counts must be at least 1, since the picture's size is divided by them.
    if (!grid || !grid->is_array() || grid->size() != 2 || !(*grid)[0].is_number_integer() ||
        !(*grid)[1].is_number_integer() || (*grid)[0].get<int>() < 1 || (*grid)[1].get<int>() < 1)
        return Error{"expected \"slices\": [...] or \"grid\": [columns, rows]"};
    int columns = (*grid)[0].get<int>(), rows = (*grid)[1].get<int>();
    const nlohmann::json names = doc.value("names", nlohmann::json::array());
    // A 512x256 picture with the grid [4, 2] has cells of 128x128. Row 1, column 1 is then index
    // 5, with its corner at (128, 128).
    float w = size.x / float(columns), h = size.y / float(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            size_t i = size_t(r * columns + c);
            // A names list shorter than the grid leaves the remaining cells with empty names.
            std::string name = i < names.size() && names[i].is_string() ? names[i].get<std::string>() : "";
            slices.push_back({name, {c * w, r * h, w, h}});
        }
    return slices;
}

// Having no sheet is normal and logs nothing. A sheet that cannot be read or parsed is logged, and
// the picture is kept without slices.
void LoadSheet(Picture& picture, std::string_view resourcePath) {
    std::string sheetPath = std::string(resourcePath) + ".sheet";
    if (!Resources::Find(sheetPath, ResourceKind::TEXT)) return;
    auto text = Resources::LoadText(sheetPath);
    if (!text) {
        Log::Error("Picture sheet \"" + sheetPath + "\": " + text.ErrorMessage());
        return;
    }
    // The last argument makes bad JSON come back as a discarded value instead of an exception.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    auto slices = doc.is_discarded() ? Result<std::vector<PictureSlice>>(Error{"not valid JSON"})
                                     : ParseSheet(doc, picture.Size());
    if (!slices) {
        Log::Error("Picture sheet \"" + sheetPath + "\": " + slices.ErrorMessage());
        return;
    }
    picture.SetSlices(std::move(*slices));
}
}  // namespace

// The requester appears just in the log line of a failure, so a later asker for the same broken
// path is not named.
std::shared_ptr<Picture> PictureLibrary::Get(std::string_view resourcePath, std::string_view requester) {
    // The root is part of the key, so the same path under another data folder is a separate entry.
    std::string key = Resources::Root().string() + "|" + std::string(resourcePath);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    std::shared_ptr<Picture> picture;
    auto file = Resources::Find(resourcePath, ResourceKind::PICTURE);
    if (!file) {
        Log::Error("Picture not found: \"" + std::string(resourcePath) + "\" under " + Resources::Root().string() +
                   Asker(requester) + "; drawing a placeholder");
    } else if (auto loaded = Picture::LoadFile(file->string(), std::string(resourcePath)); !loaded) {
        Log::Error("Picture \"" + std::string(resourcePath) + "\" (" + file->string() + "): " + loaded.ErrorMessage() +
                   Asker(requester) + "; drawing a placeholder");
    } else {
        picture = std::move(*loaded);
        LoadSheet(*picture, resourcePath);
    }
    if (!picture) picture = Picture::Placeholder(std::string(resourcePath));
    // Stored whether loaded or placeholder, which is what stops a second search and a second log
    // line.
    cache.emplace(std::move(key), picture);
    return picture;
}

std::shared_ptr<Picture> PictureLibrary::MissingSlice(std::string_view resourcePath, std::string_view slice,
                                                      std::string_view requester) {
    std::string name = std::string(resourcePath) + "#" + std::string(slice);
    std::string key = Resources::Root().string() + "|" + name;
    // Inserts a null entry on the first request, which marks the slice as not yet reported. It is
    // filled below before the function returns.
    auto& picture = Cache()[key];
    if (!picture) {
        Log::Error("Picture \"" + std::string(resourcePath) + "\" has no slice \"" + std::string(slice) + "\"" +
                   Asker(requester) + "; drawing a placeholder");
        picture = Picture::Placeholder(name);
    }
    return picture;
}

// Pictures still held elsewhere stay alive through their shared pointers; the next request for the
// same path loads a new one.
void PictureLibrary::Clear() { Cache().clear(); }

}  // namespace floe
