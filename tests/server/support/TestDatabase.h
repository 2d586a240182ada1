// A fresh database for one test on either backend: a SQLite file in a
// temporary folder, or a new database in the throw-away PostgreSQL cluster
// whose socket folder is in FLOE_TEST_PG_SOCKET. Tests may read it directly
// to check what was (not) written.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace floe {

enum class Backend { SQLITE, POSTGRESQL };

class TestDatabase {
public:
    static std::unique_ptr<TestDatabase> Create(Backend backend, const std::string& folder);
    virtual ~TestDatabase() = default;

    virtual std::string Url() const = 0;
    virtual std::int64_t QueryInt(const std::string& sql) = 0;
    virtual void Execute(const std::string& sql) = 0;
};

std::string BackendName(Backend backend);

// Names the backend in test names and failure messages.
inline void PrintTo(Backend backend, std::ostream* out) { *out << BackendName(backend); }

}  // namespace floe
