#pragma once
// The older objectives dialog of a battle: the mission's main objective in
// its first row, then one row per challenge of the mission script, each with
// its reward cells, as many as the dialog has rows.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "legacy/battle/RewardUI.h"
#include "shell/HardwareButtonController.h"

namespace korv::engine {
class GameObject;
class UIGrid;
class UILabel;
class UIWidget;
}  // namespace korv::engine
namespace KorvaneServer::QuestEvents {
class QuestEvent;
class QuestEventManager;
}  // namespace KorvaneServer::QuestEvents

class ObjectiveUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using Rewards = RewardUI::Rewards;
    // Widgets that take one colour.
    struct ColoredWidgets {
        korv::engine::Color color = korv::engine::Color::white();
        std::vector<Ref<korv::engine::UIWidget>> widgets;
        void SetColor() const;
    };
    static void RegisterType();

    Ref<korv::engine::UILabel> textLabel;
    Ref<korv::engine::GameObject> mainMissionIcon, mainMissionCompleteIcon, optionalMissionIcon, optionalMissionCompleteIcon;
    Ref<korv::engine::UIGrid> rewardsContainer;
    std::vector<Ref<RewardUI>> rewardsUI;
    std::vector<ColoredWidgets> completeWidgetsColors, widgetColors;

    // The key's text cut at an '&' past its first character, trailing blanks removed.
    static std::string LocalizedText(const std::string& key);
    // With localizeText the text is a key, shown as LocalizedText gives it.
    void Setup(const std::string& text, bool isMainMission, bool isComplete, bool localizeText);
    // The reward cells show exactly when there is an event.
    void SetupRewards(const KorvaneServer::QuestEvents::QuestEvent* questEvent, bool isComplete, const Rewards* precalcRewards);
    void SetVisible(bool visible);
};

class MissionObjectivesUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using QuestEventManager = KorvaneServer::QuestEvents::QuestEventManager;
    static void RegisterType();

    Ref<korv::engine::UIGrid> optionalObjectivesGrid;
    // Not read by the dialog.
    Ref<korv::engine::GameObject> mainObjectiveContainer;
    // Its length bounds the rows; slot 0 is the main objective's; empty slots
    // get copies of the row before the first empty one.
    std::vector<Ref<ObjectiveUI>> _objectives;

    MissionObjectivesUI();
    // Nothing without a script; else fills the rows, shows the dialog and
    // lists OnBackClick with the back key.
    void Show(const QuestEventManager* questEventManager, bool isMainMission);
    // Refills the rows while the dialog is open.
    void UpdateObjectives(const QuestEventManager* questEventManager, bool isMainMission);
    void SetupObjectives(const QuestEventManager* questEventManager, bool isMainMission);
    // Hides the dialog; the back key stays listed.
    void Hide();
    void OnBackClick();

private:
    ObjectiveUI* Row(size_t index);

    FuncBack _backAction;
    Ref<ObjectiveUI> _rowTemplate;
};
