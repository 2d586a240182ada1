// What every endpoint works with: configuration, level facts, the optional
// IP country table and the database, plus the one way endpoints touch the
// database (a transaction that commits only when the reply is a success).
#pragma once

#include "ApiReply.h"
#include "IpCountryTable.h"
#include "LevelCatalog.h"
#include "ServerConfig.h"
#include "storage/Database.h"

#include <functional>

namespace floe {

class ServiceContext {
public:
    ServiceContext(const ServerConfig& config, const LevelCatalog& levels, const IpCountryTable& ipCountries,
                   Database& database)
        : config(config), levels(levels), ipCountries(ipCountries), database(database) {}

    // Runs `work` in a transaction. A reply with status false rolls back, so
    // a refused request writes nothing; a storage failure becomes a reply.
    ApiReply InTransaction(TransactionKind kind, const std::function<ApiReply(SqlConnection&)>& work) const;

    // The same for a work that fills a reply record: the record becomes JSON
    // after the transaction, so the shared writer spends no time on it.
    template <typename Model, typename Work>
    ApiReply ModelInTransaction(TransactionKind kind, Work&& work) const {
        Model model;
        ApiReply reply = InTransaction(kind, [&](SqlConnection& db) {
            model = Model();
            return work(db, model);
        });
        if (reply.status) {
            reply.data = model;
        }
        return reply;
    }

    const ServerConfig& config;
    const LevelCatalog& levels;
    const IpCountryTable& ipCountries;
    Database& database;
};

}  // namespace floe
