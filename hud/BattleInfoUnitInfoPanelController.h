#pragma once
// The unit information panel of the battle information panel: every status
// row, and placed beside an anchor (kept 20 screen pixels off the right edge)
// when it has one and a camera.

#include "hud/InitiativeBarUnitInfoPanelController.h"

namespace korv::engine {
class RectTransform;
}

namespace KorvaneClient {

class BattleInfoUnitInfoPanelController : public InitiativeBarUnitInfoPanelController {
public:
    BattleInfoUnitInfoPanelController(const InitiativeBarInfoPanelConfig* initbarInfoPanelConfig,
                                      const BattleInfoPanelConfig* battleInfoPanelConfig,
                                      const UnitStatusInfoConfig* unitStatusInfoConfig);

    void SetupUnitInfo(const InfoPanelUnitData& data) override;

protected:
    // Its view comes from the battle information panel's configuration.
    korv::engine::GameObject* PanelTemplate() const override;

private:
    void PlaceNextTo(korv::engine::RectTransform* anchor);

    const BattleInfoPanelConfig* _battleInfoPanelConfig;
};

}  // namespace KorvaneClient
