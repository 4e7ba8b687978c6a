#pragma once
// The answer to the global tournament rating request.

#include "account/TournamentRatingData.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class GlobalTournamentRatingResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GlobalTournamentRatingResponse)

public:
    korv::List<KorvaneServer::TournamentRatingData> ratingTable;

    GlobalTournamentRatingResponse() : AbstractResponse(OperationCodes::GlobalTournamentRating) {}
};

}  // namespace KorvaneServer::Operations
