// The hand-overflow check of the analytics helper: it reads the unit view's
// hand, so it lives beside the view.

#include <string>

#include "battle/units/Unit.h"
#include "data/tables/CardData.h"
#include "engine/GameObject.h"
#include "protocol/session/Logger.h"
#include "services/analytics/AnalyticsHelper.h"

namespace {

// A hand of 7 cards is already reported; 6 is not.
constexpr int32_t HAND_OVERFLOW_SIZE = 7;
using KorvaneServer::Logger;

}  // namespace

// Both counts are only passed through to the report; the decision rests on the current hand size
// alone, so the call belongs after the hand has changed.
void AnalyticsHelper::OnUnitHandChangedCheckErrors(Unit* unit, const std::string& functionName,
                                                   int32_t cardsDrawedCount, int32_t droppedCardsCount) {
    if (!unit || !unit->gameObject() || !unit->GetServerUnit() || functionName.empty()) return;
    const int32_t handSize = unit->GetHandSize();
    if (handSize < HAND_OVERFLOW_SIZE) return;
    std::string line = "ERR:HandOverflow,uid=" + std::to_string(unit->GetServerUnit()->id) +
                       ",hand.cnt=" + std::to_string(handSize) + ",crdDrwCnt=" + std::to_string(cardsDrawedCount) +
                       ",crdDropCnt=" + std::to_string(droppedCardsCount) + ",hand=";
    // Null cards are skipped, so the list can name fewer cards than hand.cnt. Each entry ends with
    // a bar, as in "Name(12)|".
    for (const auto* card : unit->GetHand()) {
        if (card) line += card->name + "(" + std::to_string(card->id) + ")|";
    }
    Logger::Add(line);
    Logger::Send();
    Logger::Clear();
    Logger::Off();
    // The parameter set is shared with the helper's other events, so it is emptied before this
    // event's five values go in.
    ClearParameters();
    Add("Hand_Count", int64_t{handSize});
    Add("Cards_Drawed_Count", int64_t{cardsDrawedCount});
    Add("Cards_Dropped_Count", int64_t{droppedCardsCount});
    Add("Unit", unit->gameObject()->name());
    Add("Function", functionName);
    LogEvent("UnitHandOverflow", _eventParameters);
}
