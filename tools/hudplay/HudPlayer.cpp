/*
 * Runs a once-a-frame state machine that turns the AI brain's chosen operation into queued touches
 * on the battle's own widgets and cells. AfterFrame is the driver: from Idle it calls Think, Plan
 * lists the widget taps as ButtonSteps, StepButtons works them off, and StartTaps then taps the
 * target cell and, after a move, the facing arrow. Progress is judged from what the battle shows,
 * not from the taps sent, so a step waits, is skipped or fails by frame counts. _phaseFrames is
 * the clock the phases share; it is set back at each change of phase and may be negative to
 * lengthen a wait. A failure is final.
 */
#include "tools/hudplay/HudPlayer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "app/BoardTaps.h"
#include "app/ScriptedInput.h"
#include "battle/BattleHud.h"
#include "battle/GameLogic.h"
#include "battle/logic/SelectLogic.h"
#include "battle/units/Cell.h"
#include "battle/units/CellMap.h"
#include "battle/units/Unit.h"
#include "core/GameUtilsCore.h"
#include "core/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameMessageUI.h"
#include "hud/GameMessagesManager.h"
#include "hud/GameUI.h"
#include "hud/NewBattleInfoPanelView.h"
#include "hud/PopupMessageUI.h"
#include "hud/SmallCardContainer.h"
#include "hud/UnitInitiativeBarButtonView.h"
#include "hud/UnitUIController.h"
#include "presentation/camera/CameraMovement.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "protocol/session/ServerRequest.h"
#include "rules/ai/Brain.h"
#include "rules/board/CellData.h"
#include "rules/board/LevelData.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/UseCardRequest.h"
#include "rules/units/ServerUnit.h"
#include "rules/units/UnitDirection.h"

