/*
 * Registers the panel's type with the component system.
 */
#include "ui/CraftGroupTest.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

// Each string is the name a field is registered under, so renaming a member in code need not
// change the name that data uses.
void CraftGroupTest::RegisterType() {
    korv::engine::ComponentTypes::Register<CraftGroupTest>("CraftGroupTest")
        .Field("_craftGroupsDropdown", &CraftGroupTest::_craftGroupsDropdown)
        .Field("_infoLabel", &CraftGroupTest::_infoLabel)
        .Field("_cardTemplate", &CraftGroupTest::_cardTemplate)
        .Field("_objectsToHide", &CraftGroupTest::_objectsToHide);
}

}  // namespace KorvaneCommon::UI
