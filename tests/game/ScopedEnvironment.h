// Sets environment variables for one test and puts them back afterwards.
#pragma once

#include <stdlib.h>
#include <time.h>

#include <map>
#include <optional>
#include <string>

namespace floe::test {

class Environment {
public:
    ~Environment() {
        for (auto& [name, value] : saved) value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        ::tzset();
    }
    void Set(const std::string& name, const std::optional<std::string>& value) {
        // Only the first Set of a name saves the old value. Setting TZ to A and then B would
        // otherwise save A, and the destructor would restore that.
        if (!saved.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        ::tzset();
    }

private:
    // No value means the name was not set before, so it is removed again, not left empty.
    std::map<std::string, std::optional<std::string>> saved;
};

}  // namespace floe::test
