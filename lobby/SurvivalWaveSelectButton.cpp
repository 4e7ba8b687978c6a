/*
 * Shows one survival wave and reports presses on it. Setup takes the wave's row, the click
 * callback and the cost, works out the lock and stores the ids, which OnClick and OnInfoCallback
 * read later. It may be called again on the same button for another wave, so it replaces the
 * callback, the click listener and the lock state of the last call.
 */
#include "lobby/SurvivalWaveSelectButton.h"

#include <exception>
#include <string>
#include <utility>

#include "account/AccountData.h"
#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/UtilitesCore.h"
#include "data/tables/SurvivalWavesInfoDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "shell/SkullsSurvivalServices.h"
#include "progression/RewardsScreenUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void SurvivalWaveSelectButton::RegisterType() {
    engine::ComponentTypes::Register<SurvivalWaveSelectButton>("SurvivalWaveSelectButton")
        .Field("_waveLabel", &SurvivalWaveSelectButton::_waveLabel)
        .Field("_rewardPanel", &SurvivalWaveSelectButton::_rewardPanel)
        .Field("_startButton", &SurvivalWaveSelectButton::_startButton)
        .Field("_playLabel", &SurvivalWaveSelectButton::_playLabel)
        .Field("_objectsToHideWhenLocked", &SurvivalWaveSelectButton::_objectsToHideWhenLocked)
        .Field("_objectsToShowWhenLocked", &SurvivalWaveSelectButton::_objectsToShowWhenLocked)
        .Message("OnClick", &SurvivalWaveSelectButton::OnClick)
        .Message("OnInfoCallback", &SurvivalWaveSelectButton::OnInfoCallback);
}

void SurvivalWaveSelectButton::Setup(const KorvaneServer::GameData::SurvivalWaveInfoData& survivalInfo,
                                     std::function<void(int32_t)> clickCallback, int32_t energyCost) {
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    // Locked means a challenge is named and not known to be completed, so a missing account locks
    // the wave; ChallengeId 0 is open with or without an account.
    _isLocked = survivalInfo.ChallengeId != 0 && !(account && account->IsChallengeCompleted(survivalInfo.ChallengeId));
    _clickCallback = std::move(clickCallback);
    _waveIndex = survivalInfo.id;
    _rewardId = survivalInfo.RewardId;
    for (const auto& object : _objectsToHideWhenLocked)
        if (engine::GameObject* o = object.get()) o->SetActive(!_isLocked);
    for (const auto& object : _objectsToShowWhenLocked)
        if (engine::GameObject* o = object.get()) o->SetActive(_isLocked);
    if (engine::Button* start = _startButton.get()) {
        // Buttons are reused, and without this clearing a second Setup would leave two listeners,
        // so one press would hand on the wave twice.
        start->onClick.RemoveAllListeners();
        const engine::Ref<SurvivalWaveSelectButton> self(this);
        start->onClick.AddListener([self] {
            if (SurvivalWaveSelectButton* b = self.get()) b->OnClick();
        });
    }
    if (engine::Text* label = _waveLabel.get())
        label->SetText(LocalizationUtils::LocalizeText(WAVE_NUMBER_KEY, {UtilitesCore::NumeralToRoman(survivalInfo.id)}));
    SetupRewardItems(_rewardId);
    if (engine::Text* play = _playLabel.get()) {
        std::string text = LocalizationUtils::LocalizeText("button_play");
        // A cost of 5 adds the prefix and 5 after the play text; 0 or less leaves the play text
        // alone.
        if (energyCost >= 1) text += ENERGY_COST_PREFIX + std::to_string(energyCost);
        play->SetText(text);
    }
}

void SurvivalWaveSelectButton::SetupRewardItems(int32_t rewardId) {
    if (rewardId <= 0) return;
    if (engine::GameObject* panel = _rewardPanel.get()) SkullsSurvivalServices::Current().SetupOrderedReward(*panel, rewardId, false);
}

void SurvivalWaveSelectButton::OnClick() {
    // The start button stays wired while the wave is locked, so this check is what stops the
    // press.
    if (_isLocked) return;
    if (_clickCallback) _clickCallback(_waveIndex);
}

// Works for locked waves too, as it does not look at the lock. Without an account or a rewards
// screen it does nothing.
void SurvivalWaveSelectButton::OnInfoCallback() {
    KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    RewardsScreenUI* rewards = RewardsScreenUI::Instance();
    if (!account || !rewards) return;
    // A standard exception from building or showing the reward is logged with the wave and reward
    // ids instead of leaving the click handler.
    try {
        const GameUtilsAccount::CashAndCardsReward reward = GameUtilsAccount::GetReward(_rewardId, *account, false);
        rewards->Show(reward, LocalizationUtils::LocalizeText("reward_localization"), false);
    } catch (const std::exception& e) {
        // A wave row naming a reward group the rewards table lacks.
        Log::Error("SurvivalWavesInfoDB wave " + std::to_string(_waveIndex) + ": reward_id " + std::to_string(_rewardId) +
                   " cannot be shown: " + e.what());
    }
}

}  // namespace KorvaneCommon::UI
