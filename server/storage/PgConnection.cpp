/*
 * Runs statements on PostgreSQL through libpqxx. Begin puts a pqxx transaction into the Session,
 * Run and Execute work through it, and Commit or Rollback empties the slot again. Except for
 * opening and rolling back, database work passes through Translate, which turns pqxx exceptions
 * into SqlError with the retry and lost-connection flags. Run needs a transaction opened by Begin;
 * Execute also works without one.
 */
#include "PgConnection.h"

#include "SqlError.h"

#include <pqxx/pqxx>

#include <set>

namespace floe {

namespace {

using ReadTransaction = pqxx::transaction<pqxx::repeatable_read, pqxx::read_only>;
using WriteTransaction = pqxx::transaction<pqxx::read_committed, pqxx::read_write>;

// The first matching handler wins, so the specific pqxx types stand before std::exception; below
// it they would lose their flags.
template <typename Work>
auto Translate(const char* what, Work&& work) {
    try {
        return work();
    } catch (const pqxx::deadlock_detected& failure) {
        throw SqlError(std::string(what) + ": " + failure.what(), true);
    } catch (const pqxx::serialization_failure& failure) {
        throw SqlError(std::string(what) + ": " + failure.what(), true);
    } catch (const pqxx::unique_violation& failure) {
        // Two transactions inserted the same key; the retry sees the winner's row.
        throw SqlError(std::string(what) + ": " + failure.what(), true);
    } catch (const pqxx::broken_connection& failure) {
        throw SqlError(std::string(what) + ": connection lost: " + failure.what(), true, true);
    } catch (const std::exception& failure) {
        // Not retryable: a broken statement would fail again, and a commit whose outcome is
        // unknown (pqxx::in_doubt_error) could be applied twice.
        throw SqlError(std::string(what) + ": " + failure.what(), false);
    }
}

}  // namespace

struct PgConnection::Session {
    explicit Session(const std::string& url) : connection(url) {}

    pqxx::connection connection;
    // Declared after the connection so that it is destroyed first; a pqxx transaction must not
    // outlive its connection.
    std::unique_ptr<pqxx::transaction_base> transaction;
    std::set<std::string> prepared;
};

std::unique_ptr<PgConnection> PgConnection::Open(const std::string& url, std::string& error) {
    try {
        return std::unique_ptr<PgConnection>(new PgConnection(std::make_unique<Session>(url)));
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
}

PgConnection::PgConnection(std::unique_ptr<Session> session) : session(std::move(session)) {}

PgConnection::~PgConnection() { session->transaction.reset(); }

void PgConnection::Begin(TransactionKind kind) {
    Translate("begin", [&] {
        if (!session->connection.is_open()) {
            // Thrown to reach Translate's own handler, so the caller gets the connectionLost flag.
            throw pqxx::broken_connection("not open");
        }
        if (kind == TransactionKind::WRITE) {
            // Built before the old pointer is released, and pqxx allows one transaction per
            // connection, so a Begin over an open transaction fails.
            session->transaction = std::make_unique<WriteTransaction>(session->connection);
        } else {
            session->transaction = std::make_unique<ReadTransaction>(session->connection);
        }
        return 0;
    });
}

void PgConnection::Commit() {
    Translate("commit", [&] {
        // Taken out of the session first, so the slot is empty even when commit throws and a
        // following Rollback does nothing.
        auto finishing = std::move(session->transaction);
        finishing->commit();
        return 0;
    });
}

void PgConnection::Rollback() {
    if (!session->transaction) {
        return;
    }
    try {
        session->transaction->abort();
    } catch (const std::exception&) {
        // The connection may already be gone; dropping the transaction is all that is left.
    }
    session->transaction.reset();
}

SqlRows PgConnection::Run(const SqlStatement& statement, const std::vector<SqlValue>& params) {
    return Translate(statement.name, [&] {
        if (session->prepared.insert(statement.name).second) {
            session->connection.prepare(statement.name, statement.sql);
        }
        // Both vectors get their full size up front: values points into texts, and growing texts
        // would move short strings. An entry left null is sent as SQL NULL.
        std::vector<std::string> texts(params.size());
        std::vector<const char*> values(params.size(), nullptr);
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
                texts[i] = std::to_string(*number);
                values[i] = texts[i].c_str();
            } else if (const auto* text = std::get_if<std::string>(&params[i])) {
                values[i] = text->c_str();
            }
        }
        const pqxx::result result =
            session->transaction->exec_prepared(statement.name, pqxx::prepare::make_dynamic_params(values));
        SqlRows rows;
        for (const auto& row : result) {
            SqlRows::Row cells;
            cells.reserve(row.size());
            for (const auto& field : row) {
                if (field.is_null()) {
                    cells.emplace_back(std::nullopt);
                } else {
                    cells.emplace_back(std::string(field.c_str(), field.size()));
                }
            }
            rows.Add(std::move(cells));
        }
        return rows;
    });
}

void PgConnection::Execute(const std::string& sql) {
    Translate("execute", [&] {
        if (session->transaction) {
            session->transaction->exec(sql);
        } else {
            // Without a transaction the text takes effect at once and no later Rollback can undo
            // it.
            pqxx::nontransaction direct(session->connection);
            direct.exec(sql);
        }
        return 0;
    });
}

}  // namespace floe
