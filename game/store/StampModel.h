// One stamp of a stamp page as the server sends it (locked 1 = collected), with the texts
// the client fills in itself: the hint that says how it is won and its code ("07-03").
// Its picture is found by number ("Stamps/" + number) where it is drawn.
#pragma once

#include <string>

namespace floe::Http {

struct StampModel {
    int modeNumber = 0;  // the page; the client overwrites it with its page's number
    int number = 0;      // 1 to 32
    int locked = 0;
    int value = 0;
    std::string name;
    std::string time;
    std::string achieveDes;
    std::string numberDes;
};

}  // namespace floe::Http
