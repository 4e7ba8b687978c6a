/*
 * Nothing is computed ahead: the statuses are chosen and removed in one go at use, so the choice
 * reflects what the target holds at that moment. The three selectors add up, and a status matching
 * any of them goes once.
 */
#include "rules/cards/ClearStatusByTypeAction.h"

#include <vector>

#include "protocol/messages/events/RemoveStatusEvent.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Status.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

// Only the battle engine clears; clients get each removal as a status-removal event.
void ClearStatusByTypeAction::OnUse() {
    ServerGameLogic* engine = _level ? _level->GetServerLogic() : nullptr;
    ServerUnit* unit = FindTargetUnit();
    if (!engine || !IsAlive(unit)) return;
    // The mask is a set of type bits: with mask 6 a status of type 4 matches, since 4 & 6 is 4,
    // and one of type 1 does not. A mask below 1 switches this test off.
    const int32_t mask = CardParam(CardActionParam::StatusesType);
    const bool negative = CardParam(CardActionParam::AllNegative) == 1;
    const bool positive = CardParam(CardActionParam::AllPositive) == 1;
    // Matches are collected first because removing a status changes the list being walked.
    std::vector<const Statuses::Status*> cleared;
    for (const auto& status : unit->GetStatuses())
        if ((negative && status->IsNegative()) || (positive && status->IsPositive()) ||
            (mask >= 1 && (static_cast<int32_t>(status->GetStatusType()) & mask) != 0))
            cleared.push_back(status.get());
    if (cleared.empty()) return;
    for (const Statuses::Status* status : cleared) {
        // Read before the removal, after which the status may no longer exist.
        const int32_t id = status->id;
        const bool hidden = status->IsHidden();
        unit->RemoveStatus(id);
        engine->AddTriggeredEvent(std::make_unique<Events::RemoveStatusEvent>(unit->id, id, hidden));
    }
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
