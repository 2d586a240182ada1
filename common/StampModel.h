// One stamp of a stamp page as the server sends it (locked 1 = collected), with the texts
// the client fills in itself: the hint that says how it is won and its code ("07-03").
// Its picture is found by number ("Stamps/" + number) where it is drawn.
#pragma once

#include <string>
#include <tuple>

#include "RecordWriter.h"

namespace floe::Http {

struct StampModel {
    int modeNumber = 0;  // the page; the client overwrites it with its page's number
    int number = 0;      // 1 to 32
    int locked = 0;
    int value = 0;  // the figure the stamp's rule asks for
    std::string name;
    std::string time;        // "yyyy-MM-dd HH:mm:ss" UTC when collected, else ""
    std::string achieveDes;  // the client's own, never sent
    std::string numberDes;   // the client's own, never sent

    static constexpr auto Members() {
        return std::tuple{RecordMember{"modeNumber", &StampModel::modeNumber},
                          RecordMember{"number", &StampModel::number},
                          RecordMember{"locked", &StampModel::locked},
                          RecordMember{"value", &StampModel::value},
                          RecordMember{"name", &StampModel::name},
                          RecordMember{"time", &StampModel::time}};
    }
};

}  // namespace floe::Http
