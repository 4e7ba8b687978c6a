/*
 * Registers the audio components with the engine's type table; the static flag makes repeated
 * calls do nothing, so callers needn't coordinate.
 */
#include "presentation/audio/AudioTypes.h"

#include "presentation/audio/SMPlaySound.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/audio/TerrainSoundManager.h"
#include "presentation/audio/TerrainStepSoundBox.h"

void RegisterAudioTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    SoundManager::RegisterType();
    SMPlaySound::RegisterType();
    TerrainStepSoundBox::RegisterType();
    TerrainSoundManager::RegisterType();
}
