#pragma once
// `korvane --record-input FILE`: the person's play written as an input script
// that `--input` plays back (engine/input/InputRecorder.h): HUD objects by
// name, board cells, holds, and a wait-hud at each moment the battle's HUD
// becomes ready. The file is written when the run ends.

#include <optional>
#include <string>
#include <utility>

#include "engine/input/InputRecorder.h"

namespace korv::engine {
class World;
}

namespace korv::app {

class RecordedPlay : public korv::engine::InputRecorderHost {
public:
    // Observes the world's input from its next frame on.
    RecordedPlay(korv::engine::World& world, std::string path);

    // Writes the script (IOException naming the file when it cannot).
    void Save() const { recorder_.Save(path_); }
    const std::string& path() const { return path_; }

    bool HudReady() override;
    // A board cell only when a tap-cell on it picks it again (its centre on screen, off the HUD).
    std::optional<std::pair<int, int>> CellAt(korv::engine::Vector2 point) override;

private:
    std::string path_;
    korv::engine::InputRecorder recorder_;
};

}  // namespace korv::app
