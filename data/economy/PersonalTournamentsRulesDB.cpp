/*
 * Keeps the enabled scoring rules grouped by tournament, so that a lookup needs no scan of the
 * table. Each loaded row goes through ItemAdded into a static index, which GetRulesByTournamentId
 * reads. Validate walks the rows but compares them through that index, so it has to run after
 * loading.
 */
#include "data/economy/PersonalTournamentsRulesDB.h"

#include "core/EnumNames.h"
#include "core/Exceptions.h"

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
    // A disabled row stays in the table but not in the index. The index stores the row's address,
    // so the row must stay in place while it is listed.
    if (item.enabled) AppendToRowList(_rulesByTournamentId, item.personalTournamentId, &item);
}

void PersonalTournamentsRulesDB::Validate() {
    for (const auto* row : Iterator()) {
        // The enabled test also protects the dereference below: an enabled row was indexed by
        // ItemAdded, so its tournament has a list, while a disabled one may have none.
        if (!row->enabled || !row->showInRules) continue;
        for (const auto* earlier : *GetRulesByTournamentId(row->personalTournamentId)) {
            // Stopping at the row itself compares it only with rows loaded before it, so a clash
            // is reported at the later one: if rows 4 and 9 load in that order and share a
            // counter, row 9 is refused.
            if (earlier == row) break;
            if (earlier->showInRules && earlier->counterType == row->counterType)
                throw korv::InvalidDataException(GetTableName() + ": row id=" + std::to_string(row->id) + ": counter " +
                                                 korv::EnumToString(row->counterType) + " of tournament " +
                                                 std::to_string(row->personalTournamentId) + " is shown by row id=" +
                                                 std::to_string(earlier->id) + " already");
        }
    }
}

void PersonalTournamentsRulesDB::OnClear() { ClearRowLists(_rulesByTournamentId); }

}  // namespace KorvaneServer::GameData
