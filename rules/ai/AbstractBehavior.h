#pragma once
// The base of the AI behaviours: a behaviour lists weighted candidate commands
// (decisions) for its unit and Think plays the heaviest. The shared decision
// builders live here: attacks, moves and facing (AbstractBehaviorAttack.cpp,
// AbstractBehaviorMove.cpp) and card housekeeping (AbstractBehaviorCards.cpp).
// Card indexes follow the unit's rule: a hand card by its position, an
// equipment card by 6 plus its slot.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "data/tables/CardData.h"
#include "rules/ai/Brain.h"
#include "rules/board/Area.h"
#include "rules/board/AreaShapes.h"
#include "rules/board/FireLines.h"
#include "rules/engine/AbstractGameOperation.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::GameData {
class CellData;
class LevelData;
}  // namespace KorvaneServer::GameData
namespace KorvaneServer::GameOperations {
class UseCardRequest;
}

namespace KorvaneServer::AI::New {

class AbstractBehavior {
    // An occupied cell of the map whose occupant an area search finds: another unit,
    // targetable, alive and in reach of the AI.
    struct Findable {
        int32_t i;
        int32_t j;
        ServerUnit* occupant;
    };

public:
    using CardData = GameData::CardData;
    using CellData = GameData::CellData;
    using LevelData = GameData::LevelData;
    using Direction = ServerUnit::Direction;
    using Operation = GameOperations::AbstractGameOperation;
    // Card index -> card, in the order added. A unit holds a few cards: a plain list, each
    // index looked for in it when added.
    class CardsByIndex {
    public:
        using value_type = std::pair<int32_t, const CardData*>;
        using const_iterator = std::vector<value_type>::const_iterator;

        // Adds a new index; an index already present is an error (as Dictionary::Add).
        void Add(int32_t index, const CardData* card) {
            for (const value_type& entry : _entries)
                if (entry.first == index) ThrowAddedTwice();
            _entries.emplace_back(index, card);
        }
        void Clear() { _entries.clear(); }
        void Reserve(size_t count) { _entries.reserve(count); }
        size_t size() const { return _entries.size(); }
        bool empty() const { return _entries.empty(); }
        const_iterator begin() const { return _entries.begin(); }
        const_iterator end() const { return _entries.end(); }

    private:
        [[noreturn]] static void ThrowAddedTwice();
        std::vector<value_type> _entries;
    };

    static constexpr float DEFENCE_DECREASE_COEFF = 0.7f;
    static constexpr int32_t EFFORT_SKIP_DISTANCE = 7;
    static constexpr float EQUIP_MELEE_WEAPON_WEIGHT_DECREASE_COEFF = 0.75f;
    static constexpr float MAIN_HERO_PVP_WEIGHT_INCREASE_COEFF = 1.5f;
    static constexpr float CARD_TO_MOVE_PENALTY = 2.0f;
    // The order in which the builders try facings.
    static constexpr Direction FACINGS[] = {Direction::Up, Direction::Down, Direction::Right, Direction::Left};

    // A box of grid offsets; none when minI > maxI.
    struct OffsetBox {
        int32_t minI, maxI, minJ, maxJ;
        bool Holds(int32_t di, int32_t dj) const { return minI <= di && di <= maxI && minJ <= dj && dj <= maxJ; }
    };

    // What a use-card command of a unit holds but the unit's id and its hand's ids (the
    // command's own defaults where a builder sets nothing).
    struct UseCardOrder {
        uint8_t action = 0;
        int32_t cardIndex = 0;
        int32_t cardId = -1;
        int32_t equipSlot = 0;
        int32_t targetCellI = 0;
        int32_t targetCellJ = 0;
        int32_t qtePercent = -1;
        int32_t moveDirection = -1;
    };

    // A candidate command; a higher weight is better (weights may be negative).
    class Decision {
    public:
        Decision(float weight, std::unique_ptr<Operation> operation)
            : _weight(weight), _operation(std::move(operation)) {}
        // A use-card command of the unit, made when first asked for (most decisions are never
        // taken): with the unit's hand's ids as they are then, which is as they were weighed while
        // the board stands still (Think takes its decision before anything moves).
        Decision(float weight, const ServerUnit* unit, const UseCardOrder& order)
            : _weight(weight), _user(unit), _order(order) {}
        float weight() const { return _weight; }
        const Operation* operation() const;
        bool HasOperation() const { return _operation || _user; }
        std::unique_ptr<Operation> TakeOperation();

