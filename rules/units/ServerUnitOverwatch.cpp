// A unit's overwatch shots at moving enemies, and the oozes that act on the unit's cell.

#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "data/tables/CardData.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "rules/board/CellData.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/engine/UseCardRequest.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer {

using Operations::UseCardActionCodes;
using GameData::WeaponData;

// Uses equipped cards outside the unit's own action: oozes act on a unit sharing their cell, and
// overwatch weapons fire at a target. In both cases the CardUsedEvent is handed to the engine
// before UseCard runs, so whatever the use adds follows it, and the result is stored in the event
// afterwards. The two public overwatch checks share TryOverwatchShot, which keeps separate spent
// flags and shot counts for ranged and melee. PrepareForTurn resets those flags and counts.
void ServerUnit::CheckAndApplyOozes() {
    ServerGameLogic* engine = _levelData ? _levelData->GetServerLogic() : nullptr;
    if (!engine || IsDead() || !IsMovable() || !_cell) return;
    // Works on a copy, so a change to the level's list during a card use cannot invalidate the
    // loop.
    const std::vector<ServerUnit*> oozes = _levelData->oozes;
    for (ServerUnit* ooze : oozes) {
        if (ooze->GetCell() != _cell) continue;
        const CardData* card = ooze->GetCardFromEquipment(0);
        if (!card) continue;
        auto* used = static_cast<Events::CardUsedEvent*>(engine->AddTriggeredEvent(std::make_unique<Events::CardUsedEvent>(
            ooze->id, card->id, _cell->i, _cell->j, nullptr, UseCardActionCodes::ACTION_USE, -1, -1, 0, false, false)));
        used->useCardProcessor =
            GameOperations::UseCardRequest::UseCard(ooze, card, -1, _cell, engine, -1, true, true, false, nullptr);
    }
}

// Fires at most one shot per call, from the first slot that passes all tests, and returns whether
// it fired. A failed roll or a blocked attack costs no ammo and moves on to the next slot.
bool ServerUnit::TryOverwatchShot(ServerGameLogic& engine, ServerUnit* target, bool melee) {
    if (!target) throw korv::ArgumentNullException("unit");
    // References let one body update either the ranged or the melee state.
    bool& used = melee ? _meleeOverwatchUsed : _overwatchUsed;
    int32_t& count = melee ? _meleeOverwatchUseCount : _overwatchUseCount;
    if (used || target->IsDead()) return false;
    for (int32_t slot = 0; slot < EQUIPMENT_SIZE; ++slot) {
        EquipmentSlot& equipment = _equipment[static_cast<size_t>(slot)];
        const CardData* card = equipment.card;
        if (!card || !equipment.HasAmmo() || card->GetOverwatchPercent() == 0 || !card->weapon) continue;
        if ((card->GetAttackRange() == WeaponData::AttackRange::Melee) != melee) continue;
        const int32_t percent = card->GetOverwatchPercent();
        const Buff* bonus = GetSpecialBuff(Buff::SpecialType::IncreaseOverwatchPercent);
        const int32_t p = bonus ? korv::AddWrapped(percent, bonus->GetValue()) : percent;
        // Above 100 only the remainder is rolled: 130 gives 30, while a full multiple such as 200
        // gives 100.
        const int32_t chance = p <= 100 ? p : (p % 100 == 0 ? 100 : p % 100);
        if (GameUtils::Random(100) > chance) continue;
        CellData* targetCell = target->GetCell();
        if (!GameUtils::CanAttack(this, _cell, target, card, direction, targetCell)) continue;
        count += 100;
        // Each shot counts 100 against the card's own percent, without the buff's bonus. At 150
        // the first shot leaves 100 and overwatch stays open; the second reaches 200 and closes
        // it.
        if (count >= percent) used = true;
        auto shot = std::make_unique<Events::CardUsedEvent>(id, card->id, targetCell->i, targetCell->j, nullptr,
                                                            UseCardActionCodes::ACTION_USE, -1, -1, 0, false, false);
        // The owning pointer is moved into the overwatch event below, so this plain pointer is
        // what still reaches the shot to set its processor. It relies on the engine keeping the
        // event alive until then.
        Events::CardUsedEvent* shotEvent = shot.get();
        // Lowered before the event is built, so the event carries the ammo left after the shot.
        --equipment.ammoCapacity;
        if (melee)
            engine.AddTriggeredEvent(
                std::make_unique<Events::MeleeOverwatchUsedEvent>(std::move(shot), slot, equipment.ammoCapacity));
        else
            engine.AddTriggeredEvent(
                std::make_unique<Events::OverwatchUsedEvent>(std::move(shot), slot, equipment.ammoCapacity));
        shotEvent->useCardProcessor = GameOperations::UseCardRequest::UseCard(
            this, card, ConvertEquipmentSlotToCardIndex(slot), targetCell, &engine, -1, true, true, true, nullptr);
        return true;
    }
    return false;
}

bool ServerUnit::CheckOverwatchImmuneBuff() const {
    const Buff* immunity = GetSpecialBuff(Buff::SpecialType::IsOverwatchImmune);
    // Without the buff no random number is drawn.
    return immunity && GameUtils::Random(100) < immunity->GetValue();
}

bool ServerUnit::CheckAndApplyOverwatch(ServerUnit* unit) {
    ServerGameLogic* engine = _levelData ? _levelData->GetServerLogic() : nullptr;
    // Checked before the engine is tested, so a null unit throws even where there is no engine.
    if (!unit) throw korv::ArgumentNullException("unit");
    return engine && TryOverwatchShot(*engine, unit, false);
}

bool ServerUnit::CheckAndApplyMeleeOverwatch(ServerGameLogic& serverLogic, ServerUnit* unit) {
    return TryOverwatchShot(serverLogic, unit, true);
}

}  // namespace KorvaneServer
