#pragma once
// The older step-sound scheme, kept for scenes that still hold it: it lists
// terrain volumes but plays nothing (the audio manager serves step sounds),
// and switches itself off at creation.

#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"
#include "shell/SceneSingleton.h"

namespace korv::engine {
class AudioClip;
}
class TerrainStepSoundBox;

class TerrainSoundManager : public SceneSingleton<TerrainSoundManager> {
public:
    KORV_NESTED_ENUM(TerrainType, int32_t, JungleGround_0 = 0)
    KORV_NESTED_ENUM(UnitType, int32_t, Humanoid = 0)

    static constexpr const char* SINGLETON_NAME = "TerrainSoundManager";

    struct StepSounds {
        UnitType type = UnitType::Humanoid;
        // Clips by resource path.
        std::vector<std::string> sounds;
        std::vector<std::string> soundsId;
    };
    struct TerrainStepSounds {
        TerrainType type = TerrainType::JungleGround_0;
        std::vector<StepSounds> sounds;
    };

    std::vector<TerrainStepSounds> stepSounds;

    static void RegisterType();

    void Awake() override;
    void RegisterStepSoundBox(TerrainStepSoundBox* box);
    void PlayStepSound(UnitType unitType, korv::engine::Vector3 position);
    size_t boxCount() const { return _stepSoundBoxes.size(); }

private:
    std::vector<korv::engine::Ref<TerrainStepSoundBox>> _stepSoundBoxes;
};
