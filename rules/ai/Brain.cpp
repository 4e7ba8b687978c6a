/*
 * Keeps behaviour objects in two tables and hands the thinking for the current unit to one of
 * them. SetUnit picks the object and points it at the unit; Think passes its commands on until
 * there are none, then lets go of the unit. The Standing behaviour exists from construction
 * because the others take their shapes from it. Objects are reused from unit to unit, so SetUnit
 * must come before a turn's first Think.
 */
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

namespace {

using BehaviorType = Brain::BehaviorType;
using AgressiveBehaviorType = Brain::AgressiveBehaviorType;

std::unique_ptr<AbstractBehavior> Make(BehaviorType type) {
    if (type == BehaviorType::Standing) return std::make_unique<StandingBehavior>();
    return std::make_unique<AgressiveBehavior>();
}

// Three types share VirelakBehavior and differ only in the special card id given to it.
std::unique_ptr<AbstractBehavior> Make(AgressiveBehaviorType type) {
    switch (type) {
        case AgressiveBehaviorType::ThessarObelisk: return std::make_unique<ThessarObeliskBehavior>();
        case AgressiveBehaviorType::Virelak: return std::make_unique<VirelakBehavior>(1);
        case AgressiveBehaviorType::MorrowinBison: return std::make_unique<MorrowinBisonBehavior>();
        case AgressiveBehaviorType::SorcererWithAOECard: return std::make_unique<VirelakBehavior>(1239);
        case AgressiveBehaviorType::VexiteLordGates: return std::make_unique<VirelakBehavior>(500860);
        default: return std::make_unique<AgressiveBehavior>();
    }
}

// The behaviour listed for the type (a type not listed is refused), made when first chosen:
// sharing the shapes the first behaviour finds, as every behaviour of the brain does.
template <class Type>
AbstractBehavior* Chosen(korv::Dictionary<Type, std::unique_ptr<AbstractBehavior>>& behaviors, Type type,
                         const AbstractBehavior& first) {
    // A reference to the table's slot: the assignment below fills the table, which keeps
    // ownership, and later calls get the same object.
    std::unique_ptr<AbstractBehavior>& behavior = behaviors.At(type);
    if (!behavior) {
        behavior = Make(type);
        first.ShareShapesWith(*behavior);
    }
    return behavior.get();
}

}  // namespace

Brain::Brain(GameData::LevelData* level) : _level(level) {
    // Each type has its behaviour; all but the first are made when a unit first needs them (a
    // battle meets a few).
    _behaviors.Reserve(3);
    _behaviors.Add(BehaviorType::Standing, std::make_unique<StandingBehavior>());
    // Null marks a listed type not made yet; without the entry, At would refuse the type.
    _behaviors.Add(BehaviorType::Agressive, nullptr);
    _behaviors.Add(BehaviorType::Defensive, nullptr);
    _agressiveBehaviors.Reserve(6);
    for (AgressiveBehaviorType type :
         {AgressiveBehaviorType::Normal, AgressiveBehaviorType::ThessarObelisk, AgressiveBehaviorType::Virelak,
          AgressiveBehaviorType::MorrowinBison, AgressiveBehaviorType::SorcererWithAOECard,
          AgressiveBehaviorType::VexiteLordGates})
        _agressiveBehaviors.Add(type, nullptr);
}

// Defaulted here because the header only declares AbstractBehavior, and the tables need the
// complete class to delete their objects.
Brain::~Brain() = default;

void Brain::SetUnit(ServerUnit* unit) {
    const AbstractBehavior& first = *_behaviors.At(BehaviorType::Standing);
    GameData::LevelData* board = unit->GetLevelData();
    AbstractBehavior* behavior = nullptr;
    // Agressive and Defensive units, and Standing ones the board counts as aggroed, are chosen by
    // aiAgressiveBehavior: a Standing unit set to Virelak gets a VirelakBehavior once aggroed.
    // Without a board only the setting decides.
    if (unit->aiBehavior != BehaviorType::Standing || (board && board->IsUnitAggred(unit))) {
        _behaviors.At(unit->aiBehavior);  // a behaviour type not listed is refused
        behavior = Chosen(_agressiveBehaviors, unit->aiAgressiveBehavior, first);
    } else {
        behavior = Chosen(_behaviors, unit->aiBehavior, first);
    }
    // Written after the lookups, so a refused type leaves the previous unit and behaviour in
    // place.
    _behavior = behavior;
    _unit = unit;
    _behavior->SetUnitAndLevel(unit, board);
}

std::unique_ptr<GameOperations::AbstractGameOperation> Brain::Think(bool) {
    if (!_unit) return nullptr;
    std::unique_ptr<GameOperations::AbstractGameOperation> command = _behavior->Think();
    if (command) return command;
    _unit = nullptr;
    // The behaviour outlives the turn, so it must not keep the unit; its board stays.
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