    private:
        // Makes the use-card command of the order, if not made yet.
        void MakeOrdered() const;
        float _weight;
        mutable std::unique_ptr<Operation> _operation;
        mutable const ServerUnit* _user = nullptr;  // the unit of an order not made yet
        UseCardOrder _order{};
    };
    using Decisions = std::vector<Decision>;

    // Move cards of one reach and kind.
    struct CardsToMove {
        int32_t movePoints = 0;
        bool isJump = false;
        std::vector<const CardData*> cards;
    };

    AbstractBehavior() = default;
    virtual ~AbstractBehavior() = default;
    AbstractBehavior(const AbstractBehavior&) = delete;
    AbstractBehavior& operator=(const AbstractBehavior&) = delete;

    virtual Brain::BehaviorType GetAggredBehaviorType() const { return Brain::BehaviorType::Agressive; }
    virtual Decisions CalculateDecisions() = 0;
    // One weight per card, for at most the first six.
    virtual std::vector<float> CalculateCardsDiscardWeight(const std::vector<const CardData*>& cards);
    virtual const CardData* ChooseBestCardForMove(const std::vector<const CardData*>& cards) const;
    virtual const CardData* ChooseBestCardForMove(const CardsByIndex& cards) const;

    // The command of the heaviest decision; null without action points or decisions.
    std::unique_ptr<Operation> Think();
    // Sets the unit, and the board when the unit is not null.
    void SetUnit(ServerUnit* unit);
    // What the brain sets directly.
    void SetUnitAndLevel(ServerUnit* unit, LevelData* level) {
        _unit = unit;
        _level = level;
    }
    ServerUnit* unit() const { return _unit; }
    LevelData* level() const { return _level; }
    // Lets the other behaviour use the shapes' offsets this one finds, and find them for both
    // (they hang on the shapes alone); before the other has searched an area.
    void ShareShapesWith(AbstractBehavior& other) const;

    static std::vector<ServerUnit*> GetEnemies(const ServerUnit* unit);
    // Appends GetEnemies(unit) to the list (the unit and its board checked by the caller).
    static void AppendEnemies(const ServerUnit* unit, std::vector<ServerUnit*>& into);
    // Throw "AbstractBehavior : Unit is null" / "AbstractBehavior : Level is null".
    void UnitAndLevelNullCheck() const {
        if (!_unit || !_level) ThrowUnitOrLevelNull();
    }
    static void UnitNullCheck(const ServerUnit* unit);
    bool CanSkipTurn() const { return UnitCanSkipTurn(_unit); }
    static bool IsHuman(const ServerUnit* unit);

    Decision CreateUseDecision(float weight, int32_t cardIndex, int32_t cardId, const CellData* targetCell) const;
    // The rage share a use of the card at that index plays with, as CreateUseDecision draws it:
    // for a weapon of a unit that can use rage a draw of 25, 50, 75 or 100, else -1 (no draw).
    int32_t DrawQtePercent(int32_t cardIndex) const;
    Decision CreateMoveToDecision(float weight, int32_t cardIndex, const CellData* targetCell, Direction direction,
                                  const CardData* card) const;

