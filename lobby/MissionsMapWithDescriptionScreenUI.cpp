/*
 * Runs a missions map where pressing a mission shows its description and energy cost without
 * leaving the map, and a start button leads on. Prepare sets up its own listeners instead of the
 * base class's and indexes the mission buttons by id. OnActivated lets the base class settle the
 * chapter, then rebuilds the chapter buttons and calls ActivateChapterOnMap, which picks the
 * mission in focus, draws the roads and hands the focus to OnMissionClick. That method stores
 * _chosenMission, on which the energy cost and the start rest until BeginDeactivation clears it.
 */
#include "lobby/MissionsMapWithDescriptionScreenUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/UtilitesCore.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "lobby/MissionConfigScreenUI.h"
#include "lobby/MissionScriptReader.h"
#include "rules/mission/UtilitesMission.h"
#include "ui/MessageBox.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::MissionsDB;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardType;

void MissionsMapWithDescriptionScreenUI::RegisterType() {
    MissionsMapScreenUI::RegisterType();
    using S = MissionsMapWithDescriptionScreenUI;
    engine::ComponentTypes::Register<S>("MissionsMapWithDescriptionScreenUI")
        .Base<MissionsMapScreenUI>()
        .Field("_missionDescriptionPanel", &S::_missionDescriptionPanel)
        .Field("_startButton", &S::_startButton)
        .Field("_pathLineRendererPrefab", &S::_pathLineRendererPrefab)
        .Field("_pathLineRendererContent", &S::_pathLineRendererContent)
        .Field("_pathLineRendererFilledColor", &S::_pathLineRendererFilledColor)
        .Field("_pathLineRendererEmptyColor", &S::_pathLineRendererEmptyColor)
        .Field("_deficitEnergyColor", &S::_deficitEnergyColor)
        .Field("_normalEnergyColor", &S::_normalEnergyColor)
        .Field("_chapterButtonsPanel", &S::_chapterButtonsPanel)
        .Field("_chapterButtonsContent", &S::_chapterButtonsContent)
        .Field("_chapterButtonPrefab", &S::_chapterButtonPrefab)
        .Field("_objectsToHideWhileMissionsLocked", &S::_objectsToHideWhileMissionsLocked)
        .Field("_objectsToShowWhileMissionsLocked", &S::_objectsToShowWhileMissionsLocked);
}

NewMissionButtonUI* MissionsMapWithDescriptionScreenUI::MissionButtonById(int32_t missionId) const {
    const auto* found = _missionButtonsById.Find(missionId);
    return found ? found->get() : nullptr;
}

// ---- preparation ----

void MissionsMapWithDescriptionScreenUI::Prepare() {
    _isMissionStarting = false;
    // The fields come first: the mission buttons are filled from _account and entered into
    // _missionButtonsById, which InitFields clears.
    InitFields();
    SetupButtonsListeners();
    SetupMissionsMapButtons();
}

void MissionsMapWithDescriptionScreenUI::InitFields() {
    _account = SessionAccount::Get();
    _lastAvailableMissionId = _account ? UtilitesAccount::FindLastMission(*_account) : 0;
    const auto* last = _lastAvailableMissionId != 0 ? MissionsDB::TryGet(_lastAvailableMissionId) : nullptr;
    _lastAvailableChapter = last ? std::max(last->chapter, 1) : 1;
    _originalHelp = _screenInfoOverlay;
    _missionButtonsById.Clear();
    _hasMissionButtonsById = true;
}

void MissionsMapWithDescriptionScreenUI::SetupButtonsListeners() {
    const engine::Ref<MissionsMapWithDescriptionScreenUI> self(this);
    if (Frame* frame = GetFrameInstance())
        if (engine::Button* left = frame->LeftButton())
            left->onClick.AddListener([self] {
                if (auto* s = self.get()) s->OnBackClick();
            });
    if (GameButtonUI* start = _startButton.get(); start && start->Button())
        start->Button()->onClick.AddListener([self] {
            if (auto* s = self.get()) s->OnMissionSelectClick();
        });
    if (MissionSelectScrollView* list = _chaptersScrollView.get())
        list->onScrollEnded.AddListener([self](engine::RectTransform* item) {
            if (auto* s = self.get()) s->OnDragFinished(item);
        });
}

