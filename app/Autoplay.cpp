/*
 * Plays battles by itself: it asks the battle's Brain for an operation, gives it through the
 * battle's own commands and answers the cell selections that follow with queued taps. AfterFrame
 * drives this as a phase machine. Idle thinks, OpenTarget waits for a selection and taps the goal
 * once, TapTarget taps it again to confirm, and ConfirmTarget waits for the selection to close. A
 * move then goes through the same three steps for the facing arrow. The phases share _goal, the
 * cell or arrow to tap, and _phaseFrames, the frames spent in the current phase.
 */
#include "app/Autoplay.h"

#include <exception>

#include "app/BoardTaps.h"
#include "app/HostServices.h"
#include "battle/BattleHud.h"
#include "battle/GameLogic.h"
#include "battle/logic/SelectLogic.h"
#include "battle/units/Cell.h"
#include "battle/units/CellMap.h"
#include "battle/units/Unit.h"
#include "core/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "hud/GameMessageUI.h"
#include "hud/GameMessagesManager.h"
#include "hud/PopupMessageUI.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "presentation/camera/CameraMovement.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "protocol/session/ServerRequest.h"
#include "rules/ai/Brain.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/UseCardRequest.h"
#include "rules/board/CellData.h"
#include "rules/board/LevelData.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/units/ServerUnit.h"
#include "rules/units/UnitDirection.h"

