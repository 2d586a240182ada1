// Record families: a record stored as one settings key per field, "PREFIX.field". A family is
// written in one transaction, so a crash leaves either the old record or the new one.
#pragma once

#include <string>
#include <string_view>

#include "FamilyFields.h"
#include "engine/core/Log.h"
#include "engine/device/SettingsStore.h"

namespace floe {

class PrefsExtend {
public:
    // Writes every field of `record` under `name`; keys of fields the record does not list
    // are left alone, so a family is never shrunk by a write.
    template <class T>
    static Status Save(std::string_view name, const T& record) {
        typename FamilyFields<T>::Entries entries;
        T::Family().Collect(std::string(name), record, entries);
        Status saved = SettingsStore::Shared().SetMany(entries);
        if (!saved) Log::Error("cannot store the record " + std::string(name) + ": " + saved.ErrorMessage());
        return saved;
    }
    // Always a record: fields whose keys are absent keep the codec's defaults (empty text,
    // 0, empty array, true for flags).
    template <class T>
    static T GetValue(std::string_view name) {
        T record{};
        T::Family().Fill(SettingsStore::Shared(), std::string(name), record);
        return record;
    }
};

}  // namespace floe
