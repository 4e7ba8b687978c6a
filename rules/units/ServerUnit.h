#pragma once
// One piece on the battle board: soldiers, squad mates, turrets, and the inert
// or reactive objects of a level. The board that created a unit owns it.

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "core/EnumNames.h"
#include "core/Numbers.h"
#include "rules/ai/Brain.h"
#include "rules/board/QuestObjectData.h"
#include "rules/cards/StatusType.h"
#include "rules/units/Buff.h"
#include "rules/units/UnitDirection.h"
#include "rules/units/ServerUnitEnums.h"

namespace KorvaneServer::GameData {
class CardData;
class CellData;
class LevelData;
class UnitData;
}  // namespace KorvaneServer::GameData
namespace KorvaneServer::Statuses {
class Status;
}
namespace KorvaneServer::Events {
class AbstractGameEvent;
}
namespace korv {
class BinaryReader;
class BinaryWriter;
}  // namespace korv

namespace KorvaneServer {

class ServerGameLogic;
class UnitEventsListener;

class ServerUnit : public GameData::QuestObjectData {
public:
    using CardData = GameData::CardData;
    using CellData = GameData::CellData;

    using UnitType = ServerUnitEnums::UnitType;

    using Direction = UnitDirection;
    using Buff = Buffs::Buff;

    // The callbacks through which views follow a unit.
    class IUnitEventsListener {
    public:
        virtual ~IUnitEventsListener() = default;
        virtual void OnDamageReceived(int32_t damage, ServerUnit* user, const CardData* card,
                                      int32_t missDamagePercent) = 0;
        virtual void OnHealReceived(int32_t damage, ServerUnit* user, const CardData* card) = 0;
        virtual void OnDeath() = 0;
        virtual void OnActionPointsChanged(int32_t value) = 0;
        virtual void OnHandChanged(int32_t value) = 0;
        virtual void OnEffortChanged(int32_t value, bool isEveryonesChange, int64_t turnIndex) = 0;
        virtual void AccessoryAdded(int32_t accesoryIndex) = 0;
        virtual void OnRageChanged(float ragePercent) = 0;
        virtual void OnDefenceChange(int32_t defencePonits) = 0;
        virtual void OnRevived() = 0;
        virtual void OnSetStats(int32_t deltaEffort) = 0;
        virtual void OnEquipmentDestroyed() = 0;
        virtual void OnStatusAdd(Statuses::Status* status) = 0;
        virtual void OnStatusRemove(Statuses::Status* status) = 0;
        virtual void OnTurnPreparation(bool isLoadedGameTurnPreparation) = 0;
        virtual void OnTurnEnd() = 0;
    };

    // One equipment slot: the card, its remaining ammunition and a card fitted onto it.
    class EquipmentSlot {
    public:
        const CardData* card = nullptr;
        int32_t ammoCapacity = 0;
        const CardData* weaponImprovement = nullptr;

        bool HasCard() const { return card != nullptr; }
        bool IsBusy() const { return card != nullptr; }
        bool HasAmmo() const { return ammoCapacity > 0; }
        bool HasWeaponImprovement() const { return weaponImprovement != nullptr; }
    };

    static constexpr int32_t HAND_SIZE = 6;
    static constexpr int32_t MAX_CARDS_FROM_DECK = 2;
    static constexpr int32_t ACTIONS_PER_TURN = 2;
    static constexpr int32_t SPECIAL_UNITS_ACTIONS_PER_TURN = 1;
    static constexpr int32_t EQUIPMENT_SIZE = 2;
    static constexpr int32_t SKIP_TURN_EFFORT = 4;
    static constexpr int32_t DROP_CARDS_EFFORT = 6;
    static constexpr int32_t DROP_CARDS_COUNT = 2;
    static constexpr int32_t PLAYER_DECK_ID = -1;
    static constexpr int32_t DECK_FROM_LIST_ID = -2;
    static constexpr float MAX_RAGE = 100.0f;
    static constexpr int32_t SPAWNER_GROUP_OFFSET = 100000;
    static constexpr int32_t MAX_DEFENCE_POINTS = 6;

