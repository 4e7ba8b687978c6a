/*
 * Holds references to the parts of the battle information panel and of its objective rows, and
 * hands them out through getters. Neither class builds, fills, shows or sizes anything: the
 * references are public fields, bound by name in RegisterType, and the getters give them out as
 * raw pointers. The logic thus stays with the user of the views, who also has to cope with a part
 * that was left unset.
 */
#pragma once
// The battle information panel's look: the header, the objective areas, the
// separator, the two team headers and unit columns, the close buttons, the fade
// group and the rectangles the panel sizes to its content.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GameButtonUI.h"

namespace KorvaneClient {

// A passive view: a new part takes a field, a Field line in RegisterType and a getter for its
// readers.
class NewBattleInfoPanelView : public korv::engine::UIBehaviour {
public:
    static void RegisterType();

    // The references are public and can be reassigned, so a pointer taken from a getter is the
    // part set at that moment; fetch it again rather than keep it.
    korv::engine::Ref<korv::engine::Text> _missionInfoHeaderText;
    korv::engine::Ref<korv::engine::Transform> _mainObjectiveContent;
    korv::engine::Ref<korv::engine::Transform> _optionalObjectivesContent;
    korv::engine::Ref<korv::engine::GameObject> _panelsSeparator;
    korv::engine::Ref<korv::engine::Text> _allyTeamHeader;
    korv::engine::Ref<korv::engine::Text> _enemyTeamHeader;
    korv::engine::Ref<korv::engine::Transform> _allyTeamInfoContent;
    korv::engine::Ref<korv::engine::Transform> _enemyTeamInfoContent;
    // The one list among the fields: a panel can have several close buttons, or none, and then the
    // vector is empty.
    std::vector<korv::engine::Ref<KorvaneCommon::UI::GameButtonUI>> _closeButtons;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;
    korv::engine::Ref<korv::engine::RectTransform> _rootContent;
    korv::engine::Ref<korv::engine::RectTransform> _objectivesPanelsRootRect;
    korv::engine::Ref<korv::engine::RectTransform> _mainObjectivePanelRect;
    korv::engine::Ref<korv::engine::RectTransform> _optionalObjectivesPanelRect;
    korv::engine::Ref<korv::engine::RectTransform> _separatorRect;
    korv::engine::Ref<korv::engine::RectTransform> _teamsPanelsRootRect;
    korv::engine::Ref<korv::engine::RectTransform> _teamsHeadersRect;
    korv::engine::Ref<korv::engine::RectTransform> _teamsUnitsInfoRect;

    // The getters pass on the stored pointer without testing it. Their const covers the view only:
    // the parts themselves can be changed through the returned pointers.
    korv::engine::Text* MissionInfoHeaderText() const { return _missionInfoHeaderText.get(); }
    korv::engine::Transform* MainObjectiveContent() const { return _mainObjectiveContent.get(); }
    korv::engine::Transform* OptionalObjectivesContent() const { return _optionalObjectivesContent.get(); }
    korv::engine::GameObject* PanelsSeparator() const { return _panelsSeparator.get(); }
    korv::engine::Text* AllyTeamHeader() const { return _allyTeamHeader.get(); }
    korv::engine::Text* EnemyTeamHeader() const { return _enemyTeamHeader.get(); }
    korv::engine::Transform* AllyTeamInfoContent() const { return _allyTeamInfoContent.get(); }
    korv::engine::Transform* EnemyTeamInfoContent() const { return _enemyTeamInfoContent.get(); }
    // Returned by reference, without a copy: it is valid while the view lives, and a loop over it
    // must not add or remove entries of _closeButtons, as that can invalidate its iterators.
    const std::vector<korv::engine::Ref<KorvaneCommon::UI::GameButtonUI>>& CloseButtons() const { return _closeButtons; }
    // The getter has the same name as the engine type, so inside this class the type has to be
    // written with its namespace.
    korv::engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    korv::engine::RectTransform* RootContent() const { return _rootContent.get(); }
    korv::engine::RectTransform* ObjectivesPanelsRootRect() const { return _objectivesPanelsRootRect.get(); }
    korv::engine::RectTransform* MainObjectivePanelRect() const { return _mainObjectivePanelRect.get(); }
    korv::engine::RectTransform* OptionalObjectivesPanelRect() const { return _optionalObjectivesPanelRect.get(); }
    korv::engine::RectTransform* SeparatorRect() const { return _separatorRect.get(); }
    korv::engine::RectTransform* TeamsPanelsRootRect() const { return _teamsPanelsRootRect.get(); }
    korv::engine::RectTransform* TeamsHeadersRect() const { return _teamsHeadersRect.get(); }
    korv::engine::RectTransform* TeamsUnitsInfoRect() const { return _teamsUnitsInfoRect.get(); }
};

// One objective row with a main and an optional variant.
class BattleInfoObjectiveView : public korv::engine::UIBehaviour {
public:
    static void RegisterType();

    // Both variants sit in the same row view and nothing here picks one: the user of the row
    // chooses which template to show.
    korv::engine::Ref<korv::engine::GameObject> _mainObjectiveTemplate;
    korv::engine::Ref<korv::engine::GameObject> _optionalObjectiveTemplate;
    korv::engine::Ref<korv::engine::Text> _mainObjectiveText;
    korv::engine::Ref<korv::engine::Text> _optionalObjectiveText;
    korv::engine::Ref<korv::engine::RectTransform> _mainObjectiveRect;
    korv::engine::Ref<korv::engine::RectTransform> _optionalObjectiveRect;

    // Unchecked pointers again: a row may have just one of its variants set.
    korv::engine::GameObject* MainObjectiveTemplate() const { return _mainObjectiveTemplate.get(); }
    korv::engine::GameObject* OptionalObjectiveTemplate() const { return _optionalObjectiveTemplate.get(); }
    korv::engine::Text* MainObjectiveText() const { return _mainObjectiveText.get(); }
    korv::engine::Text* OptionalObjectiveText() const { return _optionalObjectiveText.get(); }
    korv::engine::RectTransform* MainObjectiveRect() const { return _mainObjectiveRect.get(); }
    korv::engine::RectTransform* OptionalObjectiveRect() const { return _optionalObjectiveRect.get(); }
};

}  // namespace KorvaneClient