    // ---- attacks, moves and facing ----
    static CardsByIndex GetCardsForImmediateAttack(const ServerUnit* unit);
    CardsByIndex GetCardsForMoveDictionary() const;
    std::vector<CardsToMove> SplitMoveCardsByCat(const CardsByIndex& cards) const;
    int32_t GetBestMoveCardIndex(const CardData* bestMoveCard, const CardsByIndex& cards) const;
    std::vector<CellData*> GetReachableCells(const CardData* card) const;
    // enemies and allies may be null (not wanted).
    void GetUnitsInUseArea(CardData::AreaType areaType, int32_t minRange, int32_t maxRange, const CellData* cell,
                           Direction direction, std::vector<ServerUnit*>* enemies, std::vector<ServerUnit*>* allies,
                           bool checkShootable) const;
    void GetUnitsInUseArea(CardData::AreaType areaType, int32_t minRange, int32_t maxRange,
                           std::vector<ServerUnit*>* enemies, std::vector<ServerUnit*>* allies, bool checkShootable);
    void GetUnitsInCardUseArea(const CardData* card, const CellData* cell, Direction direction,
                               std::vector<ServerUnit*>* enemies, std::vector<ServerUnit*>* allies) const;
    void GetUnitsInCardUseArea(const CardData* card, std::vector<ServerUnit*>* enemies,
                               std::vector<ServerUnit*>* allies) const;
    // While thinking the areas are set up when first read (CalculateCellSafety, DangerousAreas), from
    // the board that stands still while it thinks (a think that never reads them leaves none); else
    // at once.
    void BuildDangerousAreas();
    static const CardData* GetCardWithLargestAttackArea(const ServerUnit* unit);
    float CalculateCellSafety(const CellData* cell) const;
    float GetFatalWoundPercent(const CardData* card, const ServerUnit* target) const;
    float CalculateCellWeightForAttack(const CardData* card, const CellData* cell, Direction direction,
                                       ServerUnit*& bestEnemy, float woundWeightCoeff, float cellSafetyWeightCoeff,
                                       float keepDistanceToEnemyWeightCoeff,
                                       float enemiesInUseAreaWeightCoeff) const;
    float CalculateCellWeightForAttack(const CardData* card, ServerUnit*& bestEnemy, float woundWeightCoeff,
                                       float cellSafetyWeightCoeff, float keepDistanceToEnemyWeightCoeff,
                                       float enemiesInUseAreaWeightCoeff) const;
    void CalculateCellWeightForAttack(const CellData* cell, const CardsByIndex& cards, float& weight,
                                      Direction& direction, float woundWeightCoeff, float cellSafetyWeightCoeff,
                                      float keepDistanceToEnemyWeightCoeff, float enemiesInUseAreaWeightCoeff) const;
    // The parts an attack's weight is made of, found once for any set of the other coefficients:
    // the weight is woundWeight + safety × the safety coefficient + keepDistance × the distance
    // coefficient + enemies × the area coefficient + equipped, or 0 when the attack weighs nothing.
    // A weighing without the safety (0 there) weighs the same for a safety coefficient of zero:
    // a cell's safety is finite and never negative, so its term is a zero of the coefficient's sign.
    struct AttackWeighing {
        ServerUnit* bestEnemy = nullptr;  // none when the attack weighs nothing
        float woundWeight = 0.0f;
        float safety = 0.0f;
        float keepDistance = 0.0f;
        float enemies = 0.0f;
        float equipped = 0.0f;
        float Weight(float cellSafetyWeightCoeff, float keepDistanceToEnemyWeightCoeff,
                     float enemiesInUseAreaWeightCoeff) const;
    };
    AttackWeighing WeighAttack(const CardData* card, const CellData* cell, Direction direction,
                               float woundWeightCoeff, bool weighSafety = true) const;
    // Each card of GetCardsForImmediateAttack with its attack from the unit's cell and facing
    // (valid until the next call); without weighSafety, for weights of no safety term only.
    struct ImmediateAttack {
        int32_t index;
        const CardData* card;
        AttackWeighing weighing;
    };
    const std::vector<ImmediateAttack>& WeighImmediateAttacks(float woundWeightCoeff,
                                                              bool weighSafety = true) const;
    Decisions AttackSomeone(float woundWeightCoeff, float cellSafetyWeightCoeff, float keepDistanceToEnemyWeightCoeff,
                            float enemiesInUseAreaWeightCoeff) const;
    // The same from attacks weighed already (the board unchanged since).
    Decisions AttackSomeone(const std::vector<ImmediateAttack>& attacks, float cellSafetyWeightCoeff,
                            float keepDistanceToEnemyWeightCoeff, float enemiesInUseAreaWeightCoeff) const;
    // The most an attack from a cell can weigh (as CalculateCellWeightForAttack weighs it with
    // these cards and coefficients), found without an area search: each card's wound on the
    // findable enemies within its reach from the cell (or the greatest on one), each of them in
    // its area, the greatest distance term and its equipped term.
    class AttackCeiling {
    public:
        // No ceiling (Holds is false) outside Think, when a coefficient is negative, when the unit
        // is larger than one cell or faces more than 64 enemies.
        AttackCeiling(const AbstractBehavior& ai, const CardsByIndex& cards, float woundWeightCoeff,
                      float cellSafetyWeightCoeff, float keepDistanceToEnemyWeightCoeff,
                      float enemiesInUseAreaWeightCoeff);
        // Gives its lists' room back to the behaviour for the next ceiling.
        ~AttackCeiling();
        AttackCeiling(const AttackCeiling&) = delete;
        AttackCeiling& operator=(const AttackCeiling&) = delete;
        bool Holds() const { return _holds; }
        // Whether an attack from the cell weighs at most `weight` (given Holds).
        bool AtMost(const CellData* cell, float weight) const;

