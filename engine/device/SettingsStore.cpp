/*
 * Keeps typed values in one SQLite table through four prepared statements that live as long as the
 * connection. Opening ends in one of three ways: the file is ready, it is moved aside and begun
 * anew, or the store lives in memory. Later calls share that recovery: when SQLite reports damage,
 * Recovered swaps in a fresh store and sets a flag that writes and deletes look at. This replaces
 * the connection and its statements, so a statement pointer taken before Recovered must not be
 * used after it.
 */
#include "SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>

#include "Device.h"
#include "engine/core/Log.h"

namespace floe {
namespace fs = std::filesystem;

namespace {

constexpr int BUSY_WAIT_MS = 5000;  // another process of ours may hold the write lock briefly
constexpr const char* MEMORY = ":memory:";

// Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT. Other errors, such as a busy or full disk, do not count, so they
// never cause the file to be moved aside.
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::unique_ptr<SettingsStore>& SharedSlot() {
    static std::unique_ptr<SettingsStore> shared;
    return shared;
}

// The file exists as a regular file of ours with owner-only access, or is made so.
// Returns an empty text on success, otherwise why not; `damaged` tells whether moving the
// file aside could help.
std::string PrepareFile(const fs::path& file, bool& damaged) {
    damaged = false;
    struct stat st {};
    // lstat looks at a symbolic link itself, not its target, so a link counts as not regular and
    // the link is what gets moved aside.
    if (::lstat(file.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            damaged = true;
            return "it is not a regular file";
        }
        // Here damaged stays false: a file of another user is left where it is and the store goes
        // to memory.
        if (st.st_uid != ::geteuid()) return "it belongs to another user";
        if ((st.st_mode & 0777) != 0600 && ::chmod(file.c_str(), 0600) != 0)
            return std::string("cannot make it owner-only: ") + std::strerror(errno);
    }
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // O_NOFOLLOW makes open fail with ELOOP if a link has taken the file's place since lstat.
        damaged = errno == EACCES || errno == EPERM || errno == ELOOP;
        return std::string("cannot open it: ") + std::strerror(errno);
    }
    ::close(fd);
    return "";
}

// Finds a free name so that earlier damaged files are kept: ".damaged-" and the time in seconds,
// then the same with "-1", "-2" and so on for more within one second.
fs::path AsideName(const fs::path& file) {
    std::string stamp = std::to_string(std::time(nullptr));
    for (int n = 0;; ++n) {
        fs::path aside = file;
        aside += ".damaged-" + stamp + (n ? "-" + std::to_string(n) : "");
        std::error_code ec;
        if (!fs::exists(aside, ec)) return aside;
    }
}

}  // namespace

SettingsStore::SettingsStore(fs::path file) : file(std::move(file)) {}

SettingsStore::~SettingsStore() { Disconnect(); }

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& file) {
    std::unique_ptr<SettingsStore> store(new SettingsStore(file));
    std::string reason;
    // Only damage moves the file away. After any other failure the file stays untouched for a
    // later launch.
    switch (store->Connect(reason)) {
        case Outcome::OK: break;
        case Outcome::DAMAGED: store->OpenFresh(reason); break;
        case Outcome::FAILED: store->FallBackToMemory(reason); break;
    }
    return store;
}

SettingsStore& SettingsStore::Shared() {
    auto& shared = SharedSlot();
    if (!shared) {
        auto folder = Device::DataFolder();
        if (folder) {
            shared = Open(*folder / FILE_NAME);
        } else {
            // With no data folder there is no path to try, so the store starts in memory and stays
            // there until CloseShared.
            shared.reset(new SettingsStore(fs::path()));
            shared->FallBackToMemory(folder.ErrorMessage());
        }
    }
    return *shared;
}

void SettingsStore::CloseShared() { SharedSlot().reset(); }

