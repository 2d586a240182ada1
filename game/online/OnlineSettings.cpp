/*
 * Settles which game server, signing key and certificate authority the game uses, and keeps the
 * result in one static object. Configure reads the data folder's file, merges it with the options,
 * then checks address, key and authority in turn, stopping at the first error. SetCurrent comes
 * last, so a failed Configure leaves the earlier settings in use. Current hands out a reference to
 * the stored object, whose content changes with the next SetCurrent.
 */
#include "OnlineSettings.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace floe {
namespace fs = std::filesystem;

namespace {

OnlineSettings& Stored() {
    static OnlineSettings settings;
    return settings;
}

struct FileSettings {
    std::string server, signingKeyFile, caFile;
};

// The data folder's file; nothing in it when it does not exist.
Result<FileSettings> ReadSettingsFile() {
    FileSettings out;
    auto folder = Device::DataFolder();
    // A missing folder or file counts as "nothing configured" and is no error; a file that exists
    // but cannot be read or parsed is one.
    if (!folder) return out;
    fs::path file = *folder / OnlineSettings::FILE_NAME;
    std::error_code ec;
    if (!fs::exists(file, ec)) return out;
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // A failed open sets the fail bit without the end-of-file bit, so it is caught here.
    if (!in.good() && !in.eof()) return Error{"cannot read " + file.string()};
    // With exceptions turned off, a syntax error gives a discarded value. That is not an object
    // either, so the next check covers broken JSON as well as, say, a top-level array.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return Error{file.string() + ": not a JSON object"};
    const std::pair<const char*, std::string*> MEMBERS[] = {
        {"server", &out.server}, {"signingKeyFile", &out.signingKeyFile}, {"caFile", &out.caFile}};
    for (auto it = json.begin(); it != json.end(); ++it) {
        std::string* target = nullptr;
        for (const auto& [name, field] : MEMBERS)
            if (it.key() == name) target = field;
        if (!target) {
            Log::Warning(file.string() + ": unknown member \"" + it.key() + "\" ignored");
            continue;
        }
        // A known member of the wrong type fails the whole file, whereas an unknown one above is
        // just skipped with a warning.
        if (!it->is_string()) return Error{file.string() + ": \"" + it.key() + "\" must be a text"};
        *target = it->get<std::string>();
    }
    // File names in the file are relative to the folder it lives in.
    for (std::string* path : {&out.signingKeyFile, &out.caFile})
        if (!path->empty() && fs::path(*path).is_relative()) *path = (*folder / *path).string();
    return out;
}

Result<std::string> CheckServerUrl(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    const std::string scheme = "https://";
    if (url.rfind(scheme, 0) != 0 || url.size() == scheme.size())
        return Error{"the game server address must start with https:// (got \"" + url + "\")"};
    for (unsigned char c : url)
        if (c <= ' ' || c >= 0x7f || c == '?' || c == '#')
            return Error{"the game server address may hold no spaces, queries or fragments (\"" + url + "\")"};
    return url;
}

}  // namespace

const OnlineSettings& OnlineSettings::Current() { return Stored(); }

void OnlineSettings::SetCurrent(OnlineSettings settings) {
    // The device layer gets its copy of the address first, because the move on the next line
    // leaves the text in `settings` unspecified.
    Device::SetServerUrl(settings.serverUrl);
    Stored() = std::move(settings);
}

Result<std::string> OnlineSettings::ReadKeyFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{"cannot read the signing key file " + file.string()};
    std::string key((std::istreambuf_iterator<char>(in)), {});
    while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
    // The length is taken after the line breaks are gone, so 15 characters and a newline are still
    // too short.
    if (key.size() < MIN_KEY_LENGTH)
        return Error{"the signing key in " + file.string() + " is shorter than " + std::to_string(MIN_KEY_LENGTH) +
                     " characters"};
    for (unsigned char c : key)
        if (c <= ' ' || c >= 0x7f)
            return Error{"the signing key in " + file.string() + " holds spaces or characters outside ASCII"};
    // The mask 077 picks the group's and others' permission bits: mode 0640 leaves 040 and warns,
    // 0600 leaves 0. It is a warning only; the key is returned either way.
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && (st.st_mode & 077))
        Log::Warning("the signing key file " + file.string() + " can be read by other users; chmod 600 it");
    return key;
}

Status OnlineSettings::Configure(const std::string& server, const std::string& signingKeyFile,
                                 const std::string& caFile) {
    // The file is read even when the options name a server, so a malformed one makes Configure
    // fail in that case too.
    auto file = ReadSettingsFile();
    if (!file) return Error{file.ErrorMessage()};
    // A server named by the options takes its key and authority from the options alone, so
    // the file's key never goes to another server; otherwise options replace file values.
    FileSettings chosen{server, signingKeyFile, caFile};
    if (server.empty()) {
        chosen.server = file->server;
        if (signingKeyFile.empty()) chosen.signingKeyFile = file->signingKeyFile;
        if (caFile.empty()) chosen.caFile = file->caFile;
    }
    // Without a server, a key or authority file given alone is not looked at; the settings become
    // empty and this counts as success.
    if (chosen.server.empty()) {
        SetCurrent({});
        return Status::Success();
    }
    OnlineSettings settings;
    auto url = CheckServerUrl(chosen.server);
    if (!url) return Error{url.ErrorMessage()};
    settings.serverUrl = *url;
    if (chosen.signingKeyFile.empty())
        return Error{"a game server needs its signing key: give --signing-key-file FILE"};
    auto key = ReadKeyFile(chosen.signingKeyFile);
    if (!key) return Error{key.ErrorMessage()};
    settings.signingKey = *key;
    if (!chosen.caFile.empty()) {
        std::error_code ec;
        if (!fs::is_regular_file(chosen.caFile, ec))
            return Error{"the certificate authority file " + chosen.caFile + " does not exist"};
        // Made absolute so that a later change of the working directory does not alter which file
        // is meant.
        settings.caFile = fs::absolute(chosen.caFile, ec).string();
    }
    SetCurrent(std::move(settings));
    return Status::Success();
}

}  // namespace floe
