// One entry of a list in a language file: {"text": "..."}.
#pragma once

#include <string>

namespace floe {

struct GuideText {
    std::string text;
};

}  // namespace floe