    int32_t id = 0;
    ServerUnit* owner = nullptr;
    int32_t dataId = 0;
    int32_t health = 0;
    int32_t maxHealth = 0;
    int32_t defencePoints = 0;
    bool isEnraged = false;
    int32_t movePoints = 0;
    int32_t deckId = 0;
    bool isChangeFromAction = false;
    int32_t killedByTeam = -1;
    int32_t size = 1;
    int32_t team = 0;
    int32_t unitLevel = 0;
    int32_t visibilityRange = 0;
    int32_t creepGroup = 0;
    Direction direction = Direction::Up;
    int32_t spawnerUnitIndex = 0;
    const CardData* deathCard = nullptr;
    int32_t deathCardModifierVal = 0;
    GameData::AccountData::PlayerUnits playerUnitType = GameData::AccountData::PlayerUnits::None;
    AI::Brain::BehaviorType aiBehavior = AI::Brain::BehaviorType::Standing;
    AI::Brain::AgressiveBehaviorType aiAgressiveBehavior = AI::Brain::AgressiveBehaviorType::Normal;
    int32_t aiDifficulty = 100;
    int32_t UnitPrefabId = 0;
    bool IsFirstTurnAction = true;

    // Builds the unit from its definition; deckId DECK_FROM_LIST_ID picks the
    // deck of the definition's level entry. levelData may be null.
    ServerUnit(int32_t questObjectId, int32_t id, const GameData::UnitData& unitData, int32_t unitLevel,
               GameData::LevelData* levelData, int32_t team, int32_t deckId);
    ~ServerUnit() override;
    ServerUnit(const ServerUnit&) = delete;
    ServerUnit& operator=(const ServerUnit&) = delete;

    // ---- set-up ----
    void ApplyUserConfig(const GameData::AccountData::MateConfig& config);
    void SetDeathCard(const CardData* card, int32_t modifierVal);
    // Ignored unless the kind can have an owner.
    void SetOwner(ServerUnit* unitOwner);
    void SetDirection(Direction d) { direction = d; }
    // Also raises the board's current turn index to at least this value.
    void SetTurnIndex(int64_t turnIndex);
    int64_t TurnIndex() const { return _turnIndex; }
    void StartChangeFromAction() { isChangeFromAction = true; }
    void EndChangeFromAction() { isChangeFromAction = false; }
    // Stats a mission script sets; an argument out of range leaves its stat alone.
    void SetStats(int32_t hp, int32_t effort, int32_t defence, int32_t rage, int32_t actionPoints, int32_t cardsCount,
                  int32_t visibilityRange, int32_t deathCardId);

    // ---- listeners ----
    // Null is ignored; a listener registered twice is called once.
    void SetListener(IUnitEventsListener* listener);
    UnitEventsListener* UnitEventListeners() const { return _listener.get(); }
    // Expires when the unit is destroyed: a view that may outlive its unit keeps it.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

    // ---- counters ----
    int32_t GetEffort() const { return _effort; }
    // Effort never goes below 0; listeners get the requested value.
    void AddEffort(int32_t value);
    void DecreaseEffort(int32_t value, bool isEndTurnDecrease);
    int32_t GetEffortForLastAction() const;
    int32_t GetActionsCount() const { return _actionsCount; }
    void AddActionPoints(int32_t points);
    int32_t GetActionsPerTurn() const;
    bool CanUseCards() const { return _actionsCount > 0; }
    float rage() const { return _rage; }
    bool IsDead() const { return health < 1; }
    // health / maxHealth x 100 in single precision, truncated.
    int32_t healthPercent() const;

