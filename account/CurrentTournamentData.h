#pragma once
// A global tournament as the server schedules it; all dates in milliseconds.
//
// The tournament's row of the tournaments table (key 1) comes with that table.

#include <cstdint>

#include "account/AccountData.h"
#include "data/serialization/Serializable.h"

namespace KorvaneServer::GameData {

class CurrentTournamentData : public korv::Serializable {
    KORV_SERIALIZABLE(CurrentTournamentData)

public:
    int32_t Id = 0;
    TournamentStatus Status = TournamentStatus::NOT_ACTIVE;
    int64_t DateShow = 0;
    int64_t DateBegin = 0;
    int64_t DateEnd = 0;
    int64_t DateClose = 0;
};

}  // namespace KorvaneServer::GameData
