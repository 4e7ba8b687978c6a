#pragma once
// A global tournament as the server schedules it; all dates in milliseconds.

#include <cstdint>
#include <optional>

#include "account/AccountData.h"
#include "data/economy/TournamentsDB.h"
#include "data/serialization/Serializable.h"

namespace KorvaneServer::GameData {

class CurrentTournamentData : public korv::Serializable {
    KORV_SERIALIZABLE(CurrentTournamentData)

public:
    int32_t Id = 0;
    // The tournament's row of the tournaments table.
    std::optional<TournamentsData> Data;
    TournamentStatus Status = TournamentStatus::NOT_ACTIVE;
    int64_t DateShow = 0;
    int64_t DateBegin = 0;
    int64_t DateEnd = 0;
    int64_t DateClose = 0;
};

}  // namespace KorvaneServer::GameData