namespace korv::hudplay {

namespace engine = korv::engine;
using korv::client::GameLogic;
using KorvaneServer::ServerRequest;
using KorvaneServer::UnitDirection;
namespace Ops = KorvaneServer::GameOperations;
using Codes = KorvaneServer::Operations::UseCardActionCodes;

namespace {

// The first active canvas object whose path is `path` or ends in "/path", as tap-object finds it.
engine::RectTransform* ActiveRectAt(const std::string& path) {
    // The leading slash makes the match stop at a whole name: "BigCard/Use" fits ".../BigCard/Use"
    // but not ".../OldBigCard/Use".
    const std::string tail = "/" + path;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    // Comparing this name first spares building the full path of nearly every object.
    const std::string last = path.substr(path.rfind('/') + 1);
    engine::RectTransform* found = nullptr;
    engine::World::Current().ForEachSceneObject([&](engine::GameObject& o) {
        if (!o.activeInHierarchy() || o.name() != last) return true;
        const std::string full = o.Path();
        if (full != path && !full.ends_with(tail)) return true;
        // The walk goes on while the callback returns true, so a match that is no RectTransform
        // does not end the search.
        found = engine::AsRect(o.transform());
        return found == nullptr;
    });
    return found;
}

// Null both for a missing component and for one not showing. The finders return this null on to
// StepButtons, which asks again on later frames until its limit.
engine::RectTransform* ActiveRectOf(engine::Component* component) {
    if (!component || !component->gameObject()->activeInHierarchy()) return nullptr;
    return engine::AsRect(component->transform());
}

KorvaneCommon::UI::UnitUIController* UnitPanel() {
    GameLogic* battle = GameLogic::Get();
    korv::client::GameUI* hud = battle ? battle->GetGameUI() : nullptr;
    return hud ? hud->UnitUIController() : nullptr;
}

// The hand card's slot, while it shows.
engine::RectTransform* HandSlotRect(int32_t index) {
    GameLogic* battle = GameLogic::Get();
    korv::client::GameUI* hud = battle ? battle->GetGameUI() : nullptr;
    // A negative index has to be refused here, before the cast to size_t below turns it into a
    // huge number.
    if (!hud || index < 0) return nullptr;
    const auto& slots = hud->GetCardsUI();
    if (static_cast<size_t>(index) >= slots.size()) return nullptr;
    return ActiveRectOf(slots[static_cast<size_t>(index)].get());
}

// The equipment slot of that index (the two hands and the wide slot), while it shows.
engine::RectTransform* EquipSlotRect(int32_t index) {
    KorvaneCommon::UI::UnitUIController* panel = UnitPanel();
    KorvaneCommon::UI::EquipSlotsPanel* equip = panel ? panel->EquipSlotsPanel() : nullptr;
    if (!equip) return nullptr;
    // A two-handed card shows in the wide slot instead of the hands' slots.
    for (const auto& place : equip->NormalSlots())
        if (place && place->Index() == index)
            if (engine::RectTransform* rect = ActiveRectOf(place.get())) return rect;
    // Else the wide slot stands for both hands (a two-handed card there goes for any card put in).
    return ActiveRectOf(equip->BigSlot());
}

// The first initiative bar button (the current unit's), while it shows.
engine::RectTransform* FirstBarButtonRect() {
    engine::RectTransform* found = nullptr;
    engine::World::Current().ForEachSceneObject([&](engine::GameObject& o) {
        if (!o.activeInHierarchy() || !o.GetComponent<KorvaneClient::UnitInitiativeBarButtonView>()) return true;
        found = engine::AsRect(o.transform());
        return found == nullptr;
    });
    return found;
}

// The shown battle information panel's first close button.
engine::RectTransform* BattleInfoCloseRect() {
    engine::RectTransform* found = nullptr;
    engine::World::Current().ForEachSceneObject([&](engine::GameObject& o) {
        const KorvaneClient::NewBattleInfoPanelView* view = o.GetComponent<KorvaneClient::NewBattleInfoPanelView>();
        if (!view || !o.activeInHierarchy()) return true;
        // The break leaves only this panel's button loop. A panel with no showing close button
        // leaves found null, so the walk goes on to the next panel.
        for (const auto& button : view->CloseButtons())
            if ((found = ActiveRectOf(button.get()))) break;
        return found == nullptr;
    });
    return found;
}

}  // namespace

// Both generators start from the same seed but advance separately, so a draw for the variation
// does not shift the brain's next draw. With seed 0 _varied stays false and _variation is not
// drawn from at all.
HudPlayer::HudPlayer(std::function<void(const std::string&)> line, uint64_t seed)
    : _line(std::move(line)), _brainRandom(seed), _variation(seed), _varied(seed != 0) {}

HudPlayer::~HudPlayer() = default;

void HudPlayer::Trace(int frame, const std::string& text) { _line("hudplay: frame " + std::to_string(frame) + ": " + text); }

// There is no way back from this: AfterFrame returns at once from now on and Done is true whatever
// the frame.
void HudPlayer::Fail(const std::string& line) {
    _line(line);
    _failed = true;
}

bool HudPlayer::OwnTurnReady(const GameLogic& battle) const {
    return korv::app::OwnTurnSettled(battle) && korv::app::BattleHudLetsThePlayerAct();
}

// Tells whether the battle still waits for a choice. The target selection is recognised by a queue
// that can be cancelled, the facing selection by one that can be stopped, so the answer depends on
// _phase, which has to be set before this is called.
bool HudPlayer::SelectionOpen(const GameLogic& battle) const {
    const LogicProcessor& queue = battle.GetLogicProcessor();
    const bool facing = _phase == Phase::OpenFacing || _phase == Phase::TapFacing || _phase == Phase::ConfirmFacing ||
                        (_phase == Phase::Dragged && _afterDrag == Phase::OpenFacing);
    return facing ? queue.CanBeStopped() : queue.CanBeCanceled();
}

// Advances the play by at most one step. The order matters: the end of the battle is looked at
// before anything is tapped, and game messages are tapped before the phase acts, whatever the
// phase is.
void HudPlayer::AfterFrame(int frame) {
    if (_failed) return;
    GameLogic* battle = GameLogic::Get();
    if (!battle) return;
    if (_endedAt) {
        // The end screens come a while after the end.
        const korv::client::GameUI* hud = battle->GetGameUI();
        // Asked again on each frame after the end, since the victory screen may not be up yet in
        // the frame that set _endedAt.
        _won = hud && hud->IsVictory();
        return;
    }
    if (battle->IsGameFinished()) {
        _endedAt = frame;
        Trace(frame, "the battle has ended");
        return;
    }
    TapGameMessage(*battle, frame);
    // Messages are still tapped once the mission has ended, but no further command is given.
    if (battle->MissionEnded()) return;
    // Counted before the switch, so a phase entered with 0 sees 1 on its first frame, and a pause
    // of 20 ends exactly 20 frames after the reset.
    ++_phaseFrames;
    switch (_phase) {
        case Phase::Idle:
            if (!OwnTurnReady(*battle)) return;
            if (!_toured) {
                // Set when the tour is queued, not when it is done, so it runs once per player. No
                // target follows it, so StepButtons goes back to Idle and the first command is
                // thought of there.
                _toured = true;
                QueueTour();
                _targetFollows = false;
                _phase = Phase::Buttons;
                _phaseFrames = 0;
                return;
            }
            // Runs down only on frames where the own turn is ready, because the check above
            // returns first. The first command has no wait, as the count is drawn after a command.
            if (_waitBeforeCommand > 0) {
                --_waitBeforeCommand;
                return;
            }
            Think(*battle, frame);
            if (_varied) _waitBeforeCommand = _variation.Next(VARIATION_FRAMES);
            return;
        case Phase::Buttons:
            StepButtons(frame);
            return;
        case Phase::Dragged:
            if (_phaseFrames < DRAG_SETTLE_FRAMES) return;
            // The phase is put back before falling through because StartTaps and SelectionOpen
            // read it. With the count at 0 again, StartTaps waits a further TAP_PAUSE_FRAMES
            // before it aims anew.
            _phase = _afterDrag;
            _phaseFrames = 0;
            [[fallthrough]];
        case Phase::OpenTarget:
        case Phase::OpenFacing:
            if (StartTaps(*battle, frame)) return;
            // No selection is open here. If the queue is idle the command has run out without
            // asking for a choice, such as a move that needs no facing; if it is still working it
            // gets SELECTION_OPEN_FRAMES. Either way Idle looks at the turn again, and this is not
            // a failure.
            if (!battle->GetLogicProcessor().IsWorking() || _phaseFrames > SELECTION_OPEN_FRAMES) {
                _phase = Phase::Idle;
                _phaseFrames = 0;
            }
            return;
        case Phase::TapTarget:
        case Phase::TapFacing: {
            if (_phaseFrames < SELECT_PAUSE_FRAMES) return;
            // The one tap was enough (the selection took it as its choice and closed).
            if (!SelectionOpen(*battle)) {
                // No second tap is sent, since it would land on a board that no longer waits for
                // one. The confirm phase finds the selection closed on the next frame and goes on
                // as usual.
                _phase = _phase == Phase::TapTarget ? Phase::ConfirmTarget : Phase::ConfirmFacing;
                _phaseFrames = 0;
                return;
            }
            std::string error;
            // Worked out again instead of kept from the first tap, so that the second tap still
            // meets the goal if the view has moved in between.
            const std::optional<engine::Vector2> point = GoalTapPoint(*battle, error);
            if (!GoalShowsChoice(*battle) || !point) {
                const Cell* cell = battle->Map() ? battle->Map()->GetCell(_goal.i, _goal.j) : nullptr;
                Fail(korv::Format("hudplay: cell ({0}, {1}) shows no choice after its tap (material {2}){3}", _goal.i,
                                  _goal.j, cell ? static_cast<int>(cell->currentMaterial()) : -1,
                                  error.empty() ? "" : ": " + error));
                return;
            }
            _phase = _phase == Phase::TapTarget ? Phase::ConfirmTarget : Phase::ConfirmFacing;
            _phaseFrames = 0;
            engine::Input::queue().Tap(0, *point);
            return;
        }
        case Phase::ConfirmTarget:
        case Phase::ConfirmFacing:
            // The closing of the selection is the only proof that the tap was taken.
            if (SelectionOpen(*battle)) {
                if (_phaseFrames > TAP_ANSWER_FRAMES)
                    Fail(korv::Format("hudplay: the confirming tap on cell ({0}, {1}) was not taken", _goal.i, _goal.j));
                return;
            }
            Trace(frame, _phase == Phase::ConfirmTarget ? "confirmed" : "facing confirmed");
            // The right side still reads the old phase: only a confirmed target of a move leads on
            // to the facing, while a card's use and a confirmed facing end the command.
            _phase = _phase == Phase::ConfirmTarget && _isMove ? Phase::OpenFacing : Phase::Idle;
            _phaseFrames = 0;
            // The target cell is of no more use: StartTaps works out the arrow's cell from where
            // the unit then stands.
            if (_phase == Phase::OpenFacing) _goal = {};
            return;
    }
}

// The steps are looked up by functions, not by stored pointers, because a panel such as the battle
// information one shows only after an earlier step's tap. The closing step therefore has to stay
// behind the objectives button.
void HudPlayer::QueueTour() {
    _buttons.clear();
    if (tapSpeedButton)
        _buttons.push_back({"the speed button", [] {
                            GameLogic* battle = GameLogic::Get();
                            korv::client::GameUI* hud = battle ? battle->GetGameUI() : nullptr;
                            engine::GameObject* button = hud ? hud->GameSpeedButton() : nullptr;
                            return button && button->activeInHierarchy() ? engine::AsRect(button->transform()) : nullptr;
                        },
                        true});
    _buttons.push_back({"the initiative bar's first button, held", FirstBarButtonRect, false, HOLD_FRAMES, 40});
    _buttons.push_back({"the objectives button", [] { return ActiveRectAt("MissionPanel/OnObjectivesClick"); }, false, 0, 90});
    _buttons.push_back({"the battle information panel's close button",
                        BattleInfoCloseRect, false, 0, 60});
}

void HudPlayer::StepButtons(int frame) {
    if (_buttons.empty()) {
        // With the count at 0, StartTaps keeps its own pause before touching the board, which lets
        // the big card go away after its button was tapped.
        _phase = _targetFollows ? Phase::OpenTarget : Phase::Idle;
        _phaseFrames = 0;
        return;
    }
    const ButtonStep& step = _buttons.front();
    // The previous tap's pause (the first step waits one pause too, for the HUD to settle).
    if (_phaseFrames < TAP_PAUSE_FRAMES) return;
    engine::RectTransform* rect = step.find();
    if (!rect) {
        // The limit runs on the same count as the pause. An optional step is looked for from frame
        // 20 to frame 45, so it has 25 frames to appear after the pause; a required one has 280.
        if (_phaseFrames < (step.optional ? OPTIONAL_SHOW_FRAMES : BUTTON_SHOW_FRAMES)) return;
        if (step.optional) {
            Trace(frame, step.what + " did not show: skipped");
            _buttons.pop_front();
            _phaseFrames = 0;
            return;
        }
        Fail("hudplay: " + step.what + " did not show");
        return;
    }
    const engine::Vector2 point = rect->WorldRect().center();
    Trace(frame, "taps " + step.what);
    // A hold queues its release holdFrames after the press, at the same point so that it does not
    // turn into a drag. For the initiative bar button the count below becomes 20 - 40 - 90 = -110,
    // so the next step is tried 130 frames later: 90 of holding and 40 of pause.
    if (step.holdFrames > 0) {
        engine::InputEvent down{engine::InputEvent::Kind::TouchDown};
        down.position = point;
        engine::Input::queue().Add(down);
        engine::InputEvent up{engine::InputEvent::Kind::TouchUp};
        up.position = point;
        engine::Input::queue().Add(up, step.holdFrames);
    } else {
        engine::Input::queue().Tap(0, point);
    }
    // The next step waits its pause from the end of this press.
    _phaseFrames = TAP_PAUSE_FRAMES - step.pauseAfter - step.holdFrames;
    _buttons.pop_front();
}

// Works beside the phases and leaves their state alone. The time starts at 0 when no message
// shows, so a new message stays up for MESSAGE_TAP_SECONDS before its first tap.
void HudPlayer::TapGameMessage(GameLogic& battle, int frame) {
    korv::client::GameUI* hud = battle.GetGameUI();
    if (!hud || !hud->IsShowsGameMessage()) {
        _messageShownFor = 0;
        return;
    }
    // Unscaled time keeps the message up equally long when the battle runs at a higher speed.
    _messageShownFor += engine::Time::unscaledDeltaTime();
    if (_messageShownFor < MESSAGE_TAP_SECONDS) return;
    _messageShownFor = 0;
    const KorvaneCommon::UI::GameMessagesManager* messages = hud->GameMessages();
    const KorvaneCommon::UI::PopupRewardMessageUI* reward = messages ? messages->PopupRewardMessage() : nullptr;
    const KorvaneCommon::UI::GameMessageUI* dialog = messages ? messages->HeroDialog() : nullptr;
    // The reward popup goes before the hero dialog when both are up. If neither has an active
    // button nothing is tapped, and the next try comes after another full interval, the time
    // having been reset already.
    const engine::Button* target = nullptr;
    if (reward && reward->gameObject()->activeInHierarchy())
        target = reward->_background.get();
    else if (dialog && dialog->IsEnabled())
        target = dialog->NextButton();
    const engine::RectTransform* rect =
        target && target->gameObject()->activeInHierarchy() ? engine::AsRect(target->transform()) : nullptr;
    if (!rect) return;
    Trace(frame, "taps the game message");
    engine::Input::queue().Tap(0, rect->WorldRect().center());
}

// Asks the brain for one operation and turns it into queued steps. A null operation means the
// brain has nothing more to do with this unit, so the turn ends.
void HudPlayer::Think(GameLogic& battle, int frame) {
    Unit* unit = battle.GetCurrentUnit();
    KorvaneServer::AI::Brain* brain = battle.GetBrain();
    if (!brain) return;
    std::unique_ptr<Ops::AbstractGameOperation> op;
    {
        // The brain's draws come from its own generator, not the battle's.
        ::ScopedRandomSource own(_brainRandom);
        const std::pair<int32_t, int32_t> turn{unit->id(), ServerRequest::unitTurnIndex};
        // The brain gets its unit once per unit and turn, not before each command, so it keeps
        // what it holds between the commands of one turn. Resetting _brainTurn when a turn is
        // ended makes the next call hand the unit over again.
        if (_brainTurn != turn) {
            brain->SetUnit(unit->GetServerUnit());
            _brainTurn = turn;
        }
        op = brain->Think(false);
    }
    _phaseFrames = 0;
    _buttons.clear();
    _targetFollows = false;
    const auto* use = dynamic_cast<const Ops::UseCardRequest*>(op.get());
    const bool attack = use && use->action == Codes::ACTION_USE;
    // The draw comes last, so it is made only when the turn could really be cut short; moving it
    // forward would change the sequence of draws for a given seed. With variationOdds at 10, a
    // draw of 0 out of 0 to 9 ends the turn. Using a card is exempt.
    if (op && _varied && variationOdds > 0 && !attack && _variation.Next(variationOdds) == 0) {
        Trace(frame, "unit " + std::to_string(unit->id()) + " ends its turn (the variation)");
        _brainTurn.reset();
        PlanEndTurn();
    } else if (!op) {
        Trace(frame, "unit " + std::to_string(unit->id()) + " ends its turn");
        _brainTurn.reset();
        PlanEndTurn();
    } else {
        _targetFollows = Plan(battle, *op, frame);
    }
    _phase = Phase::Buttons;
}

// Leaves _targetFollows to the caller. It has to be false, or the player would wait for a target
// selection after the turn's end.
void HudPlayer::PlanEndTurn() {
    _buttons.push_back({"End turn", [] { return ActiveRectAt("EndTurnPanel/EndTurn"); }});
    // Asked only while the unit has actions left.
    _buttons.push_back({"the end of the turn's confirmation", [] { return ActiveRectAt("EndTurnConfirm/Window/Confirm"); }, true});
}

// Fills _buttons in the order the widgets appear, each step's tap bringing up the next one's
// widget. The return value decides whether StepButtons goes on to OpenTarget or back to Idle.
bool HudPlayer::Plan(GameLogic& battle, const Ops::AbstractGameOperation& op, int frame) {
    const int32_t uid = battle.GetCurrentUnit()->id();
    // The path is copied into the returned function, which runs frames later, when this call's
    // locals are gone. The steps below capture their indices by value for the same reason.
    const auto big = [](const char* name) {
        const std::string path = std::string("BigCard/") + name;
        return [path] { return ActiveRectAt(path); };
    };
    if (const auto* use = dynamic_cast<const Ops::UseCardRequest*>(&op)) {
        _goal = {use->targetCellI, use->targetCellJ, false};
        _isMove = use->action == Codes::ACTION_MOVE;
        _moveDirection = use->moveDirection;
        // One allowance for the whole command: the drags spent on a move's target count against
        // its facing too.
        _drags = 0;
        const int32_t hand = use->cardIndex;
        const std::string where = korv::Format("({0}, {1})", use->targetCellI, use->targetCellJ);
        switch (use->action) {
            case Codes::ACTION_MOVE:
                Trace(frame, korv::Format("unit {0} moves with card {1} (hand {2}) to {3}", uid, use->cardId, hand, where));
                _buttons.push_back({"hand card " + std::to_string(hand), [hand] { return HandSlotRect(hand); }});
                _buttons.push_back({"the big card's Move", big("Move")});
                return true;
            case Codes::ACTION_USE:
                Trace(frame, korv::Format("unit {0} uses card {1} (index {2}) on {3}", uid, use->cardId, hand, where));
                // One index covers both places a card can be used from: at EQUIP_INDEX_OFFSET and
                // above it is an equipment slot, so the offset plus 1 is slot 1, and below it is a
                // position in the hand.
                if (hand >= GameLogic::EQUIP_INDEX_OFFSET) {
                    const int32_t slot = hand - GameLogic::EQUIP_INDEX_OFFSET;
                    _buttons.push_back({"equipment slot " + std::to_string(slot), [slot] { return EquipSlotRect(slot); }});
                } else {
                    _buttons.push_back({"hand card " + std::to_string(hand), [hand] { return HandSlotRect(hand); }});
                }
                _buttons.push_back({"the big card's Use", big("Use")});
                return true;
            case Codes::ACTION_EQUIP:
            case Codes::ACTION_RELOAD: {
                const bool reload = use->action == Codes::ACTION_RELOAD;
                const int32_t slot = use->equipSlot;
                Trace(frame, korv::Format("unit {0} {1} card {2} (hand {3}) in slot {4}", uid,
                                          reload ? "reloads with" : "equips", use->cardId, hand, slot));
                _buttons.push_back({"hand card " + std::to_string(hand), [hand] { return HandSlotRect(hand); }});
                _buttons.push_back({reload ? "the big card's Reload" : "the big card's Equip", big(reload ? "Reload" : "Equip")});
                _buttons.push_back({"equipment slot " + std::to_string(slot), [slot] { return EquipSlotRect(slot); }});
                // Asked when the slot's card has to go first.
                if (!reload)
                    _buttons.push_back({"the equipping's confirmation", [] { return ActiveRectAt("ConfirmDialog/Window/Confirm"); },
                                        true, 0, TAP_PAUSE_FRAMES});
                // The slot tapped above is this command's target, so no cell has to be chosen on
                // the board.
                return false;
            }
            default:
                break;
        }
    }
    if (const auto* drop = dynamic_cast<const Ops::DropCardsRequest*>(&op); drop && drop->cardsToDrop.size() == 2) {
        // Drop cards, the two cards (the HUD asks for exactly two), the confirmation.
        Trace(frame, korv::Format("unit {0} drops hand cards {1} {2}", uid, drop->cardsToDrop[0], drop->cardsToDrop[1]));
        _buttons.push_back({"Drop cards", [] { return ActiveRectAt("EndTurnPanel/DropCards"); }});
        for (const int32_t hand : drop->cardsToDrop)
            _buttons.push_back({"hand card " + std::to_string(hand) + " to drop", [hand] { return HandSlotRect(hand); }});
        _buttons.push_back({"the drop's confirmation", [] { return ActiveRectAt("ConfirmDialog/Window/Confirm"); }});
        return false;
    }
    // Anything else has no way in through the HUD: the turn ends instead.
    Trace(frame, korv::Format("unit {0} ends its turn (instead of {1})", uid, korv::EnumToString(op.operationCode())));
    // The brain's operation was not carried out, so the unit is handed over anew at the next
    // Think.
    _brainTurn.reset();
    PlanEndTurn();
    return false;
}

std::optional<engine::Vector2> HudPlayer::GoalTapPoint(GameLogic& battle, std::string& error) const {
    // Cells of the map, also those an arrow points to, get their point from CellTapPoint. Only an
    // arrow whose cell the map does not have is worked out below.
    if (!_goal.arrow || (battle.Map() && battle.Map()->GetCell(_goal.i, _goal.j)))
        return korv::app::CellTapPoint(battle, _goal.i, _goal.j, error);
    // An arrow beside the board's edge: its point one cell from the unit's, where the arrow picks.
    const engine::Camera* camera = battle.MainCamera();
    const Unit* unit = battle.GetCurrentUnit();
    const Cell* from = unit ? unit->cell() : nullptr;
    if (!camera || !from) {
        error = "no unit to turn";
        return std::nullopt;
    }
    // For a unit on (0, 3) turning to (-1, 3) the point is one cell size from the unit's cell
    // along negative x, at the same height.
    const engine::Vector3 world = from->position + engine::Vector3{static_cast<float>(_goal.i - from->i) * from->size, 0,
                                                                   static_cast<float>(_goal.j - from->j) * from->size};
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    engine::GameObject* picked = korv::app::PickAt(*camera, screen, 1 << DirectionSelectLogic::DIRECTION_LAYER);
    const Cell* arrow = picked ? picked->GetComponent<Cell>() : nullptr;
    // The point counts only if it lies in front of the camera, is not covered by a widget, and
    // picking there on the direction layer alone gives the arrow of this very goal and not a
    // neighbouring one.
    if (screen.z <= 0 || korv::app::UnderHudWidget(screen) || !arrow || arrow->i != _goal.i || arrow->j != _goal.j) {
        error = korv::Format("the arrow towards ({0}, {1}) is out of reach", _goal.i, _goal.j);
        return std::nullopt;
    }
    return engine::Vector2{std::round(screen.x), std::round(screen.y)};
}

// Checks that the first tap had its effect before the second is sent. An arrow is found again by
// picking at its tap point, since its cell object is not the map's cell of the same coordinates.
bool HudPlayer::GoalShowsChoice(GameLogic& battle) const {
    if (!_goal.arrow) {
        const Cell* cell = battle.Map() ? battle.Map()->GetCell(_goal.i, _goal.j) : nullptr;
        return cell && korv::app::ShowsChoice(*cell);
    }
    const engine::Camera* camera = battle.MainCamera();
    std::string error;
    const std::optional<engine::Vector2> point = GoalTapPoint(battle, error);
    if (!camera || !point) return false;
    engine::GameObject* picked =
        korv::app::PickAt(*camera, {point->x, point->y, 1}, 1 << DirectionSelectLogic::DIRECTION_LAYER);
    const Cell* arrow = picked ? picked->GetComponent<Cell>() : nullptr;
    return arrow && arrow->i == _goal.i && arrow->j == _goal.j && korv::app::ShowsChoice(*arrow);
}

// True means the frame is dealt with, be it by waiting, dragging, tapping or failing; false means
// there is no selection to answer, and AfterFrame decides whether to keep waiting.
bool HudPlayer::StartTaps(GameLogic& battle, int frame) {
    if (!SelectionOpen(battle)) return false;
    CameraMovement* rig = battle.GetCameraMovement();
    // A point worked out while the camera moves, turns or zooms would be off by the time the tap
    // lands in the next frame.
    if (rig && (rig->IsMove() || rig->IsRotate() || rig->IsZoomMove())) return true;
    // What the last tap closed (the big card and its dimmer) goes first.
    if (_phaseFrames < TAP_PAUSE_FRAMES) return true;
    const bool facing = _phase == Phase::OpenFacing;
    if (facing) {
        const Unit* unit = battle.GetCurrentUnit();
        const Cell* from = unit ? unit->cell() : nullptr;
        if (!from) return false;
        // A negative moveDirection means the brain named no facing, and the unit then confirms the
        // one it has.
        const int32_t direction = _moveDirection >= 0 ? _moveDirection : static_cast<int32_t>(unit->GetDirection());
        int32_t di = 0, dj = 0;
        korv::app::FacingStep(direction, di, dj);
        _goal = {from->i + di, from->j + dj, true};
    } else {
        TakeOfferedCellOfTheTarget(battle, frame);
    }
    std::string error;
    const std::optional<engine::Vector2> point = GoalTapPoint(battle, error);
    if (!point) {
        // Each failed aim costs one drag, and after MAX_DRAGS of them the play fails with the last
        // reason instead of dragging on for ever.
        if (_drags >= MAX_DRAGS) {
            Fail(korv::Format("hudplay: cell ({0}, {1}) stays out of reach after {2} drags: {3}", _goal.i, _goal.j, _drags, error));
            return true;
        }
        Trace(frame, "drags the board: " + error);
        if (!DragTowardsGoal(battle, frame)) Fail("hudplay: no place to drag the board from");
        return true;
    }
    _phase = facing ? Phase::TapFacing : Phase::TapTarget;
    _phaseFrames = 0;
    Trace(frame, korv::Format("{0} ({1}, {2}) chosen", facing ? "facing arrow" : "cell", _goal.i, _goal.j));
    engine::Input::queue().Tap(0, *point);
    return true;
}

// Moves the board by the way from the goal to the screen's centre, shortened to a comfortable
// drag. It needs a map cell at the goal; without one it returns false and the caller ends the
// play.
bool HudPlayer::DragTowardsGoal(GameLogic& battle, int frame) {
    const engine::Camera* camera = battle.MainCamera();
    const Cell* cell = battle.Map() ? battle.Map()->GetCell(_goal.i, _goal.j) : nullptr;
    if (!camera || !cell) return false;
    const float w = static_cast<float>(camera->pixelWidth()), h = static_cast<float>(camera->pixelHeight());
    const engine::Vector2 centre{w / 2, h / 2};
    engine::Vector3 screen = camera->WorldToScreenPoint(cell->position);
    // A point behind the camera projects mirrored.
    engine::Vector2 towards = screen.z > 0 ? engine::Vector2{centre.x - screen.x, centre.y - screen.y}
                                           : engine::Vector2{screen.x - centre.x, screen.y - centre.y};
    // On a 1920 by 1080 screen the longest drag is 0.3 * 1080 = 324 pixels. A goal 650 pixels
    // right of the centre gives a scale of about 0.5 and a drag of 324 to the left, so a far cell
    // takes several drags.
    const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y);
    if (!(length > 1)) towards = {0, -h / 8};  // on the centre yet out of reach (under a widget there): a small step
    const float reach = 0.3f * std::min(w, h);
    const float scale = length > reach ? reach / length : 1.0f;
    const engine::Vector2 move{towards.x * scale, towards.y * scale};
    // The drag's middle at the screen's centre, else from points around it clear of the HUD.
    std::vector<engine::Vector2> starts{{centre.x - move.x / 2, centre.y - move.y / 2}, centre};
    for (const float dy : {0.1f, -0.1f, 0.2f, -0.2f})
        for (const float dx : {0.0f, 0.1f, -0.1f, 0.2f, -0.2f}) starts.push_back({centre.x + dx * w, centre.y + dy * h});
    // The first start clear of the HUD is taken, as a press on a widget would not reach the board.
    // Only the start is checked, not the rest of the path.
    for (const engine::Vector2 start : starts) {
        if (korv::app::UnderHudWidget({start.x, start.y, 1})) continue;
        constexpr int kSteps = 12;
        std::vector<engine::Vector2> path;
        for (int k = 0; k <= kSteps; ++k) {
            const float t = static_cast<float>(k) / kSteps;
            path.push_back({std::round(start.x + move.x * t), std::round(start.y + move.y * t)});
        }
        engine::Input::queue().Drag(path, 0);
        ++_drags;
        _afterDrag = _phase == Phase::OpenFacing ? Phase::OpenFacing : Phase::OpenTarget;
        _phase = Phase::Dragged;
        // The path has 13 points, so the count starts at -14 to let the drag play out first. The
        // settling of 45 frames then ends 59 frames after this one.
        _phaseFrames = -kSteps - 2;
        Trace(frame, korv::Format("dragged by ({0}, {1})", move.x, move.y));
        return true;
    }
    return false;
}

// Changes the goal itself, so the choosing tap, the check of the choice and the confirming tap all
// use the same replacement cell, as do later tries after a drag. Without an offer the goal stays
// as it is.
void HudPlayer::TakeOfferedCellOfTheTarget(GameLogic& battle, int frame) {
    const std::optional<std::pair<int32_t, int32_t>> offered = korv::app::OfferedCellOfTheTarget(battle, _goal.i, _goal.j);
    if (!offered) return;
    Trace(frame, korv::Format("cell ({0}, {1}) is out of reach: its unit's cell ({2}, {3}) instead", _goal.i, _goal.j,
                              offered->first, offered->second));
    _goal.i = offered->first;
    _goal.j = offered->second;
}

}  // namespace korv::hudplay
