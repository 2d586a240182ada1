// A named SQL statement. The text uses $1, $2, ... numbered in order of
// first appearance, which both SQLite and PostgreSQL accept; connections
// prepare each name once and reuse it.
#pragma once

namespace floe {

struct SqlStatement {
    const char* name;
    const char* sql;
};

}  // namespace floe
