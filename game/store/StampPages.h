// Which stamp page belongs to which level: a finished page raises the stars that level
// shows. Levels of the first four tracks are pages 1 (easy) and 3 (hard), of the last four
// pages 2 (easy) and 4 (hard).
#pragma once

#include <map>
#include <string>

namespace floe {

class StampPages {
public:
    static const std::map<std::string, int>& LevelStampDic() {
        static const std::map<std::string, int> table = {
            {"10", 1}, {"20", 1}, {"30", 1}, {"40", 1}, {"50", 2}, {"60", 2}, {"70", 2}, {"80", 2},
            {"11", 3}, {"21", 3}, {"31", 3}, {"41", 3}, {"51", 4}, {"61", 4}, {"71", 4}, {"81", 4}};
        return table;
    }
};

}  // namespace floe
