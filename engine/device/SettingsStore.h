// The per-install key-value settings store: ints, floats and texts under text keys, in one
// SQLite file in the data folder (owner-only, WAL). Every write is committed before the call
// returns, so a process killed at any moment loses no write that returned. A damaged or
// unreadable file is moved aside with a log line and a fresh store is used.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace floe {

class SettingsStore {
public:
    static constexpr const char* FILE_NAME = "settings.sqlite";

    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    // Opens the store in `file`, creating it owner-only. Never fails: when no file can be
    // used at all, the store lives in memory for this launch and says so in the log.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
    // The install's store, FILE_NAME in the data folder, opened on first use.
    static SettingsStore& Shared();
    // Closes the shared store; the next Shared() opens the current data folder's file.
    static void CloseShared();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A key that is absent or holds another kind of value reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0);
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    bool HasKey(std::string_view key);

    Status SetInt(std::string_view key, int value);
    Status SetFloat(std::string_view key, float value);
    Status SetString(std::string_view key, std::string_view value);
    // All entries in one transaction: after a crash either all of them are stored or none.
    Status SetMany(const std::vector<Entry>& entries);
    Status DeleteKey(std::string_view key);
    Status DeleteAll();

    // The file behind the store; empty while it lives in memory.
    const std::filesystem::path& File() const { return file; }

private:
    explicit SettingsStore(std::filesystem::path file);
    enum class Outcome { OK, DAMAGED, FAILED };

    Outcome Connect(std::string& reason);
    void Disconnect();
    void OpenFresh(const std::string& reason);
    void FallBackToMemory(const std::string& reason);
    std::optional<Value> Read(std::string_view key);
    Status Write(const std::vector<Entry>& entries);
    Status WriteOnce(const std::vector<Entry>& entries);
    Status Run(sqlite3_stmt* statement, const char* what);
    Status Recovered(int code, const char* what);

    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* selectStatement = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* deleteAllStatement = nullptr;
    bool restarted = false;  // the last operation found the file damaged and began anew
};

}  // namespace floe
