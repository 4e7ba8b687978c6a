/*
 * Fills a fixed number of objective rows from a mission's event manager and shows them as a
 * dialog. MissionObjectivesUI chooses which event goes to which row and whether it counts as done;
 * ObjectiveUI draws one row's text, icon and colours and passes the event's rewards on to its
 * RewardUI cells. Show fills the rows before it activates the object and subscribes the back
 * action, while UpdateObjectives only refills a dialog that is already active. Missing rows are
 * cloned on demand and kept for later fills.
 */
#include "legacy/battle/MissionObjectivesUI.h"

#include "account/AccountData.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "legacy/widgets/ShownObject.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/mission/UtilitesMission.h"
#include "ui/UIUtils.h"

namespace korv::engine {
// Lets the two ColoredWidgets lists be registered as fields of ObjectiveUI. The specialization has
// to stand before RegisterType, which is where the codec is first needed.
template <>
struct FieldCodec<ObjectiveUI::ColoredWidgets> : RecordCodec<ObjectiveUI::ColoredWidgets> {
    using C = ObjectiveUI::ColoredWidgets;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("color", &C::color), Member("widgets", &C::widgets)};
        return members;
    }
};
}  // namespace korv::engine

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

// ---- ObjectiveUI ----

void ObjectiveUI::ColoredWidgets::SetColor() const {
    for (const auto& widget : widgets)
        if (widget) widget->color = color;
}

void ObjectiveUI::RegisterType() {
    using O = ObjectiveUI;
    engine::ComponentTypes::Register<O>("OldToolkit.ObjectiveUI")
        .Field("textLabel", &O::textLabel)
        .Field("mainMissionIcon", &O::mainMissionIcon)
        .Field("mainMissionCompleteIcon", &O::mainMissionCompleteIcon)
        .Field("optionalMissionIcon", &O::optionalMissionIcon)
        .Field("optionalMissionCompleteIcon", &O::optionalMissionCompleteIcon)
        .Field("rewardsContainer", &O::rewardsContainer)
        .Field("rewardsUI", &O::rewardsUI)
        .Field("completeWidgetsColors", &O::completeWidgetsColors)
        .Field("widgetColors", &O::widgetColors);
}

// For "Hold out &bonus" the '&' is at index 9; the erase leaves "Hold out " and the trim gives
// "Hold out". An '&' at index 0 cuts nothing, so such a text comes back whole, and one with only
// blanks before the '&' comes back empty.
std::string ObjectiveUI::LocalizedText(const std::string& key) {
    std::string text = engine::Localization::Get(key);
    const size_t cut = text.find('&');
    if (cut != std::string::npos && cut > 0) {
        text.erase(cut);
        const size_t last = text.find_last_not_of(" \t\r\n");
        text.erase(last == std::string::npos ? 0 : last + 1);
    }
    return text;
}

void ObjectiveUI::Setup(const std::string& text, bool isMainMission, bool isComplete, bool localizeText) {
    if (textLabel) textLabel->SetText(localizeText ? LocalizedText(text) : text);
    // The four conditions exclude one another, so exactly one of the icons is asked to show.
    SetShown(mainMissionIcon.get(), isMainMission && !isComplete);
    SetShown(mainMissionCompleteIcon.get(), isMainMission && isComplete);
    SetShown(optionalMissionIcon.get(), !isMainMission && !isComplete);
    SetShown(optionalMissionCompleteIcon.get(), !isMainMission && isComplete);
    for (const ColoredWidgets& entry : isComplete ? completeWidgetsColors : widgetColors) entry.SetColor();
}

void ObjectiveUI::SetupRewards(const QuestEvent* questEvent, bool isComplete, const Rewards* precalcRewards) {
    if (!rewardsContainer || rewardsUI.empty()) return;
    // Runs before the null check below, so a row without an event hides the rewards left from its
    // last use.
    SetShown(rewardsContainer->gameObject(), questEvent != nullptr);
    if (!questEvent) return;
    const Rewards rewards = questEvent->GetRewards();
    for (const auto& cell : rewardsUI)
        if (cell) cell->SetRewards(&rewards, isComplete, questEvent->IsReusable(), precalcRewards);
    // Comes after the cells are filled, since SetRewards may switch a cell's root on or off.
    rewardsContainer->Reposition();
}

void ObjectiveUI::SetVisible(bool visible) { gameObject()->SetActive(visible); }

// ---- MissionObjectivesUI ----

void MissionObjectivesUI::RegisterType() {
    using M = MissionObjectivesUI;
    engine::ComponentTypes::Register<M>("OldToolkit.MissionObjectivesUI")
        .Field("optionalObjectivesGrid", &M::optionalObjectivesGrid)
        .Field("mainObjectiveContainer", &M::mainObjectiveContainer)
        .Field("_objectives", &M::_objectives)
        .Message("Hide", &M::Hide)
        .Message("OnBackClick", &M::OnBackClick);
}

