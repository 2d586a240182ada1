// A PostgreSQL connection (libpqxx). Write transactions run at READ
// COMMITTED with row locks taken in a fixed order by the callers; reads run
// REPEATABLE READ, read-only, so a ranking page sees one snapshot.
#pragma once

#include "SqlConnection.h"

#include <memory>
#include <string>

namespace floe {

class PgConnection : public SqlConnection {
public:
    static std::unique_ptr<PgConnection> Open(const std::string& url, std::string& error);
    ~PgConnection() override;

    SqlDialect Dialect() const override { return SqlDialect::POSTGRESQL; }
    void Begin(TransactionKind kind) override;
    void Commit() override;
    void Rollback() override;
    SqlRows Run(const SqlStatement& statement, const std::vector<SqlValue>& params) override;
    void Execute(const std::string& sql) override;

private:
    struct Session;  // the libpqxx connection, its open transaction and prepared names
    explicit PgConnection(std::unique_ptr<Session> session);

    std::unique_ptr<Session> session;
};

}  // namespace floe
