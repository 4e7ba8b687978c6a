/*
 * Holds references and no behaviour: the controllers reach the parts through the getters and do
 * the fading and parenting themselves. Each getter returns the raw pointer inside its Ref, which
 * is null when nothing is bound, so a caller has to allow for null. RegisterType in each class
 * ties the fields to their names for the engine.
 */
#pragma once
// The team portrait columns' looks: the fade group over both columns and their
// two parents; one portrait panel; one status item of a portrait panel.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/EffortLabelView.h"
#include "hud/HealthBar.h"

namespace KorvaneClient {

class TeamUnitBattlePanelsView : public korv::engine::UIBehaviour {
public:
    static void RegisterType();

    // One alpha and one pair of input flags serve both columns, so TogglePanelsVisibility cannot
    // hide one side alone.
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;
    // Parent for the panels of units that GameLogic::IsOurTeam accepts.
    korv::engine::Ref<korv::engine::Transform> _allyTeamUnitPanelAnchor;
    // Parent for every other panel, which means all of them when there is no GameLogic.
    korv::engine::Ref<korv::engine::Transform> _enemyTeamUnitPanelAnchor;

    korv::engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    korv::engine::Transform* AllyTeamUnitPanelAnchor() const { return _allyTeamUnitPanelAnchor.get(); }
    korv::engine::Transform* EnemyTeamUnitPanelAnchor() const { return _enemyTeamUnitPanelAnchor.get(); }
};

class TeamBattleUnitPortraitPanelView : public korv::engine::UIBehaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Image> _unitPortrait;
    korv::engine::Ref<korv::engine::Button> _portraitButton;
    korv::engine::Ref<EffortLabelView> _effortLabel;
    // The full scope is needed because this class also has a HealthBar method, and the bare name
    // would clash with it.
    korv::engine::Ref<::KorvaneClient::HealthBar> _healthBar;
    korv::engine::Ref<korv::engine::Text> _levelText;
    korv::engine::Ref<korv::engine::Image> _classIcon;
    korv::engine::Ref<korv::engine::Image> _teamIdentifierImage;
    korv::engine::Ref<korv::engine::CanvasGroup> _skullCanvasGroup;
    // The view offers a left and a right row, while the panel controller keeps one
    // _statusesContainer.
    korv::engine::Ref<korv::engine::Transform> _statusesLeftContainer;
    korv::engine::Ref<korv::engine::Transform> _statusesRightContainer;
    korv::engine::Ref<korv::engine::CanvasGroup> _portraitHightlightCanvasGroup;

    korv::engine::Image* UnitPortrait() const { return _unitPortrait.get(); }
    korv::engine::Button* PortraitButton() const { return _portraitButton.get(); }
    EffortLabelView* EffortLabel() const { return _effortLabel.get(); }
    ::KorvaneClient::HealthBar* HealthBar() const { return _healthBar.get(); }
    korv::engine::Text* LevelText() const { return _levelText.get(); }
    korv::engine::Image* ClassIcon() const { return _classIcon.get(); }
    korv::engine::Image* TeamIdentifierImage() const { return _teamIdentifierImage.get(); }
    korv::engine::CanvasGroup* SkullCanvasGroup() const { return _skullCanvasGroup.get(); }
    korv::engine::Transform* StatusesLeftContainer() const { return _statusesLeftContainer.get(); }
    korv::engine::Transform* StatusesRightContainer() const { return _statusesRightContainer.get(); }
    korv::engine::CanvasGroup* PortraitHightlightCanvasGroup() const { return _portraitHightlightCanvasGroup.get(); }
};

// One item stands for one status or for the defence value. The panel controller keeps status items
// in a map keyed by status id and holds the defence item apart, so StatusItemsCount does not
// include it.
class UnitTeamPanelStatusItemView : public korv::engine::UIBehaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Image> _statusIcon;
    korv::engine::Ref<korv::engine::Text> _statusValueText;
    korv::engine::Ref<korv::engine::GameObject> _statusDurationObj;
    korv::engine::Ref<korv::engine::Text> _statusDurationText;
    korv::engine::Ref<korv::engine::Image> _positiveNegativeBorder;
    // Each item has its own group, so one can fade out while its neighbours stay as they are.
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;

    korv::engine::Image* StatusIcon() const { return _statusIcon.get(); }
    korv::engine::Text* StatusValueText() const { return _statusValueText.get(); }
    korv::engine::GameObject* StatusDurationObj() const { return _statusDurationObj.get(); }
    korv::engine::Text* StatusDurationText() const { return _statusDurationText.get(); }
    korv::engine::Image* PositiveNegativeBorder() const { return _positiveNegativeBorder.get(); }
    korv::engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
};

}  // namespace KorvaneClient
