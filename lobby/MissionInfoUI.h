#pragma once
// The mission information screen: a mission's name, screenshot and
// objectives (the main one and the optional ones with their rewards); its
// right button opens the mission set-up screen for the mission.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TemplateRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "hud/MissionObjectivesUI.h"
#include "lobby/MissionButtonUI.h"
#include "lobby/SwitchableScreen.h"

namespace KorvaneServer::QuestEvents {
class QuestEventManager;
}

namespace KorvaneCommon::UI {

class MissionConfigScreenUI;

class MissionInfoUI : public SwitchableScreen {
public:
    // The wait before the objectives scroll to the top once the screen is enabled, in seconds.
    static constexpr float SCROLL_DELAY_SECONDS = 0.1f;
    static void RegisterType();

    korv::engine::Ref<MissionConfigScreenUI> _missionConfigScreen;
    korv::engine::Ref<korv::engine::Text> _labelMissionName;
    korv::engine::Ref<korv::engine::Text> _labelDescription;
    korv::engine::Ref<MissionButtonUI> _missionButton;
    korv::engine::Ref<korv::engine::Image> _screenShot;
    // Picture resource paths; a picture's name (the file name without folder and extension) is a level scene's.
    std::vector<std::string> _screenshots;
    korv::engine::Ref<ObjectiveUI> _mainChallenge;
    korv::engine::TemplateRef<ObjectiveUI> _optionalChallengePrefab;
    korv::engine::Ref<korv::engine::Transform> _optionalChallengesContainer;
    korv::engine::Ref<korv::engine::ScrollRect> _optionalChallengesScroll;
    korv::engine::Ref<korv::engine::GameObject> _optionalObjectivesTitle;
    korv::engine::Ref<korv::engine::GameObject> _noOptionalChallengesObject;

    MissionInfoUI();
    ~MissionInfoUI() override;

    SwitchableScreenTypes ScreenType() const override { return SwitchableScreenTypes::MISSION_INFO; }
    void OnEnable() override;
    void OnActivated() override;
    void Prepare() override;
    virtual void Setup(int32_t missionId);
    void OnMissionSelectClick();

    int32_t MissionId() const { return missionId; }
    const std::vector<korv::engine::Ref<ObjectiveUI>>& Challenges() const { return _challenges; }

    int32_t missionId = 0;

private:
    static korv::engine::Routine ScrollToTopLater(korv::engine::Ref<MissionInfoUI> screen);
    void ShowScreenshot(const std::string& sceneName);
    void ClearChallenges();
    void SetupObjectives(const std::string& sceneName, bool isCampaign);

    std::vector<korv::engine::Ref<ObjectiveUI>> _challenges;
    // The script of the mission shown; its events back the objective widgets.
    std::unique_ptr<KorvaneServer::QuestEvents::QuestEventManager> _script;
};

}  // namespace KorvaneCommon::UI
