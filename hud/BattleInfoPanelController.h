#pragma once
// The battle information panel: the mission's main and optional objectives
// above two columns of unit information panels (the player's side and everyone
// else) under team headers, sized to its content, opened from the objectives
// button and faded out by its close buttons.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "hud/BattleInfoUnitInfoPanelController.h"
#include "hud/BattleUiConfigs.h"
#include "hud/NewBattleInfoPanelView.h"

namespace KorvaneServer {
class ServerUnit;
}
namespace KorvaneServer::QuestEvents {
class QuestEventManager;
}

namespace KorvaneClient {

class IBattleInfoPanelService {
public:
    virtual ~IBattleInfoPanelService() = default;
    virtual void Init(korv::engine::Transform* newBattleInfoPanelAnchor) = 0;
    virtual void Show(const KorvaneServer::QuestEvents::QuestEventManager* questEventManager,
                      const std::vector<KorvaneServer::ServerUnit*>& serverUnits) = 0;
};

// One objective row: the chosen variant shown with the text.
class BattleInfoObjectiveController {
public:
    explicit BattleInfoObjectiveController(BattleInfoObjectiveView* view) : _objectiveView(view) {}
    // The text is a key of the language's table, looked up plainly; what follows
    // a '&' after the first character is cut, with the spaces before it; upper case.
    void Setup(const std::string& objectiveText, bool isMainObjective);
    // The text a row shows for a key.
    static std::string ObjectiveTextOf(const std::string& key);

    korv::engine::RectTransform* ObjectiveRect() const { return _objectiveRect.get(); }
    BattleInfoObjectiveView* ObjectiveView() const { return _objectiveView.get(); }

private:
    korv::engine::Ref<korv::engine::RectTransform> _objectiveRect;
    korv::engine::Ref<BattleInfoObjectiveView> _objectiveView;
};

class BattleInfoPanelController : public IBattleInfoPanelService {
public:
    using UnitPanelPtr = std::unique_ptr<BattleInfoUnitInfoPanelController>;

    BattleInfoPanelController(const InitiativeBarInfoPanelConfig* initiativeBarInfoPanelConfig,
                              const BattleInfoPanelConfig* battleInfoPanelConfig, const UnitStatusInfoConfig* unitStatusInfoConfig);
    ~BattleInfoPanelController() override;
    BattleInfoPanelController(const BattleInfoPanelController&) = delete;
    BattleInfoPanelController& operator=(const BattleInfoPanelController&) = delete;

    void Init(korv::engine::Transform* newBattleInfoPanelAnchor) override;
    void Show(const KorvaneServer::QuestEvents::QuestEventManager* questEventManager,
              const std::vector<KorvaneServer::ServerUnit*>& serverUnits) override;
    virtual void Dispose();
    void Hide();

    NewBattleInfoPanelView* View() const { return _battleInfoPanelView.get(); }
    const std::map<int32_t, std::vector<UnitPanelPtr>>& UnitPanels() const { return _battleUnitInfoPanelControllers; }
    const std::vector<std::unique_ptr<BattleInfoObjectiveController>>& Objectives() const { return _objectiveControllers; }
    int32_t AllyTeamNumber() const { return _allyTeamNumber; }
    bool IsCleared() const { return _isCleared; }

private:
    struct ObjectiveHeights {
        float main = 0, optional = 0;
    };
    ObjectiveHeights BuildObjectives(const KorvaneServer::QuestEvents::QuestEventManager* questEventManager);
    BattleInfoObjectiveController* AddObjective(korv::engine::Transform* parent, const std::string& text, bool isMain);
    std::map<int32_t, float> BuildUnitPanels(const std::vector<KorvaneServer::ServerUnit*>& serverUnits);
    void FillHeaders();
    void Resize(const ObjectiveHeights& objectives, const std::map<int32_t, float>& teamHeights);
    void Clear();

    std::map<int32_t, std::vector<UnitPanelPtr>> _battleUnitInfoPanelControllers;
    korv::engine::Ref<NewBattleInfoPanelView> _battleInfoPanelView;
    bool _isCleared = false;
    int32_t _allyTeamNumber = -1;
    const InitiativeBarInfoPanelConfig* _initiativeBarInfoPanelConfig;
    const BattleInfoPanelConfig* _battleInfoPanelConfig;
    const UnitStatusInfoConfig* _unitStatusInfoConfig;
    korv::engine::Ref<korv::engine::VerticalLayoutGroup> _allyTeamInfoPanelVerticalGroups, _enemyTeamInfoPanelVerticalGroups;
    korv::engine::Ref<korv::engine::RectTransform> _allyTeamPanelRectTransforms, _enemyTeamPanelRectTransforms;
    std::vector<std::unique_ptr<BattleInfoObjectiveController>> _objectiveControllers;
    // The unit panels' portraits, alive while their panels are.
    std::vector<std::unique_ptr<korv::engine::Sprite>> _portraits;
};

}  // namespace KorvaneClient
