/*
 * Makes the colour table loadable from scene data and searches it by icon. The codec describes one
 * entry, RegisterType offers the whole list as a field, and Find walks the loaded list.
 */
#include "hud/HUDTextColorTemplate.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"

namespace korv::engine {
// Stands before RegisterType because a specialisation must be declared before the code that first
// needs it.
template <>
struct FieldCodec<HUDTextColorTemplate::ColorTemplate> : RecordCodec<HUDTextColorTemplate::ColorTemplate> {
    using C = HUDTextColorTemplate::ColorTemplate;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("type", &C::type), Member("iconColor", &C::iconColor),
                                                 Member("textColor", &C::textColor),
                                                 Member("negativeTextColor", &C::negativeTextColor)};
        return members;
    }
};
}  // namespace korv::engine

void HUDTextColorTemplate::RegisterType() {
    korv::engine::ComponentTypes::Register<HUDTextColorTemplate>(TYPE_NAME).Field("templates", &HUDTextColorTemplate::templates);
}

const HUDTextColorTemplate::ColorTemplate* HUDTextColorTemplate::Find(IconType type) const {
    // Goes in list order, so a second entry for the same icon is never reached. The result points
    // into templates and is good only while that vector is unchanged.
    for (const ColorTemplate& entry : templates)
        if (entry.type == type) return &entry;
    return nullptr;
}
