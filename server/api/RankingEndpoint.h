// "/api/ranking-individual.api" and "/api/ranking-country.api": one page of
// players by energy or of countries by summed energy, with the caller's own
// row. Ranks run from 1 without gaps across pages; equal energies keep a
// stable order (older account first, or country code).
#pragma once

#include "Endpoint.h"
#include "ServiceContext.h"

namespace floe {

enum class RankingKind { PERSONAL, COUNTRY };

class RankingEndpoint : public Endpoint {
public:
    RankingEndpoint(const ServiceContext& context, RankingKind kind) : context(context), kind(kind) {}
    ApiReply Handle(const ApiRequest& request) override;

private:
    const ServiceContext& context;
    RankingKind kind;
};

}  // namespace floe
