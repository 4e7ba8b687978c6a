#pragma once
// The runner's battle client: the scene listener of the local battle. It makes
// units current, writes the play log as the battle controller does, plays team
// 0's command file through the request wrappers and hands every other unit to
// the AI; the trace it prints is the play log, a record a line, with the
// runner's own lines ("#...") between.

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "protocol/messages/IPhotonListener.h"
#include "tools/battle/BattleFiles.h"
#include "tools/battle/BattleRunner.h"
#include "tools/battle/CommandFile.h"
#include "tools/battle/DesignerTrace.h"

namespace KorvaneServer {
class ServerGameLogic;
class ServerUnit;
namespace Events {
class AbstractEvent;
class AbstractGameEvent;
}
namespace AI {
class Brain;
}
namespace GameOperations {
class AbstractGameOperation;
}
}  // namespace KorvaneServer

namespace korv::client {
class ClientBoard;
}

namespace korv::battle {

class BattleClient : public KorvaneServer::IPhotonListener {
public:
    static constexpr float FRAME_SECONDS = 0.05f;
    // Release interval of held-back server events.
    static constexpr float DELAY_TIME = 0.5f;
    // Frames without a move before the runner gives up on a battle that waits.
    static constexpr int32_t MAX_IDLE_FRAMES = 200;

    // A command of the file that the battle refused, or an input file it could not
    // read; names the file (and line).
    struct CommandRefused {
        std::string where;
        std::string reason;
    };

    // A stop the process was asked for (SIGTERM, SIGINT).
    struct Stopped {};

    // A command of the AI that the battle refused, or a turn of a unit this side
    // does not have.
    struct Fault {
        std::string reason;
    };

    // With resumeState the scene's saved battle is played on from where it was
    // saved, the generator put back to that state.
    BattleClient(const RunnerOptions& options, std::vector<Command> commands, std::ostream& out,
                 std::optional<uint64_t> resumeState = std::nullopt);
    ~BattleClient() override;
    BattleClient(const BattleClient&) = delete;
    BattleClient& operator=(const BattleClient&) = delete;

    // The files the battle is built from, named in its errors.
    void NameFiles(BattleFiles files) { _files = std::move(files); }
    // Builds the battle, plays it and gives the exit code.
    int Run();

    void OnServerEvent(std::shared_ptr<KorvaneServer::Events::AbstractEvent> e) override;
    void OnServerResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response) override;
    void OnPhotonStateChanged(KorvaneServer::PhotonClientState) override {}

private:
    int Play();
    KorvaneServer::ServerGameLogic& Engine() const;
    KorvaneServer::ServerUnit* CurrentUnit() const;
    std::string CurrentId() const;
    bool HasView(int32_t unitId) const;
    void Flush();
    void RunnerLine(const std::string& line);
    // The designer's lines gathered since the last call, into the trace.
    void DesignerLines();
    void LogUnits();
    void HandleServerEvent(const KorvaneServer::Events::AbstractEvent& e);
    void OnUnitTurn(const KorvaneServer::Events::AbstractEvent& e);
    void SetCurrentUnit(int32_t unitId);
    void OnEndTurn();
    void PassTurn();
    // Tells the client board of a command the AI sends for a unit of this side's human team.
    void RecordOwnCommand(const KorvaneServer::ServerUnit& unit,
                          const KorvaneServer::GameOperations::AbstractGameOperation& operation);
    // The event gate's release, each frame: true when the rest of the frame waits.
    bool UpdateDelayedEvents();
    // The frames from this one on in which only the held events' timer would run, run at
    // once: their count (the frame of the release is left to play).
    int32_t PassTickingFrames();
    // The held events in order, until one locks the gate again (a facing).
    void ReleaseDelayedEvents();
    // Plays the events an event triggered, in order, past the gate (a game event's;
    // any other event triggers none).
    void PlayTriggered(const KorvaneServer::Events::AbstractEvent& e);
    void PlayTriggered(const KorvaneServer::Events::AbstractGameEvent& e);
    void AddUnitView(int32_t unitId);
    // The next move of the current unit: a file command for team 0 under
    // --ai enemy, else the AI. False when there is nothing left to play.
    bool Act(KorvaneServer::ServerUnit& unit);
    // The current unit's command of the file, or the AI's.
    bool PlayCommand(KorvaneServer::ServerUnit& unit, const Command& c);
    bool PlayAi(KorvaneServer::ServerUnit& unit);
    std::vector<int32_t> HandIds(const KorvaneServer::ServerUnit& unit) const;
    bool PlaysFromFile(const KorvaneServer::ServerUnit& unit) const;
    // The board's round: one more each time every unit has had its turn.
    int32_t Round() const;
    int Finish();
    // With --check-client: the client board's difference to the battle's board at an
    // idle moment, written as the runner's "#diff" line; false when they are equal.
    bool ClientDiffers();
    // Runs a step of the client board without touching the battle's generator (the
    // board is another process's in a real battle).
    template <class F>
    void OnBoard(F&& step);
    // Saves the battle (with the generator's state beside it) when --save-at asks
    // and the unit just made current stands at a boundary a resume can start from.
    void SaveWhenAtBoundary();
    bool AtBoundary() const;

    const RunnerOptions& _options;
    BattleFiles _files;
    std::vector<Command> _commands;
    size_t _nextCommand = 0;
    std::ostream& _out;
    size_t _flushed = 0;
    int32_t _currentUnitId = 0;
    bool _waitingForTurn = true;
    bool _isAiTurn = false;
    bool _waitingAiTurnEnd = false;
    // The AI's last command: whether its answer is still to come, and its unit's team is
    // human, and the unit is controlled by the AI.
    struct AiSender {
        bool waiting = false;
        bool human = false;
        bool controlledByAi = false;
    } _aiSender;
    bool _isWaitingEndTurnResponse = false;
    bool _eventsLock = false;
    float _delayedTimer = 0;
    std::vector<std::shared_ptr<KorvaneServer::Events::AbstractEvent>> _delayedEvents;
    std::vector<int32_t> _unitIds;  // the unit views in creation order
    std::optional<uint64_t> _resumeState;
    std::optional<int32_t> _savedRound;
    int32_t _movesThisTurn = 0;
    int32_t _issued = 0;
    std::optional<int32_t> _winner;
    std::string _reward = "none";
    std::string _rewardLine = "#reward,none";
    std::unique_ptr<DesignerTrace> _trace;  // with the trace on: the designer's lines
    std::unique_ptr<KorvaneServer::AI::Brain> _brain;  // the AI of the engine's board
    std::unique_ptr<korv::client::ClientBoard> _board;  // --check-client: the client's own board
};

}  // namespace korv::battle