// Built once and kept, so OnBackClick unsubscribes the same action that Show subscribed.
MissionObjectivesUI::MissionObjectivesUI() : _backAction(MakeFuncBack([this] { OnBackClick(); })) {}

void MissionObjectivesUI::Show(const QuestEventManager* questEventManager, bool isMainMission) {
    if (!questEventManager) return;
    SetupObjectives(questEventManager, isMainMission);
    UIUtils::SetActive(gameObject(), true);
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Subscribe(_backAction);
}

void MissionObjectivesUI::UpdateObjectives(const QuestEventManager* questEventManager, bool isMainMission) {
    if (gameObject()->activeInHierarchy()) SetupObjectives(questEventManager, isMainMission);
}

// Returns the row at index, cloning one if the slot is empty. Slot 0 is never cloned and may come
// back null. The index must be below the length of _objectives.
ObjectiveUI* MissionObjectivesUI::Row(size_t index) {
    if (_objectives[index] || index == 0) return _objectives[index].get();
    // The search ends at the latest at index, which is known to be empty. With slots 0 to 2 filled
    // and 3 and 4 empty, Row(3) takes slot 2 as the template, and Row(4) uses the same one again.
    if (!_rowTemplate) {
        size_t firstEmpty = 0;
        while (_objectives[firstEmpty]) ++firstEmpty;
        if (firstEmpty == 0) return nullptr;
        _rowTemplate = _objectives[firstEmpty - 1];
    }
    engine::Transform* parent = optionalObjectivesGrid ? optionalObjectivesGrid->transform() : nullptr;
    ObjectiveUI* copy = engine::World::Current().Instantiate(_rowTemplate.get(), parent);
    // The copy stays off until SetupObjectives has filled it and makes it visible.
    copy->gameObject()->SetActive(false);
    _objectives[index] = copy;
    return copy;
}

void MissionObjectivesUI::SetupObjectives(const QuestEventManager* questEventManager, bool isMainMission) {
    if (!questEventManager) return;
    const QuestEventManager& manager = *questEventManager;
    const auto* account = ServerRequest::account();
    const size_t n = _objectives.size();
    // The next free row. It moves to 1 once the main objective has taken slot 0; without an
    // objectives text the challenges start at slot 0 themselves.
    size_t i = 0;
    // Shared by the rows of the loop below. PrecalculatedRows refills it for each challenge, and
    // SetupRewards has finished with it before the next one.
    RewardUI::Rewards precalc;
    const std::string text = UtilitesMission::CreateObjectivesText(manager, manager.IsArena() || manager.IsSkullsArena(), true);
    if (!text.empty() && n > 0 && _objectives[0]) {
        ObjectiveUI& main = *_objectives[0];
        // The main row is drawn as open whatever the account says; completion reaches only its
        // reward cells.
        main.Setup(text, isMainMission, false, false);
        const QuestEvent* victory = nullptr;
        for (const auto& event : manager.GetEvents())
            if (event->IsVictoryQuest()) {
                victory = event.get();
                break;
            }
        // A reusable victory quest never counts as complete here, so its rewards stay on offer.
        const bool complete = victory && account && account->IsChallengeCompleted(victory->challengeId) && !victory->IsReusable();
        main.SetupRewards(victory, complete, nullptr);
        main.SetVisible(true);
        i = 1;
    }
    for (const auto& owned : manager.GetEvents()) {
        if (i >= n) break;
        const QuestEvent& e = *owned;
        // The victory quest belongs to the main row, so it is left out of the challenge rows.
        if (!e.IsChallenge() || e.IsVictoryQuest()) continue;
        ObjectiveUI* row = Row(i);
        if (!row) break;
        const bool done = account && account->IsChallengeCompleted(e);
        // A reusable challenge that the account finished earlier appears open again until the
        // event itself is complete; a one-time challenge stays ticked.
        const bool shown = e.IsComplete() || (done && !e.IsReusable());
        row->Setup(UtilitesMission::CreateInMissionObjectiveText(&e, &manager), isMainMission, shown, false);
        // The cells judge completion by the event for reusable challenges and by the account for
        // the others, which can differ from the tick above.
        row->SetupRewards(&e, e.IsReusable() ? e.IsComplete() : done, RewardUI::PrecalculatedRows(&manager, e.challengeId, precalc));
        row->SetVisible(true);
        ++i;
    }
    // Hides rows that an earlier, longer fill left visible. With four slots, the main objective
    // and one challenge, slots 2 and 3 go off.
    for (; i < n; ++i)
        if (_objectives[i]) _objectives[i]->SetVisible(false);
    if (optionalObjectivesGrid) optionalObjectivesGrid->Reposition();
}

void MissionObjectivesUI::Hide() { UIUtils::SetActive(gameObject(), false, true); }

void MissionObjectivesUI::OnBackClick() {
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Unsubscribe(_backAction);
    UIUtils::SetActive(gameObject(), false);
}