    private:
        struct Card {
            OffsetBox reach;
            uint32_t rowSpan, columnSpan;  // the reach's rows and columns less one
            // Whether some facing's area holds each offset of the reach (row by row, by di); null
            // when not known (the reach box alone bounds it).
            const uint8_t* held;
            bool exact;  // held is the area in every facing
            size_t wounds;  // where its wounds on each of the enemies start in _room.wounds
            bool all;
            bool shootable;  // its search asks the line of fire
            int32_t maxRange;
            float equipped;
        };
        // Each findable position of an enemy (an ally), and which enemy (ally) it holds.
        struct Place {
            int32_t i, j;
            uint32_t unit;
        };

    public:
        // The lists of a ceiling. A ceiling takes the behaviour's while it lasts, so that the
        // ceilings of one think after another set theirs up in the same room.
        struct Room {
            std::vector<Card> cards;
            std::vector<float> wounds;  // each card's on each enemy, card after card
            // No allies' places for more than 64 allies.
            std::vector<Place> enemyPlaces, allyPlaces;
            // Each enemy's cell (the weighing's distances are to it).
            std::vector<const CellData*> enemyCells;
            std::vector<const ServerUnit*> enemies, allies;  // the units of the places
        };

    private:
        const AbstractBehavior& _ai;
        bool _holds = false;
        float _woundCoeff, _safetyCoeff, _distanceCoeff, _enemiesCoeff;
        Room _room;
        // The allies the card's search finds from the cell, for an exact card.
        int32_t AlliesFound(const Card& card, const CellData* cell,
                            std::optional<GameData::FireLines::From>& lines) const;
    };
    Decisions RunSomewhereToAttack(float woundWeightCoeff, float cellSafetyWeightCoeff,
                                   float keepDistanceToEnemyWeightCoeff, float enemiesInUseAreaWeightCoeff) const;
    static void GetCurrentAttackRage(const ServerUnit* unit, int32_t& minAttackRange, int32_t& maxAttackRange);
    CellData* CalculateWeightForRunToEnemy(const ServerUnit* enemy, const CardData* moveCard, int32_t minAttackRange,
                                           int32_t maxAttackRange, float& weight, Direction& direction,
                                           bool& reachAttackDistance, bool needToReachInOneTurn) const;
    // What a run towards the enemy weighs at most (as CalculateWeightForRunToEnemy weighs it without
    // a turn limit), found without a path search, and whether the run may end within attack distance.
    struct RunBound {
        float weight;
        bool mayReachAttackDistance;
        // What the bound found as the weighing finds it: the run's destination (null for none)
        // and, when it was worked out, the best wound from the hand on the enemy.
        CellData* destination = nullptr;
        std::optional<float> wound;
    };
    RunBound BoundRunToEnemy(const ServerUnit* enemy, const CardData* moveCard, int32_t maxAttackRange) const;
    // CalculateWeightForRunToEnemy for a run whose bound (BoundRunToEnemy's, or the destination
    // alone) is known: what the bound found is not looked for again.
    CellData* CalculateWeightForBoundRun(const ServerUnit* enemy, const RunBound& bound, const CardData* moveCard,
                                         int32_t minAttackRange, int32_t maxAttackRange, float& weight,
                                         Direction& direction, bool& reachAttackDistance,
                                         bool needToReachInOneTurn) const;
    // The runs towards enemies Think may take: a run that weighs no more than one listed (and
    // comes after it when equal) is left out, as the first of the heaviest is taken.
    Decisions RunToEnemy(int32_t minAttackDist, int32_t maxAttackDist) const;
    Decisions RunToPowerUp(float weightCoeff, bool needToReachInOneTurn) const;

