/*
 * Enrols the sendable classes with the Serializer in a single function: the card actions first,
 * then the events and the two abstract event classes. Each call asks a class for its
 * StaticClassInfo table and passes that table to RegisterClass. Events such as GameEndedEvent keep
 * the table in a function static that is built on first request, so running this function may be
 * what builds it, and the reference handed over stays valid after the call. A new sendable class
 * needs a header that declares it and a call of its own here.
 */
#include "data/serialization/Serializer.h"
#include "protocol/messages/AbstractGameEvent.h"
#include "protocol/messages/events/AchievementEvent.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/CardsDroppedEvent.h"
#include "protocol/messages/events/GameEndedEvent.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/events/KillUnitsEvent.h"
#include "protocol/messages/events/MessageFromServerEvent.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "protocol/messages/events/PlayerReservedQteTimeEvent.h"
#include "protocol/messages/events/RemoveStatusEvent.h"
#include "protocol/messages/events/SpawnEvent.h"
#include "protocol/messages/events/SpawnedUnitEvent.h"
#include "protocol/messages/events/TurnTimeEndedEvent.h"
#include "protocol/messages/events/UnitChangedDirectionEvent.h"
#include "protocol/messages/events/UnitDiedEvent.h"
#include "protocol/messages/events/UnitPassedTurnEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/events/UnitsTurnQueueInitializationEvent.h"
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
#include "rules/cards/ModifyParamAction.h"
#include "rules/cards/NoneAction.h"
#include "rules/cards/RewardAction.h"
#include "rules/cards/SpawnUnitAction.h"
#include "rules/cards/StatusAction.h"
#include "rules/cards/StatusesImmuneAction.h"
#include "rules/cards/UseCardAction.h"
#include "rules/cards/UseTriggerCardAction.h"

namespace KorvaneServer::Utils {

// Each sendable class binds itself here as it is built. The card actions
// take ids 1 to 30 in the table's order.
void RegisterSendableClasses() {
    // The thirty action calls run from here to ClearStatusByTypeAction, as many as there are ids:
    // AddActionPointsAction is the first, DropCardsFromHand the eleventh and StatusAction the
    // twentieth. Keep each call at its place so that the list can still be read against the ids.
    Serializer::RegisterClass(Actions::AddActionPointsAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::AddDefenceIfMoreLessParamAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::AddHealthForEffortAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::ChanceDamageAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::ChangeRageAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::DamageAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::DecreaseDefenceReceiveHealthAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::DefenceAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::DestroyEquipmentAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::DrawCardsAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::DropCardsFromHand::StaticClassInfo());
    Serializer::RegisterClass(Actions::EffortAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::EffortForDefenceAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::HealAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::KillUnitsOfTypeAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::ModifyParamAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::NoneAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::RewardAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::SpawnUnitAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::StatusAction::StaticClassInfo());
    // The first twenty actions stand in alphabetical order, but from here on the order is not
    // alphabetical. AddHealthForDamageAction is the twenty-first call, though by name it would
    // sort third, so sorting the list would move it and the calls after it.
    Serializer::RegisterClass(Actions::AddHealthForDamageAction::StaticClassInfo());
    // No include above bears the name of this class, nor those of
    // DealPercentDamageIfCardsNotUsedAction and SelectiveDamageAction below. Their declarations
    // arrive through other headers, so an include that seems to serve one class may supply a
    // second one too; check these three before removing any.
    Serializer::RegisterClass(Actions::DealDamageIfCardsNotUsedAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::DamageForEffortAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::DealPercentDamageIfCardsNotUsedAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::ClearNegativeStatusChanceAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::UseCardAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::SelectiveDamageAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::UseTriggerCardAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::StatusesImmuneAction::StaticClassInfo());
    Serializer::RegisterClass(Actions::ClearStatusByTypeAction::StaticClassInfo());
    // The events begin here. CardsDroppedEvent takes its event code from its constructors, which
    // pass EventId::CardsDropped to the base, and not from its place among these calls.
    Serializer::RegisterClass(Events::CardsDroppedEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::GameEndedEvent::StaticClassInfo());
    // Only the outer class is named. The nested OpponentData has a table of its own, built with
    // SendableMarker::Own, and gets no call in this function.
    Serializer::RegisterClass(Events::GameReadyEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::KillUnitsEvent::StaticClassInfo());
    // As with GameReadyEvent, the nested class, here Reward, has a separate table and no call.
    Serializer::RegisterClass(Events::MissionCompletedEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::PlayerReservedQteTimeEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::RemoveStatusEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::SpawnedUnitEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::SpawnEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::TurnTimeEndedEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::UnitChangedDirectionEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::UnitPassedTurnEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::UnitTurnEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::UnitsTurnQueueInitializationEvent::StaticClassInfo());
    // The operators' messages and the achievements.
    Serializer::RegisterClass(Events::MessageFromServerEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::AchievementEvent::StaticClassInfo());
    // The two abstract classes follow many of the classes that name them as their base, so the
    // calls do not run from base to derived: GameReadyEvent, for one, is registered before
    // AbstractEvent.
    Serializer::RegisterClass(Events::AbstractEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::AbstractGameEvent::StaticClassInfo());
    // The events that carry a card use.
    Serializer::RegisterClass(Events::CardUsedEvent::StaticClassInfo());
    // An overwatch event owns a whole CardUsedEvent, so a change to the members of CardUsedEvent
    // also changes what this event carries.
    Serializer::RegisterClass(Events::OverwatchUsedEvent::StaticClassInfo());
    // Declared in OverwatchUsedEvent.h beside the ranged event, hence no include of its own. It
    // derives from AbstractGameEvent rather than from OverwatchUsedEvent and has a separate table,
    // so the call above does not cover it.
    Serializer::RegisterClass(Events::MeleeOverwatchUsedEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::UnitDiedEvent::StaticClassInfo());
}

}  // namespace KorvaneServer::Utils
