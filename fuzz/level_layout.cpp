// A level scene's layout source as the data tool reads it: what reads has a
// mission id of 1 or more, a cell size and camera angles inside their ranges,
// both folders named and a background colour of the "#RRGGBBAA" form.

#include <exception>
#include <span>

#include "fuzz/FuzzSupport.h"
#include "tools/data/LevelLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    korv::dataexport::LevelLayout layout;
    try {
        layout = korv::dataexport::ReadLevelLayout(std::span<const uint8_t>(data, size), "fuzz.layout.json");
    } catch (const std::exception&) {
        return 0;
    }
    korv::fuzz::Expect(layout.missionId >= 1, "a mission id below 1");
    korv::fuzz::Expect(layout.cellSize >= 0.001f && layout.cellSize <= 100, "a cell size out of its range");
    korv::fuzz::Expect(layout.cameraTilt >= 10 && layout.cameraTilt <= 90, "a tilt out of its range");
    korv::fuzz::Expect(layout.cameraFieldOfView >= 10 && layout.cameraFieldOfView <= 120, "a field of view out of its range");
    korv::fuzz::Expect(!layout.resources.empty() && !layout.unitTemplates.empty(), "a folder without a name");
    korv::fuzz::Expect(layout.cameraBackground.size() == 9 && layout.cameraBackground[0] == '#', "a colour of another form");
    return 0;
}
