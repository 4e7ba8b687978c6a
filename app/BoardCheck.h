#pragma once
// `korvane --check-client`: whenever a battle scene is idle (nothing of the
// battle under way on the client), its own board (the controller's unit views)
// must equal the local engine's. It follows every battle of the run: the one
// of --mission, and each one an input script leads to.

#include <optional>
#include <string>

namespace korv::client {
class GameLogic;
}

namespace korv::app {

class HostOutput;

class BoardCheck {
public:
    explicit BoardCheck(HostOutput& out) : _out(out) {}

    // After each frame: false once the client's board differs from the
    // engine's ("client differs: " + the difference is written).
    bool AfterFrame();
    // The frames a check ran in (the battle idle with the engine's board at hand).
    int ChecksRun() const { return _checks; }

    // Nothing of the battle is under way on the client: the queue idle and holding
    // nothing, no held event, no parked local request.
    static bool IsIdle(const korv::client::GameLogic& battle);
    // The first difference of the battle's unit views from the local engine's
    // board, or none (also when there is no battle or engine, or it is not idle).
    static std::optional<std::string> Difference();

private:
    HostOutput& _out;
    int _checks = 0;
};

}  // namespace korv::app
