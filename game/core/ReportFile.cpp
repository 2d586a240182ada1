/*
 * Turns a JSON report into a single line and sends it to standard output or to a file whose old
 * content is replaced.
 */
#include "ReportFile.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"

namespace floe {

bool ReportFile::Write(const nlohmann::json& report, const std::string& target, const std::string& what) {
    std::string text = report.dump() + "\n";
    if (target == "-") {
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
        return true;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    // The stream's failure state persists, so this test also catches a failed open.
    if (!out) {
        Log::Error("cannot write the " + what + " to " + target);
        return false;
    }
    return true;
}

}  // namespace floe
