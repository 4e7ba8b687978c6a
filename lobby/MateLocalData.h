#pragma once
// Per-mate display data authored as a configuration asset: for each mate's
// unit type a name, a normal and a fractured icon (sprite paths) and whether
// it shows as locked. It is only read by code.

#include <string>
#include <vector>

#include "battle/units/UnitsTypes.h"
#include "engine/FieldRecord.h"
#include "engine/Resources.h"

namespace KorvaneCommon::UI {

struct MateHelper {
    UnitsTypes::DataType Key = UnitsTypes::DataType::None;
    std::string Name;
    std::string Icon;
    std::string FacturedIcon;
    bool IsLocked = false;
};

class MateLocalData : public korv::engine::ConfigAsset {
public:
    static void RegisterType();

    std::vector<MateHelper> _mates;

    const std::vector<MateHelper>& Mates() const { return _mates; }
};

}  // namespace KorvaneCommon::UI

namespace korv::engine {
template <>
struct FieldCodec<KorvaneCommon::UI::MateHelper> : RecordCodec<KorvaneCommon::UI::MateHelper> {
    using C = KorvaneCommon::UI::MateHelper;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("Key", &C::Key), Member("Name", &C::Name),
                                                 Member("Icon", &C::Icon), Member("FacturedIcon", &C::FacturedIcon),
                                                 Member("IsLocked", &C::IsLocked)};
        return members;
    }
};
}  // namespace korv::engine
