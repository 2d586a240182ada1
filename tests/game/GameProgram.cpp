/*
 * Runs the game binary through a shell and collects standard output, exit status and a log file.
 */
#include "GameProgram.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace floe::test {

GameProgram::Outcome GameProgram::Run(const std::vector<std::string>& arguments) const {
    std::string command = "env -u FLOE_SERVER -u FLOE_SIGNING_KEY_FILE -u FLOE_CA_FILE -u FLOE_DATA_DIR '" +
                          std::string(FLOE_GAME_BINARY) + "'";
    for (const std::string& a : arguments) command += " '" + a + "'";
    command += " 2>'" + logFile.string() + "'";
    Outcome o;
    FILE* pipe = ::popen(command.c_str(), "r");
    // When no child could be started, the outcome keeps its defaults: status -1 and no output.
    if (!pipe) return o;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) o.out.append(buffer, n);
    // Closed only after reading to the end, since a child blocked on a full pipe would never exit.
    // The result is a wait status, not the exit code, hence the macros.
    int raw = ::pclose(pipe);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return o;
}

std::string GameProgram::Log() const {
    std::ifstream in(logFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace floe::test
