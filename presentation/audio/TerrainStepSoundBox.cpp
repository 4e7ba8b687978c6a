/*
 * Ties a terrain kind to a collider's volume, which the audio manager can then ask whether it
 * holds a point.
 */
#include "presentation/audio/TerrainStepSoundBox.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

void TerrainStepSoundBox::RegisterType() {
    korv::engine::ComponentTypes::Register<TerrainStepSoundBox>("TerrainStepSoundBox")
        .Field("terrainType", &TerrainStepSoundBox::terrainType);
}

void TerrainStepSoundBox::Start() {
    // The existence check comes first, so without an audio manager the box stays unregistered.
    if (SoundManager::IsExists()) SoundManager::Instance()->RegisterStepSoundBox(this);
}

bool TerrainStepSoundBox::Contains(korv::engine::Vector3 position) const {
    const korv::engine::Collider* collider = GetComponent<korv::engine::Collider>();
    return collider && collider->bounds().Contains(position);
}
