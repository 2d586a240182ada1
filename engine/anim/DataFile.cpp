/*
 * Finds, reads and parses a JSON resource, with an error text for each step that can fail. The
 * path and the file are filled in as they become known, so Label can name both in the later
 * errors.
 */
#include "DataFile.h"

#include <algorithm>

#include "engine/core/Resources.h"

namespace floe {
namespace {
std::string LineAndColumn(const std::string& text, size_t byte) {
    byte = std::min(byte, text.size());
    size_t line = 1 + size_t(std::count(text.begin(), text.begin() + long(byte), '\n'));
    size_t lineStart = text.rfind('\n', byte == 0 ? 0 : byte - 1);
    size_t column = lineStart == std::string::npos ? byte : byte - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column + 1);
}
}  // namespace

Result<DataFile> DataFile::Read(std::string_view resourcePath, std::string_view what) {
    DataFile data;
    data.resourcePath = std::string(resourcePath);
    auto file = Resources::Find(resourcePath, ResourceKind::TEXT);
    if (!file)
        return Error{std::string(what) + " \"" + data.resourcePath + "\": no such file under " +
                     Resources::Root().string()};
    data.file = file->string();
    auto text = Resources::ReadFile(*file);
    if (!text) return Error{std::string(what) + " " + data.Label() + ": " + text.ErrorMessage()};
    try {
        data.document = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte counts from 1 and points just past the fault.
        size_t at = e.byte > 0 ? size_t(e.byte) - 1 : 0;
        return Error{std::string(what) + " " + data.Label() + ": not valid JSON at " + LineAndColumn(*text, at)};
    }
    return data;
}

std::string DataFile::Label() const { return "\"" + resourcePath + "\" (" + file + ")"; }

}  // namespace floe
