#pragma once
// `korvane --input FILE`: the input script (engine/input/InputScript.h) played
// frame by frame into the client, as a person would use it. The client answers
// the script's game lines: wait-hud holds until the battle's HUD lets the
// player act (no turn awaited, every hand card at rest, no game message, the
// unit control panel shown); wait-screen holds until the lobby rests on the
// screen of that object name (no switch pending, the fade hidden); tap-cell
// taps the board cell's screen point;
// screenshot writes the frame as the host writes its pictures.
//
// A line the client cannot play stops the script ("input: FILE:LINE: ..."); a
// run whose frames end while the script waits ends with "input: waiting at
// line N". Both are faults of the run.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/InputScriptRunner.h"

namespace korv::app {

// What wait-hud waits for: the battle's HUD lets the player act (no turn
// awaited, every hand card at rest, no game message, the unit control panel shown).
bool BattleHudLetsThePlayerAct();

class ScriptedInput : public korv::engine::InputScriptHost {
public:
    // Writes the frame just run as PNG to the file; false with `error` set when it cannot.
    using WritePicture = std::function<bool(const std::string& file, std::string& error)>;

    // Reads the script (InvalidDataException or IOException naming the file and the line).
    ScriptedInput(const std::string& path, WritePicture writePicture);

    void BeforeFrame(korv::engine::InputQueue& queue) { runner_->BeforeFrame(queue); }
    void AfterFrame() { runner_->AfterFrame(); }
    // The line that ends the run as a fault, or none: the failure, or the wait the frames ended in.
    std::optional<std::string> Fault() const;
    // The failure that stopped the script, as soon as it happens.
    bool Failed() const { return !runner_->failure().empty(); }
    // Every line has been played (its pictures written).
    bool Finished() const { return runner_->Finished(); }

    bool HudReady() override;
    bool ScreenResting(const std::string& name) override;
    std::optional<korv::engine::Vector2> CellPoint(int i, int j, std::string& error) override;
    bool Screenshot(const std::string& file, std::string& error) override;

private:
    WritePicture writePicture_;
    std::unique_ptr<korv::engine::InputScriptRunner> runner_;
};

}  // namespace korv::app
