#pragma once
// Asks for the rating table of a tournament group.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class LocalTournamentRatingRequest : public AbstractOperation {
    KORV_SERIALIZABLE(LocalTournamentRatingRequest)

public:
    int32_t groupId = 0;
    int32_t subgroup = 0;
    int32_t tournamentId = 0;

    LocalTournamentRatingRequest() : AbstractOperation(OperationCodes::LocalTournamentRating) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
