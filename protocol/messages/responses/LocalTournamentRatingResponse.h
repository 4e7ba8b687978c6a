#pragma once
// The answer to the local tournament rating request.

#include "account/TournamentRatingData.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class LocalTournamentRatingResponse : public AbstractResponse {
    KORV_SERIALIZABLE(LocalTournamentRatingResponse)

public:
    korv::List<KorvaneServer::TournamentRatingData> ratingTable;

    LocalTournamentRatingResponse() : AbstractResponse(OperationCodes::LocalTournamentRating) {}
};

}  // namespace KorvaneServer::Operations
