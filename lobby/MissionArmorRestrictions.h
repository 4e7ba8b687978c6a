#pragma once
// The armours a mission may be played in (set with the scene): the first one
// listed is the mission's default armour.

#include <cstdint>
#include <vector>

#include "account/AccountDataEnums.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"

namespace KorvaneCommon::UI {

struct MissionArmorRestrictions {
    using ArmorType = KorvaneServer::GameData::AccountDataEnums::ArmorType;

    int32_t MissionId = 0;
    std::vector<ArmorType> ArmorTypes;

    // The first restriction of the list for the mission, or null.
    static const MissionArmorRestrictions* Find(const std::vector<MissionArmorRestrictions>& restrictions,
                                                int32_t missionId);
};

}  // namespace KorvaneCommon::UI

namespace korv::engine {
template <>
struct FieldCodec<KorvaneCommon::UI::MissionArmorRestrictions> : RecordCodec<KorvaneCommon::UI::MissionArmorRestrictions> {
    using D = KorvaneCommon::UI::MissionArmorRestrictions;
    static const RecordMembers<D>& Members() {
        static const RecordMembers<D> members = {Member("MissionId", &D::MissionId),
                                                 Member("ArmorTypes", &D::ArmorTypes)};
        return members;
    }
};
}  // namespace korv::engine
