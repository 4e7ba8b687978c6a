/*
 * Carries two lists of tournament data side by side, one of CurrentTournamentData and one of
 * AccountTournamentData records.
 */
#pragma once
// The answer to the get current tournaments request.

#include "account/AccountTournamentData.h"
#include "account/CurrentTournamentData.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class GetCurrentTournamentsResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetCurrentTournamentsResponse)

public:
    korv::List<GameData::CurrentTournamentData> accountCurrentTournaments;
    // Nothing in this class matches its entries to accountCurrentTournaments, so the two may
    // differ in length.
    korv::List<GameData::AccountTournamentData> accountTournamentGroupsData;

    GetCurrentTournamentsResponse() : AbstractResponse(OperationCodes::GetCurrentTournaments) {}
};

}  // namespace KorvaneServer::Operations
