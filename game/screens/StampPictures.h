// Where a stamp's pictures live and how its caption reads, for every place that draws one
// (the chooser's slots, the detail view).
#pragma once

#include <string>

namespace floe::StampPictures {

inline std::string Small(int number) { return "Stamps/" + std::to_string(number); }
inline std::string SmallBackground(int page) { return "Stamps/stamp_bg" + std::to_string(page); }
inline std::string Large(int number) { return "Stamps/Large/" + std::to_string(number); }
inline std::string LargeBackground(int page) { return "Stamps/Large/stamp_bg_large" + std::to_string(page); }
// "FLOE(07-03)".
inline std::string Caption(const std::string& code) { return "FLOE(" + code + ")"; }

}  // namespace floe::StampPictures
