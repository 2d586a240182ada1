// A headless run's JSON report, written to a file or, for "-", to standard output.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace floe {

class ReportFile {
public:
    // One line of JSON; false (logged, naming `what`) when the file cannot be written.
    static bool Write(const nlohmann::json& report, const std::string& target, const std::string& what);
};

}  // namespace floe
