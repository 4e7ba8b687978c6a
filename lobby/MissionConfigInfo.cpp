/*
 * Switches the set-up screen's hints on or off from one mission's data, skipping references that
 * are not set.
 */
#include "lobby/MissionConfigInfo.h"

#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"

namespace KorvaneCommon::UI {

void MissionConfigInfo::RegisterType() {
    using S = MissionConfigInfo;
    korv::engine::ComponentTypes::Register<S>("MissionConfigInfo")
        .Field("_mateHints", &S::_mateHints)
        .Field("_armorHint", &S::_armorHint);
}

void MissionConfigInfo::Setup(const KorvaneServer::GameData::MissionData& missionData, bool hideArmorHint) {
    // A forced mate and a ban on mates each leave the player nothing to pick, so either one hides
    // every mate hint.
    const bool freeMates = missionData.forcedMateId == 0 && !missionData.noMates;
    for (const auto& hint : _mateHints)
        if (hint) hint->SetActive(freeMates);
    if (korv::engine::GameObject* hint = _armorHint.get()) hint->SetActive(!hideArmorHint);
}

}  // namespace KorvaneCommon::UI
