#pragma once
// The alternative rewards of a challenge: the choice between two reward rows
// (one choice per Show; the chosen row is asked for, granted when the answer
// brings it, and the callback runs), and the congratulation panel of a
// challenge already completed, whose button runs its callback.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Button;
class Text;
}  // namespace korv::engine

namespace KorvaneServer {
namespace Operations {
class AbstractResponse;
}
namespace GameData {
class RewardItemData;
}
}  // namespace KorvaneServer

namespace KorvaneCommon::UI {

class RewardContainerUI;

class AltRewardChoosePanelUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    // Binds the choice buttons ("ChooseFirst", "ChooseSecond").
    void Awake() override;
    // The two reward rows (RewardsDB row ids) and the server's ids of the two offers.
    void Show(int32_t firstRewardId, int32_t secondRewardId, int32_t localFirstId, int32_t localSecondId,
              std::function<void()> callback);
    // Ignored once a choice was made since the last Show.
    void ChooseReward(bool isFirst);
    bool IsItemSelected() const { return _isItemSelected; }
    int32_t LocalFirstRewardId() const { return _localFirstRewardId; }
    int32_t LocalSecondRewardId() const { return _localSecondRewardId; }
    // The answer to the choice: hides the panel, grants the answer's reward and runs the callback.
    void OnRewardChoosen(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply);

    korv::engine::Ref<RewardContainerUI> _firstRewardContainer;
    korv::engine::Ref<RewardContainerUI> _secondRewardContainer;

private:

    int32_t _localFirstRewardId = 0;
    int32_t _localSecondRewardId = 0;
    std::function<void()> _callback;
    bool _isItemSelected = false;
    const KorvaneServer::GameData::RewardItemData* _firstRewardItem = nullptr;
    const KorvaneServer::GameData::RewardItemData* _secondRewardItem = nullptr;
};

class AltRewardWinPanelUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    void Awake() override;
    // The label reads "alt_reward_win_" and the challenge id, localised.
    void Show(int32_t challengeId, std::function<void()> callback);
    void Hide();

    korv::engine::Ref<korv::engine::Text> _congratsLabel;
    korv::engine::Ref<korv::engine::Button> _getRewardButton;

private:
    std::function<void()> _callback;
};

}  // namespace KorvaneCommon::UI
