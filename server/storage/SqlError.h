// A storage failure. Thrown only inside a Database transaction and turned
// into an Error there; `retryable` marks deadlocks, serialisation conflicts
// and busy databases that are worth running the transaction again for,
// `connectionLost` a connection that must not be used again.
#pragma once

#include "Result.h"

#include <stdexcept>
#include <string>

namespace floe {

class SqlError : public std::runtime_error {
public:
    SqlError(const std::string& message, bool retryable, bool connectionLost = false)
        : std::runtime_error(message), retryable(retryable), connectionLost(connectionLost) {}
    bool Retryable() const { return retryable; }
    bool ConnectionLost() const { return connectionLost; }
    Error AsError() const { return Error{what(), retryable, connectionLost}; }

private:
    bool retryable;
    bool connectionLost;
};

}  // namespace floe
