// The account the shop's purchases change: the signed-in one, or an error naming the shop when
// no account is signed in.
#pragma once

#include "core/Exceptions.h"
#include "protocol/session/ServerRequest.h"

namespace KorvaneCommon::Shop {

inline KorvaneServer::GameData::AccountData& SignedInAccount() {
    auto* account = KorvaneServer::ServerRequest::account();
    if (!account) throw korv::InvalidOperationException("CreditsUtil: no signed-in account");
    return *account;
}

}  // namespace KorvaneCommon::Shop
