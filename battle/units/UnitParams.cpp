/*
 * Ties the three authoring fields to their names in the component registry, so scene data can fill
 * them.
 */
#include "battle/units/UnitParams.h"

#include "engine/ComponentType.h"

void UnitParams::RegisterType() {
    korv::engine::ComponentTypes::Register<UnitParams>(TYPE_NAME)
        .Field("dataId", &UnitParams::dataId)
        .Field("creepGroup", &UnitParams::creepGroup)
        .Field("aiBehavior", &UnitParams::aiBehavior);
}
