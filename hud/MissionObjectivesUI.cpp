/*
 * Fills and drives the battle's objectives dialog. Show and UpdateObjectives both go through
 * FillRows, which writes the main objective into element 0, gives the following rows to the
 * challenges and hides the rest. FillRows decides what counts as complete, and each ObjectiveUI
 * turns that into icons, colours and rewards. Show also lists a back action with the hardware
 * button router, and every way of closing goes through LeaveBackKey to take it off again.
 */
#include "hud/MissionObjectivesUI.h"

#include "account/AccountData.h"
#include "core/LocalizationUtils.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/BigCardContainer.h"
#include "hud/CardsPanel.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameUI.h"
#include "hud/GhostCardController.h"
#include "hud/TargetsPanel.h"
#include "ui/HighlightSwappers.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/mission/UtilitesMission.h"
#include "ui/ButtonBindings.h"
#include "ui/UIUtils.h"
#include "progression/RewardPreviewPanels.h"

namespace korv::engine {
// Lets the two colour lists in ObjectiveUI::RegisterType be read as records. The specialization
// has to stand above that function, because C++ requires it to be declared before its first use.
template <>
struct FieldCodec<KorvaneCommon::UI::ObjectiveUI::ColoredWidgets>
    : RecordCodec<KorvaneCommon::UI::ObjectiveUI::ColoredWidgets> {
    using C = KorvaneCommon::UI::ObjectiveUI::ColoredWidgets;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("color", &C::color), Member("widgets", &C::widgets)};
        return members;
    }
};
}  // namespace korv::engine

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

namespace {
void SetShown(engine::GameObject* object, bool visible) {
    if (object) object->SetActive(visible);
}
}  // namespace

// ---- ObjectiveUI ----

void ObjectiveUI::RegisterType() {
    engine::ComponentTypes::Register<ObjectiveUI>("ObjectiveUI")
        .Field("_textLabel", &ObjectiveUI::_textLabel)
        .Field("_mainMissionIcon", &ObjectiveUI::_mainMissionIcon)
        .Field("_mainMissionCompleteIcon", &ObjectiveUI::_mainMissionCompleteIcon)
        .Field("_optionalMissionIcon", &ObjectiveUI::_optionalMissionIcon)
        .Field("_optionalMissionCompleteIcon", &ObjectiveUI::_optionalMissionCompleteIcon)
        .Field("_rewardsContainer", &ObjectiveUI::_rewardsContainer)
        .Field("_disabledObject", &ObjectiveUI::_disabledObject)
        .Field("rewardsUI", &ObjectiveUI::rewardsUI)
        .Field("completeWidgetsColors", &ObjectiveUI::completeWidgetsColors)
        .Field("widgetColors", &ObjectiveUI::widgetColors);
}

// Callers that already have finished text pass localizeText as false, so an '&' or trailing spaces
// in it are kept.
void ObjectiveUI::Setup(const std::string& text, bool isMainMission, bool isComplete, bool localizeText) {
    std::string shown = text;
    if (localizeText) {
        shown = LocalizationUtils::GetText(shown);
        const size_t cut = shown.find('&');
        // A text such as "Win & survive" is cut to "Win " here and trimmed to "Win" below. An '&'
        // at position 0 stays, since cutting there would leave nothing.
        if (cut != std::string::npos && cut != 0) shown.erase(cut);
        const size_t last = shown.find_last_not_of(' ');
        // find_last_not_of gives npos for an empty or all-blank text, which then becomes empty.
        shown.erase(last == std::string::npos ? 0 : last + 1);
    }
    if (_textLabel) _textLabel->SetText(shown);
    SetShown(_mainMissionIcon.get(), isMainMission && !isComplete);
    SetShown(_mainMissionCompleteIcon.get(), isMainMission && isComplete);
    // Unlike the main icon, the optional icon stays on when the objective is complete, and the
    // complete icon is shown along with it.
    SetShown(_optionalMissionIcon.get(), !isMainMission);
    SetShown(_optionalMissionCompleteIcon.get(), !isMainMission && isComplete);
    SetShown(_disabledObject.get(), !isComplete);
    for (const ColoredWidgets& entry : isComplete ? completeWidgetsColors : widgetColors)
        for (const auto& widget : entry.widgets)
            if (widget) widget->color = entry.color;
}