    // ---- discarding, skipping, defence, area effects, equipment ----
    std::unique_ptr<Decision> DiscardSomeCards(float weightCoeff);
    static bool UnitCanSkipTurn(const ServerUnit* unit);
    std::unique_ptr<Decision> CanSkipTurnByUseEffortCard(float weightCoeff) const;
    std::unique_ptr<Decision> UseDefence(float weightCoeff) const;
    Decisions UseAoeBuffsDebuffs(float weightPerTarget) const;
    std::unique_ptr<Decision> EquipSomething(float weightCoeff) const;
    std::unique_ptr<Decision> ReloadSomething(float weightCoeff) const;
    std::unique_ptr<Decision> UseSpecialCard(int32_t cardId) const;

    const std::vector<std::unique_ptr<Areas::Area>>& DangerousAreas() const {
        if (_dangerousAreasDue) SetUpDangerousAreas();
        return _dangerousAreas;
    }

protected:
    // Moves every decision of the list onto the end of `into`.
    static void Append(Decisions& into, Decisions&& more);
    // An empty list for CalculateDecisions to fill and return: with the room of a list Think was
    // given before, so that a think's decisions go into the room of the last.
    Decisions DecisionRoom() { return std::move(_decisionRoom); }
    // The builders of lists, each appending its decisions onto the end of `into` (the same as
    // Append of the list it returns).
    void AttackSomeone(Decisions& into, const std::vector<ImmediateAttack>& attacks, float cellSafetyWeightCoeff,
                       float keepDistanceToEnemyWeightCoeff, float enemiesInUseAreaWeightCoeff) const;
    void RunSomewhereToAttack(Decisions& into, float woundWeightCoeff, float cellSafetyWeightCoeff,
                              float keepDistanceToEnemyWeightCoeff, float enemiesInUseAreaWeightCoeff) const;
    void RunToEnemy(Decisions& into, int32_t minAttackDist, int32_t maxAttackDist) const;
    void RunToPowerUp(Decisions& into, float weightCoeff, bool needToReachInOneTurn) const;
    // The one decision of DiscardSomeCards, UseDefence, EquipSomething and ReloadSomething, if any,
    // and UseAoeBuffsDebuffs' decisions, onto the end of `into`.
    void DiscardSomeCards(Decisions& into, float weightCoeff);
    void UseDefence(Decisions& into, float weightCoeff) const;
    void EquipSomething(Decisions& into, float weightCoeff) const;
    void ReloadSomething(Decisions& into, float weightCoeff) const;
    void UseAoeBuffsDebuffs(Decisions& into, float weightPerTarget) const;
    // The enemies of the unit, as GetEnemies(_unit): while Think runs, read once; else afresh
    // at each call (the list lasts until the next call).
    const std::vector<ServerUnit*>& Enemies() const;
    // Refuses a hand with a hole as ServerUnit::GetCardsIdsFromHand does (once while Think runs): a
    // decision of an order checks it first, as its command reads the hand's ids when made.
    void CheckHand() const {
        if (!_thinking || !_whileThinking.handChecked) CheckHandNow();
    }
    // The unit's move cards, as GetCardsForMoveDictionary: while Think runs, collected once; else
    // afresh at each call (the list lasts until the next call).
    const CardsByIndex& MoveCards() const;
    // The unit's attack cards, as GetCardsForImmediateAttack, collected afresh in a list of the
    // behaviour (valid until the next call).
    const CardsByIndex& AttackCards() const;
    // Sets the list to GetCardsForMoveDictionary's cards, in its room.
    void CollectMoveCards(CardsByIndex& into) const;
    // The AI moves the unit with the card onto the cell: for a jump, teleports included, its line
    // there is clear (JumpLineClear); then the battle takes the move, by the move command's own
    // test, which every move the AI chooses passes (knownCost as UseCardRequest::CanMove takes it).
    // The battle asks of a teleport's line only that its cells exist: the AI never teleports
    // past a cell that cannot be jumped over.
    bool CanMoveTo(const CardData* card, CellData* cell, std::optional<int32_t> knownCost = std::nullopt) const;
    // The jump line from the unit's cell to the cell passes (BulletTracer::TraceNullAndJumpOver's
    // trace with CellMapData::IsExistAndCanJumpOver); false without either cell.
    bool JumpLineClear(const CellData* cell) const;
    // The battle turns the unit when it plays the card as a move onto its own cell (the move
    // command's own test): a turn on the spot with any other card would spend it and leave the
    // unit as it stands.
    static bool CanTurnInPlace(const CardData* card);
    // For each grid position, the steps from the unit's cell along links between neighbours,
    // up to reach; -1 where no such way leads. A walk passes only cells the unit can stand on.
    // (Valid until the next call.)
    const std::vector<int32_t>& LinkedSteps(int32_t reach, bool isJump) const;
    // A cell of a path and the move points the path costs up to it.
    struct PathStep {
        CellData* cell;
        int32_t cost;
    };
    // The move points a path costs up to each of its cells, from 0 at its start: a step costs
    // the distance of the cells it joins, as the path search counts it.
    static std::vector<int32_t> CostsAlong(const std::vector<CellData*>& path);
    // The greatest expected wound of the unit's hand cards on the target.
    float BestWoundFromHand(const ServerUnit* target) const;
    // The turns a run of that path cost takes with a card of that reach (a positive number of
    // move points a turn assumed).
    float TurnsToRun(int32_t pathCost, int32_t reach) const;
    // A path's cells after its start; with cutAtBlocked cut before the first cell the unit
    // cannot stand on; then those within reach move points.
    std::vector<PathStep> StepsWithinReach(const std::vector<CellData*>& path, bool cutAtBlocked,
                                           int32_t reach) const;

