#pragma once
// The scoring rules of the personal tournaments.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "account/AccountDataEnums.h"
#include "data/economy/RowLists.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class PersonalTournamentRuleData : public AbstractData {
public:
    // PersonalTournamentsData id.
    int32_t personalTournamentId = 0;
    // The event counter that scores, and its coefficient.
    AccountDataEnums::EventCountersEnum counterType = AccountDataEnums::EventCountersEnum::None;
    int32_t coeff = 0;
    bool enabled = false;
    // Listed in the rules dialog.
    bool showInRules = false;

    KORV_SERIALIZABLE(PersonalTournamentRuleData)
};

class PersonalTournamentsRulesDB : public AbstractDB<PersonalTournamentsRulesDB, PersonalTournamentRuleData> {
public:
    static constexpr std::string_view CLASS_NAME = "PersonalTournamentsRulesDB";

    std::string GetTableName() override { return "personal_tournaments_rules"; }
    int32_t GetVersion() override { return 1; }

    // The tournament's enabled rules in load order, or null when it has none.
    static const std::vector<const PersonalTournamentRuleData*>* GetRulesByTournamentId(int32_t tournamentId);
    // Refuses a second enabled row shown in the rules for one counter of a tournament (the rules screen
    // leaves it out).
    void Validate() override;

protected:
    void ItemAdded(PersonalTournamentRuleData& item) override;
    void OnClear() override;

private:
    static inline RowLists<int32_t, PersonalTournamentRuleData> _rulesByTournamentId;
};

}  // namespace KorvaneServer::GameData
