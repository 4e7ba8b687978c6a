#include "data/economy/TournamentRulesDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& TournamentRulesData::StaticClassInfo() {
    using D = TournamentRulesData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("TournamentRulesData", "KorvaneServer.GameData.TournamentRulesData")
            .Field<&D::tournamentId>("tournamentId", 1, "tournament_id")
            .Field<&D::counterType>("counterType", 2, "counter_id")
            .Field<&D::coeff1000>("coeff1000", 3, "coeff_1000")
            .Field<&D::enabled>("enabled", 4, "enabled")
            .Build();
    return info;
}

const std::vector<const TournamentRulesData*>* TournamentRulesDB::GetRulesByTournamentId(int32_t tournamentId) {
    return FindRowList(_rulesByTournamentId, tournamentId);
}

void TournamentRulesDB::ItemAdded(TournamentRulesData& item) {
    if (item.enabled) AppendToRowList(_rulesByTournamentId, item.tournamentId, &item);
}

void TournamentRulesDB::OnClear() { ClearRowLists(_rulesByTournamentId); }

}  // namespace KorvaneServer::GameData