    ServerUnit* _unit = nullptr;
    LevelData* _level = nullptr;
    mutable std::vector<std::unique_ptr<Areas::Area>> _dangerousAreas;

private:
    // The hand cards that pass handTest at their positions, then each loaded active equipment
    // that passes slotTest at 6 + its slot (replacing a hand entry of that index in its place).
    static CardsByIndex CollectCards(const ServerUnit* unit, bool (*handTest)(const CardData*),
                                     bool (*slotTest)(const CardData*));
    // The same into a list, in its room.
    static void CollectCards(CardsByIndex& into, const ServerUnit* unit, bool (*handTest)(const CardData*),
                             bool (*slotTest)(const CardData*));
    // Visits (index, card) for each entry of CollectCards(unit, handTest, slotTest), in its order,
    // without building the dictionary.
    template <class Visit>
    static void ForEachCollectedCard(const ServerUnit* unit, bool (*handTest)(const CardData*),
                                     bool (*slotTest)(const CardData*), Visit&& visit);
    static bool IsImmediateAttackHandCard(const CardData* card);
    static bool IsImmediateAttackSlotCard(const CardData* card);
    // Whether the enemy counts for the human-team radius rules of the skip tests.
    static bool CountsForSkip(const ServerUnit* unit, bool human, const ServerUnit* enemy);
    // Adds the danger area of that shape set up at the cell with that facing and ranges (none for a
    // value without a shape): one the last danger areas left of the shape, else a new one.
    void AddDangerousArea(CardData::AreaType type, const CellData* cell, Direction direction, int32_t minRange,
                          int32_t maxRange) const;
    // Each danger area's shape, and the areas the last ones left for the next to set up again.
    mutable std::vector<CardData::AreaType> _dangerousShapes;
    mutable std::vector<std::pair<CardData::AreaType, std::unique_ptr<Areas::Area>>> _spareAreas;
    // The danger areas of the board as it stands (what BuildDangerousAreas asks for).
    void SetUpDangerousAreas() const;
    // No danger areas (theirs kept as spares) and none due.
    void DropDangerousAreas() const;
    // A build asked for while thinking and not made yet.
    mutable bool _dangerousAreasDue = false;

    // UnitAndLevelNullCheck's throw.
    [[noreturn]] void ThrowUnitOrLevelNull() const;
    // Lists the findable units' places; gives whether each unit is at one place only. With enemies,
    // also appends the board's units AppendEnemies would (the unit's own board being the AI's).
    bool FindableUnits(std::vector<Findable>& into, std::vector<ServerUnit*>* enemies) const;
    // Whether the line of fire from the cell reaches the findable unit's position (the board's
    // lines, each traced once while the shootable flags stand).
    bool LineReaches(const CellData* from, const Findable& to) const;

