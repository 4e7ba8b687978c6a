#pragma once
// The armor and class icons: one entry per icon index with its normal and its
// fractured picture (sprite resource paths), authored as the configuration
// asset "ArmorIcons" and only read by code.

#include <string>
#include <vector>

#include "engine/FieldRecord.h"
#include "engine/Resources.h"

namespace KorvaneCommon {

struct ArmorIcon {
    int32_t IconIndex = 0;
    std::string Icon;
    std::string FracturedIcon;
};

class ArmorIconData : public korv::engine::ConfigAsset {
public:
    static void RegisterType();
    // The asset at "ArmorIcons", loaded by the world's resources on first need
    // and kept there; null when it is missing or unreadable (the reader logs why).
    static const ArmorIconData* Shared();

    std::vector<ArmorIcon> _icons;

    // The first entry with the index: its fractured picture when asked, else
    // its normal one. Null without an entry.
    const std::string* GetIcon(int32_t index, bool isFractured) const;
};

}  // namespace KorvaneCommon

namespace korv::engine {
template <>
struct FieldCodec<KorvaneCommon::ArmorIcon> : RecordCodec<KorvaneCommon::ArmorIcon> {
    using C = KorvaneCommon::ArmorIcon;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("IconIndex", &C::IconIndex), Member("Icon", &C::Icon),
                                                 Member("FracturedIcon", &C::FracturedIcon)};
        return members;
    }
};
}  // namespace korv::engine
