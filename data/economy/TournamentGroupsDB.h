#pragma once
// The groups of players that may enter a tournament.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/economy/RowLists.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class TournamentGroupsData : public AbstractData {
public:
    // TournamentsData id.
    int32_t tournamentId = 0;
    int32_t minPvpLeague = 0;
    int32_t maxPvpLeague = 0;
    // Paying-user groups.
    int32_t minPayments = 0;
    int32_t maxPayments = 0;
    // Bounds of the install date and of the last visit (relative when isDatesRelative).
    int32_t minInstallDate = 0;
    int32_t maxInstallDate = 0;
    int32_t minLastVisit = 0;
    int32_t maxLastVisit = 0;
    // Account levels.
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    bool enabled = false;
    // The two ids of the challenge interval.
    int32_t challengeFrom = 0;
    int32_t challengeTo = 0;
    bool isDatesRelative = false;

    KORV_SERIALIZABLE(TournamentGroupsData)
};

class TournamentGroupsDB : public AbstractDB<TournamentGroupsDB, TournamentGroupsData> {
public:
    static constexpr std::string_view CLASS_NAME = "TournamentGroupsDB";

    std::string GetTableName() override { return "tournament_groups"; }
    int32_t GetVersion() override { return 1; }

    // The tournament's enabled groups in load order, or null when it has none.
    static const std::vector<const TournamentGroupsData*>* GetGroupsByTournamentId(int32_t tournamentId);

protected:
    void ItemAdded(TournamentGroupsData& item) override;
    void OnClear() override;

private:
    static inline RowLists<int32_t, TournamentGroupsData> _groupsByTournamentId;
};

}  // namespace KorvaneServer::GameData
