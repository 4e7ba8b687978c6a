// The battle wrappers: one request per call, sent as a battle command.

#include <string>

#include "account/AccountData.h"
#include "account/AnalyticsService.h"
#include "core/AdsService.h"
#include "core/TextFormat.h"
#include "protocol/messages/operations/BattleSessionRequests.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/UseCardRequest.h"

namespace KorvaneServer {

using GameOperations::UseCardRequest;
using Codes = Operations::UseCardActionCodes;

namespace {

// Fills in the fields that using, moving and equipping a card have in common. The target cell,
// direction, qtePercent and equip slot keep their defaults until the caller sets them, which it
// must do before handing the request to ExecuteGameOperation. The hand is copied, so the caller
// may change its own list afterwards.
std::shared_ptr<UseCardRequest> CardRequest(uint8_t action, int32_t cardIndex, int32_t cardId, int32_t unitId,
                                            const std::vector<int32_t>& cardsInHand) {
    auto request = std::make_shared<UseCardRequest>();
    request->action = action;
    request->cardIndex = cardIndex;
    request->cardId = cardId;
    request->unitId = unitId;
    request->cardsInHand = cardsInHand;
    return request;
}

// Writes one line per card use, with the hand's size and then its cards, each followed by a bar.
// Card 40 at index 1, aimed at cell 2,3 by unit 5 with hand {12, 7}, ends in
// "cardIdx=1,cardId=40,trgIJ=2,3,actMove=0,uId=5,hand(2)=12|7|".
void TraceUseCard(int32_t cardIndex, int32_t cardId, int32_t i, int32_t j, bool asMove, int32_t unitId,
                  const std::vector<int32_t>& hand) {
    std::string line = korv::Format("[ServerRequest.UseCard],cardIdx={0},cardId={1},trgIJ={2},{3},actMove={4},uId={5}"
                                    ",hand({6})=",
                                    cardIndex, cardId, i, j, asMove ? 1 : 0, unitId, hand.size());
    for (int32_t card : hand) line += std::to_string(card) + "|";
    Logger::Add(line);
    Logger::CR();
}

}  // namespace

void ServerRequest::SendGameReady() { ExecuteGameOperation(std::make_shared<Operations::ClientReadyRequest>()); }

void ServerRequest::UseCard(int32_t cardIndex, int32_t cardId, int32_t i, int32_t j, bool asMove, int32_t qtePercent,
                            int32_t unitId, const std::vector<int32_t>& cardsInHand) {
    // Traced before the request is built, so the log shows the attempt even if sending it fails.
    TraceUseCard(cardIndex, cardId, i, j, asMove, unitId, cardsInHand);
    // With asMove set the card is sent under the move action, but moveDirection is left at its
    // default; UseCardAsMove is the call that supplies a direction.
    auto request = CardRequest(static_cast<uint8_t>(asMove ? Codes::ACTION_MOVE : Codes::ACTION_USE), cardIndex, cardId, unitId, cardsInHand);
    request->targetCellI = i;
    request->targetCellJ = j;
    request->qtePercent = qtePercent;
    ExecuteGameOperation(std::move(request));
}

void ServerRequest::UseCardAsMove(int32_t cardIndex, int32_t cardId, int32_t i, int32_t j, UnitDirection direction,
                                  int32_t unitId, const std::vector<int32_t>& cardsInHand) {
    auto request = CardRequest(static_cast<uint8_t>(Codes::ACTION_MOVE), cardIndex, cardId, unitId, cardsInHand);
    request->targetCellI = i;
    request->targetCellJ = j;
    request->moveDirection = static_cast<int32_t>(direction);
    // This call takes no qtePercent from its caller, so the field is set to a fixed -1 instead of
    // keeping its default.
    request->qtePercent = -1;
    ExecuteGameOperation(std::move(request));
}

void ServerRequest::EquipCard(int32_t cardIndex, int32_t cardId, int32_t equipSlot, bool reload, int32_t unitId,
                              const std::vector<int32_t>& cardsInHand) {
    // Equipping and reloading differ in the action code alone; both name the slot through
    // equipSlot.
    auto request = CardRequest(static_cast<uint8_t>(reload ? Codes::ACTION_RELOAD : Codes::ACTION_EQUIP), cardIndex, cardId, unitId,
                               cardsInHand);
    request->equipSlot = equipSlot;
    ExecuteGameOperation(std::move(request));
}

void ServerRequest::SetUnitDirection(UnitDirection direction) {
    auto request = std::make_shared<GameOperations::ChangeUnitDirectionRequest>();
    request->direction = direction;
    ExecuteGameOperation(std::move(request));
}

void ServerRequest::EndTurn() { ExecuteGameOperation(std::make_shared<GameOperations::EndTurnRequest>()); }

void ServerRequest::DropCards(int32_t unitId, const std::vector<int32_t>& cardsToDrop) {
    auto request = std::make_shared<GameOperations::DropCardsRequest>();
    request->unitId = unitId;
    request->cardsToDrop = cardsToDrop;
    ExecuteGameOperation(std::move(request));
}

void ServerRequest::AbortGame() {
    AnalyticsService::Current().OnLevelAbort(!IsPvp());
    // The parked requests are dropped before the abort is issued. In the opposite order the drop
    // could take the abort with it, if that had been parked as well.
    DropParkedRequests();
    ExecuteGameOperation(std::make_shared<Operations::AbortGameRequest>());
}

void ServerRequest::RestartGame() {
    // The flag is the negation of IsPvp: analytics gets true for a battle that is not PvP, as in
    // AbortGame.
    AnalyticsService::Current().OnLevelRestart(!IsPvp());
    korv::IAdsService& ads = korv::AdsService::Current();
    // A restart is a chance to show an interstitial. When none can be shown, the counter goes up
    // for an account with no payments: from 4 to 5 with paymentsCount 0, while with paymentsCount
    // 1, or with no account, it stays at 4.
    if (ads.CanShowInterstitial()) {
        ads.ShowInterstitial();
    } else if (account() && account()->paymentsCount == 0) {
        ++korv::AdsService::_winsAfterInterstitial;
    }
    // Cleared before the restart request goes out, so the new battle does not begin with the flag
    // of a loaded one.
    ConnectionLogic::IsLoadedGame = false;
    DropParkedRequests();
    ExecuteGameOperation(std::make_shared<Operations::RestartGameRequest>());
}

}  // namespace KorvaneServer
