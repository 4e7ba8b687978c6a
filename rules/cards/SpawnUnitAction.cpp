/*
 * Puts the unit on the level during calculation, so that OnUse only announces it, with the id
 * taken from the result slot.
 */
#include "rules/cards/SpawnUnitAction.h"

#include "data/tables/CardsDB.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void SpawnUnitAction::OnCalculate() {
    // Written first, so that the return below leaves -1 in the slot.
    SetResult(SpawnParam::UnitId, -1);
    if (!_level || !_user || !_target) return;
    const auto direction = GameUtils::GetDirection(_user->GetCell(), _target);
    ServerUnit* unit =
        _level->SpawnUnit(_user, CardParam(CardActionParam::UnitDataId), _user->team, _target, direction, 1);
    // An id of 0 means that the card sets no death card.
    const int32_t deathCardId = CardParam(CardActionParam::DeathCardId);
    if (deathCardId != 0)
        unit->SetDeathCard(GameData::CardsDB::Get(deathCardId), CardParam(CardActionParam::ModifierVal));
    // The id is recorded and the death card set before CheckAndApplySpawnUnit runs, so both are in
    // place for whatever it starts.
    SetResult(SpawnParam::UnitId, unit->id);
    _level->CheckAndApplySpawnUnit(_user, unit);
}

void SpawnUnitAction::OnUse() {
    if (!_level) return;
    GameEvents::GameUnitSpawnEvent spawned(Result(SpawnParam::UnitId));
    _level->SendGameEvent(spawned);
}

}  // namespace KorvaneServer::Actions
