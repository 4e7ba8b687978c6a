/*
 * Walks a mission script and collects a text line for each team, unit or unit kind value that
 * falls outside its range. QuestValueProblems goes through the events in order, conditions before
 * effects, and hands each condition to CheckCondition, which decides by type which parameters hold
 * such values. RangeCheck makes the comparisons and appends to the caller's list, so nothing is
 * thrown and one bad value doesn't stop the rest from being checked.
 */
#include "rules/mission/QuestValueRanges.h"

#include "data/tables/UnitsDB.h"
#include "rules/mission/QuestCondition.h"
#include "rules/mission/QuestEffect.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/units/ServerUnitEnums.h"

namespace KorvaneServer::QuestEvents {

namespace {

using CType = QuestCondition::Type;
using EType = QuestEffect::Type;

// Scans the units table row by row, so an empty table makes every non-zero id count as unknown.
bool IsUnitDefinition(int32_t id) {
    for (const GameData::UnitData* unit : GameData::UnitsDB::Iterator())
        if (unit->id == id) return true;
    return false;
}

class RangeCheck {
public:
    // Keeps a reference to the list, which therefore has to outlive the checker.
    RangeCheck(int32_t teamCount, std::vector<std::string>& problems) : teamCount_(teamCount), problems_(problems) {}

    void Team(const std::string& where, int32_t key, int32_t value) {
        // With teamCount 2 the values -1, 0 and 1 pass, while 2 is reported with the range "0 to
        // 1".
        if (value >= -1 && value < teamCount_) return;
        Add(where, key, "team " + std::to_string(value) + " is neither -1 nor a team of the battle (0 to " +
                            std::to_string(teamCount_ - 1) + ")");
    }
    void UnitDefinition(const std::string& where, int32_t key, int32_t value) {
        if (value == 0 || IsUnitDefinition(value)) return;
        Add(where, key, "unit " + std::to_string(value) + " is neither 0 (any) nor a unit of the units table");
    }
    void UnitKind(const std::string& where, int32_t key, int32_t value) {
        // A number counts as a kind when the enum has a name for it; the cast itself accepts
        // numbers that match no enumerator.
        if (EnumNamesOf(ServerUnitEnums::UnitType{}).Find(static_cast<ServerUnitEnums::UnitType>(value)))
            return;
        Add(where, key, "unit kind " + std::to_string(value) + " is not a kind of unit");
    }

private:
    void Add(const std::string& where, int32_t key, const std::string& what) {
        problems_.push_back(where + ": key " + std::to_string(key) + ": " + what);
    }

    int32_t teamCount_;
    std::vector<std::string>& problems_;
};

void CheckCondition(const QuestCondition& c, const std::string& where, RangeCheck& check) {
    switch (c.type()) {
        case CType::KillUnit:
            check.Team(where, QuestCondition::KEY_TEAM, c.Param(QuestCondition::KEY_TEAM));
            // For this condition type KEY_VALUE holds a second team, so it gets the same range
            // check as KEY_TEAM.
            check.Team(where, QuestCondition::KEY_VALUE, c.Param(QuestCondition::KEY_VALUE));
            check.UnitDefinition(where, QuestCondition::KEY_UNIT, c.Param(QuestCondition::KEY_UNIT));
            break;
        case CType::KillUnitWithQuestObjectId:
        case CType::UnitsOnLevelMoreOrEqual:
        case CType::UnitsOnLevelLessOrEqual:
            check.Team(where, QuestCondition::KEY_TEAM, c.Param(QuestCondition::KEY_TEAM));
            break;
        case CType::UnitsInTriggerZone:
            check.Team(where, QuestCondition::KEY_TEAM, c.Param(QuestCondition::KEY_TEAM));
            // KEY_UNIT is read as a unit kind just under this check type; under the others it
            // isn't compared with the kinds.
            if (c.Param(QuestCondition::KEY_CHECK_TYPE) == static_cast<int32_t>(QuestCondition::CheckUnitType::UnitType))
                check.UnitKind(where, QuestCondition::KEY_UNIT, c.Param(QuestCondition::KEY_UNIT));
            break;
        // Other condition types pass without a check, so a new type with a team or unit parameter
        // needs its own case here.
        default:
            break;
    }
}

}  // namespace

std::vector<std::string> QuestValueProblems(const QuestEventManager& script, int32_t teamCount) {
    std::vector<std::string> problems;
    RangeCheck check(teamCount, problems);
    for (const auto& event : script.GetEvents()) {
        const std::string name = "QuestEvent name: " + event->name;
        for (const auto& condition : event->GetConditions())
            CheckCondition(*condition, name + ": condition: " + korv::EnumToString(condition->type()), check);
        for (const auto& effect : event->GetEffects())
            if (effect->type() == EType::WinMission)
                check.Team(name + " effect: " + korv::EnumToString(effect->type()), QuestEffect::KEY_VALUE,
                           effect->Int(QuestEffect::KEY_VALUE));
    }
    return problems;
}

}  // namespace KorvaneServer::QuestEvents
