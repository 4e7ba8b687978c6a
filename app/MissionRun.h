#pragma once
// `korvane --mission ID`: the local battle of a mission row, opened through
// the loading screen as the lobby opens a level; with --check-client the
// scene's own board (its controller's unit views) is compared with the local
// engine's whenever the scene is idle.

#include <cstdint>
#include <optional>
#include <string>

namespace korv::client {
class GameLogic;
}

namespace korv::app {

class HostOutput;

class MissionRun {
public:
    MissionRun(int32_t missionId, bool checkClient, HostOutput& out) : _missionId(missionId), _checkClient(checkClient), _out(out) {}

    // The session takes the mission's row (the local account is read by the
    // battle's set-up) and the level scene starts loading. Throws SetupError
    // for a mission the table does not have.
    void Begin();
    // After each frame: false once the client's board differs from the
    // engine's ("client differs: " + the difference is written).
    bool AfterFrame();
    // At the run's end: the battle's play log, a "play log: " line per record.
    void WritePlayLog();

private:
    // Nothing of the battle is under way on the client: the queue idle and holding
    // nothing, no held event, no parked local request.
    static bool IsIdle(const korv::client::GameLogic& battle);

    int32_t _missionId;
    bool _checkClient;
    HostOutput& _out;
};

}  // namespace korv::app
