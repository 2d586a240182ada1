// A storage failure. Thrown only inside a Database transaction and turned
// into a reply there; `retryable` marks deadlocks, serialisation conflicts
// and busy databases that are worth running the transaction again for.
#pragma once

#include <stdexcept>
#include <string>

namespace floe {

class SqlError : public std::runtime_error {
public:
    SqlError(const std::string& message, bool retryable) : std::runtime_error(message), retryable(retryable) {}
    bool Retryable() const { return retryable; }

private:
    bool retryable;
};

}  // namespace floe
