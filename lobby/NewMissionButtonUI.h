#pragma once
// A mission's button on the campaign map: besides the base's looks, its
// highlight while it is the chosen mission, its name and objectives count,
// the locked marker, and markers of an armour or a mate the mission can
// still give.

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/RewardsDB.h"
#include "engine/ui/Text.h"
#include "lobby/MissionButtonUI.h"

namespace KorvaneCommon::UI {

class NewMissionButtonUI : public MissionButtonUI {
public:
    static void RegisterType();

    std::vector<korv::engine::Ref<korv::engine::GameObject>> _highlights;
    korv::engine::Ref<korv::engine::GameObject> _missionButtonTextPanel;
    korv::engine::Ref<korv::engine::GameObject> _imageIncomplited;
    korv::engine::Ref<korv::engine::Text> _missionName;
    korv::engine::Ref<korv::engine::Text> _missionObectivesStatusLabel;
    korv::engine::Ref<korv::engine::GameObject> _missionObectivesStatusIcon;
    korv::engine::Ref<korv::engine::GameObject> _mateMarker;
    korv::engine::Ref<korv::engine::Image> _armorMarker;
    std::vector<std::string> _armorSprites;

    using MissionButtonUI::Configure;
    void Configure(MissionType type, bool completed, bool allCompleted, bool isOnMap, bool isAvailible) override;
    void SetText(int32_t missionId, const std::string& missionStatus, bool missionIconIsVisible);
    void ToggleHighlights(bool isHighlighted);
    void ToggleGlowVisibility(bool isVisible);
    void ToggleAdditionalRewardsMarker(const std::vector<KorvaneServer::GameData::RewardItemData>& rewardMarkerTypes,
                                       bool isVisible);
    void ToogleTextPanel(bool isActive);
};

}  // namespace KorvaneCommon::UI