// Opens, checks and prepares the store, in memory when file is empty. It expects to start
// disconnected, and leaves either everything ready or everything closed, with reason filled in on
// failure.
SettingsStore::Outcome SettingsStore::Connect(std::string& reason) {
    bool inMemory = file.empty();
    if (!inMemory) {
        bool damaged = false;
        reason = PrepareFile(file, damaged);
        if (!reason.empty()) return damaged ? Outcome::DAMAGED : Outcome::FAILED;
    }
    auto fail = [&](int code, const std::string& what) {
        // The message belongs to the connection, so it is copied before Disconnect. SQLite can
        // hand back a handle even when opening fails, and that one must be closed too.
        reason = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        Disconnect();
        return IsDamage(code) ? Outcome::DAMAGED : Outcome::FAILED;
    };
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    int rc = sqlite3_open_v2(inMemory ? MEMORY : file.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot open it");
    // From here on results may be extended codes, which is why IsDamage masks them.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BUSY_WAIT_MS);

    // Reading the journal mode back is the first read of the file: damage shows here.
    sqlite3_stmt* mode = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(mode);
    std::string journal = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)) : "";
    sqlite3_finalize(mode);
    if (rc != SQLITE_ROW) return fail(rc, "cannot read it");
    // SQLite answers with the mode actually in force, which may not be the one asked for. An
    // in-memory database cannot use WAL, so it is exempt.
    if (!inMemory && journal != "wal") {
        reason = "it cannot keep a write-ahead log (journal mode " + journal + ")";
        Disconnect();
        return Outcome::FAILED;
    }
    // In WAL mode, FULL syncs the log at each commit, so a committed write also survives a power
    // cut. The value column has no declared type, so SQLite keeps each value's own kind; Read
    // relies on this to tell 2 from 2.0.
    const char* setup =
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
    rc = sqlite3_exec(db, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot set it up");

    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return fail(rc, "cannot check it");
    // A sound file gives the single row "ok"; otherwise the first row describes a problem, and
    // that is enough for the reason.
    if (verdict != "ok") {
        reason = "its check failed: " + verdict;
        Disconnect();
        return Outcome::DAMAGED;
    }

    struct {
        sqlite3_stmt** slot;
        const char* sql;
    } statements[] = {
        {&selectStatement, "SELECT value FROM settings WHERE key = ?1"},
        {&upsertStatement,
         "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&deleteStatement, "DELETE FROM settings WHERE key = ?1"},
        {&deleteAllStatement, "DELETE FROM settings"},
    };
    // These come after the table is created, because preparing a statement against a missing table
    // fails. If one fails, Disconnect finalizes those already made.
    for (auto& s : statements) {
        rc = sqlite3_prepare_v2(db, s.sql, -1, s.slot, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "cannot prepare its statements");
    }
    return Outcome::OK;
}

// Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
// ones. Finalizing null does nothing, so this can be called at any stage and more than once.
void SettingsStore::Disconnect() {
    for (sqlite3_stmt** s : {&selectStatement, &upsertStatement, &deleteStatement, &deleteAllStatement}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db) sqlite3_close(db);
    db = nullptr;
}

void SettingsStore::OpenFresh(const std::string& reason) {
    Disconnect();
    fs::path aside = AsideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    // A rename error matters only if the file is still there; if it has vanished, the way is clear
    // for a new one.
    if (ec && fs::exists(file)) {
        FallBackToMemory(reason + "; moving it aside failed: " + ec.message());
        return;
    }
    // The log and shared-memory files belong to the old database. They follow it under matching
    // names, so the new file does not start beside a log that is not its own.
    for (const char* companion : {"-wal", "-shm"}) {
        fs::path from = file, to = aside;
        from += companion;
        to += companion;
        std::error_code ignored;
        if (fs::exists(from, ignored)) fs::rename(from, to, ignored);
    }
    Log::Warning("settings store " + file.string() + " is damaged (" + reason + "); moved aside to " + aside.string() +
                 ", starting with an empty store");
    std::string again;
    // One fresh attempt only; a second failure of any kind goes to memory, so recovery cannot go
    // round in circles.
    if (Connect(again) != Outcome::OK) FallBackToMemory(again);
}

void SettingsStore::FallBackToMemory(const std::string& reason) {
    std::string was = file.empty() ? "" : " " + file.string();
    Log::Error("settings store" + was + " cannot be used (" + reason +
               "); settings live in memory for this launch and are not kept");
    Disconnect();
    // The empty path makes Connect choose memory, and it also keeps Recovered from trying to move
    // a file aside. If even this connection fails, the statements stay null: reads then give
    // defaults and writes return an error.
    file.clear();
    std::string ignored;
    Connect(ignored);
}

// Turns an SQLite error into a Status and, for damage in a file, replaces the store first. The
// result is an error even after a successful restart, because the operation itself did not happen;
// callers look at restarted to decide what that means.
Status SettingsStore::Recovered(int code, const char* what) {
    std::string reason = std::string(what) + ": " + sqlite3_errstr(code);
    if (IsDamage(code) && !file.empty()) {
        OpenFresh(reason);
        restarted = true;
        return Error{"settings store was damaged and started again empty (" + reason + ")"};
    }
    return Error{"settings store " + reason};
}

Status SettingsStore::Run(sqlite3_stmt* statement, const char* what) {
    if (!statement) return Error{"settings store is not open"};
    int rc = sqlite3_step(statement);
    // Reset comes before Recovered, and clearing the bindings keeps this call's key from reaching
    // the next use of the statement.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return Status::Success();
    return Recovered(rc, what);
}

// Gives the value in the kind it was stored as, or nothing for an absent key, an unsupported kind
// or a failed read. Failures are logged here because the getters have no way to return an error.
std::optional<SettingsStore::Value> SettingsStore::Read(std::string_view key) {
    if (!selectStatement) return std::nullopt;
    sqlite3_bind_text(selectStatement, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(selectStatement);
    std::optional<Value> value;
    if (rc == SQLITE_ROW) {
        switch (sqlite3_column_type(selectStatement, 0)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(selectStatement, 0);
                // SQLite integers have 64 bits; one outside the int range counts as absent instead
                // of being cut down to a wrong number.
                if (v >= INT32_MIN && v <= INT32_MAX) value = int(v);
                break;
            }
            case SQLITE_FLOAT: value = float(sqlite3_column_double(selectStatement, 0)); break;
            case SQLITE_TEXT: {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(selectStatement, 0));
                // Copied with its byte count, so a text with embedded zeros stays whole. The copy
                // must be made before the reset below, which ends the life of SQLite's own buffer.
                value = std::string(text, size_t(sqlite3_column_bytes(selectStatement, 0)));
                break;
            }
            default: break;
        }
    }
    sqlite3_reset(selectStatement);
    sqlite3_clear_bindings(selectStatement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Status failed = Recovered(rc, "cannot read a setting");
        Log::Error(failed.ErrorMessage());
    }
    return value;
}

