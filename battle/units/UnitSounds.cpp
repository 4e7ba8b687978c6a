/*
 * Registers the sound fields and the step message, then answers that message with a sound at the
 * unit's position at that moment, so successive steps follow a walking unit.
 */
#include "battle/units/UnitSounds.h"

#include "engine/ComponentType.h"
#include "engine/Transform.h"
#include "presentation/audio/SoundManager.h"

void UnitSounds::RegisterType() {
    korv::engine::ComponentTypes::Register<UnitSounds>(TYPE_NAME)
        .Field("soundUnitType", &UnitSounds::soundUnitType)
        .Field("armorType", &UnitSounds::armorType)
        .Message(STEP_SOUND_MESSAGE, &UnitSounds::OnPlayStepSound);
}

void UnitSounds::OnPlayStepSound() {
    if (SoundManager::IsExists()) SoundManager::Instance()->PlayStepSound(soundUnitType, transform()->position());
}
