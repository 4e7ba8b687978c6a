/*
 * Finds the view whose server unit is the given one, lights it, centres the camera on it and
 * sleeps for the duration before putting the light back.
 */
#include "hud/UnitBattlefieldHighlight.h"

#include "battle/GameLogic.h"
#include "battle/units/Unit.h"
#include "engine/Object.h"

namespace KorvaneClient {

korv::engine::Routine HighlightUnitOnBattlefield(KorvaneServer::ServerUnit* serverUnit, float highlightingDuration) {
    korv::client::GameLogic* logic = korv::client::GameLogic::Get();
    if (!logic || !logic->Map()) co_return;
    ::Unit* found = nullptr;
    for (::Unit* unit : logic->GetUnits())
        if (unit && unit->GetServerUnit() == serverUnit) {
            found = unit;
            break;
        }
    if (!found) co_return;
    // The view may be destroyed during the wait, so it is held by a Ref and tested again before
    // the light is restored.
    korv::engine::Ref<::Unit> unitView(found);
    const bool wasVisible = found->IsHighlightVisible();
    found->SetHighlightVisible(true);
    logic->CenterCameraOnObject(found->gameObject(), false, false, false, false);
    co_await korv::engine::WaitForSeconds{highlightingDuration};
    if (unitView) unitView->SetHighlightVisible(wasVisible);
}

}  // namespace KorvaneClient
