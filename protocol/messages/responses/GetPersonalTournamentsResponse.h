#pragma once
// The personal tournaments; a local answer shares the account's own list.

#include "account/AccountData.h"
#include "data/economy/PersonalTournamentState.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class GetPersonalTournamentsResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetPersonalTournamentsResponse)

public:
    GameData::AccountData::PersonalTournamentList PersonalTournamentStates;

    GetPersonalTournamentsResponse() : AbstractResponse(OperationCodes::GetPersonalTournaments) {}
};

}  // namespace KorvaneServer::Operations
