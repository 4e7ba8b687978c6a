/*
 * Ties the local user to BattleSession: its account is the session's, and its server events go to
 * the session's listener.
 */
#include "protocol/messages/BattleSession.h"
#include "protocol/messages/IPhotonListener.h"
#include "rules/engine/AbstractUser.h"

namespace KorvaneServer {

GameData::AccountData* LocalUser::GetAccountData() { return BattleSession::account(); }

void LocalUser::SendServerEvent(std::shared_ptr<Events::AbstractEvent> e) {
    // Without a listener the event is dropped.
    if (IPhotonListener* listener = BattleSession::PhotonListener()) listener->OnServerEvent(std::move(e));
}

}  // namespace KorvaneServer
