// The floe program as a player's machine runs it: a child process with the given arguments and
// none of the environment's server settings; what it prints is kept, its log goes to a file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace floe::test {

class GameProgram {
public:
    struct Outcome {
        int status = -1;  // the exit status; -1 when it did not exit normally
        std::string out;  // standard output
    };

    // Standard error goes to `logFile`, replaced by each run.
    explicit GameProgram(std::filesystem::path logFile) : logFile(std::move(logFile)) {}

    Outcome Run(const std::vector<std::string>& arguments) const;
    // Standard error of the last run.
    std::string Log() const;

private:
    std::filesystem::path logFile;
};

}  // namespace floe::test
