#pragma once
// A unit's sound identity: the step-sound scheme its walk clips play (their
// animation events call OnPlayStepSound) and the armour class that picks the
// sounds of hits on it.

#include "engine/Component.h"
#include "presentation/audio/SoundManagerEnums.h"

class UnitSounds : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "UnitSounds";
    static constexpr const char* STEP_SOUND_MESSAGE = "OnPlayStepSound";

    SoundManagerEnums::UnitType soundUnitType = SoundManagerEnums::UnitType::Brinewarden;
    SoundManagerEnums::ArmorType armorType = SoundManagerEnums::ArmorType::Metal;

    static void RegisterType();

    // The step sound of soundUnitType at the unit's position, through the
    // scene's audio manager (nothing in a scene without one).
    void OnPlayStepSound();
};
