/*
 * Gives a player a name once, checking the text before the transaction and the account inside it.
 * The trimmed name is what gets stored, while its key from NameRules decides whether two names are
 * the same, so both must come from the same trimmed text.
 */
#include "RenameEndpoint.h"

#include "RequestFields.h"
#include "SessionCheck.h"
#include "rules/NameRules.h"
#include "storage/AccountRepository.h"

namespace floe {

ApiReply RenameEndpoint::Handle(const ApiRequest& request) {
    const std::string* typed = request.Field("name");
    if (!typed) {
        return RequestFields::Missing("name");
    }
    const std::string name = NameRules::Trim(*typed);
    switch (NameRules::Check(name, context.config.limits.nameChars, context.config.neutralNamePrefix)) {
        case NameVerdict::TOO_LONG:
            return ApiReply::Fail(
                ResultCode::NAME_TOO_LONG,
                "names have at most " + std::to_string(context.config.limits.nameChars) + " characters");
        case NameVerdict::NOT_ALLOWED: return ApiReply::Fail(ResultCode::NAME_NOT_ALLOWED, "this name cannot be used");
        case NameVerdict::OK: break;
    }
    const std::string key = NameRules::Key(name);

    return context.InTransaction(TransactionKind::WRITE, [&](SqlConnection& db) {
        const auto account = SessionCheck::SignedInAccount(request, db, context.config);
        if (!account) {
            return account.Fault();
        }
        const std::int64_t uid = account->id;
        // An account that has a name ends here in either branch, so SetName is reached just for an
        // unnamed one. Comparing keys lets a repeated request hear that the name is already its
        // own.
        if (account->name) {
            if (NameRules::Key(*account->name) == key) {
                return ApiReply::Fail(ResultCode::NAME_UNCHANGED, "this is already your name");
            }
            return ApiReply::Fail(ResultCode::NAME_ALREADY_CHOSEN, "you have already chosen your name");
        }
        if (AccountRepository::OwnerOfName(db, key)) {
            return ApiReply::Fail(ResultCode::NAME_TAKEN, "another player has this name");
        }
        AccountRepository::SetName(db, uid, name, key);
        return ApiReply::Ok(nlohmann::json::object());
    });
}

}  // namespace floe
