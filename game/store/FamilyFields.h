// The fields of a record as the record-family codec sees them, in declared order: a record
// type lists them once (static Family()) and PrefsExtend writes and reads one store key per
// field. Field kinds: text, int, float, int array, flag, level difficulty, nested record.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "LevelType.h"
#include "engine/device/SettingsStore.h"

namespace floe {

// The "|"-joined form of an int array; an empty array is the empty text, so writing one
// replaces whatever array was stored before.
std::string JoinInts(const std::vector<int>& values);
// Pieces that are not whole numbers are left out.
std::vector<int> SplitInts(const std::string& text);

template <class T>
class FamilyFields {
public:
    using Entries = std::vector<SettingsStore::Entry>;
    struct Field {
        std::string name;
        std::function<void(const std::string& key, const T& record, Entries& out)> write;
        std::function<void(SettingsStore& store, const std::string& key, T& record)> read;
    };

    FamilyFields& Text(std::string name, std::string T::*member) {
        return Add(
            std::move(name),
            [member](const std::string& key, const T& r, Entries& out) {
                out.push_back({key, r.*member});
            },
            [member](SettingsStore& s, const std::string& key, T& r) { r.*member = s.GetString(key, ""); });
    }
    FamilyFields& Int(std::string name, int T::*member) {
        return Add(
            std::move(name),
            [member](const std::string& key, const T& r, Entries& out) {
                out.push_back({key, r.*member});
            },
            [member](SettingsStore& s, const std::string& key, T& r) { r.*member = s.GetInt(key, 0); });
    }
    FamilyFields& Float(std::string name, float T::*member) {
        return Add(
            std::move(name),
            [member](const std::string& key, const T& r, Entries& out) {
                out.push_back({key, r.*member});
            },
            [member](SettingsStore& s, const std::string& key, T& r) { r.*member = s.GetFloat(key, 0); });
    }
    FamilyFields& IntArray(std::string name, std::vector<int> T::*member) {
        return Add(
            std::move(name),
            [member](const std::string& key, const T& r, Entries& out) {
                out.push_back({key, JoinInts(r.*member)});
            },
            [member](SettingsStore& s, const std::string& key, T& r) { r.*member = SplitInts(s.GetString(key, "")); });
    }
    // A flag reads as true unless the store holds 0 under its key.
    FamilyFields& Flag(std::string name, bool T::*member) {
        return Add(
            std::move(name),
            [member](const std::string& key, const T& r, Entries& out) {
                out.push_back({key, r.*member ? 1 : 0});
            },
            [member](SettingsStore& s, const std::string& key, T& r) { r.*member = s.GetInt(key, 1) != 0; });
    }
    FamilyFields& Difficulty(std::string name, LevelType T::*member) {
        return Add(
            std::move(name),
            [member](const std::string& key, const T& r, Entries& out) {
                out.push_back({key, int(r.*member)});
            },
            [member](SettingsStore& s, const std::string& key, T& r) {
                r.*member = s.GetInt(key, 0) == int(LevelType::TYPE_HARD) ? LevelType::TYPE_HARD : LevelType::TYPE_EASY;
            });
    }
    // A nested record of type N (with its own static Family()) under the prefix key.
    template <class N>
    FamilyFields& Nested(std::string name, N T::*member) {
        return Add(
            std::move(name),
            [member](const std::string& key, const T& r, Entries& out) { N::Family().Collect(key, r.*member, out); },
            [member](SettingsStore& s, const std::string& key, T& r) { N::Family().Fill(s, key, r.*member); });
    }

    void Collect(const std::string& prefix, const T& record, Entries& out) const {
        for (const Field& f : fields) f.write(prefix + "." + f.name, record, out);
    }
    void Fill(SettingsStore& store, const std::string& prefix, T& record) const {
        for (const Field& f : fields) f.read(store, prefix + "." + f.name, record);
    }
    const std::vector<Field>& List() const { return fields; }

private:
    template <class W, class R>
    FamilyFields& Add(std::string name, W write, R read) {
        fields.push_back({std::move(name), std::move(write), std::move(read)});
        return *this;
    }
    std::vector<Field> fields;
};

}  // namespace floe
