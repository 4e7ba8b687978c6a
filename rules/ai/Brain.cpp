#include "rules/ai/Brain.h"

#include "rules/ai/AbstractBehavior.h"
#include "rules/ai/AgressiveBehavior.h"
#include "rules/ai/StandingBehavior.h"
#include "rules/ai/TargetCellBehavior.h"
#include "rules/ai/VirelakBehavior.h"
#include "rules/board/LevelData.h"
#include "rules/engine/AbstractGameOperation.h"

namespace KorvaneServer::AI {

using namespace New;

Brain::Brain(GameData::LevelData* level) : _level(level) {
    _behaviors.Add(BehaviorType::Standing, std::make_unique<StandingBehavior>());
    _behaviors.Add(BehaviorType::Agressive, std::make_unique<AgressiveBehavior>());
    _behaviors.Add(BehaviorType::Defensive, std::make_unique<AgressiveBehavior>());
    _agressiveBehaviors.Add(AgressiveBehaviorType::Normal, std::make_unique<AgressiveBehavior>());
    _agressiveBehaviors.Add(AgressiveBehaviorType::ThessarObelisk, std::make_unique<ThessarObeliskBehavior>());
    _agressiveBehaviors.Add(AgressiveBehaviorType::Virelak, std::make_unique<VirelakBehavior>(1));
    _agressiveBehaviors.Add(AgressiveBehaviorType::MorrowinBison, std::make_unique<MorrowinBisonBehavior>());
    _agressiveBehaviors.Add(AgressiveBehaviorType::SorcererWithAOECard, std::make_unique<VirelakBehavior>(1239));
    _agressiveBehaviors.Add(AgressiveBehaviorType::VexiteLordGates, std::make_unique<VirelakBehavior>(500860));
    AbstractBehavior& first = *_behaviors.At(BehaviorType::Standing);
    for (auto& [type, behavior] : _behaviors)
        if (behavior.get() != &first) first.ShareShapesWith(*behavior);
    for (auto& [type, behavior] : _agressiveBehaviors) first.ShareShapesWith(*behavior);
}

Brain::~Brain() = default;

void Brain::SetUnit(ServerUnit* unit) {
    AbstractBehavior* behavior = _behaviors.At(unit->aiBehavior).get();
    GameData::LevelData* board = unit->GetLevelData();
    if (unit->aiBehavior != BehaviorType::Standing || (board && board->IsUnitAggred(unit)))
        behavior = _agressiveBehaviors.At(unit->aiAgressiveBehavior).get();
    _behavior = behavior;
    _unit = unit;
    _behavior->SetUnitAndLevel(unit, board);
}

std::unique_ptr<GameOperations::AbstractGameOperation> Brain::Think(bool) {
    if (!_unit) return nullptr;
    std::unique_ptr<GameOperations::AbstractGameOperation> command = _behavior->Think();
    if (command) return command;
    _unit = nullptr;
    _behavior->SetUnitAndLevel(nullptr, _behavior->level());
    return nullptr;
}

std::vector<ServerUnit*> Brain::GetEnemies() const {
    std::vector<ServerUnit*> enemies;
    if (!_unit || !_level) return enemies;
    for (ServerUnit* other : _level->units)
        if (other->CanInteractWithAI() && other->team != _unit->team) enemies.push_back(other);
    return enemies;
}

}  // namespace KorvaneServer::AI