namespace korv::app {

namespace engine = korv::engine;
using korv::client::GameLogic;
using KorvaneServer::ServerRequest;
using KorvaneServer::UnitDirection;
namespace Ops = KorvaneServer::GameOperations;
using Codes = KorvaneServer::Operations::UseCardActionCodes;

namespace {

}  // namespace

Autoplay::~Autoplay() = default;

void Autoplay::Trace(int frame, const std::string& text) { _out.Line("autoplay: frame " + std::to_string(frame) + ": " + text); }

// Does not throw, so a caller must return by itself; from the next call on, AfterFrame stops at
// its first line.
void Autoplay::Fail(const std::string& line) {
    _out.Line(line);
    _failed = true;
}

// The answer depends on _phase: a facing selection is open while the queue can be stopped, a
// target selection while it can be cancelled. The phase must therefore be right before this is
// asked.
bool Autoplay::SelectionOpen(const GameLogic& battle) const {
    const LogicProcessor& queue = battle.GetLogicProcessor();
    const bool facing = _phase == Phase::OpenFacing || _phase == Phase::TapFacing || _phase == Phase::ConfirmFacing;
    return facing ? queue.CanBeStopped() : queue.CanBeCanceled();
}

// Drops what belonged to the previous battle, including the phase, the goal and the unit the brain
// was set to. _failed and _battlesEnded stay, as they describe the whole run.
void Autoplay::FollowBattle(GameLogic& battle) {
    _battle = &battle;
    _phase = Phase::Idle;
    _goal = {};
    _moveDirection = -1;
    _isMove = false;
    _phaseFrames = 0;
    _gliding = false;
    _messageShownFor = 0;
    _brainTurn.reset();
    _endedAt.reset();
}

// A level, script or reward that is missing is not an error here: without a script the line reads
// lost and no reward.
void Autoplay::TraceEnd(const GameLogic& battle, int frame) {
    const KorvaneServer::GameData::LevelData* level = battle.GetLevel();
    const KorvaneServer::QuestEvents::QuestEventManager* script = level ? level->GetQuestEventManager() : nullptr;
    const auto* reward = script && script->GetReward() ? &*script->GetReward() : nullptr;
    const bool won = script && script->IsWonMission();
    Trace(frame, std::string("the battle has ended: ") + (won ? "won" : "lost") + ", " +
                     (reward ? "reward " + reward->GetCashArrayForLogging() : std::string("no reward")));
}

void Autoplay::AfterFrame(int frame) {
    if (_failed) return;
    GameLogic* battle = GameLogic::Get();
    if (!battle) return;
    // Another battle object means a new battle, so the state is reset before anything below reads
    // it.
    if (_battle.get() != battle) FollowBattle(*battle);
    // Set once per battle, so the end is counted and traced a single time and nothing more happens
    // until another battle is followed.
    if (_endedAt) return;
    if (battle->IsGameFinished()) {
        _endedAt = frame;
        ++_battlesEnded;
        TraceEnd(*battle, frame);
        return;
    }
    // Comes before the check for the mission's end, so messages that show while the last command
    // plays out are still tapped away.
    TapGameMessage(*battle, frame);
    // The end is known but the last command still plays out; the battle
    // finishes (its end theme, its records) when that command is done.
    if (battle->MissionEnded()) return;
    ++_phaseFrames;
    switch (_phase) {
        case Phase::Idle:
            if (OwnTurnSettled(*battle)) Think(*battle, frame);
            return;
        case Phase::OpenTarget:
        case Phase::OpenFacing:
            // True also while the camera rig is moving, so the give-up test below is not reached
            // during a glide.
            if (StartTaps(*battle, frame)) return;
            // A frame in which the command's answer is still awaited does not count: against a
            // server, how many frames pass meanwhile depends on the round trip, not on the scene.
            if (ServerRequest::PendingRequestsCount() > 0) --_phaseFrames;
            // An idle queue means no selection is coming; the frame limit covers a queue that goes
            // on working without opening one.
            if (!battle->GetLogicProcessor().IsWorking() || _phaseFrames > SELECTION_OPEN_FRAMES) {
                // The command ended without (another) selection: the turn goes on.
                _phase = Phase::Idle;
                _phaseFrames = 0;
            }
            return;
        case Phase::TapTarget:
        case Phase::TapFacing:
            // Leaves some frames between the selecting tap and the confirming one, so the scene
            // can show the choice.
            if (_phaseFrames < SELECT_PAUSE_FRAMES) return;
            // The first tap must have marked the goal. Without this test the second tap could
            // select instead of confirm.
            if (!GoalShowsChoice(*battle)) {
                Fail(korv::Format("autoplay: nothing under cell ({0}, {1})", _goal.i, _goal.j));
                return;
            }
            _phase = _phase == Phase::TapTarget ? Phase::ConfirmTarget : Phase::ConfirmFacing;
            _phaseFrames = 0;
            Tap(*battle);
            return;
        case Phase::ConfirmTarget:
        case Phase::ConfirmFacing:
            // The confirming tap was only queued, so the selection may stay open for some frames;
            // past the limit the tap counts as missed and the run fails.
            if (SelectionOpen(*battle)) {
                if (_phaseFrames > TAP_ANSWER_FRAMES)
                    Fail(korv::Format("autoplay: nothing under cell ({0}, {1})", _goal.i, _goal.j));
                return;
            }
            Trace(frame, _phase == Phase::ConfirmTarget ? "confirmed" : "facing confirmed");
            // The right side still reads the old phase: only a confirmed move target leads on to
            // the facing, while a used card or a confirmed facing returns to Idle.
            _phase = _phase == Phase::ConfirmTarget && _isMove ? Phase::OpenFacing : Phase::Idle;
            _phaseFrames = 0;
            // The walked-to cell is no longer the goal; StartTaps fills in the arrow once the
            // facing selection opens.
            if (_phase == Phase::OpenFacing) _goal = {};
            return;
    }
}

// Taps away a message that has been showing for MESSAGE_TAP_SECONDS. The time starts again from 0
// whenever no message shows.
void Autoplay::TapGameMessage(GameLogic& battle, int frame) {
    korv::client::GameUI* hud = battle.GetGameUI();
    if (!hud || !hud->IsShowsGameMessage()) {
        _messageShownFor = 0;
        return;
    }
    _messageShownFor += engine::Time::unscaledDeltaTime();
    if (_messageShownFor < MESSAGE_TAP_SECONDS) return;
    // Reset before the target is looked up, so the next try waits the full time even when there
    // was nothing to tap.
    _messageShownFor = 0;
    // What a player taps: the reward pop-up's background while it shows, else the hero dialog's next button.
    const KorvaneCommon::UI::GameMessagesManager* messages = hud->GameMessages();
    const KorvaneCommon::UI::PopupRewardMessageUI* reward = messages ? messages->PopupRewardMessage() : nullptr;
    const KorvaneCommon::UI::GameMessageUI* dialog = messages ? messages->HeroDialog() : nullptr;
    const engine::Button* target = nullptr;
    if (reward && reward->gameObject()->activeInHierarchy())
        target = reward->_background.get();
    else if (dialog && dialog->IsEnabled())
        target = dialog->NextButton();
    // An inactive target is skipped, since a tap at its place would land on something else.
    const engine::RectTransform* rect = target && target->gameObject()->activeInHierarchy() ? engine::AsRect(target->transform()) : nullptr;
    if (!rect) return;
    const engine::Vector2 point = rect->WorldRect().center();
    Trace(frame, "the game message is tapped");
    engine::Input::queue().Tap(0, point);
}

// Asks the brain for one operation. A turn may take several calls, one for each operation, until
// the brain returns none and the turn is passed.
void Autoplay::Think(GameLogic& battle, int frame) {
    Unit* unit = battle.GetCurrentUnit();
    KorvaneServer::AI::Brain* brain = battle.GetBrain();
    if (!brain) return;
    const std::pair<int32_t, int32_t> turn{unit->id(), ServerRequest::unitTurnIndex};
    // The brain is given the unit once per turn and keeps it between operations. The turn index is
    // part of the key, so the same unit in a later turn is set again.
    if (_brainTurn != turn) {
        brain->SetUnit(unit->GetServerUnit());
        _brainTurn = turn;
    }
    const std::unique_ptr<Ops::AbstractGameOperation> op = brain->Think(false);
    _phaseFrames = 0;
    if (!op) {
        Trace(frame, "unit " + std::to_string(unit->id()) + " passes the turn");
        // The brain forgets the unit once it has nothing left: a later turn of it starts afresh.
        _brainTurn.reset();
        battle.PassTurn();
        return;
    }
    // A command the controller refuses (it throws, as it would into the HUD's click) ends the run.
    try {
        // True means a cell selection will follow. Otherwise the phase stays Idle and the brain is
        // asked again once the turn has settled.
        if (Give(battle, *op, frame)) _phase = Phase::OpenTarget;
    } catch (const std::exception& e) {
        Fail(korv::Format("error: autoplay: unit {0}'s command failed: {1}", unit->id(), e.what()));
    }
}

// Translates the brain's operation into the battle's command and stores the goal for the taps.
// Returns true for moving and using, which are followed by a target selection, and false for
// equipping, reloading, dropping and passing.
bool Autoplay::Give(GameLogic& battle, const Ops::AbstractGameOperation& op, int frame) {
    const int32_t uid = battle.GetCurrentUnit()->id();
    if (const auto* use = dynamic_cast<const Ops::UseCardRequest*>(&op)) {
        _goal = {use->targetCellI, use->targetCellJ, false};
        _isMove = use->action == Codes::ACTION_MOVE;
        _moveDirection = use->moveDirection;
        const std::string where = korv::Format("({0}, {1})", use->targetCellI, use->targetCellJ);
        switch (use->action) {
            case Codes::ACTION_MOVE:
                Trace(frame, korv::Format("unit {0} moves with card {1} (hand {2}) to {3}", uid, use->cardId,
                                          use->cardIndex, where));
                battle.UseCard(use->cardIndex, true);
                return true;
            case Codes::ACTION_USE:
                Trace(frame, korv::Format("unit {0} uses card {1} (index {2}) on {3}", uid, use->cardId, use->cardIndex,
                                          where));
                // Equipped cards share the index range with the hand: EQUIP_INDEX_OFFSET + 2 means
                // UseEquip(2), and a smaller index is a hand card.
                if (use->cardIndex >= GameLogic::EQUIP_INDEX_OFFSET)
                    battle.UseEquip(use->cardIndex - GameLogic::EQUIP_INDEX_OFFSET);
                else
                    battle.UseCard(use->cardIndex, false);
                return true;
            case Codes::ACTION_EQUIP:
            case Codes::ACTION_RELOAD: {
                const bool reload = use->action == Codes::ACTION_RELOAD;
                Trace(frame, korv::Format("unit {0} {1} card {2} (hand {3}) in slot {4}", uid,
                                          reload ? "reloads with" : "equips", use->cardId, use->cardIndex,
                                          use->equipSlot));
                battle.EquipCard(use->cardIndex, use->equipSlot, reload);
                return false;
            }
            default:
                // Leaves the switch and reaches the passing of the turn at the end, as an
                // operation of an unknown type does.
                break;
        }
    } else if (const auto* drop = dynamic_cast<const Ops::DropCardsRequest*>(&op)) {
        std::string indexes;
        for (int32_t index : drop->cardsToDrop) indexes += (indexes.empty() ? "" : " ") + std::to_string(index);
        Trace(frame, korv::Format("unit {0} drops hand cards {1}", uid, indexes));
        battle.DropCards(drop->cardsToDrop);
        return false;
    }
    // The HUD has no call for anything else the brain could give: the turn ends instead.
    Trace(frame, korv::Format("unit {0} passes the turn (no HUD call for {1})", uid,
                              korv::EnumToString(op.operationCode())));
    _brainTurn.reset();
    battle.PassTurn();
    return false;
}

// The world point to aim at, or nothing when the map, the cell or the unit's cell is missing.
std::optional<engine::Vector3> Autoplay::GoalPoint(GameLogic& battle) const {
    CellMap* map = battle.Map();
    if (!map) return std::nullopt;
    if (!_goal.arrow) {
        Cell* cell = map->GetCell(_goal.i, _goal.j);
        if (!cell) return std::nullopt;
        return cell->position;
    }
    const Unit* unit = battle.GetCurrentUnit();
    const Cell* from = unit ? unit->cell() : nullptr;
    if (!from) return std::nullopt;
    // An arrow's place is counted from the unit's cell and needs no map cell: from (4, 4), the
    // goal (5, 4) lies one cell size along x, and j runs along z.
    return from->position + engine::Vector3{static_cast<float>(_goal.i - from->i) * from->size, 0,
                                            static_cast<float>(_goal.j - from->j) * from->size};
}

Cell* Autoplay::GoalCell(GameLogic& battle) const {
    if (!_goal.arrow) return battle.Map() ? battle.Map()->GetCell(_goal.i, _goal.j) : nullptr;
    const engine::Camera* camera = battle.MainCamera();
    const std::optional<engine::Vector3> point = GoalPoint(battle);
    if (!camera || !point) return nullptr;
    // Arrows are found by picking on their own layer at the goal's screen point. An arrow with
    // other indexes counts as none, so a neighbour is never taken for the goal.
    engine::GameObject* picked =
        PickAt(*camera, camera->WorldToScreenPoint(*point), 1 << DirectionSelectLogic::DIRECTION_LAYER);
    Cell* arrow = picked ? picked->GetComponent<Cell>() : nullptr;
    return arrow && arrow->i == _goal.i && arrow->j == _goal.j ? arrow : nullptr;
}

bool Autoplay::GoalShowsChoice(GameLogic& battle) const {
    const Cell* cell = GoalCell(battle);
    return cell && ShowsChoice(*cell);
}

// False means there is nothing to tap yet and the caller decides whether to go on waiting. True
// means the frame is dealt with, be it by a tap, by waiting for the rig or by a failure.
bool Autoplay::StartTaps(GameLogic& battle, int frame) {
    if (!SelectionOpen(battle)) return false;
    CameraMovement* rig = battle.GetCameraMovement();
    // A screen point worked out while the rig moves would no longer fit the scene when the tap
    // arrives.
    if (rig && (rig->IsMove() || rig->IsRotate() || rig->IsZoomMove())) return true;
    const bool facing = _phase == Phase::OpenFacing;
    if (facing) {
        const Unit* unit = battle.GetCurrentUnit();
        const Cell* from = unit ? unit->cell() : nullptr;
        if (!from) return false;
        // A negative direction means the operation named none, and the unit's present direction is
        // confirmed instead.
        const int32_t direction = _moveDirection >= 0 ? _moveDirection : static_cast<int32_t>(unit->GetDirection());
        int32_t di = 0, dj = 0;
        FacingStep(direction, di, dj);
        _goal = {from->i + di, from->j + dj, true};
    }
    // The order matters: the goal is first exchanged for an offered cell of the same target, and a
    // move then looks for the nearest offered cell from that result.
    if (!facing) TakeOfferedCellOfTheTarget(battle, frame);
    if (!facing && _isMove) TakeNearestOfferedMoveCell(battle, frame);
    const engine::Camera* camera = battle.MainCamera();
    const std::optional<engine::Vector3> point = GoalPoint(battle);
    if (!camera || !point) {
        Fail(korv::Format("autoplay: nothing under cell ({0}, {1})", _goal.i, _goal.j));
        return true;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(*point);
    const float w = static_cast<float>(camera->pixelWidth()), h = static_cast<float>(camera->pixelHeight());
    // A point behind the camera, in the margin at the screen's edge or under a HUD widget cannot
    // be tapped well, so the rig is moved first.
    const bool offScreen = screen.z <= 0 || screen.x < SCREEN_MARGIN * w || screen.x > (1 - SCREEN_MARGIN) * w ||
                           screen.y < SCREEN_MARGIN * h || screen.y > (1 - SCREEN_MARGIN) * h || UnderHudWidget(screen);
    // One glide per goal: if the point is still badly placed afterwards, the tap is tried anyway
    // rather than gliding forever.
    if (offScreen && rig && !_gliding) {
        Trace(frame, korv::Format("the rig glides to cell ({0}, {1})", _goal.i, _goal.j));
        rig->MoveTo(*point, false, true);
        _gliding = true;
        return true;
    }
    _gliding = false;
    _phase = facing ? Phase::TapFacing : Phase::TapTarget;
    _phaseFrames = 0;
    Trace(frame, korv::Format("{0} ({1}, {2}) selected", facing ? "facing arrow" : "cell", _goal.i, _goal.j));
    Tap(battle);
    return true;
}

// Without an offered cell the goal stays as it is, and the later checks decide whether it can be
// tapped.
void Autoplay::TakeOfferedCellOfTheTarget(GameLogic& battle, int frame) {
    const std::optional<std::pair<int32_t, int32_t>> offered = OfferedCellOfTheTarget(battle, _goal.i, _goal.j);
    if (!offered) return;
    Trace(frame, korv::Format("cell ({0}, {1}) is out of reach: its unit's cell ({2}, {3}) instead", _goal.i, _goal.j,
                              offered->first, offered->second));
    _goal.i = offered->first;
    _goal.j = offered->second;
}

void Autoplay::TakeNearestOfferedMoveCell(GameLogic& battle, int frame) {
    const std::optional<std::pair<int32_t, int32_t>> offered = NearestOfferedMoveCell(battle, _goal.i, _goal.j);
    if (!offered) return;
    Trace(frame, korv::Format("cell ({0}, {1}) is not offered to walk to: the nearest offered cell ({2}, {3}) instead",
                              _goal.i, _goal.j, offered->first, offered->second));
    _goal.i = offered->first;
    _goal.j = offered->second;
}

// Serves both the selecting and the confirming tap. The point is worked out anew each time,
// because the camera may have moved in between.
bool Autoplay::Tap(GameLogic& battle) {
    const engine::Camera* camera = battle.MainCamera();
    const std::optional<engine::Vector3> point = GoalPoint(battle);
    if (!camera || !point) {
        Fail(korv::Format("autoplay: nothing under cell ({0}, {1})", _goal.i, _goal.j));
        return false;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(*point);
    // What the selection will pick there: the board cell on the layer "Cell", or the arrow.
    Cell* under = nullptr;
    if (_goal.arrow) {
        under = GoalCell(battle);
    } else {
        under = BoardCellAt(battle, screen);
    }
    // The tap is sent only when the pick at that point finds the goal itself; a hit on a
    // neighbouring cell would give the unit another command.
    if (!under || under->i != _goal.i || under->j != _goal.j) {
        Fail(korv::Format("autoplay: nothing under cell ({0}, {1})", _goal.i, _goal.j));
        return false;
    }
    // The tap is only queued here; its effect is looked for in later calls of AfterFrame.
    engine::Input::queue().Tap(0, {screen.x, screen.y});
    return true;
}

}  // namespace korv::app
