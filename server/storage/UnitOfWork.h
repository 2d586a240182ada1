// A unit of database work and the failure a transaction may end with.
#pragma once

#include "SqlConnection.h"

#include <functional>
#include <string>

namespace floe {

// Returns true to keep its changes, false to undo them. It may be run more
// than once when the backend reports a conflict, so it keeps no effects
// outside the database from an earlier attempt.
using UnitOfWork = std::function<bool(SqlConnection&)>;

struct DatabaseError {
    std::string message;
    bool busy = false;  // conflicts kept happening; worth a retry by the client
};

}  // namespace floe