void MissionsMapWithDescriptionScreenUI::SetupMissionsMapButtons() {
    engine::GameObject* map = _mapScreen.get();
    if (!map) return;
    const engine::Ref<MissionsMapWithDescriptionScreenUI> self(this);
    for (NewMissionButtonUI* button : map->GetComponentsInChildren<NewMissionButtonUI>(true)) {
        engine::Button* pressable = button->gameObject()->GetComponent<engine::Button>();
        if (!pressable || button->MissionID() <= 0) continue;
        // Cleared first so that a press runs only the handler added here, even if the setup is run
        // again.
        pressable->onClick.RemoveAllListeners();
        const engine::Ref<NewMissionButtonUI> target(button);
        pressable->onClick.AddListener([self, target] {
            if (auto* s = self.get(); s && target) s->OnMissionClick(target.get());
        });
        _missionButtonsById.Set(button->MissionID(), target);
        SetupMissionObjectivesText(*button);
    }
}

void MissionsMapWithDescriptionScreenUI::SetupMissionObjectivesText(NewMissionButtonUI& button) {
    const auto* mission = MissionsDB::TryGet(button.MissionID());
    KorvaneServer::QuestEvents::QuestEventManager manager(nullptr, nullptr);
    // An unknown mission gives an empty scene name, which the reader logs and refuses, so the
    // button keeps the text it had.
    if (!ReadMissionScript(gameObject()->name(), mission ? mission->sceneName : std::string(), manager) || !_account)
        return;
    const auto objectives = UtilitesMission::GrabQuestEventsWithChallenges(manager, *_account, false);
    int32_t done = 0;
    // With two of three challenges completed the button reads "2/3".
    for (const auto* objective : objectives) done += _account->IsChallengeCompleted(objective->challengeId) ? 1 : 0;
    button.SetText(button.MissionID(), std::to_string(done) + "/" + std::to_string(objectives.size()), true);
    std::vector<RewardItemData> markers;
    for (const auto* objective : objectives)
        for (const RewardItemData& item : RewardsOfEvent(gameObject()->name(), *objective)) {
            // Only armour and mates the account still lacks are marked; other reward types, and
            // ones already unlocked, add nothing.
            const bool lockedArmor = item.type == RewardType::Armor && !_account->IsArmorUnlocked(item.value);
            const bool lockedMate = item.type == RewardType::Mate &&
                                    !_account->IsMateUnlocked(static_cast<KorvaneServer::GameData::AccountData::Mate>(item.value));
            if (lockedArmor || lockedMate) markers.push_back(item);
        }
    button.ToggleAdditionalRewardsMarker(markers, true);
}

// ---- activation ----

void MissionsMapWithDescriptionScreenUI::OnActivated() {
    // The order matters: the base class refreshes _lastAvailableChapter and the current chapter,
    // which the chapter buttons use, and ActivateChapterOnMap in turn highlights those buttons.
    MissionsMapScreenUI::OnActivated();
    SetupChapterButtons();
    ActivateChapterOnMap(_currentChapterIndex);
    const bool over = IsEarlyPhaseOver();
    for (const auto& object : _objectsToHideWhileMissionsLocked)
        if (object) object->SetActive(over);
    for (const auto& object : _objectsToShowWhileMissionsLocked)
        if (object) object->SetActive(!over);
    // OnDeactivated takes the listener off again, so this pair must stay balanced.
    LobbyControllers::Current().AddEnergyListener(this);
}

