/*
 * Fills a unit information panel for the battle information panel and, given an anchor, places its
 * view beside it. The constructor passes the shared configurations to the base class and keeps the
 * one that supplies the view template. SetupUnitInfo drops earlier content, fills the panel,
 * places it and then resizes it. Placement works in screen pixels and converts back to world space
 * at the end.
 */
#include "hud/BattleInfoUnitInfoPanelController.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace KorvaneClient {

namespace engine = korv::engine;

BattleInfoUnitInfoPanelController::BattleInfoUnitInfoPanelController(const InitiativeBarInfoPanelConfig* initbarInfoPanelConfig,
                                                                     const BattleInfoPanelConfig* battleInfoPanelConfig,
                                                                     const UnitStatusInfoConfig* unitStatusInfoConfig)
    : InitiativeBarUnitInfoPanelController(initbarInfoPanelConfig, unitStatusInfoConfig),
      _battleInfoPanelConfig(battleInfoPanelConfig) {}

engine::GameObject* BattleInfoUnitInfoPanelController::PanelTemplate() const {
    return _battleInfoPanelConfig ? _battleInfoPanelConfig->InfoPanelPrefab() : nullptr;
}

void BattleInfoUnitInfoPanelController::SetupUnitInfo(const InfoPanelUnitData& data) {
    if (!IsCleared()) Clear();
    MarkFilled();
    Fill(data, true);
    PlaceNextTo(data.UnitInfoPanelAnchor());
    Resize();
}

void BattleInfoUnitInfoPanelController::PlaceNextTo(engine::RectTransform* anchor) {
    engine::Camera* camera = UiCanvasWorldCamera();
    BattleUnitInfoPanelView* view = UnitInfoPanelView();
    if (!camera || !anchor || !view || !view->RectTransform()) return;
    const engine::Vector3 anchorPoint = camera->WorldToScreenPoint(anchor->transform()->position());
    float minX = 0, maxX = 0;
    bool first = true;
    for (const engine::Vector3& corner : view->RectTransform()->GetWorldCorners()) {
        const float x = camera->WorldToScreenPoint(corner).x;
        minX = first ? x : std::min(minX, x);
        maxX = first ? x : std::max(maxX, x);
        first = false;
    }
    // Negative when the panel would cross the right margin; it is then added to x, which pulls the
    // panel left. With a screen 1920 wide, an anchor at 1700, a panel 300 wide and the margin of
    // 20, 1920 - 2020 gives -100, so the target x becomes 1600.
    const float overflow =
        static_cast<float>(engine::Screen::width()) - (anchorPoint.x + (maxX - minX) + RIGHT_SIDE_TO_SCREEN_INFO_PANEL_OFFSET);
    engine::Vector3 target = anchorPoint;
    if (overflow < 0) target.x += overflow;
    view->transform()->SetPosition(camera->ScreenToWorldPoint(target));
}

}  // namespace KorvaneClient
