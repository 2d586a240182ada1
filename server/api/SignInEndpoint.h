// "/api/sign-oauth.api": finds or creates the account of (oauthType,
// oauthId), binds it to the install secret sent in "accessToken" at the
// first sign-in and refuses later sign-ins without that secret, sets the
// country when one is sent, and issues a fresh token.
#pragma once

#include "Endpoint.h"
#include "ServiceContext.h"

namespace floe {

class SignInEndpoint : public Endpoint {
public:
    explicit SignInEndpoint(const ServiceContext& context) : context(context) {}
    ApiReply Handle(const ApiRequest& request) override;

private:
    const ServiceContext& context;
};

}  // namespace floe