// An empty precalcRewards reaches the elements as a null pointer, so they can tell "nothing
// precalculated" from a list. Without a container or any reward elements the call does nothing.
void ObjectiveUI::SetupRewards(const QuestEvent* questEvent, bool isComplete, const Rewards& precalcRewards) {
    if (!_rewardsContainer || rewardsUI.empty()) return;
    SetShown(_rewardsContainer->gameObject(), questEvent != nullptr);
    if (!questEvent) return;
    const Rewards rewards = questEvent->GetRewards();
    const Rewards* precalc = precalcRewards.empty() ? nullptr : &precalcRewards;
    for (const auto& element : rewardsUI)
        if (element) element->SetRewards(rewards, isComplete, questEvent->IsReusable(), precalc);
}

void ObjectiveUI::SetVisible(bool visible) { UIUtils::SetActive(gameObject(), visible); }

// ---- MissionObjectivesUI ----

void MissionObjectivesUI::RegisterType() {
    engine::ComponentTypes::Register<MissionObjectivesUI>("MissionObjectivesUI")
        .Field("_optionalObjectivesGrid", &MissionObjectivesUI::_optionalObjectivesGrid)
        .Field("_objectivesScroll", &MissionObjectivesUI::_objectivesScroll)
        .Field("_objectives", &MissionObjectivesUI::_objectives)
        .Message("Hide", &MissionObjectivesUI::Hide)
        .Message("OnBackClick", &MissionObjectivesUI::OnBackClick);
}

// The action is built once and kept, so that Subscribe and Unsubscribe are given the same object.
MissionObjectivesUI::MissionObjectivesUI() : _backAction(MakeFuncBack([this] { OnBackClick(); })) {}

void MissionObjectivesUI::Awake() { ButtonBindings::BindByName(gameObject(), {{"Hide", [this] { Hide(); }}}); }

// The rows are filled before FitScrollArea runs, because MakeRow can add children to the grid that
// it measures. The _router check keeps a second Show on an open dialog from subscribing the back
// action twice.
void MissionObjectivesUI::Show(const QuestEventManager* questEventManager, bool isMainMission) {
    if (!questEventManager) return;
    FillRows(*questEventManager, isMainMission);
    UIUtils::SetActive(gameObject(), true);
    FitScrollArea();
    if (!_router)
        if (HardwareButtonController* router = HardwareButtonController::Instance()) {
            router->Subscribe(_backAction);
            _router = router;
        }
}

void MissionObjectivesUI::UpdateObjectives(const QuestEventManager* questEventManager, bool isMainMission) {
    if (questEventManager && gameObject()->activeInHierarchy()) FillRows(*questEventManager, isMainMission);
}

// Can run again on rows already in use: each used row is set up afresh and the others are hidden.
// Without an account, nothing counts as completed before and no precalculated rewards are passed.
void MissionObjectivesUI::FillRows(const QuestEventManager& script, bool isMainMission) {
    const KorvaneServer::GameData::AccountData* account = ServerRequest::account();
    const QuestEvent* victory = nullptr;
    for (const auto& event : script.GetEvents())
        if (event->IsVictoryQuest()) {
            victory = event.get();
            break;
        }
    size_t row = 0;
    const std::string mainText = UtilitesMission::CreateObjectivesText(script, script.IsArena() || script.IsSkullsArena(), true);
    if (!mainText.empty() && !_objectives.empty() && _objectives[0]) {
        ObjectiveUI& main = *_objectives[0];
        // The main row's text is set up as not complete even when the quest is; completion reaches
        // this row only through SetupRewards.
        main.Setup(mainText, isMainMission, false, false);
        // Without a victory quest the main row has no rewards to show. The
        // victory quest's own challenge id decides (the event form of the
        // account's check leaves victory quests out).
        const bool complete =
            victory && account && account->IsChallengeCompleted(victory->challengeId) && !victory->IsReusable();
        main.SetupRewards(victory, complete, {});
        main.SetVisible(true);
        row = 1;
    }
    for (const auto& owned : script.GetEvents()) {
        const QuestEvent* event = owned.get();
        // Only the victory quest found above is skipped, as the main row already stands for it.
        if (!event->IsChallenge() || event == victory) continue;
        // The length of _objectives caps the list; challenges beyond it get no row.
        if (row >= _objectives.size()) break;
        ObjectiveUI* objective = _objectives[row].get();
        // Row 0 is never made by copying. If it is empty there is nothing before it to copy, and
        // the loop ends.
        if (!objective && row != 0) objective = MakeRow(row);
        if (!objective) break;
        const bool completeHere = event->IsComplete();
        const bool completedBefore = account && account->IsChallengeCompleted(*event);
        const bool reusable = event->IsReusable();
        // A challenge that is not reusable looks complete once it was completed in this battle or
        // earlier; a reusable one only when completed in this battle.
        objective->Setup(UtilitesMission::CreateInMissionObjectiveText(event, &script), false,
                         completeHere || (completedBefore && !reusable), false);
        const ObjectiveUI::Rewards precalc =
            account ? ObjectiveUI::Rewards(script.GetPrecalculatedChallengeRewardsForUserAndChallenge(account->id,
                                                                                                     event->challengeId))
                    : ObjectiveUI::Rewards();
        // The rewards follow a different rule from the row. A challenge that is not reusable and
        // is completed now for the first time has a complete row, but its rewards are passed as
        // not complete, because completedBefore is still false. For a reusable one both follow
        // completeHere.
        objective->SetupRewards(event, reusable ? completeHere : completedBefore, precalc);
        objective->SetVisible(true);
        ++row;
    }
    // Rows left over from an earlier, longer fill would otherwise keep showing old objectives.
    for (; row < _objectives.size(); ++row)
        if (_objectives[row]) _objectives[row]->SetVisible(false);
}

