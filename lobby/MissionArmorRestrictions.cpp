/*
 * Searches the restrictions in list order; with duplicate missions the earlier entry wins, and the
 * returned pointer is valid only while the list is unchanged.
 */
#include "lobby/MissionArmorRestrictions.h"

namespace KorvaneCommon::UI {

const MissionArmorRestrictions* MissionArmorRestrictions::Find(const std::vector<MissionArmorRestrictions>& restrictions,
                                                               int32_t missionId) {
    for (const MissionArmorRestrictions& restriction : restrictions)
        if (restriction.MissionId == missionId) return &restriction;
    return nullptr;
}

}  // namespace KorvaneCommon::UI