    // ---- damage, health, defence, rage ----
    // Passed as damage: leaves health alone, gives no rage and counts as no damage dealt.
    static constexpr int32_t NO_DAMAGE = INT32_MIN;
    // One hit; user and card may be null. Death is handled once, when health falls below 1.
    void Damage(int32_t damage, ServerUnit* user, const CardData* card, int32_t missDamagePercent);
    void Kill(ServerUnit* killer) { Damage(health, killer, nullptr, -1); }
    // A unit steps onto, touches or sets off this object.
    void Interact(ServerUnit* user);
    // A negative hp lowers health, never below 0 and without death.
    void Heal(int32_t hp, ServerUnit* user, const CardData* card, bool healInPercents);
    void Revive();
    bool HasDefence() const { return defencePoints > 0; }
    void IncreaseDefence(int32_t val, bool checkBuffs = true);
    void DecreaseDefence(int32_t val, bool checkBuffs = true);
    // Only the main hero fills rage, and only where rage is available; a NaN gain counts as 0.
    void AddRage(float val);
    void ResetRage();
    bool IsRageFull() const { return _rage >= MAX_RAGE; }
    // Off in campaign missions of chapter 1 and lower.
    bool IsRageAvailible() const;
    // Full rage, and no CantUseRageQte buff (armour traits not counted).
    bool CanUseRage() const { return _rage >= MAX_RAGE && !HasSpecialBuff(Buff::SpecialType::CantUseRageQte); }
    float GetRagePercent() const { return _rage; }
    // Gives the flag and clears it: each filling of the bar is reported once.
    bool IsEnraged() { return std::exchange(isEnraged, false); }
    void AddTotalDamage(int32_t damage) { _totalDamageThisAction = korv::AddWrapped(_totalDamageThisAction, damage); }
    int32_t GetTotalDamage() const { return _totalDamageThisAction; }

    // ---- placement ----
    CellData* GetCell() const { return _cell; }
    const std::vector<CellData*>& GetOccupiedCells() const { return _cells; }
    // The size x size block at the cell, i outer and j inner; empty entries outside the map.
    std::vector<CellData*> GetOccupiedCells(const CellData* cell) const;
    // Whether that block has cells at all and the test holds for each of its
    // entries in the same order (null outside the map), without making the list.
    template <class Test>
    bool EveryOccupiedCell(const CellData* cell, Test&& test) const {
        if (!cell) return false;
        if (size == 1) return test(OccupiedCellAt(cell, 0, 0));  // the one entry of a one-cell block
        bool any = false;
        for (int32_t di = 0; di < size; ++di)
            for (int32_t dj = 0; dj < size; ++dj) {
                if (!test(OccupiedCellAt(cell, di, dj))) return false;
                any = true;
            }
        return any;
    }
    void SetCell(CellData* cell);
    void RestoreCell();
    CellData* GetCellForTrigger() const { return _cell ? _cell : _prevCell; }
    std::vector<CellData*> GetFrontCells() const { return GetFrontCells(_cell); }
    std::vector<CellData*> GetFrontCells(const CellData* cell) const;
    // The same cells in `into` (emptied first, its room kept).
    void GetFrontCells(const CellData* cell, std::vector<CellData*>& into) const;
    GameData::LevelData* GetLevelData() const { return _levelData; }

    // ---- kinds ----
    UnitType GetUnitType() const { return _type; }
    bool IsMovable() const {
        switch (_type) {
            case UnitType::Unit:
            case UnitType::Pet:
            case UnitType::UnitWithAI:
            case UnitType::UnitOneTurn:
            case UnitType::Turret:
            case UnitType::TurretAI:
            case UnitType::Pet_2: return true;
            default: return false;
        }
    }
    bool CanInteractWithAI() const { return IsMovable(); }
    bool CanInteractWithTriggerZone() const { return IsMovable(); }
    bool IsUsingWeapon() const { return IsMovable(); }
    bool IsTargetable() const {
        return IsMovable() || _type == UnitType::Barrel || _type == UnitType::StaticUnit ||
               _type == UnitType::SemiStatic;
    }
    bool IsNeverMissTarget() const;
    bool IsControllerByAi() const { return _type == UnitType::UnitWithAI || _type == UnitType::TurretAI; }
    bool CanHasOwner() const { return _type == UnitType::Mine || _type == UnitType::Grenade; }
    bool IsBlockingCell() const;
    bool IsNotRelieveCells() const { return _type == UnitType::StaticUnit; }
    bool CanVisitTriggerZone() const;
    bool IsMine() const { return _type == UnitType::Mine; }
    bool IsReactsOnStep() const { return _type == UnitType::Mine; }
    bool IsGrenade() const { return _type == UnitType::Grenade; }
    bool IsReactsOnSpawnerTurn() const { return _type == UnitType::Grenade; }
    bool IsPowerUp() const { return _type == UnitType::PowerUp; }
    bool IsReactOnLastStep() const { return _type == UnitType::PowerUp; }
    bool IsReactsOnTouch() const { return _type == UnitType::Chest; }
    bool IsOoze() const { return _type == UnitType::Ooze; }
    bool DontDestroyModelAfterDeath() const { return _type == UnitType::StaticUnit || _type == UnitType::SemiStatic; }
    bool IsAlwaysAggred() const { return false; }
    bool IsMainHero() const { return playerUnitType == GameData::AccountData::PlayerUnits::Hero; }
    bool IsMate() const { return GameData::AccountData::IsMateType(playerUnitType); }
    bool IsBlind() const { return visibilityRange == 0; }

