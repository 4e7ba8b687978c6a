#include "battle/units/UnitSounds.h"

#include "engine/ComponentType.h"

void UnitSounds::RegisterType() {
    korv::engine::ComponentTypes::Register<UnitSounds>(TYPE_NAME)
        .Field("soundUnitType", &UnitSounds::soundUnitType)
        .Field("armorType", &UnitSounds::armorType)
        .Message(STEP_SOUND_MESSAGE, &UnitSounds::OnPlayStepSound);
}

void UnitSounds::OnPlayStepSound() {}
