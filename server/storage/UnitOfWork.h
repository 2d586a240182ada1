// A unit of database work.
#pragma once

#include "SqlConnection.h"

#include <functional>

namespace floe {

// Returns true to keep its changes, false to undo them. It may be run more
// than once when the backend reports a conflict, so it keeps no effects
// outside the database from an earlier attempt.
using UnitOfWork = std::function<bool(SqlConnection&)>;

}  // namespace floe