    // ---- deck ----
    const std::vector<const CardData*>& GetDeck() const { return _deck; }
    const std::vector<const CardData*>& GetHand() const { return _hand; }
    const std::vector<const CardData*>& GetUsedCards() const { return _usedCards; }
    // The deck of that id: shuffled in when the deck row says so, else in its order.
    void SetDeck(int32_t newDeckId);
    // A deck given as cards (a player's); deckId becomes PLAYER_DECK_ID.
    void SetCustomDeck(const std::vector<const CardData*>& cards);
    // Appends and shuffles the whole deck from the back; nothing on a client copy of the board.
    void InsertToDeckShuffled(const std::vector<const CardData*>& cards);
    // count copies of the unit's upgrade of the card, each at a random position; nothing on a client copy.
    void InsertUpgradeCardsToDeckShuffled(int32_t cardId, int32_t count, int32_t upgradeLevel);
    // On top of the deck: the next card drawn.
    void InsertCardToHand(int32_t cardId);
    // The top card; an empty deck first takes the discard pile back, shuffled. Null when both are empty.
    const CardData* DrawNextCardFromDeck();
    // Draws into the hand; 0 when nothing is left to draw.
    int32_t GrabCardFromDeck();
    // The turn's refill: the drawn ids in draw order.
    std::vector<int32_t> FillHand();

    // ---- hand ----
    void AddCards(const std::vector<int32_t>& cardIds);
    // Null changes nothing.
    void SetHand(const std::vector<int32_t>* cardIds);
    // Throws "Null in hand! Unit <id>" for an empty entry.
    std::vector<int32_t> GetCardsIdsFromHand() const;
    // An index outside the hand does nothing.
    void DropCardFromHand(int32_t cardIndex);
    // A card action's discard: every index is checked before any card moves; no buffs run.
    void DropCardsFromHand(const std::vector<int32_t>* cardIndexes);
    // The player's discard command: DROP_CARDS_COUNT indexes, checked before any card moves.
    void DropCards(const std::vector<int32_t>* cardsToDrop);
    bool CanDropCards() const;
    // Bookkeeping of one use of the card at the index (hand 0 to 5, equipment slots 6 and 7).
    void CardUsed(int32_t cardIndex, int32_t action);
    void SendUnitUseCard(int32_t cardId, int32_t action);
    bool HasUsedCards() const { return _usedCardsInCurrentTurn > 0; }
    int32_t GetUsedCardsInLastTurn() const { return _usedCardsInLastTurn; }
    // Below 6 the hand entry (out of range throws); 6 and above the slot's card, else a hand entry
    // of that index when the hand is that long, else null.
    const CardData* GetCard(int32_t cardIndex) const;
    const CardData* GetCardFromEquipment(int32_t slot) const;
    static int32_t ConvertToEquipmentSlot(int32_t cardIndex) { return cardIndex < 6 ? -1 : cardIndex - 6; }
    static int32_t ConvertEquipmentSlotToCardIndex(int32_t slot) { return slot + 6; }

