#pragma once
// The lobby's subscription offers: an offer is bought once and then pays its
// rewards step by step, step 1 at once and each further step a fixed number of
// minutes after the last claim. The controller asks the server for the offers
// the account may buy and its progress through bought ones, counts the
// available offers' lifetimes down (a bought offer never expires here), buys
// (in-game cash, or a store purchase kept under "pending_subsoffer_purchase"
// until it completes), claims the steps and forgets what expired or is done.
// It drives the lobby button and the dialog (SubscriptionOfferPanels.cpp).
// All dates are device milliseconds.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "shell/SubscriptionOfferClientController.h"

namespace korv::engine {
class RectTransform;
}

namespace KorvaneCommon {
class AccountActiveSubsOfferData;
class AccountShownSubsOfferData;
}  // namespace KorvaneCommon

namespace KorvaneServer::GameData {
class AccountData;
class SubscriptionOfferData;
}  // namespace KorvaneServer::GameData

namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class GameButtonUI;
class SubsOfferStep;
class SubscriptionOfferLobbyButton;
class SubscriptionOffersDialog;
class AvailableSubscriptionOfferPanel;
class SubscriptionOfferStepsPanel;
class RewardContainerUI;

class SubscriptionOfferClientController : public ISubscriptionOfferClientController,
                                          public std::enable_shared_from_this<SubscriptionOfferClientController> {
public:
    static constexpr const char* TYPE_NAME = "SubscriptionOfferClientController";
    // An end date or a claim time counts as reached this many milliseconds before it.
    static constexpr int64_t SECONDS_TIMER_THRESHOLD = 1000;
    static constexpr int64_t NO_DATE = std::numeric_limits<int64_t>::max();
    // The reward group told to the lobby when a store-bought offer completes.
    static constexpr int32_t STORE_PURCHASE_REWARD_GROUP = 666;
    static constexpr const char* IMAGES_GROUP = "subs_offers";
    static constexpr float REWARD_CARD_LEVELS_SPACING = -6.01f;
    static constexpr float BOTTOM_GRADIENT_POSITION = 0.01f;

    // Binds the signed-in account.
    SubscriptionOfferClientController();
    ~SubscriptionOfferClientController() override;

    // ---- offers, purchases and claims ----
    void InitSubscriptionOffers(SubscriptionOfferLobbyButton* button, SubscriptionOffersDialog* dialog) override;
    void UpdateSubscriptionOffersData();
    void OnAccountSubsOffers(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response);
    void UpdateAvailableSubsOfferEndingTimer();
    void OnBuySubsOfferButtonClick(int32_t subsOfferId);
    void OnBuyConfirmed(int32_t subsOfferId);
    void CompleteSubsOfferPurchase(int32_t subsOfferId) override;
    void OnSubsOfferPurchase(int32_t subsOfferId);
    void GetStepReward();
    void OnStepReward(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response);
    void DeleteSubsOffer(bool keepOpen, const std::vector<int32_t>& subsOfferIds);
    void CheckReadyActiveSubsOffersRewards() {}
    // The next-claim date of a bought offer's record.
    static int64_t CountSubsOfferCooldownFinishDate(const KorvaneCommon::AccountActiveSubsOfferData& record);
    // The end date of an available offer's record: a value of 0 or less has no lifetime.
    static int64_t CountSubsOfferFinishDate(const KorvaneCommon::AccountShownSubsOfferData& record);
    // Minutes formed in 32 bits, as the server's dates are.
    static int64_t MinutesToMillis(int32_t minutes);

    // ---- the views ----
    void ShowAccountSubsOffers();
    void InstantiateSubsButton(int32_t subsOfferId, bool bought);
    void ShowFirstSubsOffer();
    void UpdateLabelButtonsPanelVisibility();
    void SetupAvailableSubsOfferPanel(int32_t subsOfferId);
    void SetupActiveSubsOfferPanel(int32_t subsOfferId);
    void SetupActiveSubsOfferStepsPanel(int32_t subsOfferId, bool bought, bool scrollToCurrent);
    void SetupHideStepsButton(bool visible);
    void SetupGetNextRewardButton();
    std::vector<RewardContainerUI*> SetupRewardContainers(int32_t rewardId, const RewardContainerUI* cellTemplate,
                                                          korv::engine::RectTransform* container);
    void CloseCurrentSubsOfferPanel();
    void CloseSubsOffersDialog();
    bool IsDialogShown() const;

    // ---- what it holds ----
    const korv::Dictionary<int32_t, int64_t>& AvailableFinishDates() const { return _availableSubsOffersFinishDate; }
    const korv::Dictionary<int32_t, int32_t>& ActiveLastSteps() const { return _activeSubsOffersLastRecievedStepNumber; }
    const korv::Dictionary<int32_t, int64_t>& ActiveCooldownDates() const { return _activeSubsOffersFinishCooldownDate; }
    int32_t CurrentSubsOfferId() const { return _currentSubsOfferId; }
    int64_t ClosestEndingDate() const { return _closestAvailableSubsOffersEndingDate; }
    const korv::Dictionary<int32_t, korv::engine::Ref<GameButtonUI>>& LabelButtons() const { return _subsOfferLableButtons; }
    const std::vector<korv::engine::Ref<SubsOfferStep>>& StepItems() const { return _subsOfferStepItems; }

private:
    void SetupLobbyButton();
    void HideLobbyButton();
    void RecountClosestEndingDate();
    void SetupHeader(const KorvaneServer::GameData::SubscriptionOfferData& offer);
    void SetupStepItem(SubsOfferStep& item, int32_t stepNumber, int32_t rewardId, bool bought);
    void LoadPoster(AvailableSubscriptionOfferPanel& panel, const std::string& imageKey);
    void DestroyLabelButtons();
    std::weak_ptr<SubscriptionOfferClientController> Weak() { return weak_from_this(); }

    korv::Dictionary<int32_t, int64_t> _availableSubsOffersFinishDate;
    korv::Dictionary<int32_t, int32_t> _activeSubsOffersLastRecievedStepNumber;
    korv::Dictionary<int32_t, int64_t> _activeSubsOffersFinishCooldownDate;
    int32_t _currentSubsOfferId = 0;
    int64_t _closestAvailableSubsOffersEndingDate = NO_DATE;
    int64_t _closestActiveSubsOfferRewardingDate = NO_DATE;
    bool _subsIsChanged = true;
    KorvaneServer::GameData::AccountData* _account = nullptr;
    korv::engine::Ref<SubscriptionOfferLobbyButton> _subsOfferLobbyButton;
    korv::engine::Ref<SubscriptionOffersDialog> _subscriptionOffersDialog;
    korv::engine::Ref<AvailableSubscriptionOfferPanel> _availableSubsOfferPanel;
    korv::engine::Ref<SubscriptionOfferStepsPanel> _subsOfferStepsPanel;
    korv::Dictionary<int32_t, korv::engine::Ref<GameButtonUI>> _subsOfferLableButtons;
    std::vector<korv::engine::Ref<SubsOfferStep>> _subsOfferStepItems;
};

}  // namespace KorvaneCommon::UI
