#pragma once
// The rate-us dialog with its star buttons: the player picks stars, the
// server records the rating and grants a reward; high ratings go on to the
// store page, low ones to the feedback form, which mails the player's text to
// support. Then the reward notice.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Button;
class GameObject;
class InputField;
}  // namespace korv::engine

namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class GameButtonUI;
class RateDialog;
class SmallRewardsPanel;

class RateButton : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::GameObject> _highlight;
    int _index = 0;
    korv::engine::Ref<korv::engine::Button> _button;
    korv::engine::Ref<RateDialog> _rateDialog;

    int Index() const { return _index; }
    void Init(RateDialog* rateDialog);
    // Shows or hides the lit star.
    void Toggle(bool show);
    void OnButtonClick();
};

class RateRewardDialog : public korv::engine::Behaviour {
public:
    static constexpr const char* REWARD_NOT_VIEWED_PREF = "IsRateRewardNotViewed";
    static void RegisterType();
    korv::engine::Ref<SmallRewardsPanel> _rateReward;
    void Show();
    void Hide();
};

class RateFeedbackDialog : public korv::engine::Behaviour {
public:
    static constexpr const char* SUBJECT = "Feedback from Velmora Rate Us";
    static void RegisterType();
    korv::engine::Ref<korv::engine::InputField> _feedbackInput;
    korv::engine::Ref<korv::engine::Button> _sendButton;
    // The recipient: the maker's support address (a setting).
    std::string _supportMail;
    korv::engine::Ref<RateRewardDialog> _rateReward;

    void Awake() override;
    void CheckInput(const std::string& feedbackStr);
    void SendFeedback();
    void Hide();
};

class RateDialog : public korv::engine::Behaviour {
public:
    static constexpr const char* MISSIONS_COMPLETE_PREF = "TotalMissionsCompleted";
    static constexpr const char* LAST_COUNT_MISSION_CHECK = "LastPVEWinCheck";
    static constexpr const char* BUY_FOR_REAL_PREF = "BuyForRealCounter";
    static constexpr const char* LAST_LOBBY_LEAVE_TIME_PREF = "LastLobbyTime";
    static constexpr const char* USER_ENTER_COUNTER_PREF = "UserEnterCounter";
    static constexpr const char* FORCED_COOLDOWN_PREF = "RateForcedCooldownBegin";
    static constexpr const char* PVP_WINS_PREF = "PlayerPVPWins";
    static constexpr const char* PVP_LAST_CHECK_PREF = "LastPVPWinCheck";
    static void RegisterType();

    korv::engine::Ref<korv::engine::GameObject> _rateButtonsContainer;
    // The game's page in the store (a setting).
    std::string _androidAppUrl;
    korv::engine::Ref<SmallRewardsPanel> _rateReward;
    korv::engine::Ref<RateRewardDialog> _rateRewardDialog;
    korv::engine::Ref<RateFeedbackDialog> _feedbackDialog;
    korv::engine::Ref<GameButtonUI> _rateButtonConfirm;

    void Init();
    void Toggle(bool show, const std::string& trigger, int missionId, int productId);
    void OnRateClick(int index);
    void OnSendClick();
    void OnRateRewardGranted(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply);

    int SelectedIndex() const { return _selectedIndex; }
    const std::vector<korv::engine::Ref<RateButton>>& RateButtons() const { return _rateButtons; }

private:
    std::vector<korv::engine::Ref<RateButton>> _rateButtons;
    int _selectedIndex = 0;
    bool _isInitialized = false;
    std::string _rateTrigger;
    int _missionId = -1;
    int _productId = -1;
};

}  // namespace KorvaneCommon::UI
