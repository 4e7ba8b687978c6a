#pragma once
// `korvane --autoplay`: the battle's AI brain also plays the local player's
// units, as a player would. Each command the brain thinks of goes through the
// controller's HUD calls (UseCard, UseEquip, EquipCard, DropCards, PassTurn);
// its target, destination and facing are taps at their screen points through
// the engine's input queue, which the open selection takes: one tap selects,
// a second on the same place confirms. A cell off screen (or under a HUD widget
// that takes taps) is brought into view first by the camera rig's glide. A destination the move's
// range does not offer (the brain's route may take a diagonal link, the range follows the grid's
// sides) becomes the offered cell nearest to it. A tap that selects nothing ends the run as
// a fault ("autoplay: nothing under cell (I, J)"). A game message on screen is
// tapped as a player would, every MESSAGE_TAP_SECONDS while one shows: the
// hero dialog's next button, or the reward pop-up's background.
//
// Stepped once after every frame; taps it queues land in the next frames.
// It follows every battle of the run: a battle scene of another controller
// (the next one an input script leads to) starts its play afresh. Each end
// is written with its result and the mission's reward.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/maths/Vector.h"

class Cell;
class CameraMovement;

namespace korv::client {
class GameLogic;
}
namespace KorvaneServer::GameOperations {
class AbstractGameOperation;
}

namespace korv::app {

class HostOutput;

class Autoplay {
public:
    // Frames between the selecting tap and the confirming one (the choice shows meanwhile, a fifth of a second).
    static constexpr int SELECT_PAUSE_FRAMES = 12;
    // Frames a selection has to take a tap before the tap counts as selecting nothing.
    static constexpr int TAP_ANSWER_FRAMES = 30;
    // Frames a command may wait for its selection to open before the driver looks again at the turn
    // (frames in which an answer is awaited not counted).
    static constexpr int SELECTION_OPEN_FRAMES = 600;
    // A point nearer the screen's edge than this fraction of its size is off screen.
    static constexpr float SCREEN_MARGIN = 0.08f;
    // Seconds of real time between two taps on a shown game message.
    static constexpr float MESSAGE_TAP_SECONDS = 0.5f;

    explicit Autoplay(HostOutput& out) : _out(out) {}
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // After frame `frame` (counted from 1): the next step of the player's turn.
    void AfterFrame(int frame);
    // The battle under play has ended (at the frame it was first seen ended), or not yet.
    std::optional<int> EndedAt() const { return _endedAt; }
    // The battles seen ended so far.
    int BattlesEnded() const { return _battlesEnded; }
    // A fault ended the autoplay (its line written); nothing more is done.
    bool Failed() const { return _failed; }

private:
    enum class Phase {
        Idle,            // waiting for an own turn with nothing under way
        OpenTarget,      // a command was given: waiting for its target selection
        TapTarget,       // the target's first tap was queued: waiting for the choice to show
        ConfirmTarget,   // the confirming tap was queued: waiting for the selection to close
        OpenFacing,      // a move was confirmed: waiting for its facing selection (or its end)
        TapFacing,
        ConfirmFacing,
    };
    // One place to tap: a board cell, or one of the facing arrows.
    struct TapGoal {
        int32_t i = 0, j = 0;
        bool arrow = false;
    };

    void Think(korv::client::GameLogic& battle, int frame);
    // The operation as the HUD would give it; true when a target tap follows.
    bool Give(korv::client::GameLogic& battle, const KorvaneServer::GameOperations::AbstractGameOperation& op, int frame);
    // Waits for the selection to be open and the rig still, gliding to an off-screen cell first;
    // then the first tap. False when the frame should wait.
    bool StartTaps(korv::client::GameLogic& battle, int frame);
    // A target cell the open selection does not offer, under a unit that covers several cells: the first of
    // the unit's cells it offers becomes the goal (the rules take a unit in reach by any of its cells).
    void TakeOfferedCellOfTheTarget(korv::client::GameLogic& battle, int frame);
    // A destination the open move selection does not offer: the offered cell nearest to it.
    void TakeNearestOfferedMoveCell(korv::client::GameLogic& battle, int frame);
    // The goal's scene cell (an arrow cell found by its pick position), or none.
    Cell* GoalCell(korv::client::GameLogic& battle) const;
    // The goal's world point: the cell's centre, or the arrow beside the current unit's cell.
    std::optional<korv::engine::Vector3> GoalPoint(korv::client::GameLogic& battle) const;
    // Queues a tap at the goal's screen point; false (the fault written) when nothing there takes it.
    bool Tap(korv::client::GameLogic& battle);
    bool GoalShowsChoice(korv::client::GameLogic& battle) const;
    bool SelectionOpen(const korv::client::GameLogic& battle) const;
    // While the HUD shows a game message: a tap on it every MESSAGE_TAP_SECONDS.
    void TapGameMessage(korv::client::GameLogic& battle, int frame);
    // A battle controller other than the one under play: everything of the last battle is forgotten.
    void FollowBattle(korv::client::GameLogic& battle);
    // "the battle has ended: won|lost, reward cash(...)" (or "no reward").
    void TraceEnd(const korv::client::GameLogic& battle, int frame);
    void Fail(const std::string& line);
    void Trace(int frame, const std::string& text);

    HostOutput& _out;
    Phase _phase = Phase::Idle;
    TapGoal _goal;
    // For a move: the facing's arrow after the destination (-1: the unit's facing then).
    int32_t _moveDirection = -1;
    bool _isMove = false;
    int _phaseFrames = 0;
    bool _gliding = false;
    // Real seconds since the last tap on a shown game message.
    float _messageShownFor = 0;
    // The turn the brain was last given (unit id and turn index).
    std::optional<std::pair<int32_t, int32_t>> _brainTurn;
    std::optional<int> _endedAt;
    // The battle controller under play.
    korv::engine::Ref<korv::client::GameLogic> _battle;
    int _battlesEnded = 0;
    bool _failed = false;
};

}  // namespace korv::app