void MissionsMapWithDescriptionScreenUI::SetupChapterButtons() {
    engine::World& world = gameObject()->world();
    // Old buttons are destroyed and the list emptied before new ones are made, because position n
    // in _chapterButtons must match position n in _chaptersData for the highlighting in
    // ActivateChapterOnMap.
    for (const auto& button : _chapterButtons)
        if (button) world.Destroy(button->gameObject());
    _chapterButtons.clear();
    if (engine::GameObject* panel = _chapterButtonsPanel.get()) panel->SetActive(true);
    const GameButtonUI* prefab = _chapterButtonPrefab.get();
    if (!prefab) return;
    const engine::Ref<MissionsMapWithDescriptionScreenUI> self(this);
    for (size_t position = 0; position < _chaptersData.size(); ++position) {
        MissionSelectData& record = _chaptersData[position];
        const int32_t index = record.ChapterIndex();
        // With a last available chapter of 2, indexes 0 and 1 are open and 2 is locked. The label
        // is one higher than the index, so index 3 reads IV.
        const bool available = index < _lastAvailableChapter;
        record.IsChapterAvailible = available;
        GameButtonUI* button = world.Instantiate(prefab, _chapterButtonsContent.get());
        _chapterButtons.emplace_back(button);
        button->SetText(UtilitesCore::NumeralToRoman(index + 1), true);
        button->SetEnabled(available, true);
        if (engine::Button* pressable = button->Button()) {
            pressable->onClick.RemoveAllListeners();
            const int32_t listPosition = static_cast<int32_t>(position);
            // The listener keeps the availability of this moment, which the next activation renews
            // by rebuilding the buttons. It needs both numbers because the map looks a chapter up
            // by its index and the message by its place in the list.
            pressable->onClick.AddListener([self, available, index, listPosition] {
                auto* s = self.get();
                if (!s) return;
                if (available)
                    s->ActivateChapterOnMap(index);
                else
                    s->ShowChapterUnavailableMessage(listPosition);
            });
        }
        button->SetHighlight(index == _currentChapterIndex);
    }
}

// One pass turns on the matching chapter's screen and highlight and turns off those that don't
// match, so the previous chapter needs no separate step. The argument is a record's own
// ChapterIndex, not its position, and the first match supplies the screen.
void MissionsMapWithDescriptionScreenUI::ActivateChapterOnMap(int32_t chapterDataIndex) {
    _currentChapterIndex = chapterDataIndex;
    const MissionSelectData* shown = nullptr;
    for (size_t position = 0; position < _chaptersData.size(); ++position) {
        const MissionSelectData& record = _chaptersData[position];
        const bool match = record.ChapterIndex() == chapterDataIndex;
        if (ChapterScreen* screen = record.GetChapterScreen()) screen->gameObject()->SetActive(match);
        if (position < _chapterButtons.size() && _chapterButtons[position]) _chapterButtons[position]->SetHighlight(match);
        if (match && !shown) shown = &record;
    }
    // The chapter screens are all hidden by now; the focus, the roads and the description stay as
    // they were.
    if (!shown) {
        Log::Error(gameObject()->name() + ": there's no chapter with index " + std::to_string(chapterDataIndex));
        return;
    }
    ChapterScreen* screen = shown->GetChapterScreen();
    if (!screen) return;
    if (engine::Image* background = _chapterBackground.get()) background->sprite = screen->ChapterBackgroundSprite();

    _currentChapterMainMissionButtons.clear();
    NewMissionButtonUI* chosen = nullptr;
    if (engine::Transform* container = screen->MainMissionsContainer()) {
        for (NewMissionButtonUI* button : container->gameObject()->GetComponentsInChildren<NewMissionButtonUI>(true)) {
            _currentChapterMainMissionButtons.emplace_back(button);
            if (button->DisableForNewTutorial()) {
                button->gameObject()->SetActive(false);
                continue;
            }
            // Child order decides: each button that Configure accepts replaces the one before, so
            // the last accepted one gets the focus unless the mission chosen earlier is among
            // them.
            if (!_account || !button->Configure(*_account, button->MissionID(), true)) continue;
            SetLastActiveMission(button);
            if (_chosenMission != 0 && _chosenMission == button->MissionID()) chosen = button;
        }
    }
    if (chosen) SetLastActiveMission(chosen);
    // The focus must be settled before this call, as the road colour changes at the focused
    // button.
    DrawMissionMapRoads();
    if (MissionButtonUI* focus = LastActiveMission()) OnMissionClick(focus);
    SetupRandomMissions(*screen, chapterDataIndex);
}

