/*
 * Both random draws, the chance and the pick of a status, happen in OnCalculate and are kept as
 * results. OnUse only carries out the stored outcome, so calculation must come first. At use the
 * status is looked up by its id, because only the id is kept between the two steps.
 */
#include "rules/cards/ClearNegativeStatusChanceAction.h"

#include <algorithm>
#include <vector>

#include "protocol/messages/events/RemoveStatusEvent.h"
#include "rules/board/LevelData.h"
#include "rules/engine/ServerGameLogic.h"

#include "rules/board/GameUtils.h"
#include "rules/cards/Status.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void ClearNegativeStatusChanceAction::OnCalculate() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    // A draw stays below its argument, as the indexing further down relies on, so a chance of 100
    // succeeds every time and 0 never.
    const bool success = GameUtils::Random(100) < CardParam(CardActionParam::Chance);
    SetResult(ClearParam::StatusMustBeCleared, success ? 1 : 0);
    if (!success) return;
    std::vector<int32_t> candidates;
    for (const auto& status : unit->GetStatuses())
        if (status->IsNegative() && !status->IsHidden()) candidates.push_back(status->id);
    // -1 tells OnUse that the chance succeeded but nothing could be cleared. Testing for empty
    // first also avoids a draw from zero candidates.
    SetResult(ClearParam::StatusToClearId,
              candidates.empty() ? -1 : candidates[static_cast<size_t>(GameUtils::Random(static_cast<int32_t>(candidates.size())))]);
}

void ClearNegativeStatusChanceAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    if (Result(ClearParam::StatusMustBeCleared) != 1 || Result(ClearParam::StatusToClearId) == -1 || !IsAlive(unit))
        return;
    // The removal itself is the battle engine's: clients get it as a status-removal event.
    if (ServerGameLogic* engine = _level ? _level->GetServerLogic() : nullptr) {
        const int32_t id = Result(ClearParam::StatusToClearId);
        const auto& statuses = unit->GetStatuses();
        auto held = std::find_if(statuses.begin(), statuses.end(), [&](const auto& s) { return s->id == id; });
        // The status may have gone since the calculation; then neither an event nor the effect
        // follows.
        if (held == statuses.end()) return;
        const bool hidden = (*held)->IsHidden();
        unit->RemoveStatus(id);
        engine->AddTriggeredEvent(std::make_unique<Events::RemoveStatusEvent>(unit->id, id, hidden));
    }
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
