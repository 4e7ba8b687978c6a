#include "data/economy/TournamentGroupsDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& TournamentGroupsData::StaticClassInfo() {
    using D = TournamentGroupsData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("TournamentGroupsData", "KorvaneServer.GameData.TournamentGroupsData")
            .Field<&D::tournamentId>("tournamentId", 1, "tournament_id")
            .Field<&D::minPvpLeague>("minPvpLeague", 2, "min_pvp_league")
            .Field<&D::maxPvpLeague>("maxPvpLeague", 3, "max_pvp_league")
            .Field<&D::minPayments>("minPayments", 4, "min_payments")
            .Field<&D::maxPayments>("maxPayments", 5, "max_payments")
            .Field<&D::minInstallDate>("minInstallDate", 6, "min_install_date")
            .Field<&D::maxInstallDate>("maxInstallDate", 7, "max_install_date")
            .Field<&D::minLastVisit>("minLastVisit", 8, "min_last_visit")
            .Field<&D::maxLastVisit>("maxLastVisit", 9, "max_last_visit")
            .Field<&D::minLevel>("minLevel", 10, "min_level")
            .Field<&D::maxLevel>("maxLevel", 11, "max_level")
            .Field<&D::enabled>("enabled", 12, "enabled")
            .Field<&D::challengeFrom>("challengeFrom", 13, "challenge_from")
            .Field<&D::challengeTo>("challengeTo", 14, "challenge_to")
            .Field<&D::isDatesRelative>("isDatesRelative", 15, "relative_dates")
            .Build();
    return info;
}

const std::vector<const TournamentGroupsData*>* TournamentGroupsDB::GetGroupsByTournamentId(int32_t tournamentId) {
    return FindRowList(_groupsByTournamentId, tournamentId);
}

void TournamentGroupsDB::ItemAdded(TournamentGroupsData& item) {
    if (item.enabled) AppendToRowList(_groupsByTournamentId, item.tournamentId, &item);
}

void TournamentGroupsDB::OnClear() {
    ClearRowLists(_groupsByTournamentId);
}

}  // namespace KorvaneServer::GameData
