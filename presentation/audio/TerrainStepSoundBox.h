#pragma once
// A volume of the level whose step sounds use its terrain: it registers with
// the scene's audio manager at start; a point is inside when its collider's
// world bounds hold it.

#include "engine/Component.h"
#include "engine/maths/Vector.h"
#include "presentation/audio/SoundManager.h"

class TerrainStepSoundBox : public korv::engine::Behaviour {
public:
    SoundManager::TerrainType terrainType = SoundManager::TerrainType::GroundWet;

    static void RegisterType();

    void Start() override;
    // False without a collider.
    bool Contains(korv::engine::Vector3 position) const;
};
