#include "rules/ai/AgressiveBehavior.h"

#include <algorithm>

#include "account/ContentBlocker.h"
#include "core/GameUtilsCore.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "rules/board/LevelData.h"

namespace KorvaneServer::AI::New {

bool AgressiveBehavior::DrawSimplePlay() const {
    const int32_t r = GameUtilsCore::Random(100);
    if (r >= _unit->aiDifficulty && ContentBlocker::IsContentAvailable(ContentBlocker::BlockableContent::SmartAI))
        return true;
    const GameData::MissionData* mission = _level->missionData();
    return !_level->IsPvp() && mission && mission->isMainMission &&
           GameParameters::stupidAiPveMinChapter <= mission->chapter &&
           mission->chapter <= GameParameters::stupidAiPveMaxChapter &&
           mission->id != GameParameters::newTutorialMissionId &&
           mission->id != GameParameters::newSecondTutorialMissionId;
}

AbstractBehavior::Decisions AgressiveBehavior::CalculateDecisions() {
    BuildDangerousAreas();
    const bool simple = DrawSimplePlay();
    const bool human = IsHuman(_unit);
    if (!simple) {
        if (UnitCanSkipTurn(_unit)) return {};
        std::unique_ptr<Decision> effortCard = CanSkipTurnByUseEffortCard(1.0f);
        const int32_t r2 = GameUtilsCore::Random(100);
        if (effortCard && (r2 < 10 || human)) {
            Decisions only = DecisionRoom();
            only.push_back(std::move(*effortCard));
            return only;
        }
    }
    const float woundCoeff = _unit->GetActionsCount() > 1 ? 1.5f : 1.0f;
    // A simple play weighs no cell's safety.
    const float safety = simple ? 0.0f : 1.0f;
    // The attacks from where the unit stands, weighed once for both looks at them.
    const std::vector<ImmediateAttack>& attacks = WeighImmediateAttacks(woundCoeff, safety != 0.0f);
    // A kill: an attack weighing more than 80 on its wound alone. Without one the list of kills
    // is not made, only its draws (one for each attack, as AttackSomeone would list them), so
    // that the battle's random numbers stay as they were.
    if (std::any_of(attacks.begin(), attacks.end(), [](const ImmediateAttack& a) {
            return a.weighing.bestEnemy && a.weighing.Weight(0.0f, 0.0f, 0.0f) > 80.0f;
        })) {
        Decisions kills = DecisionRoom();
        AttackSomeone(kills, attacks, 0.0f, 0.0f, 0.0f);
        return kills;
    }
    for (const ImmediateAttack& attack : attacks)
        if (attack.weighing.bestEnemy) DrawQtePercent(attack.index);

    Decisions decisions = DecisionRoom();
    const float keepDistance = human ? 0.1f : (GameUtilsCore::Random(100) >= 50 ? 0.1f : 0.0f);
    AttackSomeone(decisions, attacks, safety, keepDistance, 1.0f);
    if (simple && !decisions.empty()) return decisions;
    if (_unit->GetActionsCount() > 1 || decisions.empty())
        RunSomewhereToAttack(decisions, 1.0f, safety, keepDistance, 1.0f);
    UseDefence(decisions, 1.4f);
    UseAoeBuffsDebuffs(decisions, 75.0f);
    RunToPowerUp(decisions, 2.0f, true);
    if (!decisions.empty()) return decisions;
    EquipSomething(decisions, 2.0f);
    ReloadSomething(decisions, 2.1f);
    int32_t minRange = 0, maxRange = 0;
    GetCurrentAttackRage(_unit, minRange, maxRange);
    RunToEnemy(decisions, minRange, maxRange);
    if (!decisions.empty()) return decisions;
    DiscardSomeCards(decisions, 1.0f);
    return decisions;
}

}  // namespace KorvaneServer::AI::New
