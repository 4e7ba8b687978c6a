/*
 * Registers the icon asset's type, loads the asset and searches its entries by index.
 */
#include "hud/ArmorIconData.h"

#include "engine/FieldCodecList.h"

namespace KorvaneCommon {

void ArmorIconData::RegisterType() {
    static bool registered = false;
    // Shared calls this before each load; the flag keeps the registration to one.
    if (registered) return;
    registered = true;
    korv::engine::ResourceStore::RegisterConfigAsset<ArmorIconData>("ArmorIconData").Field("_icons", &ArmorIconData::_icons);
}

const ArmorIconData* ArmorIconData::Shared() {
    RegisterType();
    return korv::engine::Resources::Load<ArmorIconData>("ArmorIcons");
}

// The result points into _icons and lasts no longer than the entry.
const std::string* ArmorIconData::GetIcon(int32_t index, bool isFractured) const {
    for (const ArmorIcon& icon : _icons)
        if (icon.IconIndex == index) return isFractured ? &icon.FracturedIcon : &icon.Icon;
    return nullptr;
}

}  // namespace KorvaneCommon
