#pragma once
// The scoring rules of the global tournaments.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "account/AccountDataEnums.h"
#include "data/economy/RowLists.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class TournamentRulesData : public AbstractData {
public:
    // TournamentsData id.
    int32_t tournamentId = 0;
    // The event counter that scores.
    AccountDataEnums::EventCountersEnum counterType = AccountDataEnums::EventCountersEnum::None;
    // Coefficient of the counter, in thousandths.
    int32_t coeff1000 = 0;
    bool enabled = false;

    // coeff1000 / 1000.
    float GetCoeff() const { return static_cast<float>(coeff1000) / 1000.0f; }

    KORV_SERIALIZABLE(TournamentRulesData)
};

class TournamentRulesDB : public AbstractDB<TournamentRulesDB, TournamentRulesData> {
public:
    static constexpr std::string_view CLASS_NAME = "TournamentRulesDB";

    std::string GetTableName() override { return "tournament_rules"; }
    int32_t GetVersion() override { return 1; }

    // The tournament's enabled rules in load order, or null when it has none.
    static const std::vector<const TournamentRulesData*>* GetRulesByTournamentId(int32_t tournamentId);

protected:
    void ItemAdded(TournamentRulesData& item) override;
    void OnClear() override;

private:
    static inline RowLists<int32_t, TournamentRulesData> _rulesByTournamentId;
};

}  // namespace KorvaneServer::GameData
