#pragma once
// The game's shared helpers, whole: the core, table and account parts
// (account/GameUtilsAccount.h) and the board's grid helpers, defined in
// rules/board/GameUtilsGrid.cpp.

#include <cstdint>
#include <vector>

#include "account/GameUtilsAccount.h"
#include "core/Stream.h"
#include "rules/units/UnitDirection.h"

namespace KorvaneServer {
class ServerGameLogic;
class ServerUnit;
}  // namespace KorvaneServer
namespace KorvaneServer::GameData {
class CardData;
class CellData;
class CellMapData;
class LevelData;
}  // namespace KorvaneServer::GameData

class GameUtils : public GameUtilsAccount {
public:
    // The header of a saved battle (defined in rules/board/GameUtilsSavedGame.cpp).
    struct SavedGameData {
        int32_t currentUnitId = 0;
        // False when the version does not hold it.
        bool canUnitTurn = false;
        int32_t diedHeroId = 0;
        bool isHeroRevived = false;
        bool isGameEnded = false;
        int32_t winnerTeam = -1;
        bool needGenerateGameEndedEvent = false;
        int32_t version = 0;
    };
    // Reads the version, the board's record into the level and the header after it; the
    // engine's own fields that follow are left in the stream.
    static SavedGameData LoadSavedGame(korv::Stream& stream, KorvaneServer::GameData::LevelData& level);
    // The whole saved battle of the engine.
    static korv::Bytes CreateSaveGame(KorvaneServer::ServerGameLogic& serverLogic);

    // A spawner's units aggro together as the creep group spawner id + 100000.
    static int32_t GetCreepGroup(int32_t spawnerId);
    static int32_t GetSpawnerId(int32_t creepGroup);
    // Every cell the unit would occupy at the cell exists and is free or held by the unit.
    static bool CanUnitOccupyCell(const KorvaneServer::GameData::CellData* cell, const KorvaneServer::ServerUnit* unit);
    // Every such cell exists and is no fixed obstacle (busy without an occupant).
    static bool CanUnitOccupyCellIgnoreUnits(const KorvaneServer::GameData::CellData* cell,
                                             const KorvaneServer::ServerUnit* unit);
    // The direction from one cell towards another; a diagonal tie gives Left or Right.
    static KorvaneServer::UnitDirection GetDirection(const KorvaneServer::GameData::CellData* from,
                                                     const KorvaneServer::GameData::CellData* to);
    // Whether the unit, standing at unitCell and facing direction, can hit the enemy with the card: some
    // front cell's area holds an enemy cell with a clear line of fire to it, which enemyCell then names.
    static bool CanAttack(const KorvaneServer::ServerUnit* unit, const KorvaneServer::GameData::CellData* unitCell,
                          const KorvaneServer::ServerUnit* enemy, const KorvaneServer::GameData::CardData* card,
                          KorvaneServer::UnitDirection direction, KorvaneServer::GameData::CellData*& enemyCell);
    // The cell distance steps away; null outside the grid, for a hole or an unknown direction.
    // ---- upgrades of a player's unit (defined in rules/board/GameUtilsUpgrades.cpp) ----
    using UpgradeData = KorvaneServer::GameData::UpgradeData;
    using ArmorType = KorvaneServer::GameData::AccountData::ArmorType;
    // The hero gets its own target's upgrades; a mate its own and then the hero's genes; any
    // other unit the hero's genes. traits may be null.
    static void ApplyUpgrades(ArmorType heroArmor, const std::vector<int32_t>& upgrades,
                              const std::vector<int32_t>* traits, KorvaneServer::ServerUnit* unit);
    // HeroGenetic first applies the upgrades of the armour's own target.
    static void ApplyUpgrades(ArmorType heroArmor, const std::vector<int32_t>& upgrades,
                              UpgradeData::TargetType upgradeType, KorvaneServer::ServerUnit* unit);
    // The same, with the buffs landing among the unit's armour traits.
    static void ApplyArmorTraits(ArmorType heroArmor, const std::vector<int32_t>& traits,
                                 UpgradeData::TargetType upgradeType, KorvaneServer::ServerUnit* unit);
    // The row targets that type; on a unit other than the main hero, a hero type's only
    // valid rows are those of bonus type AddHeroBuffOnMates.
    static bool IsValidFor(const UpgradeData& upgrade, const KorvaneServer::ServerUnit& unit,
                           UpgradeData::TargetType upgradeType);
    // The row's accessory and bonus; an upgrade group met again inside itself is applied once
    // (the repeat is logged).
    static void Apply(const UpgradeData& upgrade, KorvaneServer::ServerUnit& unit, bool isArmorTrait);

    static KorvaneServer::GameData::CellData* GetCellInDirection(const KorvaneServer::GameData::CellMapData& map,
                                                                 const KorvaneServer::GameData::CellData* cell,
                                                                 KorvaneServer::UnitDirection direction,
                                                                 int32_t distance);
};
