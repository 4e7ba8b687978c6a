/*
 * Builds the survival wave list and turns a press on a wave into the opening of the mission set-up
 * screen. Init stores the energy cost, gathers the wave rows and passes them to the view with a
 * callback; the view sorts them, fills its pool of buttons and picks the wave for the chance
 * panel. A press comes back through that callback to OnButtonClick, which can stop at the energy
 * or content check. Init has to run first, since the energy check compares with the cost it
 * stored.
 */
#include "lobby/SurvivalInfoWindow.h"

#include <algorithm>
#include <utility>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "data/tables/Constants.h"
#include "data/tables/MissionsDB.h"
#include "data/tables/SurvivalWavesInfoDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/World.h"
#include "lobby/LobbyUI.h"
#include "lobby/MissionConfigScreenUI.h"
#include "lobby/SurvivalWaveSelectButton.h"
#include "shell/SkullsSurvivalServices.h"
#include "shell/UGUIAssetBundlesDownloader.h"
#include "shell/UtilitesScene.h"
#include "ui/MessageBox.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::SurvivalWaveInfoData;
using KorvaneServer::GameData::SurvivalWavesInfoDB;

namespace {

// Uses the same rule as the lock in SurvivalWaveSelectButton::Setup, so the two must change
// together. Challenge 0 means no condition; with no account, only such waves are open.
bool IsSurvivalWaveOpen(const SurvivalWaveInfoData& wave) {
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    return wave.ChallengeId == 0 || (account && account->IsChallengeCompleted(wave.ChallengeId));
}

}  // namespace

// ---- the controller ----

void SurvivalInfoWindowController::RegisterType() {
    engine::ComponentTypes::Register<SurvivalInfoWindowController>("SurvivalInfoWindowController")
        .Field("_view", static_cast<engine::Ref<SurvivalInfoWindowView> SurvivalInfoWindowController::*>(
                            &SurvivalInfoWindowController::_view))
        .Field("_missionConfigScreen", &SurvivalInfoWindowController::_missionConfigScreen);
}

int32_t SurvivalInfoWindowController::SurvivalEnergyCost() {
    const auto* mission = KorvaneServer::GameData::MissionsDB::TryGet(Constants::DEFAULT_PVE_ARENA_ID);
    return mission ? mission->energyCost : 0;
}

void SurvivalInfoWindowController::Init() {
    AbstractUIController::Init();
    _energyCost = SurvivalEnergyCost();
    SurvivalInfoWindowView::Waves waves;
    for (const SurvivalWaveInfoData* wave : SurvivalWavesInfoDB::Iterator()) waves.push_back(wave);
    // The callback holds a reference and checks it on each press, so a press does nothing once the
    // controller no longer resolves.
    const engine::Ref<SurvivalInfoWindowController> self(this);
    if (SurvivalInfoWindowView* view = _view.get())
        view->SetupWaves(std::move(waves), [self](int32_t waveIndex) {
            if (SurvivalInfoWindowController* c = self.get()) c->OnButtonClick(waveIndex);
        });
}

void SurvivalInfoWindowController::ResetView() {
    if (SurvivalInfoWindowView* view = _view.get()) view->ResetView();
}

void SurvivalInfoWindowController::OnButtonClick(int32_t waveIndex) {
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    // A missing account or a cash list with fewer than three entries counts as 0 energy; a cost
    // above 0 then gives the message, while a cost of 0 passes.
    const int32_t energy = account && account->cash.size() > 2 ? account->cash[2] : 0;
    if (energy < _energyCost) {
        MessageBox::ShowMessage(true, "error_not_enough_energy", "button_ok", nullptr, "", nullptr, "", nullptr);
        return;
    }
    UGUIAssetBundlesDownloader* downloader = UGUIAssetBundlesDownloader::Instance();
    // Without a downloader the content check is skipped; with one, a false answer ends the press
    // here and no screen changes.
    if (downloader && !downloader->OnTryToStartMission(Constants::DEFAULT_PVE_ARENA_ID)) return;
    MissionConfigScreenUI* setup = _missionConfigScreen.get();
    if (!setup) return;
    setup->SetSelectedWave(waveIndex);
    setup->Setup(Constants::DEFAULT_PVE_ARENA_ID);
    if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::Instance()) lobby->ActivateScreen(setup);
}

// ---- the view ----

void SurvivalInfoWindowView::RegisterType() {
    engine::ComponentTypes::Register<SurvivalInfoWindowView>("SurvivalInfoWindowView")
        .Field("_selectButtonPrefab", &SurvivalInfoWindowView::_selectButtonPrefab)
        .Field("_selectionButtonsContainer", &SurvivalInfoWindowView::_selectionButtonsContainer)
        .Field("_selectionButtonsScroll", &SurvivalInfoWindowView::_selectionButtonsScroll)
        .Field("_chanceRewardPanel", &SurvivalInfoWindowView::_chanceRewardPanel)
        .Field("_chanceRewardScroll", &SurvivalInfoWindowView::_chanceRewardScroll);
}

void SurvivalInfoWindowView::SetupWaves(Waves waves, const std::function<void(int32_t)>& buttonClickCallback) {
    const int32_t cost = SurvivalInfoWindowController::SurvivalEnergyCost();
    // Null rows go first because the sort below reads the id of each entry.
    std::erase(waves, nullptr);
    std::stable_sort(waves.begin(), waves.end(),
                     [](const SurvivalWaveInfoData* a, const SurvivalWaveInfoData* b) { return a->id < b->id; });
    const SurvivalWaveSelectButton* prefab = _selectButtonPrefab.get();
    engine::GameObject* container = _selectionButtonsContainer.get();
    // References that no longer resolve are dropped before counting, so the loop below makes
    // replacements; the later loops dereference the buttons without a check.
    std::erase_if(_waveButtons, [](const engine::Ref<SurvivalWaveSelectButton>& b) { return !b; });
    while (prefab && container && _waveButtons.size() < waves.size())
        _waveButtons.emplace_back(UtilitesScene::InstatiateAndParent(prefab, container->transform(), false));
    // Hiding the whole pool first deals with surplus buttons: with five buttons and three waves,
    // the first three are set up and shown again and two stay hidden.
    for (const auto& button : _waveButtons) button->gameObject()->SetActive(false);
    for (size_t k = 0; k < waves.size() && k < _waveButtons.size(); ++k) {
        _waveButtons[k]->Setup(*waves[k], buttonClickCallback, cost);
        _waveButtons[k]->gameObject()->SetActive(true);
    }
    // An empty table lists nothing and leaves the chance panel as it is.
    if (waves.empty()) return;
    // The first wave is the fallback even when locked. With waves 1, 2 and 4 open and 3 locked,
    // the choice moves from 1 to 2, passes over 3 and ends at 4.
    const SurvivalWaveInfoData* chance = waves.front();
    for (const SurvivalWaveInfoData* wave : waves)
        if (wave->id > chance->id && IsSurvivalWaveOpen(*wave)) chance = wave;
    _chanceWave = chance->id;
    if (engine::GameObject* panel = _chanceRewardPanel.get())
        SkullsSurvivalServices::Current().SetupOrderedReward(*panel, chance->ChanceRewardId, false);
}

void SurvivalInfoWindowView::ResetView() {
    if (engine::ScrollRect* list = _selectionButtonsScroll.get()) list->SetVerticalNormalizedPosition(1);
    if (engine::ScrollRect* chance = _chanceRewardScroll.get()) chance->SetVerticalNormalizedPosition(1);
}

}  // namespace KorvaneCommon::UI
