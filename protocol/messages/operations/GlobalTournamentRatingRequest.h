#pragma once
// Asks for the global rating table of a tournament.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GlobalTournamentRatingRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GlobalTournamentRatingRequest)

public:
    int32_t tournamentId = 0;
    int32_t currentTournamentId = 0;

    GlobalTournamentRatingRequest() : AbstractOperation(OperationCodes::GlobalTournamentRating) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
