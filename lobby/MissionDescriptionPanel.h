#pragma once
// The description of one mission: its name, one row per objective (the
// victory objective first) with what each still gives, and a row for an
// armour and one for a mate the mission can still unlock. Its objectives
// view scrolls to the top one frame after it is shown or filled.

#include <cstdint>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TemplateRef.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "lobby/MissionObjectiveRows.h"

namespace KorvaneServer::GameData {
class AccountData;
}

namespace KorvaneCommon::UI {

class MissionDescriptionPanel : public korv::engine::Behaviour {
public:
    static void RegisterType();

    // Raised when the panel is closed.
    korv::Event<> MapDescriptionDialogCloseEvent;

    korv::engine::Ref<korv::engine::Text> _missionNameLabel;
    korv::engine::TemplateRef<AdditionalRewardUI> _additionalRewardPrefab;
    korv::engine::Ref<korv::engine::ScrollRect> _objectivesScroll;
    korv::engine::TemplateRef<NewMissionsMapObjectiveUI> _objectiveWidePref;
    int32_t _headerWideFontSize = 0;
    korv::engine::TemplateRef<NewMissionsMapObjectiveUI> _objectiveNarrowPref;
    int32_t _headerNarrowFontSize = 0;

    void Awake() override;
    void OnEnable() override;

    void Setup(int32_t missionId);
    // Removes the objective rows and raises the close event; the owner hides the panel.
    void CloseDescriptionDialog();
    korv::engine::Routine ScrollObjectivesToFirstOne();

    const std::vector<korv::engine::Ref<AdditionalRewardUI>>& AdditionalRewards() const { return _additionalRewards; }
    const std::vector<korv::engine::Ref<NewMissionsMapObjectiveUI>>& Objectives() const { return _objectives; }

private:
    void SetupObjectives(const std::string& sceneName);
    void AddAdditionalRewardsDescription(const std::vector<const KorvaneServer::QuestEvents::QuestEvent*>& events);
    void AddAdditionalReward(KorvaneServer::GameData::RewardType type, int32_t value);
    void SetupDialogTexts(int32_t missionId);
    korv::engine::Transform* ScrollContent() const;

    std::vector<korv::engine::Ref<AdditionalRewardUI>> _additionalRewards;
    std::vector<korv::engine::Ref<NewMissionsMapObjectiveUI>> _objectives;
    KorvaneServer::GameData::AccountData* _account = nullptr;
};

}  // namespace KorvaneCommon::UI
