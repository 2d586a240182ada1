// One database connection of either backend. Statements run inside the
// transaction opened by Begin; failures throw SqlError (see there).
#pragma once

#include "SqlRows.h"
#include "SqlStatement.h"
#include "SqlValue.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace floe {

enum class SqlDialect { SQLITE, POSTGRESQL };

enum class TransactionKind {
    READ,   // a consistent snapshot for reading
    WRITE,  // changes; serialised with other writers where the backend needs it
};

class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    virtual SqlDialect Dialect() const = 0;
    virtual void Begin(TransactionKind kind) = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual SqlRows Run(const SqlStatement& statement, const std::vector<SqlValue>& params) = 0;
    // Unprepared text without parameters: schema changes only.
    virtual void Execute(const std::string& sql) = 0;

    SqlRows Run(const SqlStatement& statement, std::initializer_list<SqlValue> params) {
        return Run(statement, std::vector<SqlValue>(params));
    }
};

}  // namespace floe
