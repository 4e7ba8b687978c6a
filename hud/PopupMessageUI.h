#pragma once
// Text pop-ups of the battle screen (and of the lobby): PopupMessageUI shows a
// text and can close itself after a delay of real time; PopupRewardMessageUI
// shows its text until the rewards screen it opened for a reward list closes.

#include <span>
#include <string>
#include <vector>

#include "data/tables/RewardsDB.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/RewardsScreenUI.h"

namespace korv::engine {
class Button;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class PopupMessageUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    static constexpr const char* DEFAULT_TEXT_KEY = "popup_challenge_complete";

    korv::engine::Ref<korv::engine::Text> _textLabel;
    // Seconds of real time an auto-hiding pop-up stays up.
    float _closeDelay = 1.5f;

    // Sets the text and shows the pop-up; with autohide it closes itself after
    // _closeDelay (a new show restarts the wait), or at once when a hidden
    // parent keeps it out of the scene.
    void ShowDialog(bool doLocalize, const std::string& text, bool autohide);
    // Localised: an empty text stands for DEFAULT_TEXT_KEY.
    void SetText(bool doLocalize, const std::string& text);
    void Close(bool isForce);
    bool IsClosing() const { return static_cast<bool>(_closeCoroutine); }
    // A hidden pop-up's close routine has ended with it.
    void OnDisable() override { _closeCoroutine = {}; }

private:
    korv::engine::Routine CloseAfterDelay();
    korv::engine::Coroutine _closeCoroutine;
};

class PopupRewardMessageUI : public PopupMessageUI, public RewardsScreenUI::IListener {
public:
    using Rewards = std::vector<KorvaneServer::GameData::RewardItemData>;
    static void RegisterType();

    // A full-size button: its tap closes the rewards screen.
    korv::engine::Ref<korv::engine::Button> _background;

    // The background's tap runs Proceed; the label gets the default text.
    void Awake() override;
    void OnDestroy() override;
    // The scene's rewards screen shows the list under the title; the pop-up
    // listens to it and hides when it closes.
    void ShowRewards(const Rewards& precalculatedRewards, const std::string& rewardTitle);
    void ShowRewards(std::span<const KorvaneServer::GameData::RewardItemData> precalculatedRewards,
                     const std::string& rewardTitle);
    // Closes the rewards screen.
    void Proceed();
    void OnRewardsScreenShow(bool show) override;

private:
    korv::engine::Ref<RewardsScreenUI> _rewardsScreen;
};

}  // namespace KorvaneCommon::UI
