/*
 * Runs the server binary as a child process and ties its life to a ServerProcess object. Start
 * writes the key and optional config files, forks, and polls until the port file is complete, the
 * child exits or 20 seconds pass. Files in the options' folder are the channel between both sides:
 * the port comes back through one, and the child's output through the log that error messages and
 * LogText read. Stop ends and reaps the child, and the destructor calls it for tests that did not.
 */
#include "ServerProcess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace floe {

namespace {

// A file that cannot be opened gives an empty string, which Start relies on while the port file
// does not exist yet.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::unique_ptr<ServerProcess> ServerProcess::Start(const Options& options) {
    const std::string keyFile = options.folder + "/signing.key";
    const std::string portFile = options.folder + "/port";
    const std::string logFile = options.folder + "/server.log";
    std::remove(portFile.c_str());  // left by an earlier server in the same folder
    {
        // The inner block closes the stream, so the key is on file before the child starts.
        std::ofstream key(keyFile, std::ios::trunc);
        key << SIGNING_KEY << "\n";
    }
    ::chmod(keyFile.c_str(), 0600);
    // Port 0 lets the system pick a free port, which is why the port file is needed to learn it.
    std::vector<std::string> arguments = {FLOE_SERVER_BINARY,
                                          "--db",
                                          options.databaseUrl,
                                          "--listen",
                                          "127.0.0.1:0",
                                          "--signing-key-file",
                                          keyFile,
                                          "--levels-dir",
                                          FLOE_TEST_FIXTURES "/levels",
                                          "--port-file",
                                          portFile,
                                          "--threads",
                                          "32",
                                          "--db-pool",
                                          "8"};
    if (!options.configJson.empty()) {
        const std::string configFile = options.folder + "/config.json";
        std::ofstream config(configFile, std::ios::trunc);
        config << options.configJson;
        arguments.insert(arguments.end(), {"--config", configFile});
    }
    if (!options.certFile.empty()) {
        arguments.insert(arguments.end(), {"--tls-cert", options.certFile, "--tls-key", options.keyFile});
    }
    arguments.insert(arguments.end(), options.extraArguments.begin(), options.extraArguments.end());

    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        // The pointers refer to the strings in arguments, which must stay unchanged until execv;
        // the list has to end with a null pointer. execv returns only on failure, and exit code
        // 127 then reports it to the parent.
        std::vector<char*> argv;
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // Returns 0 while the child runs and its pid once it has exited, so a failed start is
        // reported at once instead of after the full 20 seconds.
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            throw std::runtime_error("floe-server exited at start:\n" + ReadAll(logFile));
        }
        const std::string port = ReadAll(portFile);
        // The newline marks a fully written number: without this test, "50123" caught halfway
        // could be taken for port 50.
        if (!port.empty() && port.back() == '\n') {
            return std::unique_ptr<ServerProcess>(new ServerProcess(pid, std::stoi(port), logFile));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    throw std::runtime_error("floe-server did not start in time:\n" + ReadAll(logFile));
}

ServerProcess::~ServerProcess() { Stop(); }

bool ServerProcess::Stop() {
    // Covers a second call, such as the destructor's after a test has stopped the server itself;
    // the result is then false.
    if (pid <= 0) {
        return false;
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        // After 10 seconds SIGKILL ends the child. The status then shows a signal rather than an
        // exit, so the result is false.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The child is reaped and its pid may be reused, so it must not be signalled again.
    pid = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string ServerProcess::LogText() const { return ReadAll(logFile); }

}  // namespace floe
