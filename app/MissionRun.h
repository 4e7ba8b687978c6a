#pragma once
// `korvane --mission ID`: the local battle of a mission row, opened through
// the loading screen as the lobby opens a level (--check-client's comparison
// of the boards is BoardCheck's).

#include <cstdint>
#include <optional>
#include <string>

namespace korv::app {

class HostOutput;

class MissionRun {
public:
    MissionRun(int32_t missionId, HostOutput& out) : _missionId(missionId), _out(out) {}

    // The session takes the mission's row (the local account is read by the
    // battle's set-up) and the level scene starts loading; a damaged account file
    // is set aside and told first, the load starting once the player has read it.
    // Throws SetupError for a mission the table does not have.
    void Begin();
    // At the run's end: the battle's play log, a "play log: " line per record.
    void WritePlayLog();

private:
    int32_t _missionId;
    HostOutput& _out;
};

}  // namespace korv::app
