/*
 * Runs in two phases that share one result slot: calculation takes the next status id from the
 * unit and stores it, and use reads that id back when it builds the status. Both phases look up
 * the status card and the unit afresh through the same two helpers, and do nothing when no unit
 * qualifies.
 */
#include "rules/cards/StatusAction.h"

#include <memory>

#include "data/tables/CardsDB.h"
#include "rules/cards/Status.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

const GameData::CardData* StatusAction::GetStatusCard() const {
    return GameData::CardsDB::Get(CardParam(CardActionParam::CardId));
}

ServerUnit* StatusAction::FindStatusUnit(const CardData* statusCard) const {
    if (!statusCard) return nullptr;
    ServerUnit* unit = FindTargetUnit();
    // Only a null target falls back to the user; a dead or immovable unit that was found ends in
    // null instead.
    if (!unit && statusCard->weaponId == SELF_TARGET_EFFECT_INITIALIZER_CARD_ID) unit = _user;
    return IsAlive(unit) && unit->IsMovable() ? unit : nullptr;
}

void StatusAction::OnCalculate() {
    const CardData* statusCard = GetStatusCard();
    ServerUnit* unit = FindStatusUnit(statusCard);
    // Clearing creates no status, so it takes no id.
    if (unit && actionType != ActionType::StatusUnitClearAll)
        SetResult(StatusParam::StatusId, unit->GetNextStatusId());
}

void StatusAction::OnUse() {
    const CardData* statusCard = GetStatusCard();
    ServerUnit* unit = FindStatusUnit(statusCard);
    if (!unit) return;
    if (actionType == ActionType::StatusUnitClearAll) {
        unit->ClearStatuses();
    } else {
        using Status = Statuses::Status;
        auto status = std::make_unique<Status>();
        status->SetData(actionType == ActionType::StatusUnitUseCard ? Status::Type::UnitUseCard
                                                                    : Status::Type::UnitStartTurn,
                        statusCard, CardParam(CardActionParam::Power), CardParam(CardActionParam::Duration), false);
        if (_user) status->SetUser(_user->id, _user->team);
        // Set before the move below, which empties this pointer.
        status->id = Result(StatusParam::StatusId);
        unit->AddStatus(std::move(status));
    }
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
