/*
 * Turns a card action type into a new action object of the class that carries it out. Create hands
 * the type to Make, whose switch picks the class and, where one class serves several types, the
 * constructor arguments that set them apart. Create then stores the type on the object and passes
 * ownership to the caller. No state is kept between calls. Two outcomes give no object: a null
 * pointer for Jump and an exception for a value that has no case.
 */
#include "rules/cards/ActionFactory.h"

#include "core/Exceptions.h"
#include "rules/cards/AddActionPointsAction.h"
#include "rules/cards/AddDefenceIfMoreLessParamAction.h"
#include "rules/cards/AddHealthForDamageAction.h"
#include "rules/cards/AddHealthForEffortAction.h"
#include "rules/cards/ChanceDamageAction.h"
#include "rules/cards/ChangeRageAction.h"
#include "rules/cards/ClearNegativeStatusChanceAction.h"
#include "rules/cards/ClearStatusByTypeAction.h"
#include "rules/cards/DamageAction.h"
#include "rules/cards/DamageForEffortAction.h"
#include "rules/cards/DecreaseDefenceReceiveHealthAction.h"
#include "rules/cards/DefenceAction.h"
#include "rules/cards/DestroyEquipmentAction.h"
#include "rules/cards/DrawCardsAction.h"
#include "rules/cards/DropCardsFromHand.h"
#include "rules/cards/EffortAction.h"
#include "rules/cards/EffortForDefenceAction.h"
#include "rules/cards/HealAction.h"
#include "rules/cards/KillUnitsOfTypeAction.h"
#include "rules/cards/RewardAction.h"
#include "rules/cards/ModifyParamAction.h"
#include "rules/cards/NoneAction.h"
#include "rules/cards/SpawnUnitAction.h"
#include "rules/cards/StatusAction.h"
#include "rules/cards/StatusesImmuneAction.h"
#include "rules/cards/UseCardAction.h"
#include "rules/cards/UseTriggerCardAction.h"

namespace KorvaneServer::Actions {

namespace {

using T = Action::ActionType;
using DrawOp = DrawCardsAction::Operation;
using DrawParam = DrawCardsAction::UnitParam;
using DefOp = AddDefenceIfMoreLessParamAction::Operation;
using DefParam = AddDefenceIfMoreLessParamAction::UnitParam;

// Makes the object without its type, which Create sets afterwards. The switch has no default, so a
// compiler can warn about an enumerator without a case, and a value that matches none runs on to
// the throw below.
std::unique_ptr<Action> Make(T type) {
    switch (type) {
        case T::None: return std::make_unique<NoneAction>();
        case T::Damage: return std::make_unique<DamageAction>();
        case T::Effort: return std::make_unique<EffortAction>();
        // Jump is a known type without an action, so it gives null instead of reaching the throw.
        // Create tests for this before it stores the type, and its callers must expect null too.
        case T::Jump: return nullptr;
        case T::Heal: return std::make_unique<HealAction>();
        case T::ModifyParam: return std::make_unique<ModifyParamAction>();
        case T::DropCardsFromHand: return std::make_unique<DropCardsFromHand>();
        // The plain draw shares its class with the four conditional draws further down and differs
        // from them by DrawParam::None. DrawCardsIfMoreEffort, for example, passes More and
        // Effort.
        case T::DrawCards: return std::make_unique<DrawCardsAction>(DrawOp::Less, DrawParam::None);
        case T::DestroyEquipment: return std::make_unique<DestroyEquipmentAction>();
        // These three types get identical objects; what tells them apart afterwards is the
        // actionType that Create stores.
        case T::StatusUnitStartTurn:
        case T::StatusUnitUseCard:
        case T::StatusUnitClearAll: return std::make_unique<StatusAction>();
        case T::SpawnUnit: return std::make_unique<SpawnUnitAction>();
        case T::ChanceDamage: return std::make_unique<ChanceDamageAction>();
        case T::ChangeRage: return std::make_unique<ChangeRageAction>();
        case T::AddActionPoints: return std::make_unique<AddActionPointsAction>();
        case T::Defence: return std::make_unique<DefenceAction>();
        case T::AddHealthForEffort: return std::make_unique<AddHealthForEffortAction>();
        case T::EffortForDefence: return std::make_unique<EffortForDefenceAction>();
        case T::DecreaseDefenceReceiveHealth: return std::make_unique<DecreaseDefenceReceiveHealthAction>();
        // Two operations and two measures make four types of one class.
        // AddDefenceIfLessHealthPercent passes Less and HealthPercent: with a Value of 50, a
        // target at 30 percent health gets the alternative points. Swapping an argument here would
        // change the rule without any compile error.
        case T::AddDefenceIfLessCards:
            return std::make_unique<AddDefenceIfMoreLessParamAction>(DefOp::Less, DefParam::CardsNum);
        case T::AddDefenceIfMoreCards:
            return std::make_unique<AddDefenceIfMoreLessParamAction>(DefOp::More, DefParam::CardsNum);
        case T::AddDefenceIfLessHealthPercent:
            return std::make_unique<AddDefenceIfMoreLessParamAction>(DefOp::Less, DefParam::HealthPercent);
        case T::AddDefenceIfMoreHealthPercent:
            return std::make_unique<AddDefenceIfMoreLessParamAction>(DefOp::More, DefParam::HealthPercent);
        case T::DrawCardsIfLessHealthPercent: return std::make_unique<DrawCardsAction>(DrawOp::Less, DrawParam::HealthPercent);
        case T::DrawCardsIfMoreHealthPercent: return std::make_unique<DrawCardsAction>(DrawOp::More, DrawParam::HealthPercent);
        case T::DrawCardsIfLessEffort: return std::make_unique<DrawCardsAction>(DrawOp::Less, DrawParam::Effort);
        case T::DrawCardsIfMoreEffort: return std::make_unique<DrawCardsAction>(DrawOp::More, DrawParam::Effort);
        case T::Reward: return std::make_unique<RewardAction>();
        case T::KillUnitsOfType: return std::make_unique<KillUnitsOfTypeAction>();
        case T::AddHealthForDamage: return std::make_unique<AddHealthForDamageAction>();
        case T::DealDamageIfCardsNotUsed: return std::make_unique<DealDamageIfCardsNotUsedAction>();
        case T::DamageForEffort: return std::make_unique<DamageForEffortAction>();
        case T::DealPercentDamageIfCardsNotUsed: return std::make_unique<DealPercentDamageIfCardsNotUsedAction>();
        case T::ClearNegativeStatusChance: return std::make_unique<ClearNegativeStatusChanceAction>();
        case T::UseCard: return std::make_unique<UseCardAction>();
        case T::SelectiveDamage: return std::make_unique<SelectiveDamageAction>();
        case T::UseTriggerCard: return std::make_unique<UseTriggerCardAction>();
        case T::BlockStatuses: return std::make_unique<StatusesImmuneAction>();
        case T::ClearStatusByType: return std::make_unique<ClearStatusByTypeAction>();
    }
    // Reached by a value outside the cases, such as an integer cast to the enum.
    throw korv::Exception("Unhandled action type: " + korv::EnumToString(type));
}

}  // namespace

// The level parameter is unnamed because nothing here reads it. The type is assigned after
// construction, so an action's constructor cannot depend on the type requested.
std::unique_ptr<Action> ActionFactory::Create(Action::ActionType type, GameData::LevelData*) {
    std::unique_ptr<Action> action = Make(type);
    if (action) action->actionType = type;
    return action;
}

}  // namespace KorvaneServer::Actions