// No conversion between kinds: a key stored with SetFloat gives the default here, even for 2.0.
int SettingsStore::GetInt(std::string_view key, int defaultValue) {
    auto value = Read(key);
    const int* v = value ? std::get_if<int>(&*value) : nullptr;
    return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    auto value = Read(key);
    const float* v = value ? std::get_if<float>(&*value) : nullptr;
    return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto value = Read(key);
    const std::string* v = value ? std::get_if<std::string>(&*value) : nullptr;
    return v ? *v : std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) { return Read(key).has_value(); }

Status SettingsStore::SetInt(std::string_view key, int value) { return Write({{std::string(key), value}}); }
Status SettingsStore::SetFloat(std::string_view key, float value) { return Write({{std::string(key), value}}); }
Status SettingsStore::SetString(std::string_view key, std::string_view value) {
    return Write({{std::string(key), std::string(value)}});
}
Status SettingsStore::SetMany(const std::vector<Entry>& entries) { return Write(entries); }

Status SettingsStore::Write(const std::vector<Entry>& entries) {
    // Cleared first because an earlier read may have left it set, which would cause a retry for an
    // unrelated failure.
    restarted = false;
    Status written = WriteOnce(entries);
    // A store found damaged was started again empty: the write belongs in the new one.
    if (!written && restarted) written = WriteOnce(entries);
    return written;
}

Status SettingsStore::WriteOnce(const std::vector<Entry>& entries) {
    if (!db) return Error{"settings store is not open"};
    // A single entry is its own transaction in SQLite, so only two or more need an explicit one.
    // An empty list does nothing and succeeds; if a key occurs twice, the later entry wins.
    bool batch = entries.size() > 1;
    if (batch) {
        // IMMEDIATE takes the write lock at the start, so waiting for another process happens here
        // and not halfway through the entries.
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Recovered(rc, "cannot begin a write");
    }
    for (const Entry& entry : entries) {
        sqlite3_bind_text(upsertStatement, 1, entry.key.data(), int(entry.key.size()), SQLITE_TRANSIENT);
        if (const int* i = std::get_if<int>(&entry.value))
            sqlite3_bind_int(upsertStatement, 2, *i);
        else if (const float* f = std::get_if<float>(&entry.value))
            sqlite3_bind_double(upsertStatement, 2, double(*f));
        else {
            const auto& text = std::get<std::string>(entry.value);
            sqlite3_bind_text(upsertStatement, 2, text.data(), int(text.size()), SQLITE_TRANSIENT);
        }
        int rc = sqlite3_step(upsertStatement);
        sqlite3_reset(upsertStatement);
        sqlite3_clear_bindings(upsertStatement);
        if (rc != SQLITE_DONE) {
            // The open transaction is ended before Recovered, so the entries already stored are
            // undone and the connection can begin another one later.
            if (batch) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return Recovered(rc, "cannot store a setting");
        }
    }
    if (batch) {
        int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            // A failed commit, for example on a busy database, can leave the transaction open, and
            // the next BEGIN would then fail.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return Recovered(rc, "cannot commit settings");
        }
    }
    return Status::Success();
}

// A store started again empty holds nothing to delete, so a delete that ran into the damage
// has still done its job.
Status SettingsStore::DeleteKey(std::string_view key) {
    if (!deleteStatement) return Error{"settings store is not open"};
    restarted = false;
    sqlite3_bind_text(deleteStatement, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    Status done = Run(deleteStatement, "cannot delete a setting");
    return restarted ? Status::Success() : done;
}

Status SettingsStore::DeleteAll() {
    // Run sets this again through Recovered if it meets damage; the fresh store is already empty,
    // so that counts as success.
    restarted = false;
    Status done = Run(deleteAllStatement, "cannot delete the settings");
    return restarted ? Status::Success() : done;
}

}  // namespace floe
