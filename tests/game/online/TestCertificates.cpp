/*
 * Runs openssl to produce the key and certificate files for a local HTTPS server and hands out
 * their paths. Get does all the work inside the initialiser of a static, so later calls return the
 * same object. The commands build on each other: the first authority and the server's signing
 * request must exist before the last command combines them into server.pem.
 */
#include "TestCertificates.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace floe::test {
namespace {

// The command's output is thrown away, so the exception names the whole command to make a failure
// traceable.
void Run(const std::string& command) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) throw std::runtime_error("failed: " + command);
}

// The folder goes when the program ends.
struct Folder {
    std::string path;
    ~Folder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

const TestCertificates& TestCertificates::Get() {
    // Its path is set before the first openssl command, so the folder is still removed at exit if
    // one of them fails.
    static Folder folder;
    static TestCertificates made = [] {
        // mkdtemp overwrites the six X characters in place, so the string must be writable and
        // holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "floe-online-tls-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder.path = pattern;
        const std::string d = pattern;
        const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        Run("openssl req -x509" + ec + " -days 2 -subj /CN=FloeTestCA -keyout " + d + "/ca.key -out " + d +
            "/ca.pem -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign");
        Run("openssl req -x509" + ec + " -days 2 -subj /CN=FloeOtherCA -keyout " + d + "/other.key -out " + d +
            "/other.pem -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign");
        Run("openssl req" + ec + " -subj /CN=127.0.0.1 -keyout " + d + "/server.key -out " + d + "/server.csr");
        Run("printf 'subjectAltName=IP:127.0.0.1\\nextendedKeyUsage=serverAuth\\n' > " + d + "/server.ext");
        Run("openssl x509 -req -days 2 -in " + d + "/server.csr -CA " + d + "/ca.pem -CAkey " + d +
            "/ca.key -CAcreateserial -extfile " + d + "/server.ext -out " + d + "/server.pem");
        TestCertificates c;
        c.caFile = d + "/ca.pem";
        c.otherCaFile = d + "/other.pem";
        c.serverCert = d + "/server.pem";
        c.serverKey = d + "/server.key";
        return c;
    }();
    return made;
}

}  // namespace floe::test
