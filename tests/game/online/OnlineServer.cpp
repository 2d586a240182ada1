/*
 * Runs the real floe-server as a child process, with its key, database and log in a test folder.
 * The constructor forks, starts the binary on a free port and returns only once the server has
 * reported that port, or throws with the server's log. Freeze and Thaw stop and continue the whole
 * process, so a test can hold back replies without closing connections. The process id is the
 * shared state: -1 means there is no child, and the signalling methods then do nothing.
 */
#include "OnlineServer.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

#include "TestCertificates.h"

namespace floe::test {
namespace {

// A file that does not exist gives an empty string, so callers that poll for it need no separate
// check.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

OnlineServer::OnlineServer(const std::string& folder, const std::string& levelsDir)
    : keyFile(folder + "/server-signing.key"), database(folder + "/server.sqlite"), logFile(folder + "/server.log") {
    const std::string portFile = folder + "/server.port";
    std::filesystem::remove(portFile);  // a server started before on this folder left its port
    // The temporary stream is closed at the end of this statement, so the key is on file before
    // the server is started.
    std::ofstream(keyFile, std::ios::trunc) << SIGNING_KEY << "\n";
    ::chmod(keyFile.c_str(), 0600);
    const TestCertificates& tls = TestCertificates::Get();
    // Port 0 lets the system pick a free port, so test programs can run side by side; the port
    // file brings the number back.
    std::vector<std::string> arguments = {FLOE_SERVER_BINARY,
                                          "--db",
                                          "sqlite:" + database,
                                          "--listen",
                                          "127.0.0.1:0",
                                          "--signing-key-file",
                                          keyFile,
                                          "--levels-dir",
                                          levelsDir,
                                          "--port-file",
                                          portFile,
                                          "--tls-cert",
                                          tls.serverCert,
                                          "--tls-key",
                                          tls.serverKey,
                                          "--threads",
                                          "8",
                                          "--db-pool",
                                          "4"};
    // Taken before the fork so that the child has something to compare its parent with.
    const pid_t parent = ::getpid();
    pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // A test program that is killed (a time-out) takes its server with it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the test program died before the death signal was set up, that signal will never
        // come. The child then has a different parent and leaves at once.
        if (::getppid() != parent) ::_exit(127);
        int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        // execv wants a null-terminated array of pointers; these point into the strings of
        // arguments, which live until the program is replaced. If execv returns it has failed, and
        // _exit leaves without running the test program's own exit handlers.
        std::vector<char*> argv;
        for (auto& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            // waitpid has already collected the child, so its number may be given to another
            // process and must not be signalled again.
            pid = -1;
            throw std::runtime_error("floe-server exited at start:\n" + ReadAll(logFile));
        }
        std::string text = ReadAll(portFile);
        // The newline shows that the number was written to its end. Without this check a
        // half-written 43 of 43125 would be taken for the port.
        if (!text.empty() && text.back() == '\n') {
            port = std::stoi(text);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A constructor that throws gets no destructor call, so the child has to be ended here.
    Stop();
    throw std::runtime_error("floe-server did not start in time:\n" + ReadAll(logFile));
}

OnlineServer::~OnlineServer() { Stop(); }

std::string OnlineServer::LogText() const { return ReadAll(logFile); }

// Returns once the threads have stopped, so a request sent afterwards gets no answer until Thaw.
// After 5 s it gives up waiting without reporting it.
void OnlineServer::Freeze() {
    if (pid <= 0) return;
    ::kill(pid, SIGSTOP);
    // The signal lands asynchronously: wait until every thread of the server has stopped.
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    auto allStopped = [&] {
        std::error_code ec;
        for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
            std::string stat = ReadAll(task.path().string() + "/stat");
            // A stat line looks like "123 (name) T ...", with the state two characters after the
            // closing bracket. The name may contain brackets itself, so the last one is searched
            // for.
            size_t close = stat.rfind(')');
            if (close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] != 'T') return false;
        }
        // A task folder that could not be read counts as not stopped, so the wait goes on.
        return !ec;
    };
    while (!allStopped() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void OnlineServer::Thaw() {
    if (pid > 0) ::kill(pid, SIGCONT);
}

// May be called more than once. A stopped process does not act on SIGTERM until it is continued,
// so SIGCONT goes first for a server that is still frozen.
void OnlineServer::Stop() {
    if (pid <= 0) return;
    ::kill(pid, SIGCONT);
    ::kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    // 0 means the child is still running. Any other answer ends the loop, and a finished child is
    // collected by the same call, so no zombie is left.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        // After 10 s the server is killed outright; SIGKILL cannot be ignored, so the wait that
        // follows can block.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid = -1;
}

}  // namespace floe::test