void MissionsMapWithDescriptionScreenUI::DrawMissionMapRoads() {
    engine::World& world = gameObject()->world();
    for (const auto& path : _paths)
        if (path) world.Destroy(path->gameObject());
    _paths.clear();
    const auto& buttons = _currentChapterMainMissionButtons;
    const MapPathLine* prefab = _pathLineRendererPrefab.get();
    if (buttons.size() < 2) return;
    engine::Color color = _pathLineRendererFilledColor;
    for (size_t i = 0; i + 1 < buttons.size(); ++i) {
        if (!buttons[i] || !buttons[i + 1]) continue;
        // The colour changes at the focused button and stays changed: with buttons A, B, C and D
        // and the focus on B, the road from A to B is filled, while B to C and C to D are empty.
        if (buttons[i].get() == LastActiveMission()) color = _pathLineRendererEmptyColor;
        if (!prefab) continue;
        const engine::Vector3 a = buttons[i]->transform()->localPosition();
        const engine::Vector3 b = buttons[i + 1]->transform()->localPosition();
        MapPathLine* path = world.Instantiate(prefab, _pathLineRendererContent.get());
        path->transform()->SetLocalPosition(a);
        // For a road from (0, 0) to (30, 40) at equal depth, the line is placed at the first
        // point, turned by about 53 degrees and made 50 long.
        const float angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0f / 3.14159265358979f;
        path->transform()->SetLocalEulerAngles({0, 0, angle});
        if (engine::RectTransform* rect = path->RectTransform())
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, engine::Vector3::Distance(a, b));
        if (engine::Image* image = path->Image()) image->color = color;
        _paths.emplace_back(path);
    }
}

// ---- the mission in focus and its start ----

void MissionsMapWithDescriptionScreenUI::OnMissionClick(MissionButtonUI* levelButton) {
    // Unlike the base class, this stays on the map. The choice is stored first because the energy
    // cost reads _chosenMission.
    if (!levelButton) return;
    _chosenMission = levelButton->MissionID();
    ShowMissionDescription(_chosenMission);
    SetupEnergyCostLable(AccountEnergy());
}

void MissionsMapWithDescriptionScreenUI::ShowMissionDescription(int32_t missionId) {
    // An inactive screen updates neither the panel nor the highlights, though the mission stays
    // chosen.
    if (!gameObject()->activeInHierarchy()) return;
    if (MissionDescriptionPanel* panel = _missionDescriptionPanel.get()) panel->Setup(missionId);
    if (!_hasMissionButtonsById) return;
    for (auto& [id, button] : _missionButtonsById)
        if (button) button->ToggleHighlights(id == missionId);
}

void MissionsMapWithDescriptionScreenUI::SetupEnergyCostLable(int32_t currentEnergy) {
    if (_chosenMission == 0) return;
    const auto* mission = MissionsDB::TryGet(_chosenMission);
    GameButtonUI* start = _startButton.get();
    if (!mission || !start) return;
    // Energy equal to the cost is enough: with a cost of 5, having 5 shows the normal colour and 4
    // the deficit one, in line with the test in OnMissionSelectClick.
    const engine::Color color = currentEnergy < mission->energyCost ? _deficitEnergyColor : _normalEnergyColor;
    if (engine::Text* cost = start->_subtext.get()) {
        cost->SetText(ENERGY_COST_PREFIX + std::to_string(mission->energyCost));
        cost->color = color;
    }
    if (engine::Image* icon = start->_subicon.get()) icon->color = color;
}

