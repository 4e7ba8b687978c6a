/*
 * Puts kill counts into the view's text: the constructor writes the starting count and switches
 * the view on, and later calls replace the text.
 */
#include "hud/BattleEnemiesCounter.h"

#include <string>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "ui/UIUtils.h"

namespace KorvaneClient {

void BattleEnemiesCounterView::RegisterType() {
    using V = BattleEnemiesCounterView;
    korv::engine::ComponentTypes::Register<V>("BattleEnemiesCounterView")
        .Field("_killedEnemiesAmount", &V::_killedEnemiesAmount)
        .Field("_summaryEnemiesAmount", &V::_summaryEnemiesAmount);
}

BattleEnemiesCounterController::BattleEnemiesCounterController(BattleEnemiesCounterView* battleEnemiesCounterView,
                                                               int32_t allyTeam, int32_t killedEnemiesAmount)
    : _battleEnemiesCounterView(battleEnemiesCounterView), _allyTeam(allyTeam) {
    // A controller without a view is still usable: later calls find the Ref empty and do nothing.
    if (!battleEnemiesCounterView) return;
    if (korv::engine::Text* killed = battleEnemiesCounterView->KilledEnemiesAmount())
        killed->SetText(std::to_string(killedEnemiesAmount));
    UIUtils::SetActive(battleEnemiesCounterView->gameObject(), true);
}

void BattleEnemiesCounterController::SetKilledEnemiesAmount(int32_t team, int32_t killedAmount) {
    // With _allyTeam 0, a call for team 1 leaves the text alone.
    if (team != _allyTeam) return;
    BattleEnemiesCounterView* view = _battleEnemiesCounterView.get();
    // The amount is the new total; nothing is added up here, so 3 and then 5 reads 5.
    if (view && view->KilledEnemiesAmount()) view->KilledEnemiesAmount()->SetText(std::to_string(killedAmount));
}

}  // namespace KorvaneClient
