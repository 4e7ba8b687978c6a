#pragma once
// The battle's objectives dialog: the main objective first, then the mission's
// challenges with their rewards, one row each, scrolling when the list is
// long. Its rows (ObjectiveUI) are also the lobby's mission objective rows.

#include <string>
#include <vector>

#include "data/tables/RewardsDB.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "shell/HardwareButtonController.h"

namespace korv::engine {
class Graphic;
class RectTransform;
class ScrollRect;
class Text;
class GameObject;
}  // namespace korv::engine
namespace KorvaneServer::QuestEvents {
class QuestEvent;
class QuestEventManager;
}  // namespace KorvaneServer::QuestEvents

namespace KorvaneCommon::UI {

class RewardElement;

class ObjectiveUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using Rewards = std::vector<KorvaneServer::GameData::RewardItemData>;
    // Graphics that take one colour.
    struct ColoredWidgets {
        korv::engine::Color color = korv::engine::Color::white();
        std::vector<Ref<korv::engine::Graphic>> widgets;
    };
    static void RegisterType();

    Ref<korv::engine::Text> _textLabel;
    Ref<korv::engine::GameObject> _mainMissionIcon;
    Ref<korv::engine::GameObject> _mainMissionCompleteIcon;
    Ref<korv::engine::GameObject> _optionalMissionIcon;
    Ref<korv::engine::GameObject> _optionalMissionCompleteIcon;
    Ref<korv::engine::RectTransform> _rewardsContainer;
    // Shown while the objective is not complete.
    Ref<korv::engine::GameObject> _disabledObject;
    std::vector<Ref<RewardElement>> rewardsUI;
    std::vector<ColoredWidgets> completeWidgetsColors;
    std::vector<ColoredWidgets> widgetColors;

    // The text (with localizeText: the key's text up to an '&' that is not its
    // first character, without trailing spaces), the icons of the objective's
    // kind and state, the disabled overlay and the colours of the state.
    void Setup(const std::string& text, bool isMainMission, bool isComplete, bool localizeText);
    // The rewards container shows exactly when there is an event; every
    // reward element gets the event's rewards.
    void SetupRewards(const KorvaneServer::QuestEvents::QuestEvent* questEvent, bool isComplete,
                      const Rewards& precalcRewards);
    void SetVisible(bool visible);
};

class MissionObjectivesUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using QuestEventManager = KorvaneServer::QuestEvents::QuestEventManager;
    static void RegisterType();
    // More rows than this scroll.
    static constexpr int MAX_ROWS_WITHOUT_SCROLL = 4;

    // The rows' parent.
    Ref<korv::engine::RectTransform> _optionalObjectivesGrid;
    Ref<korv::engine::ScrollRect> _objectivesScroll;
    // Element 0 is the main objective's row; empty elements get copies of a row when needed.
    std::vector<Ref<ObjectiveUI>> _objectives;

    MissionObjectivesUI();
    // A button named "Hide" in the dialog closes it.
    void Awake() override;
    // Nothing without a script; else fills the rows, shows the dialog, fits
    // the scroll area and lists OnBackClick with the back key.
    void Show(const QuestEventManager* questEventManager, bool isMainMission);
    // Refills the rows while the dialog is open.
    void UpdateObjectives(const QuestEventManager* questEventManager, bool isMainMission);
    // Closes the dialog and unlocks the battle screen's input.
    void Hide();
    // The back key: closes the dialog (the input lock stays as it is).
    void OnBackClick();
    // A dialog closed another way leaves the back key.
    void OnDisable() override;

private:
    void FillRows(const QuestEventManager& script, bool isMainMission);
    // A copy of the row before the first empty element, made under the rows'
    // parent (inactive) and stored there; null when there is none to copy.
    ObjectiveUI* MakeRow(size_t index);
    void FitScrollArea();
    void LeaveBackKey();

    FuncBack _backAction;
    // The router the back action is listed with while the dialog is open.
    Ref<HardwareButtonController> _router;
};

}  // namespace KorvaneCommon::UI