// FillRows asks for rows in rising order, so the first empty element is normally the index itself.
// With elements 0 and 1 filled and index 2 asked for, row 1 is copied into element 2.
ObjectiveUI* MissionObjectivesUI::MakeRow(size_t index) {
    size_t firstEmpty = 0;
    while (firstEmpty < _objectives.size() && _objectives[firstEmpty]) ++firstEmpty;
    if (firstEmpty == 0 || firstEmpty > index) return nullptr;
    const ObjectiveUI* original = _objectives[firstEmpty - 1].get();
    engine::Transform* parent = _optionalObjectivesGrid ? _optionalObjectivesGrid->transform() : nullptr;
    ObjectiveUI* copy = engine::World::Current().Instantiate(original, parent);
    // The copy still carries its original's text and icons, so it stays hidden until FillRows has
    // set it up and calls SetVisible.
    copy->gameObject()->SetActive(false);
    _objectives[firstEmpty] = copy;
    return _objectives[index].get();
}

// With four rows or fewer the grid keeps its position and size, and only scrolling is turned off.
void MissionObjectivesUI::FitScrollArea() {
    if (!_optionalObjectivesGrid) return;
    engine::Transform* rows = _optionalObjectivesGrid->transform();
    const int n = rows->childCount();
    const bool scroll = n > MAX_ROWS_WITHOUT_SCROLL;
    if (scroll) {
        const auto* first = rows->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>();
        const float h = first ? first->rect().height : 0;
        // The offset is minus half the new height. Six rows of height 100 give a height of 650 and
        // a y of -325. The first child's height stands for all rows, and counts as 0 if it has no
        // RectTransform.
        _optionalObjectivesGrid->SetAnchoredPosition({0, -0.5f * h * n - 25});
        _optionalObjectivesGrid->SetSizeDelta({_optionalObjectivesGrid->sizeDelta().x, h * n + 50});
    }
    if (_objectivesScroll) _objectivesScroll->SetEnabled(scroll);
}

void MissionObjectivesUI::Hide() {
    // The cast gives null when the current scene is not a GameUI, and then only the dialog is
    // closed.
    if (auto* gameUI = dynamic_cast<korv::client::GameUI*>(korv::client::GameUIWidgetHost::Scene()))
        gameUI->SetIsInputLocked(false);
    LeaveBackKey();
    UIUtils::SetActive(gameObject(), false);
}

void MissionObjectivesUI::OnBackClick() {
    LeaveBackKey();
    UIUtils::SetActive(gameObject(), false);
}

void MissionObjectivesUI::OnDisable() { LeaveBackKey(); }

// Clearing _router makes repeated calls harmless, as when a close is followed by OnDisable, and
// lets the next Show subscribe again.
void MissionObjectivesUI::LeaveBackKey() {
    if (_router) _router->Unsubscribe(_backAction);
    _router = nullptr;
}

}  // namespace KorvaneCommon::UI