void MissionsMapWithDescriptionScreenUI::OnMissionSelectClick() {
    // Once a direct start is under way, further presses do nothing; the flag is set before that
    // start and cleared in Prepare.
    if (_isMissionStarting) return;
    const auto* mission = MissionsDB::TryGet(_chosenMission);
    if (!mission) return;
    if (AccountEnergy() < mission->energyCost) {
        MessageBox::ShowMessage(true, "error_not_enough_energy", "button_ok", nullptr, "", nullptr, "", nullptr);
        return;
    }
    MissionConfigScreenUI* setup = _missionConfigScreen ? _missionConfigScreen->GetComponent<MissionConfigScreenUI>() : nullptr;
    if (!setup) return;
    // No account counts as early, and so does one with neither challenge completed; completing
    // either one ends this stage.
    const bool earlyDecks = !_account || (!_account->IsChallengeCompleted(GameParameters::deckLimitRewardFirstChallenge) &&
                                          !_account->IsChallengeCompleted(GameParameters::deckLimitRewardSecondChallenge));
    const auto armors = setup->GetArmorForMission(_chosenMission);
    // With noMates set and exactly one armour there is nothing to choose, so the mission starts
    // without the set-up screen. No armour, or two and more, lead to that screen instead.
    if (earlyDecks && mission->noMates && armors.size() == 1) {
        _isMissionStarting = true;
        setup->StartGameExternal(_chosenMission, {}, armors.front());
        return;
    }
    setup->Setup(_chosenMission);
    ActivateScreen(setup);
}

void MissionsMapWithDescriptionScreenUI::OnEnergyChanged(int32_t currentEnergy) { SetupEnergyCostLable(currentEnergy); }

void MissionsMapWithDescriptionScreenUI::OnEnergyInitialized() { SetupEnergyCostLable(AccountEnergy()); }

int32_t MissionsMapWithDescriptionScreenUI::AccountEnergy() const {
    // Energy is the third entry of `cash`; a shorter list or no account counts as 0, so a mission
    // with a positive cost is then refused.
    return _account && _account->cash.size() > 2 ? _account->cash[2] : 0;
}

// ---- chapters, back and leaving ----

void MissionsMapWithDescriptionScreenUI::ShowChapterUnavailableMessage(int32_t chapterDataIndex) {
    korv::client::LobbyUI* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr;
    // The argument is a position in _chaptersData; one outside it is not looked up and ends in the
    // plain message.
    const bool inRange = chapterDataIndex >= 0 && static_cast<size_t>(chapterDataIndex) < _chaptersData.size();
    if (inRange && _chaptersData[static_cast<size_t>(chapterDataIndex)].IsVexiteChapter() && lobby &&
        lobby->IsVexiteShopAvailible()) {
        // Drops the current chapter, so the base class goes to the last available one on the next
        // activation.
        _currentChapterIndex = -1;
        lobby->OnVexitesShopScreenClick("Mission_Map_Screen");
        return;
    }
    MessageBox::ShowMessage(true, "unavailable_chapter_message", "button_ok", MakeAction([] { MessageBox::HideMessage(); }),
                            "", nullptr, "", nullptr);
}

// Completing either challenge is enough; without an account the phase counts as not over, which
// leaves the back button without effect.
bool MissionsMapWithDescriptionScreenUI::IsEarlyPhaseOver() const {
    return _account && (_account->IsChallengeCompleted(GameParameters::missionLockChallenge) ||
                        _account->IsChallengeCompleted(GameParameters::deckLimitRewardSecondChallenge));
}

void MissionsMapWithDescriptionScreenUI::OnBackClick() {
    if (IsEarlyPhaseOver()) MissionsMapScreenUI::OnBackClick();
}

void MissionsMapWithDescriptionScreenUI::BeginDeactivation() {
    // Forgetting the choice lets the next opening focus on the last available mission instead of
    // the one chosen before.
    _chosenMission = 0;
    HideCurrentChapterMissionButtonsGlow();
    MissionsMapScreenUI::BeginDeactivation();
}

void MissionsMapWithDescriptionScreenUI::OnDeactivated() {
    LobbyControllers::Current().RemoveEnergyListener(this);
    MissionsMapScreenUI::OnDeactivated();
}

void MissionsMapWithDescriptionScreenUI::HideCurrentChapterMissionButtonsGlow() {
    // The list holds the main mission buttons of the chapter last shown, so those of other
    // chapters are not touched.
    for (const auto& button : _currentChapterMainMissionButtons)
        if (button) button->ToggleGlowVisibility(false);
}

}  // namespace KorvaneCommon::UI
