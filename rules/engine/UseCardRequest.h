#pragma once
// The command that plays a card of the current unit: as a move, as an item, as
// equipment or as a reload; and the one way the engine plays any card.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/board/CellPath.h"

#include "protocol/messages/operations/UseCardActionCodes.h"
#include "rules/engine/AbstractGameOperation.h"

namespace KorvaneServer {
class ServerUnit;
}
namespace KorvaneServer::GameData {
class CardData;
class CellData;
class LevelData;
}  // namespace KorvaneServer::GameData
namespace KorvaneServer::Utils {
class UseCardProcessor;
}

namespace KorvaneServer::GameOperations {

class UseCardRequest : public AbstractGameOperation {
    KORV_SERIALIZABLE(UseCardRequest)

public:
    using CardData = GameData::CardData;
    using CellData = GameData::CellData;
    using UseCardProcessor = Utils::UseCardProcessor;

    uint8_t action = Operations::UseCardActionCodes::EMPTY_ACTION;
    int32_t cardIndex = 0;
    int32_t equipSlot = 0;
    int32_t targetCellI = 0;
    int32_t targetCellJ = 0;
    int32_t qtePercent = -1;
    int32_t moveDirection = -1;
    int32_t cardId = -1;
    int32_t unitId = -1;
    std::optional<std::vector<int32_t>> cardsInHand;
    bool isAutoRepeat = false;

    UseCardRequest() : AbstractGameOperation(Operations::OperationCodes::UseCard) {}

    // Sets up a use of the card by the unit at the target on the engine's board, with
    // shouldCheckTriggerCards; with use it runs at once (and with checkKilledUnits the
    // delayed work follows), else the prepared use is returned for later.
    static std::unique_ptr<UseCardProcessor> UseCard(ServerUnit* unit, const CardData* card, int32_t cardIndex,
                                                     CellData* target, ServerGameLogic* serverLogic,
                                                     int32_t qtePercent, bool use, bool checkKilledUnits,
                                                     bool isOverwatch,
                                                     const std::vector<int32_t>* additionalParamenetrs);
    // The battle's test of a move before it runs, the one the AI's choices pass too: the
    // cells the unit would stand on at the target held by something else, a jump's or
    // teleport's line not clear, no path along the links within the card's reach (unless
    // ignorePathLength). The refusal's text, or none; the path found goes to pathFound.
    static std::optional<std::string> CheckMove(ServerUnit* unit, const CardData* card, CellData* target,
                                                const GameData::LevelData& level, bool ignorePathLength,
                                                PathFind::CellPath::Ptr* pathFound = nullptr);
    // The same test without the refusal's text. knownCost is the cost of a path from the unit's
    // cell to the target that the caller knows already, through cells the path search takes
    // (for a walk cells the unit can stand on): within the card's reach it spares the search.
    static bool CanMove(ServerUnit* unit, const CardData* card, CellData* target, const GameData::LevelData& level,
                        std::optional<int32_t> knownCost = std::nullopt);
    // A move whose card's additional action plays another card.
    static bool CheckActionIsInterruptable(const CardData& card);
    static bool AdditionalMoveEffectWithoutMovingIsAcceptable(const CardData& card);
    // A move with the card onto the unit's own cell lets the unit turn (a Move card, a jump or a
    // teleport, not a power jump); any other card played so is spent without a turn.
    static bool TurnsInPlace(const CardData& card);

protected:
    void ExecuteImpl() override;

private:
    void Move(ServerUnit* unit, const CardData* card, CellData* target);
    // The use is made shared at once: the answer and the event hold it.
    std::shared_ptr<UseCardProcessor> UseItem(ServerUnit* unit, const CardData* card, CellData* target);
    void EquipItem(ServerUnit* unit, const CardData* card, bool reload);
    void ChechMoveAdditionalEffects(ServerUnit* unit, const CardData* card, CellData* target);

    enum class MoveRefusal { None, Busy, NoJumpLine, TooFar };
    static MoveRefusal TestMove(ServerUnit* unit, const CardData* card, CellData* target,
                                const GameData::LevelData& level, bool ignorePathLength,
                                std::optional<int32_t> knownCost, PathFind::CellPath::Ptr& path);

    bool _isApplyMeleeOverwatch = false;
};

}  // namespace KorvaneServer::GameOperations
