#pragma once
// The HUD player of `korvane-hudplay`: the battle's AI brain thinks for the
// local player's units, and each command it thinks of is given as a person
// gives it, through the HUD with real pointer input: the hand card's slot and
// the big card's button (Use, Move, Equip, Reload), the equipment slot, End
// turn and its confirmation, then taps on the target cell (once to choose,
// once to confirm) and on the facing arrow. A cell that a tap cannot reach
// (off the screen, under the HUD) is brought into view by dragging the board.
// A shown game message is tapped as a player would. Dropping two cards is
// Drop cards, the two cards and the confirmation. Commands the HUD has no
// way in for (dropping other than two cards) end the turn instead.
//
// Before the first command it shows the battle's panels once: the speed
// button, a held initiative bar button (its information panel), the battle
// information panel opened and closed again.
//
// The brain draws its random numbers from a generator of its own, so that
// the battle's shared generator sees only what the battle itself draws: the
// recorded input then plays the same battle without the brain.
//
// Stepped once a frame, after the frame's canvas layout; the input it queues
// lands in the next frame.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/RandomSource.h"
#include "engine/maths/Vector.h"

namespace korv::engine {
class RectTransform;
}
namespace korv::client {
class GameLogic;
}
namespace KorvaneServer::GameOperations {
class AbstractGameOperation;
}

namespace korv::hudplay {

class HudPlayer {
public:
    // Frames between two taps on the HUD (what the last one opened settles meanwhile).
    static constexpr int TAP_PAUSE_FRAMES = 20;
    // Frames a button may take to show before the command counts as failed.
    static constexpr int BUTTON_SHOW_FRAMES = 300;
    // Frames a button that only sometimes comes (a confirmation) may take to show.
    static constexpr int OPTIONAL_SHOW_FRAMES = 45;
    // Frames between the choosing tap on a cell and the confirming one.
    static constexpr int SELECT_PAUSE_FRAMES = 12;
    // Frames a selection has to take a tap before the tap counts as choosing nothing.
    static constexpr int TAP_ANSWER_FRAMES = 30;
    // Frames a command may wait for its selection to open before the turn is looked at again.
    static constexpr int SELECTION_OPEN_FRAMES = 600;
    // Frames the board settles after a drag before the cell is looked at again.
    static constexpr int DRAG_SETTLE_FRAMES = 45;
    // Drags tried to bring one cell into reach.
    static constexpr int MAX_DRAGS = 8;
    // Frames the initiative bar button is held.
    static constexpr int HOLD_FRAMES = 90;
    // Seconds of game-frame time between two taps on a shown game message.
    static constexpr float MESSAGE_TAP_SECONDS = 0.5f;
    // Frames run after the battle has ended (its end screen comes in).
    static constexpr int FRAMES_AFTER_END = 600;

    // Once in this many draws a command other than a card's use on a target is given
    // up for the end of the turn (when varied and the odds are on).
    int32_t variationOdds = 0;
    // The tour taps the speed button (the battle at twice the speed).
    bool tapSpeedButton = true;
    // Up to this many frames (less one) of wait before each command (when varied).
    static constexpr int32_t VARIATION_FRAMES = 30;

    // `seed`: the brain's own generator; any seed but 0 also varies the play:
    // a wait of a few frames before each command (VARIATION_FRAMES), and now
    // and then the turn ends instead of a command (variationOdds), so that
    // another seed plays another battle.
    HudPlayer(std::function<void(const std::string&)> line, uint64_t seed);
    ~HudPlayer();
    HudPlayer(const HudPlayer&) = delete;
    HudPlayer& operator=(const HudPlayer&) = delete;

    void AfterFrame(int frame);
    // The battle ended at that frame, or not yet.
    std::optional<int> EndedAt() const { return _endedAt; }
    bool Failed() const { return _failed; }
    // The battle ended in the player's victory.
    bool Won() const { return _won; }
    // Nothing more to do: failed, or the frames after the end have run.
    bool Done(int frame) const { return _failed || (_endedAt && frame - *_endedAt >= FRAMES_AFTER_END); }

private:
    enum class Phase {
        Idle,           // waiting for an own turn with the HUD ready
        Buttons,        // tapping the command's HUD buttons in order
        OpenTarget,     // waiting for the target selection
        TapTarget,      // the choosing tap was queued
        ConfirmTarget,  // the confirming tap was queued
        OpenFacing,
        TapFacing,
        ConfirmFacing,
        Dragged,        // the board was dragged: it settles
    };
    // One HUD tap: the rect to tap (none while it does not show); an optional
    // one is skipped when it does not show in time; a hold keeps the press.
    struct ButtonStep {
        std::string what;
        std::function<korv::engine::RectTransform*()> find;
        bool optional = false;
        int holdFrames = 0;
        int pauseAfter = TAP_PAUSE_FRAMES;
    };
    struct TapGoal {
        int32_t i = 0, j = 0;
        bool arrow = false;
    };

    bool OwnTurnReady(const korv::client::GameLogic& battle) const;
    void QueueTour();
    void Think(korv::client::GameLogic& battle, int frame);
    // The command's HUD taps; true when target taps follow.
    bool Plan(korv::client::GameLogic& battle, const KorvaneServer::GameOperations::AbstractGameOperation& op, int frame);
    void PlanEndTurn();
    void StepButtons(int frame);
    bool StartTaps(korv::client::GameLogic& battle, int frame);
    void TakeOfferedCellOfTheTarget(korv::client::GameLogic& battle, int frame);
    // The goal's tap point, or none with `error` set.
    std::optional<korv::engine::Vector2> GoalTapPoint(korv::client::GameLogic& battle, std::string& error) const;
    bool GoalShowsChoice(korv::client::GameLogic& battle) const;
    bool SelectionOpen(const korv::client::GameLogic& battle) const;
    // Drags the board so that the goal comes towards the screen's centre; false when it cannot.
    bool DragTowardsGoal(korv::client::GameLogic& battle, int frame);
    void TapGameMessage(korv::client::GameLogic& battle, int frame);
    void Fail(const std::string& line);
    void Trace(int frame, const std::string& text);

    std::function<void(const std::string&)> _line;
    korv::SeededRandom _brainRandom;
    korv::SeededRandom _variation;
    bool _varied = false;
    int _waitBeforeCommand = 0;
    Phase _phase = Phase::Idle;
    Phase _afterDrag = Phase::OpenTarget;
    std::deque<ButtonStep> _buttons;
    bool _targetFollows = false;
    bool _toured = false;
    TapGoal _goal;
    int32_t _moveDirection = -1;
    bool _isMove = false;
    int _phaseFrames = 0;
    int _drags = 0;
    float _messageShownFor = 0;
    std::optional<std::pair<int32_t, int32_t>> _brainTurn;
    std::optional<int> _endedAt;
    bool _failed = false;
    bool _won = false;
};

}  // namespace korv::hudplay