    // ---- buffs and armour traits ----
    void AddBuff(std::unique_ptr<Buff> buff) { AddBuffOrTrait(false, std::move(buff)); }
    void AddArmorTrait(std::unique_ptr<Buff> trait) { AddBuffOrTrait(true, std::move(trait)); }
    // The unit becomes the buff's owner; null throws ArgumentNullException.
    void AddBuffOrTrait(bool isTrait, std::unique_ptr<Buff> buff);
    const std::vector<std::unique_ptr<Buff>>& GetBuffs() const { return _buffs; }
    const std::vector<std::unique_ptr<Buff>>& GetArmorTraits() const { return _armorTraits; }
    // The first buff (or trait) of that special type, or null.
    Buff* FindBuffOrTrait(bool isTrait, Buff::SpecialType specialType) const;
    Buff* GetSpecialBuff(Buff::SpecialType specialType) const { return FindBuffOrTrait(false, specialType); }
    Buff* GetSpecialTrait(Buff::SpecialType specialType) const { return FindBuffOrTrait(true, specialType); }
    bool HasSpecialBuff(Buff::SpecialType specialType) const { return GetSpecialBuff(specialType) != nullptr; }
    // Each passes the event to every buff, then every armour trait, in the order added.
    void CheckAndApplyBuffs(Buff::EventType eventType);
    void CheckAndApplyCardUsedBuffs(const CardData* card, int32_t action);
    void CheckAndApplyKillUnitsBuffs(const CardData* card, const std::vector<ServerUnit*>& killedUnits,
                                     bool killWithRage, bool overwatch);
    void CheckAndApplyTriggersUsed(int32_t triggersNum, int32_t triggersNumOnlyMove,
                                   const korv::List<std::unique_ptr<Triggers::Trigger>>& triggers);
    void CheckAndApplySpawnUnit(ServerUnit* spawnedUnit);
    // The trigger cards of the buffs, then the traits, listening to the event.
    std::vector<const CardData*> GetBuffsTriggerCards(Buff::EventType eventType) const;
    bool IsBuffCard(const CardData* card) const;
    void CheckAndApplyMines() {}
    // An upgrade's accessory, shown by the views.
    void AddVisualUpgrade(int32_t accessoryIndex);

    // ---- statuses ----
    // Dropped when the unit is immune or holds a more powerful status of the same effect.
    void AddStatus(std::unique_ptr<Statuses::Status> status);
    // An id that names no status changes nothing.
    void RemoveStatus(int32_t statusId);
    bool CheckImmuneToStatus(Statuses::StatusType statusType) const;
    void ClearStatuses();
    // On the engine's board, a living unit plays its statuses of that kind; ended ones leave.
    void CheckAndApplyStatuses(uint8_t statusKind);
    const std::vector<std::unique_ptr<Statuses::Status>>& GetStatuses() const { return _statuses; }
    int32_t GetNextStatusId() { return _statusIdCounter++; }

    // ---- turn cycle ----
    void PrepareForTurn();
    void EndTurn();
    // True when overwatch is spent, or a shot was fired since the last call.
    bool IsOverwatchUsed();
    // A ranged overwatch shot at the moving unit when a slot can fire; null throws.
    bool CheckAndApplyOverwatch(ServerUnit* unit);
    // The same with a melee weapon, before the unit leaves its cell.
    bool CheckAndApplyMeleeOverwatch(ServerGameLogic& serverLogic, ServerUnit* unit);
    // With an IsOverwatchImmune buff, a draw below its value: this enemy's overwatch is escaped.
    bool CheckOverwatchImmuneBuff() const;
    // On the engine's board, a living movable unit gets the card of every ooze on its cell.
    void CheckAndApplyOozes();

    // ---- equipment ----
    const std::array<EquipmentSlot, EQUIPMENT_SIZE>& GetEquipment() const { return _equipment; }
    // The client's copy of a unit writes a slot's ammunition from the overwatch shots it is told of.
    std::array<EquipmentSlot, EQUIPMENT_SIZE>& GetEquipment() { return _equipment; }
    bool CanEquipWithReplace(const CardData* card, int32_t equipSlotId) const;
    bool CanEquip(const CardData* card, int32_t equipSlotId) const;
    void Equip(const CardData* card, int32_t equipSlotId);
    void RemoveEquipment(int32_t equipSlotId);
    void DestroyEquipment();
    void DestroyEquippedCard(const CardData* card);
    bool HasEquipment() const;
    bool IsEquipped(const CardData* card) const;
    int32_t GetEquippedCardAmmoCapacity(const CardData* card) const;
    bool CanReload(const CardData* card, int32_t equipSlotId) const;
    void Reload(const CardData* card, int32_t equipSlotId);
    std::vector<const CardData*> GetCardsToReloadCurrentEquip(int32_t equipmentSlotIndex) const;