    // While Think runs the board stands still: what the builders read of it again and again
    // is read once. Its findable units stand in for each area search's walk over every position
    // of its area. Kept between thinks for its buffers; valid only while _thinking.
    struct WhileThinking {
        std::vector<Findable> findable;
        bool onePlaceEach = false;  // no unit found at two places (an area finds each once)
        std::vector<ServerUnit*> enemies;
        bool handChecked = false;  // CheckHand found no hole in the hand
        CardsByIndex moveCards;  // kept for its room: collected when first asked for in a think
        bool moveCardsKnown = false;
    };
    bool _thinking = false;
    mutable WhileThinking _whileThinking;
    // The room of a list of decisions Think was given, emptied (DecisionRoom's).
    Decisions _decisionRoom;
    // CheckHand's walk over the hand.
    void CheckHandNow() const;
    // Sets up _whileThinking for a think on the board as it stands.
    void StartThinking();
    mutable std::vector<ServerUnit*> _enemiesAfresh;
    mutable CardsByIndex _moveCardsAfresh;
    mutable CardsByIndex _attackCards;  // AttackCards' list
    mutable std::vector<const CardData*> _cardValues;  // ChooseBestCardForMove's list of a dictionary's cards
    // Kept between searches so that weighing many cells and facings builds no area or list of
    // its own: each search sets them up afresh (an area search's shapes and the places of the
    // findable units in one; the units the cell weighing for an attack finds).
    mutable Areas::AreaShapes _areaShapes;
    // The grid offsets from an area's origin within which all its positions lie, for a shape and
    // ranges, in each facing and in any (a shape lies the same about its origin wherever that
    // is): found from the shape's own listings once a behaviour, as they hang on nothing else.
    // With them, in each facing, each offset's place in the shape's listing: the index of its
    // first listing, -1 for an offset the shape does not hold (row by row of the box, by di).
    // No places (an empty list) for a box of more than MAX_LISTED_OFFSETS offsets.
    struct ShapeReach {
        std::array<OffsetBox, 4> byFacing;  // by the facing's value
        OffsetBox anyFacing;
        std::array<std::vector<int32_t>, 4> places;  // by the facing's value
        // Over the box of any facing, whether some facing holds each offset (row by row, by di);
        // empty when a facing has no places.
        std::vector<uint8_t> heldInAnyFacing;
    };
    static constexpr int64_t MAX_LISTED_OFFSETS = 4096;
    const ShapeReach& ReachOf(Areas::Area& area, CardData::AreaType type, int32_t minRange, int32_t maxRange) const;
    // The shape of the card's area with its ranges; null for a card of no area.
    const ShapeReach* CardShape(const CardData* card) const;
    struct ShapeKey {
        CardData::AreaType type;
        int32_t minRange;
        int32_t maxRange;
        bool operator==(const ShapeKey&) const = default;
    };
    // A behaviour meets a few shapes: looked up in the order first met (the last one found first).
    // The behaviours of one brain share them (ShareShapesWith). Each is found once in the process
    // (ReachOf keeps them, unchanged once found, for every board and behaviour).
    using ShapeReaches = std::vector<std::pair<ShapeKey, const ShapeReach*>>;
    std::shared_ptr<ShapeReaches> _shapeReaches = std::make_shared<ShapeReaches>();
    mutable const ShapeReach* _lastReach = nullptr;
    mutable ShapeKey _lastShape{};
    // ReachOf for a shape the behaviour meets for the first time (kept for the next).
    const ShapeReach& ReachMetFirst(Areas::Area& area, const ShapeKey& key) const;
    // The shape's offsets found from its listings (with the area as a buffer).
    std::unique_ptr<ShapeReach> FindReach(Areas::Area& area, const ShapeKey& key) const;
    // What an area search of that shape from the cell finds while thinking: the findable units
    // within the facing's places, in the order of their places, appended to the lists (with
    // addOnce, those not listed yet); a line of fire from lineFrom when checkShootable.
    void FindInArea(const ShapeReach& reach, size_t facing, const CellData* cell, const CellData* lineFrom,
                    std::vector<ServerUnit*>* enemies, std::vector<ServerUnit*>* allies, bool checkShootable,
                    bool addOnce) const;
    mutable std::vector<std::pair<int32_t, const Findable*>> _listedInArea;
    mutable std::array<std::vector<std::pair<int32_t, int32_t>>, 4> _shapeListings;  // ReachOf's, by facing
    mutable std::vector<std::pair<Areas::Area::Place, const Findable*>> _placesInArea;
    mutable std::vector<ServerUnit*> _enemiesInArea;
    // The walks' buffers, kept between walks: LinkedSteps' steps and queue, GetReachableCells'
    // marks and queue.
    mutable std::vector<int32_t> _linkedSteps;
    mutable std::vector<CellData*> _walkQueue;
    mutable std::vector<uint8_t> _walkVisited;
    mutable std::vector<std::pair<CellData*, int32_t>> _reachQueue;
    mutable std::vector<ServerUnit*> _alliesInArea;
    // The runs' buffers, kept between runs (each run sets them up afresh): RunToEnemy's and
    // RunToPowerUp's list of enemies, RunToEnemy's bounds, their order and the runs weighed,
    // CalculateWeightForRunToEnemy's steps along the path and the units in line from a step.
    mutable std::vector<ServerUnit*> _runEnemies;
    mutable std::vector<RunBound> _runBounds;
    mutable std::vector<size_t> _runOrder;
    mutable std::vector<std::pair<size_t, Decision>> _runsWeighed;
    mutable std::vector<PathStep> _runSteps;
    mutable std::vector<ServerUnit*> _unitsInLine;
    // GetReachableCells' cells, in the list the behaviour keeps for them (valid until the next call).
    const std::vector<CellData*>& ReachableCells(const CardData* card) const;
    mutable std::vector<CellData*> _reachableCells;
    // The room of the attack ceilings' lists, between ceilings.
    mutable AttackCeiling::Room _ceilingRoom;
    mutable std::vector<ImmediateAttack> _immediateAttacks;  // WeighImmediateAttacks' list
    mutable std::vector<CellData*> _frontCells;  // a larger unit's front cells an area search goes from
    // SplitMoveCardsByCat's groups in the list the behaviour keeps for them: the first of them,
    // as many as the span holds (valid until the next call). The groups' own lists keep their
    // room from call to call.
    std::span<const CardsToMove> MoveGroups(const CardsByIndex& cards) const;
    mutable std::vector<CardsToMove> _moveGroups;
};

template <class Visit>
void AbstractBehavior::ForEachCollectedCard(const ServerUnit* unit, bool (*handTest)(const CardData*),
                                            bool (*slotTest)(const CardData*), Visit&& visit) {
    const auto& hand = unit->GetHand();
    const auto& equipment = unit->GetEquipment();
    const size_t firstSlotIndex = static_cast<size_t>(ServerUnit::ConvertEquipmentSlotToCardIndex(0));
    // The equipment card collected at that index, if any.
    const auto slotCardAt = [&](size_t index) -> const CardData* {
        if (index < firstSlotIndex || index - firstSlotIndex >= equipment.size()) return nullptr;
        const ServerUnit::EquipmentSlot& slot = equipment[index - firstSlotIndex];
        return slot.HasCard() && slot.HasAmmo() && slot.card->IsActiveEquip() && slotTest(slot.card) ? slot.card
                                                                                                    : nullptr;
    };
    // A hand entry keeps its place when an equipment card of its index replaces it.
    for (size_t n = 0; n < hand.size(); ++n) {
        if (!handTest(hand[n])) continue;
        const CardData* slotCard = slotCardAt(n);
        visit(static_cast<int32_t>(n), slotCard ? slotCard : hand[n]);
    }
    for (size_t k = 0; k < equipment.size(); ++k) {
        const size_t index = static_cast<size_t>(ServerUnit::ConvertEquipmentSlotToCardIndex(static_cast<int32_t>(k)));
        const CardData* slotCard = slotCardAt(index);
        if (!slotCard || (index < hand.size() && handTest(hand[index]))) continue;
        visit(static_cast<int32_t>(index), slotCard);
    }
}

inline void AbstractBehavior::CollectCards(CardsByIndex& into, const ServerUnit* unit,
                                           bool (*handTest)(const CardData*), bool (*slotTest)(const CardData*)) {
    // A list emptied is as a new one, its room kept.
    into.Clear();
    into.Reserve(unit->GetHand().size() + unit->GetEquipment().size());
    ForEachCollectedCard(unit, handTest, slotTest,
                         [&into](int32_t index, const CardData* card) { into.Add(index, card); });
}

}  // namespace KorvaneServer::AI::New
