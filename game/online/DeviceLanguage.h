// The system language as requests name it: the language enumeration's names ("English",
// "ChineseSimplified", "ChineseTraditional", ...), "Unknown" for a language without one.
#pragma once

#include <string>

#include "engine/device/Device.h"

namespace floe {

class DeviceLanguage {
public:
    static std::string Name(const SystemLocale& locale);
};

}  // namespace floe