    // ---- saved record ----
    // Writes the unit's record; a unit off the board is first put back on its previous cell.
    void Save(korv::BinaryWriter& writer);
    // The turn state that the saved record leaves out (overwatch shots and checks since the
    // unit's turn began, its buffs' turn-start cell) is what loading the record gives back,
    // so that a battle saved now resumes as it would have gone on.
    bool IsTurnStateInRecord() const;
    // A unit built from the record's definition, then loaded; loadedUnits are the units read
    // before it, among which its owner is looked up. A corrupt record throws naming the unit.
    static std::unique_ptr<ServerUnit> LoadUnit(korv::BinaryReader& reader, GameData::LevelData& levelData,
                                                int32_t version, const std::vector<ServerUnit*>& loadedUnits);
    // Fields from the defence points on; health is clamped to 1..maxHealth.
    void Load(korv::BinaryReader& reader, int32_t version, const std::vector<ServerUnit*>& loadedUnits);

private:
    void LoadBuffs(korv::BinaryReader& reader, bool isTrait);
    // Every buff, then every armour trait, by index: a card a buff plays may add to the lists.
    template <class F>
    void ForEachBuffAndTrait(F&& f) {
        for (size_t i = 0; i < _buffs.size(); ++i) f(*_buffs[i]);
        for (size_t i = 0; i < _armorTraits.size(); ++i) f(*_armorTraits[i]);
    }
    bool TryOverwatchShot(ServerGameLogic& engine, ServerUnit* target, bool melee);
    // Plays one status of the walk and queues its card-used event; gives false when the unit died.
    bool ApplyWalkedStatus(Statuses::Status& status, uint8_t statusKind,
                           std::vector<std::unique_ptr<Events::AbstractGameEvent>>& events);
    // Checks the indexes of a discard and takes the cards out of the hand, in the array's order.
    std::vector<const CardData*> TakeCardsFromHand(const std::vector<int32_t>& cardIndexes);
    // Logs "Wrond equip params! ..." and answers true for a slot id outside 0..1.
    bool WrongEquipParams(const CardData* card, int32_t slot) const;
    bool CanEquipWithReplaceWeaponImprovement(const CardData* card, int32_t slot) const;
    bool CanEquipWithReplaceNormal(const CardData* card, int32_t slot) const;
    void EquipWeaponImprovement(const CardData* card, int32_t slot);
    void EquipNormal(const CardData* card, int32_t slot);
    void TakeDeckFromLevelEntry(const GameData::UnitData& unitData);

    UnitType _type = UnitType::Unit;
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
    int32_t _effort = 0;
    int32_t _effortThisAction = 0;
    int32_t _totalDamageThisAction = 0;
    CellData* _cell = nullptr;
    CellData* _prevCell = nullptr;
    std::vector<CellData*> _cells;
    float _rage = 0;
    std::vector<const CardData*> _deck;
    std::vector<const CardData*> _usedCards;
    int32_t _usedCardsInCurrentTurn = 0;
    int32_t _usedCardsInLastTurn = 0;
    std::vector<const CardData*> _hand;
    bool _firstFill = true;
    int32_t _actionsCount = 0;
    bool _droppedCards = false;
    std::array<EquipmentSlot, EQUIPMENT_SIZE> _equipment{};
    GameData::LevelData* _levelData = nullptr;
    // The entry (di, dj) of the block at cell that GetOccupiedCells lists.
    CellData* OccupiedCellAt(const CellData* cell, int32_t di, int32_t dj) const;
    // Fills cells with the block at cell as GetOccupiedCells lists it, in the room cells has.
    void ListOccupiedCells(const CellData* cell, std::vector<CellData*>& cells) const;
    std::unique_ptr<UnitEventsListener> _listener;
    int64_t _turnIndex = -1;

    std::vector<std::unique_ptr<Buff>> _buffs;
    std::vector<std::unique_ptr<Buff>> _armorTraits;

    std::vector<std::unique_ptr<Statuses::Status>> _statuses;
    int32_t _statusIdCounter = 0;
    bool _statusesListIsUsed = false;
    std::vector<std::unique_ptr<Statuses::Status>> _insideStatuses;
    std::vector<int32_t> _statusesToRemove;
    Statuses::Status* _currentStatus = nullptr;

    bool _overwatchUsed = false;
    bool _meleeOverwatchUsed = false;
    int32_t _overwatchUseCount = 0;
    int32_t _meleeOverwatchUseCount = 0;
    int32_t _overwatchUseLastCheck = 0;
    int32_t _meleeOverwatchUseLastCheck = 0;
};

}  // namespace KorvaneServer
