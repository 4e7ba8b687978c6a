#pragma once
// A unit information panel: portrait, effort, level, class icon, health and a
// list of status rows (defence first, then the visible statuses), sized to its
// rows. The initiative bar's kind fills on a held button, shows once the hold
// lasts and hides, after a delay and a fade, when it ends; it lists at most the
// configured number of rows and stays where its anchor puts it.

#include <vector>

#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "hud/BattleUiConfigs.h"
#include "hud/BattleUnitInfoPanelView.h"
#include "hud/InitbarUnitInfoStatusView.h"
#include "hud/InitiativeBarTypes.h"

namespace KorvaneServer::Statuses {
class Status;
}

namespace KorvaneClient {

class InitiativeBarUnitInfoPanelController : public IInitiativeBarUnitInfoPanelService {
public:
    static constexpr float RIGHT_SIDE_TO_SCREEN_INFO_PANEL_OFFSET = 20;
    static constexpr float BORDERS_INFO_PANEL_VERTICAL_OFFSET = 20;

    InitiativeBarUnitInfoPanelController(const InitiativeBarInfoPanelConfig* initbarInfoPanelConfig,
                                         const UnitStatusInfoConfig* unitStatusInfoConfig);
    ~InitiativeBarUnitInfoPanelController() override;
    InitiativeBarUnitInfoPanelController(const InitiativeBarUnitInfoPanelController&) = delete;
    InitiativeBarUnitInfoPanelController& operator=(const InitiativeBarUnitInfoPanelController&) = delete;

    void SetupUnitInfo(const InfoPanelUnitData& data) override;
    void Show(bool isAnimatedShow) override;
    void Hide() override;
    virtual void Dispose();
    void Init(korv::engine::Transform* infoPanelParentTransform, korv::engine::Camera* uiCanvasCamera) override;

    BattleUnitInfoPanelView* UnitInfoPanelView() const { return _unitInfoPanelView.get(); }
    const std::vector<korv::engine::Ref<InitbarUnitInfoStatusView>>& StatusItems() const { return _statusItems; }
    bool IsCleared() const { return _isCleared; }
    // The panel's height after the last fill.
    float PanelHeight() const;

protected:
    // The template of this kind's view.
    virtual korv::engine::GameObject* PanelTemplate() const;
    // Portrait, numbers, health and rows; every row when asked, else at most the configured number.
    void Fill(const InfoPanelUnitData& data, bool allStatusesNeeded);
    void Resize();
    void Clear();
    void MarkFilled() { _isCleared = false; }
    korv::engine::Camera* UiCanvasWorldCamera() const { return _uiCanvasWorldCamera.get(); }

private:
    void FillPortraitAndNumbers(const InfoPanelUnitData& data);
    void FillHealth(const KorvaneServer::ServerUnit& unit);
    void AddStatusRows(const KorvaneServer::ServerUnit& unit, bool allStatusesNeeded);
    InitbarUnitInfoStatusView* AddRow();
    void ShowStatusIcon(InitbarUnitInfoStatusView& row, StatusType type) const;
    void AddDefenceRow(const KorvaneServer::ServerUnit& unit);
    void AddStatusRow(const KorvaneServer::Statuses::Status& status);
    void AddEmptyListRow();

    const InitiativeBarInfoPanelConfig* _initbarInfoPanelConfig;
    const UnitStatusInfoConfig* _unitStatusInfoConfig;
    std::vector<korv::engine::Ref<InitbarUnitInfoStatusView>> _statusItems;
    bool _isCleared = true;
    korv::engine::Ref<korv::engine::Camera> _uiCanvasWorldCamera;
    korv::engine::Ref<korv::engine::VerticalLayoutGroup> _effectsVerticalGroup;
    korv::engine::Ref<BattleUnitInfoPanelView> _unitInfoPanelView;
};

}  // namespace KorvaneClient
