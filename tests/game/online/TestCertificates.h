// A certificate authority and a server certificate for 127.0.0.1 signed by it, made once per
// test program with the openssl command, plus a second authority that signed nothing.
#pragma once

#include <string>

namespace floe::test {

struct TestCertificates {
    std::string caFile;       // trusted by the client under test
    std::string otherCaFile;  // an authority that did not sign the server's certificate
    std::string serverCert;
    std::string serverKey;

    // Made on first use in a folder of the test program; throws when openssl fails.
    static const TestCertificates& Get();
};

}  // namespace floe::test
