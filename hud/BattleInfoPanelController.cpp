/*
 * Makes the battle info panel from its prefab once, in Init, and refills it at each Show:
 * objective rows, then a panel for each unit, then the headers, and last the heights, which are
 * set by hand from the measured parts. The two build steps return the heights that Resize adds up,
 * and the unit step also finds the ally team, without which Show stops early. Hide fades the panel
 * out and clears it when the fade ends; _isCleared tells Show whether content of an earlier Show
 * must go first.
 */
#include "hud/BattleInfoPanelController.h"

#include <algorithm>

#include "account/AccountData.h"
#include "battle/GameLogic.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "core/TextUtils.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "hud/UnitsInitiativeBarController.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/mission/UtilitesMission.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneClient {

namespace engine = korv::engine;
using KorvaneServer::ServerUnit;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

namespace {

constexpr const char* BATTLE_INFO_SELF = "KorvaneClient.BattleInfoPanelController";

void SetHeight(engine::RectTransform* rect, float height) {
    if (rect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

// A missing rect counts as 0, just as SetHeight skips it, so a part the prefab lacks takes no room
// in the sums.
float HeightOfRect(const engine::RectTransform* rect) { return rect ? rect->rect().height : 0; }

float VerticalMargins(const engine::VerticalLayoutGroup* group) {
    return group ? static_cast<float>(group->padding.top + group->padding.bottom) : 0;
}

// There is one gap fewer than panels: with a spacing of 10, three panels give 20 and one gives 0.
// The test for 0 panels also keeps the unsigned subtraction from wrapping round.
float SpacingOf(const engine::VerticalLayoutGroup* group, size_t panels) {
    return group && panels > 0 ? group->spacing * static_cast<float>(panels - 1) : 0;
}

}  // namespace

// ---- one objective row ----

std::string BattleInfoObjectiveController::ObjectiveTextOf(const std::string& key) {
    std::string text = LocalizationUtils::GetText(key);
    const size_t amp = text.find('&');
    // Cuts the text at its first '&' and drops the spaces before it: "Kill all & 3" ends as "KILL
    // ALL". An '&' at the very start cuts nothing.
    if (amp != std::string::npos && amp > 0) {
        text.erase(amp);
        while (!text.empty() && text.back() == ' ') text.pop_back();
    }
    return korv::ToUpperText(text);
}

void BattleInfoObjectiveController::Setup(const std::string& objectiveText, bool isMainObjective) {
    BattleInfoObjectiveView* view = _objectiveView.get();
    if (!view) return;
    if (view->MainObjectiveTemplate()) view->MainObjectiveTemplate()->SetActive(isMainObjective);
    if (view->OptionalObjectiveTemplate()) view->OptionalObjectiveTemplate()->SetActive(!isMainObjective);
    // Keeps the rect of the variant just switched on; the hidden one's height would not be that of
    // the row on screen.
    _objectiveRect = isMainObjective ? view->MainObjectiveRect() : view->OptionalObjectiveRect();
    engine::Text* text = isMainObjective ? view->MainObjectiveText() : view->OptionalObjectiveText();
    if (text) text->SetText(ObjectiveTextOf(objectiveText));
}

// ---- the panel ----

BattleInfoPanelController::BattleInfoPanelController(const InitiativeBarInfoPanelConfig* initiativeBarInfoPanelConfig,
                                                     const BattleInfoPanelConfig* battleInfoPanelConfig,
                                                     const UnitStatusInfoConfig* unitStatusInfoConfig)
    : _initiativeBarInfoPanelConfig(initiativeBarInfoPanelConfig), _battleInfoPanelConfig(battleInfoPanelConfig),
      _unitStatusInfoConfig(unitStatusInfoConfig) {}

BattleInfoPanelController::~BattleInfoPanelController() {
    // A pending fade-out would call back into this controller.
    if (NewBattleInfoPanelView* view = _battleInfoPanelView.get())
        if (view->CanvasGroup()) engine::Tweens::Kill(view->CanvasGroup());
}

// On failure the view Ref stays empty, and a later Show returns at once.
void BattleInfoPanelController::Init(engine::Transform* newBattleInfoPanelAnchor) {
    engine::GameObject* panelTemplate = _initiativeBarInfoPanelConfig ? _initiativeBarInfoPanelConfig->BattleInfoPanelPrefab() : nullptr;
    if (!panelTemplate || !_battleInfoPanelConfig) {
        Log::Error(korv::Format("{0}: battle info panel prefab is null", BATTLE_INFO_SELF));
        return;
    }
    engine::GameObject* made = engine::Instantiate(panelTemplate, newBattleInfoPanelAnchor);
    _battleInfoPanelView = made->GetComponent<NewBattleInfoPanelView>();
    NewBattleInfoPanelView* view = _battleInfoPanelView.get();
    if (!view) {
        Log::Error(korv::Format("{0}: the battle info panel prefab has no NewBattleInfoPanelView", BATTLE_INFO_SELF));
        // The copy already hangs under the anchor, so it is removed here rather than left with no
        // controller.
        engine::Destroy(made);
        return;
    }
    for (const auto& close : view->CloseButtons())
        if (close && close->Button()) close->Button()->onClick.AddListener([this] { Hide(); });
    if (view->MissionInfoHeaderText()) view->MissionInfoHeaderText()->SetText(LocalizationUtils::LocalizeText("battle_info_header_text"));
    view->gameObject()->SetActive(false);
    // Fetches a column's layout group, for margins and spacing, and its rect, for the height.
    // Without a content both Refs stay as they are, and Resize counts an empty one as 0.
    auto columnOf = [](engine::Transform* content, engine::Ref<engine::VerticalLayoutGroup>& group,
                       engine::Ref<engine::RectTransform>& rect) {
        if (!content) return;
        group = content->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
        rect = content->gameObject()->GetComponent<engine::RectTransform>();
    };
    columnOf(view->AllyTeamInfoContent(), _allyTeamInfoPanelVerticalGroups, _allyTeamPanelRectTransforms);
    columnOf(view->EnemyTeamInfoContent(), _enemyTeamInfoPanelVerticalGroups, _enemyTeamPanelRectTransforms);
}

void BattleInfoPanelController::Show(const QuestEventManager* questEventManager, const std::vector<ServerUnit*>& serverUnits) {
    if (!_battleInfoPanelView) return;
    // True for a panel still open or still fading out: its rows and unit panels go now, or the new
    // ones would be added beside them.
    if (!_isCleared) Clear();
    // Lowered before anything is built, so that even if Show returns early below, the next Show
    // removes what this one made.
    _isCleared = false;
    const ObjectiveHeights objectives = BuildObjectives(questEventManager);
    const std::map<int32_t, float> teamHeights = BuildUnitPanels(serverUnits);
    // Still -1 when no unit of the player's team was found; the panel is then not opened.
    if (_allyTeamNumber < 0) return;
    FillHeaders();
    // Runs after both builds, since it counts the rows and unit panels they stored.
    Resize(objectives, teamHeights);
    NewBattleInfoPanelView* view = _battleInfoPanelView.get();
    view->gameObject()->SetActive(true);
    if (engine::CanvasGroup* group = view->CanvasGroup()) {
        // A fade-out begun by Hide would end in Clear and empty the panel just filled, so it is
        // stopped before the new fade starts.
        engine::Tweens::Kill(group);
        group->alpha = 0;
        engine::Tweens::FadeTo(group, 1, _initiativeBarInfoPanelConfig->ShowHideBattleInfoPanelDuration());
    }
}

void BattleInfoPanelController::Hide() {
    NewBattleInfoPanelView* view = _battleInfoPanelView.get();
    engine::CanvasGroup* group = view ? view->CanvasGroup() : nullptr;
    // With nothing to fade, the content is cleared at once.
    if (!group) {
        Clear();
        return;
    }
    engine::Tweens::Kill(group);
    // The content stays until the fade ends, so the player sees it fade instead of vanish.
    engine::Tweens::FadeTo(group, 0, _initiativeBarInfoPanelConfig->ShowHideBattleInfoPanelDuration()).OnComplete([this] { Clear(); });
}

void BattleInfoPanelController::Dispose() { Clear(); }

// Can run at any time and more than once, as empty lists are simply passed over. The panel made in
// Init is only hidden and serves the next Show.
void BattleInfoPanelController::Clear() {
    if (NewBattleInfoPanelView* view = _battleInfoPanelView.get()) view->gameObject()->SetActive(false);
    for (auto& [team, panels] : _battleUnitInfoPanelControllers)
        for (UnitPanelPtr& panel : panels) {
            // Disposed while its view still exists; the view's object is destroyed after that.
            panel->Dispose();
            if (BattleUnitInfoPanelView* panelView = panel->UnitInfoPanelView()) engine::Destroy(panelView->gameObject());
        }
    _battleUnitInfoPanelControllers.clear();
    // Released after the unit panels, which were set up with plain pointers to these portraits.
    _portraits.clear();
    for (const auto& objective : _objectiveControllers)
        if (objective->ObjectiveView()) engine::Destroy(objective->ObjectiveView()->gameObject());
    _objectiveControllers.clear();
    // A negative number means "not found yet" and lets BuildUnitPanels take the team anew.
    _allyTeamNumber = -1;
    _isCleared = true;
}

// ---- content ----

BattleInfoObjectiveController* BattleInfoPanelController::AddObjective(engine::Transform* parent, const std::string& text,
                                                                       bool isMain) {
    // Null means no row was made, and then nothing is stored either, so the separator does not
    // count it.
    engine::GameObject* rowTemplate = _battleInfoPanelConfig->MissionObjectivePrefab();
    if (!rowTemplate) {
        Log::Error(korv::Format("{0}: mission objective prefab is null", BATTLE_INFO_SELF));
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(rowTemplate, parent);
    auto* view = made->GetComponent<BattleInfoObjectiveView>();
    if (!view) {
        Log::Error(korv::Format("{0}: the mission objective prefab has no BattleInfoObjectiveView", BATTLE_INFO_SELF));
        engine::Destroy(made);
        return nullptr;
    }
    auto objective = std::make_unique<BattleInfoObjectiveController>(view);
    objective->Setup(text, isMain);
    _objectiveControllers.push_back(std::move(objective));
    // The list owns the row and the pointer is good until Clear; further rows do not move it, as
    // the list holds pointers.
    return _objectiveControllers.back().get();
}

BattleInfoPanelController::ObjectiveHeights BattleInfoPanelController::BuildObjectives(const QuestEventManager* questEventManager) {
    ObjectiveHeights heights;
    NewBattleInfoPanelView* view = _battleInfoPanelView.get();
    if (questEventManager) {
        // Either kind of arena shows the main objective only, without optional rows.
        const bool arena = questEventManager->IsArena() || questEventManager->IsSkullsArena();
        const std::string main = UtilitesMission::CreateObjectivesText(*questEventManager, arena, true);
        if (!main.empty())
            if (BattleInfoObjectiveController* row = AddObjective(view->MainObjectiveContent(), main, true)) {
                heights.main = HeightOfRect(row->ObjectiveRect());
                SetHeight(view->MainObjectivePanelRect(), heights.main);
            }
        if (!arena)
            for (const auto& event : questEventManager->GetEvents()) {
                // Optional rows are the challenges that do not decide the victory.
                if (!event || !event->IsChallenge() || event->IsVictoryQuest()) continue;
                const std::string text = UtilitesMission::CreateInMissionObjectiveText(event.get(), questEventManager);
                if (BattleInfoObjectiveController* row = AddObjective(view->OptionalObjectivesContent(), text, false))
                    heights.optional += HeightOfRect(row->ObjectiveRect());
            }
    }
    // Shown only between objectives and teams, thus with at least one row; Resize uses the same
    // test before it adds the separator's height.
    if (view->PanelsSeparator()) view->PanelsSeparator()->SetActive(!_objectiveControllers.empty());
    return heights;
}

std::map<int32_t, float> BattleInfoPanelController::BuildUnitPanels(const std::vector<ServerUnit*>& serverUnits) {
    std::map<int32_t, float> heights;
    NewBattleInfoPanelView* view = _battleInfoPanelView.get();
    const korv::client::GameLogic* logic = korv::client::GameLogic::Get();
    for (ServerUnit* unit : serverUnits) {
        if (!unit) continue;
        // Without a GameLogic no unit is ours: they all go to the enemy column, the ally team
        // stays unknown and Show does not open the panel.
        const bool ours = logic && logic->IsOurTeam(unit->team);
        // The first unit of ours settles the number for this Show.
        if (ours && _allyTeamNumber < 0) _allyTeamNumber = unit->team;
        auto panel = std::make_unique<BattleInfoUnitInfoPanelController>(_initiativeBarInfoPanelConfig, _battleInfoPanelConfig,
                                                                         _unitStatusInfoConfig);
        panel->Init(ours ? view->AllyTeamInfoContent() : view->EnemyTeamInfoContent(), nullptr);
        // Stored before use, because the panel's data gets only a plain pointer and the portrait
        // has to outlive the panel.
        _portraits.push_back(UnitsInitiativeBarController::GetServerUnitPortrait(unit));
        panel->SetupUnitInfo(InfoPanelUnitData(unit, _portraits.back().get(), nullptr));
        heights[unit->team] += panel->PanelHeight();
        panel->Show(false);
        _battleUnitInfoPanelControllers[unit->team].push_back(std::move(panel));
    }
    return heights;
}

void BattleInfoPanelController::FillHeaders() {
    NewBattleInfoPanelView* view = _battleInfoPanelView.get();
    const KorvaneServer::GameData::AccountData* account = KorvaneServer::ServerRequest::account();
    const auto& opponent = KorvaneServer::ServerRequest::opponentData;
    // Player names need a PvP battle with both the account and the opponent known; otherwise both
    // headers fall back to the general texts, never one of each.
    const bool names = KorvaneServer::ServerRequest::IsPvp() && account && opponent.has_value();
    if (view->AllyTeamHeader())
        view->AllyTeamHeader()->SetText(names ? korv::ToUpperText(account->name)
                                              : LocalizationUtils::LocalizeTextToUpper("ally_team_battle_info_panel_header"));
    if (view->EnemyTeamHeader())
        view->EnemyTeamHeader()->SetText(names ? korv::ToUpperText(opponent->name)
                                               : LocalizationUtils::LocalizeTextToUpper("enemy_team_battle_info_panel_header"));
}

void BattleInfoPanelController::Resize(const ObjectiveHeights& objectives, const std::map<int32_t, float>& teamHeights) {
    NewBattleInfoPanelView* view = _battleInfoPanelView.get();
    SetHeight(view->MainObjectivePanelRect(), objectives.main);
    SetHeight(view->OptionalObjectivesPanelRect(), objectives.optional);
    SetHeight(view->ObjectivesPanelsRootRect(), objectives.main + objectives.optional);
    const float separator = _objectiveControllers.empty() ? 0 : HeightOfRect(view->SeparatorRect());

    float allyHeight = 0, enemyHeight = 0;
    size_t allyPanels = 0, enemyPanels = 0;
    // Teams other than _allyTeamNumber are added together: heights of 100 and 50 for two such
    // teams make 150 in the enemy sum, and their panels are counted as one column for the gaps.
    for (const auto& [team, height] : teamHeights) {
        const auto panels = _battleUnitInfoPanelControllers.find(team);
        const size_t count = panels == _battleUnitInfoPanelControllers.end() ? 0 : panels->second.size();
        if (team == _allyTeamNumber) {
            allyHeight += height;
            allyPanels += count;
        } else {
            enemyHeight += height;
            enemyPanels += count;
        }
    }
    const engine::VerticalLayoutGroup* ally = _allyTeamInfoPanelVerticalGroups.get();
    const engine::VerticalLayoutGroup* enemy = _enemyTeamInfoPanelVerticalGroups.get();
    // Three panels of 50 with margins of 5 and 5 and a spacing of 10 need 150 + 10 + 20 = 180.
    const float allyNeed = allyHeight + VerticalMargins(ally) + SpacingOf(ally, allyPanels);
    const float enemyNeed = enemyHeight + SpacingOf(enemy, enemyPanels) + VerticalMargins(enemy);
    // Both columns take the taller one's height, so with needs of 180 and 240 each becomes 240 and
    // they end level.
    const float column = std::max(allyNeed, enemyNeed);
    const float headers = HeightOfRect(view->TeamsHeadersRect());
    SetHeight(_allyTeamPanelRectTransforms.get(), column);
    SetHeight(_enemyTeamPanelRectTransforms.get(), column);
    SetHeight(view->TeamsUnitsInfoRect(), column);
    SetHeight(view->TeamsPanelsRootRect(), column + headers);
    // The whole is the sum of the stacked parts: objectives of 40 and 60, a separator of 10,
    // columns of 240 and headers of 30 give 380.
    SetHeight(view->RootContent(), objectives.main + objectives.optional + separator + column + headers);
}

}  // namespace KorvaneClient
