// One member of a record's member list: its JSON name and where it lives in the record. A record
// lists its members once, in wire order, in `static constexpr auto Members()`; every reader and
// writer of the record walks that list, so the client and the server cannot disagree on a name,
// a type or the order.
#pragma once

#include <tuple>

namespace floe {

template <class Record, class Value>
struct RecordMember {
    const char* name;
    Value Record::*pointer;
};

template <class Record, class Value>
RecordMember(const char*, Value Record::*) -> RecordMember<Record, Value>;

template <class T>
concept ListedRecord = requires {
    T::Members();
};

// Calls visit(member) for each listed member, in the list's order.
template <ListedRecord T, class Visit>
constexpr void ForEachMember(Visit&& visit) {
    std::apply([&](const auto&... member) { (visit(member), ...); }, T::Members());
}

}  // namespace floe
