// GameUI: the mission kinds, the mission script's listener, the mission panel
// (main objective line, waves and skulls counters) and the objectives dialog.
#include <string>

#include "battle/GameLogic.h"
#include "core/LocalizationUtils.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "hud/BigCardContainer.h"
#include "hud/CardsPanel.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameUI.h"
#include "hud/GhostCardController.h"
#include "hud/MissionObjectivesUI.h"
#include "hud/TargetsPanel.h"
#include "hud/WavesCounterView.h"
#include "protocol/session/ServerRequest.h"
#include "rules/board/LevelData.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/mission/UtilitesMission.h"
#include "ui/HighlightSwappers.h"
#include "ui/UIUtils.h"

namespace korv::client {

using KorvaneServer::ServerRequest;
using KorvaneServer::QuestEvents::QuestEventManager;
using namespace KorvaneCommon::UI;

namespace {

// Keeps the objective line and the arena counters in step with the mission script.
// StartMissionPanel calls Init, which takes the script from the current level and makes this
// GameUI its listener, and then QuestChanged draws the first state. The arena tests and the
// redraws get the script through QuestManager, which gives null once the level no longer has the
// script that Init stored. The objectives dialog locks input when it opens, and hiding it here
// unlocks input again.
constexpr const char* ARENA_WAVE = "ArenaWave";
constexpr const char* SKULLS_COUNTER = "Skulls_counter";

}  // namespace

bool GameUI::IsPvp() const { return ServerRequest::IsPvp(); }
// False while there is no current script, so before Init an arena looks like an ordinary mission.
bool GameUI::IsPveArena() const {
    const QuestEventManager* script = QuestManager();
    return script && script->IsArena();
}

bool GameUI::IsSkullsArena() const {
    const QuestEventManager* script = QuestManager();
    return script && script->IsSkullsArena();
}

namespace {

QuestEventManager* LevelScript() {
    GameLogic* logic = GameLogic::Get();
    KorvaneServer::GameData::LevelData* level = logic ? logic->GetLevel() : nullptr;
    return level ? level->GetQuestEventManager() : nullptr;
}

}  // namespace

// The stored pointer is compared and not followed, so a script that has gone with its level is not
// touched here. A missing or different level script gives null.
QuestEventManager* GameUI::QuestManager() const {
    return _questManager && LevelScript() == _questManager ? _questManager : nullptr;
}

bool GameUI::IsCampaignMission() const {
    return ServerRequest::missionData && ServerRequest::missionData->IsCampaignMission();
}

// Without a level this stores null, and QuestManager then gives null until Init runs again.
void GameUI::Init() {
    _questManager = LevelScript();
    if (_questManager) _questManager->SetListener(this);
}

void GameUI::StartMissionPanel() {
    // Has to come first: IsSkullsArena and QuestChanged depend on the stored script, which would
    // still be unset or belong to the level before.
    Init();
    if (_skullsPanel) _skullsPanel->SetActive(IsSkullsArena());
    QuestChanged();
    DisableRestartButton();
}

// In PvP only the objective line is cleared. A skulls arena clears it and updates the skull count,
// while other missions get the objectives text, and a PvE arena its wave number as well.
void GameUI::QuestChanged() {
    QuestEventManager* script = QuestManager();
    if (!script) return;
    if (_mainQuestLabel) _mainQuestLabel->SetText("");
    if (!IsPvp() && !IsSkullsArena()) {
        if (IsPveArena()) SetWavesCounterText();
        SetMainObjectiveVisible(true);
        if (_mainQuestLabel) _mainQuestLabel->SetText(UtilitesMission::CreateObjectivesText(*script, false, true));
        if (_missinObjectives && _missinObjectives->gameObject()->activeInHierarchy())
            _missinObjectives->UpdateObjectives(script, IsCampaignMission());
        return;
    }
    if (IsSkullsArena() && _skullsCounter) {
        const std::string text = "x " + std::to_string(script->GetGlobalParameterValueByName(SKULLS_COUNTER));
        // The comparison must precede SetText. Going from 7 to 8 turns "x 7" into "x 8" and
        // activates the panel; a change elsewhere in the script that leaves the count at 8 does
        // not.
        if (text != _skullsCounter->text() && _skullsPanel) UIUtils::SetActive(_skullsPanel.get(), true);
        _skullsCounter->SetText(text);
    }
}

void GameUI::SetWavesCounterText() {
    const QuestEventManager* script = QuestManager();
    engine::Text* counter = _wavesCounterView ? _wavesCounterView->CounterText() : nullptr;
    if (!script || !counter) return;
    // Kept as a named local because the span passed below points at it.
    const korv::FormatArg wave = script->GetGlobalParameterValueByName(ARENA_WAVE);
    counter->SetText(LocalizationUtils::LocalizeTextToUpper("pve_arena_waves_counter_text",
                                                            std::span<const korv::FormatArg>(&wave, 1)));
}

void GameUI::PlaySkullsCounterEffect() {
    if (_skullsPanel) UIUtils::SetActive(_skullsPanel.get(), true);
}

void GameUI::SetMainObjectiveVisible(bool visible) {
    if (!_mainQuestLabel) return;
    // The label's container is switched together with it. If the label sits directly under this
    // GameUI, its parent is the whole battle screen, so only the label itself is switched.
    engine::Transform* parent = _mainQuestLabel->transform()->parent();
    if (parent && parent != transform())
        parent->gameObject()->SetActive(visible);
    else
        _mainQuestLabel->gameObject()->SetActive(visible);
}

void GameUI::OnObjectivesClick() {
    // With the battle information panel on, the tap is that panel's.
    if (GameParameters::newBattleInfoPanelIsActivated != 0) {
        const GameLogic* logic = GameLogic::Get();
        if (_battleInfoPanelService && logic) _battleInfoPanelService->Show(QuestManager(), logic->ParticipatingUnits());
        return;
    }
    if (IsPvp() || !_missinObjectives) return;
    _missinObjectives->Show(QuestManager(), IsCampaignMission());
    _isInputLocked = true;
}

// Showing follows the same path as the button, so it may open the battle information panel
// instead, and instantly plays no part in it. Hiding unlocks input before the dialog has finished
// closing.
void GameUI::SetObjectivesDialogVisible(bool visible, bool instantly) {
    if (!_missinObjectives) return;
    if (visible) {
        OnObjectivesClick();
        return;
    }
    _isInputLocked = false;
    if (instantly)
        _missinObjectives->gameObject()->SetActive(false);
    else
        _missinObjectives->Hide();
}

}  // namespace korv::client
