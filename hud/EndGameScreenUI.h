#pragma once
// The victory and defeat screens of campaign missions, arenas and PvP: the
// battle's rewards in reward cells (or an empty-reward text), in PvP the
// rating counted from its old to its new value with the league icon and a
// league-change effect, and the continue button, which presents newly won
// armours and mates and then leaves the level. The victory screen first offers
// the mission's alternative rewards (a choice of two, or the congratulation
// for a challenge already completed and its earned reward).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/PvpRatingConfig.h"
#include "progression/RewardsScreenUI.h"
#include "protocol/messages/events/MissionCompletedEvent.h"

class SmoothValue;

namespace korv::engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace korv::engine

namespace KorvaneServer {
namespace Operations {
class AbstractResponse;
}
namespace GameData {
class AccountData;
}
namespace QuestEvents {
class QuestEventManager;
}
}  // namespace KorvaneServer

namespace KorvaneCommon::UI {

class AltRewardChoosePanelUI;
class AltRewardWinPanelUI;
class CardUI;
class RewardContainerUI;
class UnitRewardScreenUI;

class EndGameScreenUI : public korv::engine::Behaviour, public RewardsScreenUI::IListener {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using QuestEventManager = KorvaneServer::QuestEvents::QuestEventManager;
    using Reward = KorvaneServer::Events::MissionCompletedEvent::Reward;

    void Awake() override;
    void OnDestroy() override;
    // Prepares the screen for the battle's end: campaign missions and arenas, or PvP.
    void Init(const QuestEventManager* questEventManager, bool isCampaign, bool isPvp);
    void Show();
    bool IsShown() const;
    // The continue button.
    virtual void OnEndClick();
    void OnRewardsScreenShow(bool show) override;
    virtual std::string GenerateNoRewardText(bool isCampaign) = 0;
    // The battle screen's restart and exit (the defeat screen's own buttons).
    void OnRestartClick();
    void OnExitClick();

    const QuestEventManager* QuestManager() const { return _questEventManager; }
    bool IsCampaign() const { return _isCampaign; }
    bool IsPvp() const { return _isPvp; }
    bool IsContinueShown() const;
    // The rating and its change as the count writes them.
    void SetRatingLabel(float rating);
    void SetDeltaRatingLabel(float change);

    // Set in the scene.
    std::vector<Ref<RewardContainerUI>> _rewardContainers;
    Ref<korv::engine::RectTransform> _rewardsContainer;
    Ref<korv::engine::ScrollRect> _scrollRect;
    Ref<UnitRewardScreenUI> _unitRewardScreen;
    Ref<korv::engine::GameObject> _nextButton;
    Ref<korv::engine::Text> _missiontContinueText;
    std::vector<Ref<korv::engine::GameObject>> _campaignObjects;
    std::vector<Ref<korv::engine::GameObject>> _pvpObjects;
    Ref<korv::engine::Text> _noMissionRewardLable;
    std::vector<Ref<RewardContainerUI>> _pvpRewardContainers;
    Ref<korv::engine::RectTransform> _pvpRewardsContainer;
    Ref<PvpRatingConfig> _pvpRatingConfig;
    Ref<korv::engine::Image> _leagueIcon;
    Ref<korv::engine::Text> _deltaRatingLable;
    Ref<korv::engine::Text> _ratingLable;
    Ref<SmoothValue> _ratingSmoothValue;
    Ref<SmoothValue> _deltaRatingSmoothValue;
    Ref<korv::engine::Text> _noPvpRewardLable;
    Ref<korv::engine::Text> _pvpContinueText;
    Ref<korv::engine::GameObject> _leagueIncreaseEffect;
    Ref<korv::engine::GameObject> _leagueDecreaseEffect;

protected:
    // The fields both screens share, registered once.
    static void RegisterBaseType();
    // Presents the reward's armours and mates, then leaves the level.
    void ContinueAfterRewards();
    const std::optional<Reward>& CurrentReward() const { return _reward; }
    KorvaneServer::GameData::AccountData* Account() const { return _account; }

private:
    void SetupReward(bool isCampaign);
    void AddCell(int32_t value, int32_t amount, KorvaneServer::GameData::RewardType type);
    void AddCountedCells(const std::vector<int32_t>& ids, KorvaneServer::GameData::RewardType type);
    void SetupOldPvpData();
    void UpdateRating();
    static korv::engine::Routine RatingAnimation(Ref<EndGameScreenUI> screen);
    void ShowContinue();
    bool SetupLeagueIconIfPossible(int32_t league);
    void LeaveLevel();

    const QuestEventManager* _questEventManager = nullptr;
    std::optional<Reward> _reward;
    KorvaneServer::GameData::AccountData* _account = nullptr;
    bool _isCampaign = false;
    bool _isPvp = false;
    int _currentContainerIndex = 0;
    std::vector<Ref<RewardContainerUI>>* _currentRewardContainers = nullptr;
    korv::engine::RectTransform* _curremtRewardsContent = nullptr;
    korv::engine::Text* _noRewardLable = nullptr;
    korv::engine::Text* _continueText = nullptr;
    bool _oldPvpDataIsSetupped = false;
    std::string _deltaRatingText;
    std::string _ratingText;
    Ref<korv::engine::GameObject> _leagueChangeEffect;
    korv::ListenerId _continueReaction;
    korv::ListenerId _leagueReaction;
};

class NewVictoryScreenUI : public EndGameScreenUI {
public:
    static void RegisterType();

    void OnEndClick() override;
    std::string GenerateNoRewardText(bool isCampaign) override;
    void ShowBigCard(int32_t cardId);

    Ref<AltRewardChoosePanelUI> _altRewardPanel;
    Ref<AltRewardWinPanelUI> _altRewardWinPanel;
    Ref<korv::engine::GameObject> _loadingPanel;
    Ref<CardUI> _bigCard;
    Ref<korv::engine::GameObject> _bigCardPanel;
    // Designer references that no behaviour of the screen reads.
    Ref<korv::engine::GameObject> _xpSkullContainer;
    Ref<korv::engine::GameObject> _xpSkullPrefab;
    Ref<SmoothValue> _xpSkullProgressController;
    Ref<korv::engine::GameObject> _mainQuestEffect;
    Ref<korv::engine::GameObject> _levelUp;
    std::vector<Ref<korv::engine::GameObject>> _xpSkulls;
    bool _needTriggerEndSkullsAnim = false;

    // The answers to the alternative reward requests.
    void OnAltRewardsReceived(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply);
    void OnCompletedAltRewardChecked(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply);

private:
    void CheckCompletedAltReward();
    void OnAltRewardChoosen() { ContinueAfterRewards(); }
};

class DefeatScreenUI : public EndGameScreenUI {
public:
    static void RegisterType();
    std::string GenerateNoRewardText(bool isCampaign) override;
};

// Marks the defeat dialog object; no data, no behaviour.
class DefeatDialog : public korv::engine::Behaviour {
public:
    static void RegisterType();
};

}  // namespace KorvaneCommon::UI
