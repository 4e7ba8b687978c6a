#include "data/economy/PersonalTournamentsRulesDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& PersonalTournamentRuleData::StaticClassInfo() {
    using D = PersonalTournamentRuleData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("PersonalTournamentRuleData", "KorvaneServer.GameData.PersonalTournamentRuleData")
            .Field<&D::personalTournamentId>("personalTournamentId", 1, "tournament_id")
            .Field<&D::counterType>("counterType", 2, "counter_id")
            .Field<&D::coeff>("coeff", 3, "coeff")
            .Field<&D::enabled>("enabled", 4, "enabled")
            .Field<&D::showInRules>("showInRules", 5, "show_in_rules")
            .Build();
    return info;
}

const std::vector<const PersonalTournamentRuleData*>* PersonalTournamentsRulesDB::GetRulesByTournamentId(
    int32_t tournamentId) {
    return FindRowList(_rulesByTournamentId, tournamentId);
}

void PersonalTournamentsRulesDB::ItemAdded(PersonalTournamentRuleData& item) {
    if (item.enabled) AppendToRowList(_rulesByTournamentId, item.personalTournamentId, &item);
}

void PersonalTournamentsRulesDB::OnClear() { ClearRowLists(_rulesByTournamentId); }

}  // namespace KorvaneServer::GameData
