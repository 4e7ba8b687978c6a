/*
 * Keeps the client's picture of subscription offers in maps keyed by offer id and drives the lobby
 * button, dialog and timer from them. A server answer rebuilds the maps; a purchase then moves an
 * offer from the available map to the active ones, each claimed reward advances its step and
 * cooldown, and the last step or a passed deadline removes it. Dates are in milliseconds. Requests
 * and timers hold the controller weakly, so an answer that arrives after it is gone finds no
 * controller to change.
 */
#include "shop/SubscriptionOfferClientController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/CashAndCardsReward.h"
#include "account/ChapterUtils.h"
#include "account/GameUtilsAccount.h"
#include "account/OperationsCalculator.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "core/Clock.h"
#include "core/DateTimeUtils.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/economy/PriceType.h"
#include "data/economy/SubscriptionOffersDB.h"
#include "engine/GameObject.h"
#include "lobby/LobbyUI.h"
#include "progression/RewardsScreenUI.h"
#include "protocol/messages/responses/AccountActiveSubsOfferData.h"
#include "protocol/messages/responses/AccountShownSubsOfferData.h"
#include "protocol/messages/responses/BuySubsOfferResponse.h"
#include "protocol/messages/responses/GetAccountSubsOffersResponse.h"
#include "protocol/messages/responses/RecieveNextSubsOfferRewardResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/ads/AdsHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shop/CreditsUtil.h"
#include "shop/LootboxData.h"
#include "shop/SubscriptionOfferViews.h"
#include "ui/GameButtonUI.h"
#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"
#include "ui/UITimer.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::PriceType;
using KorvaneServer::GameData::SubscriptionOfferData;
using KorvaneServer::GameData::SubscriptionOffersDB;
using KorvaneServer::Operations::AbstractResponse;

namespace {

int64_t SubsOfferNow() { return GameUtilsCore::CurrentTime(); }

// Whole seconds from now to the date, rounded up.
int32_t SubsOfferSecondsLeft(int64_t date, int64_t now) {
    // 1,500 ms left gives 2 rather than 1, so a countdown does not reach zero half a second before
    // the date.
    return static_cast<int32_t>(std::ceil(static_cast<float>(date - now) / 1000.0f));
}

// An answer's record or reward that the server left out reads as the type's default.
bool IsDefaultSubsOfferRecord(const AccountActiveSubsOfferData& r) {
    // One field that differs is enough for the record to count as sent, even if its id is 0.
    return r.Id == 0 && r.LastRecievedStep == 0 && r.LastRecievedStepDate == 0 && !r.IsRebuyable;
}

// A list counts as present once it has a value, whatever it holds. A field added to the reward
// must be tested here too, or OnStepReward drops a reward made of that field alone as missing.
bool IsDefaultSubsOfferReward(const GameUtilsAccount::CashAndCardsReward& r) {
    const GameUtilsAccount::CashAndCardsReward::Ints* lists[] = {&r.cash, &r.cards, &r.craftGroups, &r.completedChallenges,
                                                                 &r.extraMates, &r.lootboxes, &r.shards, &r.armor,
                                                                 &r.runes, &r.mateLevels};
    for (const auto* list : lists)
        if (list->has_value()) return false;
    return r.pvpWins == 0 && r.skullsX2Bonus == 0 && r.skulls == 0 && !r.cardSaved && !r.cardDoubled &&
           r.battlePassPoints == 0 && !r.battlePassIsPremiun && !r.battlePassBoosts && r.personalKeys == 0 &&
           r.personalPoints == 0;
}

// The handlers reach this through a failed dynamic_cast, which yields null for a null response as
// well as for one of another type.
void LogWrongSubsOfferAnswer() {
    Log::Error(std::string(SubscriptionOfferClientController::TYPE_NAME) + ": wrong response type");
}

}  // namespace

// The session account is looked up once, here, and may be null, which is why the methods below
// test _account before they use it.
SubscriptionOfferClientController::SubscriptionOfferClientController() : _account(SessionAccount::Get()) {}

SubscriptionOfferClientController::~SubscriptionOfferClientController() = default;

// The unsigned multiplication wraps where a signed one would be undefined. 35,791 minutes give
// 2,147,460,000 and still fit, while 35,792 would come back as -2,147,447,296.
int64_t SubscriptionOfferClientController::MinutesToMillis(int32_t minutes) {
    // The server forms the product in 32 bits: rows stay below 35,792 minutes.
    return static_cast<int32_t>(static_cast<uint32_t>(minutes) * 60000u);
}

// The cooldown starts at the last received step. An offer whose row is unknown has no cooldown.
int64_t SubscriptionOfferClientController::CountSubsOfferCooldownFinishDate(const AccountActiveSubsOfferData& record) {
    const SubscriptionOfferData* offer = SubscriptionOffersDB::TryGet(record.Id);
    const int64_t timeout = MinutesToMillis(offer ? offer->BetweenStepsTimeoutMin : 0);
    if (record.LastRecievedStepDate != 0) return record.LastRecievedStepDate + timeout;
    // Nothing has been received yet, so the date is put one full timeout back and the first reward
    // has no wait: with a timeout of 60 minutes the cooldown ended an hour ago.
    return SubsOfferNow() - timeout;
}

// The sign tells two kinds of offer apart. Shown at 600,000 with a lifetime of 5 minutes, an offer
// ends at 900,000; without a lifetime, or without a row, the result is -600,000, which means no
// deadline but still keeps the show date for OnSubsOfferPurchase. Code that looks for deadlines
// must therefore skip values that are not positive.
int64_t SubscriptionOfferClientController::CountSubsOfferFinishDate(const AccountShownSubsOfferData& record) {
    const SubscriptionOfferData* offer = SubscriptionOffersDB::TryGet(record.Id);
    if (offer && offer->OfferLifetimeMin >= 1) return record.ShowDate + MinutesToMillis(offer->OfferLifetimeMin);
    return -record.ShowDate;
}

// The views are stored before the request goes out, because the handler of its answer works on
// them. A null dialog leaves both panels null.
void SubscriptionOfferClientController::InitSubscriptionOffers(SubscriptionOfferLobbyButton* button,
                                                               SubscriptionOffersDialog* dialog) {
    _subsOfferLobbyButton = engine::Ref<SubscriptionOfferLobbyButton>(button);
    _subscriptionOffersDialog = engine::Ref<SubscriptionOffersDialog>(dialog);
    _availableSubsOfferPanel = engine::Ref<AvailableSubscriptionOfferPanel>(dialog ? dialog->AvailableSubsOfferPanel() : nullptr);
    _subsOfferStepsPanel = engine::Ref<SubscriptionOfferStepsPanel>(dialog ? dialog->SubsOfferStepsPanel() : nullptr);
    UpdateSubscriptionOffersData();
}

// ---- the refresh ----

void SubscriptionOfferClientController::UpdateSubscriptionOffersData() {
    ServerRequest::GetAccountSubsOffers([weak = Weak()](std::shared_ptr<AbstractResponse> response) {
        if (auto self = weak.lock()) self->OnAccountSubsOffers(std::move(response));
    });
}

void SubscriptionOfferClientController::OnAccountSubsOffers(std::shared_ptr<AbstractResponse> response) {
    const auto* answer = dynamic_cast<const KorvaneServer::Operations::GetAccountSubsOffersResponse*>(response.get());
    // An unusable answer returns before anything is reset, so the offers known so far stay in
    // place.
    if (!answer) {
        LogWrongSubsOfferAnswer();
        return;
    }
    _currentSubsOfferId = 0;
    DestroyLabelButtons();
    if (SubscriptionOffersDialog* dialog = _subscriptionOffersDialog.get())
        if (GameButtonUI* close = dialog->CloseButton.get(); close && close->Button()) close->Button()->onClick.RemoveAllListeners();
    // The maps are emptied and refilled rather than merged, so an offer the server no longer lists
    // disappears.
    _availableSubsOffersFinishDate = {};
    _activeSubsOffersLastRecievedStepNumber = {};
    _activeSubsOffersFinishCooldownDate = {};
    // NO_DATE has to be later than any real date, because the closest date is found with std::min
    // starting from it.
    _closestAvailableSubsOffersEndingDate = NO_DATE;
    _closestActiveSubsOfferRewardingDate = NO_DATE;
    for (const AccountActiveSubsOfferData& record : answer->ActiveSubsOffers) {
        _activeSubsOffersFinishCooldownDate[record.Id] = CountSubsOfferCooldownFinishDate(record);
        _activeSubsOffersLastRecievedStepNumber[record.Id] = record.LastRecievedStep;
    }
    for (const AccountShownSubsOfferData& record : answer->AvailableSubsOffers) {
        const int64_t end = CountSubsOfferFinishDate(record);
        _availableSubsOffersFinishDate[record.Id] = end;
        // Offers without a deadline hold zero or a negative value, which would otherwise win the
        // minimum.
        if (end > 0) _closestAvailableSubsOffersEndingDate = std::min(_closestAvailableSubsOffersEndingDate, end);
    }
    if (!_activeSubsOffersLastRecievedStepNumber.empty() || !_availableSubsOffersFinishDate.empty()) {
        SetupLobbyButton();
        UpdateAvailableSubsOfferEndingTimer();
    }
    // The dialog is redrawn last, because the timer update above may already have deleted offers
    // whose time is up.
    if (IsDialogShown()) ShowAccountSubsOffers();
}

// Needed after the available map loses an entry, since the stored minimum may have belonged to it.
// Ends of 9,000, 5,000 and -600,000 give 5,000.
void SubscriptionOfferClientController::RecountClosestEndingDate() {
    _closestAvailableSubsOffersEndingDate = NO_DATE;
    for (const auto& [id, end] : _availableSubsOffersFinishDate)
        if (end > 0) _closestAvailableSubsOffersEndingDate = std::min(_closestAvailableSubsOffersEndingDate, end);
}

// Removes offers that have run out, then sets the lobby countdown to the next deadline with itself
// as the callback, so each deadline leads to the next until none is left.
void SubscriptionOfferClientController::UpdateAvailableSubsOfferEndingTimer() {
    const int64_t now = SubsOfferNow();
    // An end that lies no more than the threshold ahead already counts as reached, so a timer that
    // fires slightly early still removes its offer.
    if (_closestAvailableSubsOffersEndingDate != NO_DATE &&
        now + SECONDS_TIMER_THRESHOLD >= _closestAvailableSubsOffersEndingDate) {
        // The ids are collected first because DeleteSubsOffer erases from the map this loop walks.
        std::vector<int32_t> ended;
        for (const auto& [id, end] : _availableSubsOffersFinishDate)
            if (end >= 1 && end <= now + SECONDS_TIMER_THRESHOLD) ended.push_back(id);
        DeleteSubsOffer(false, ended);
    }
    // The deleted offers held the closest date, so it must be found again before the countdown is
    // set.
    RecountClosestEndingDate();
    SubscriptionOfferLobbyButton* button = _subsOfferLobbyButton.get();
    if (!button) return;
    UITimer* timer = button->ClosestAvailableSubsOfferEndingTimer.get();
    if (!timer) return;
    // The remaining offers, if there are any, have no deadline, so there is nothing to count down
    // to.
    if (_closestAvailableSubsOffersEndingDate == NO_DATE) {
        timer->SetEnabled(false);
        return;
    }
    timer->SetEnabled(true);
    // The current time is passed in whole seconds, while the stored dates stay in milliseconds.
    timer->Show(now / 1000, SubsOfferSecondsLeft(_closestAvailableSubsOffersEndingDate, now),
                [weak = Weak()] {
                    if (auto self = weak.lock()) self->UpdateAvailableSubsOfferEndingTimer();
                },
                LocalizationUtils::LocalizeText("sale_days_left"), "", true);
}

// ---- buying ----

void SubscriptionOfferClientController::OnBuySubsOfferButtonClick(int32_t subsOfferId) {
    const SubscriptionOfferData* offer = SubscriptionOffersDB::TryGet(subsOfferId);
    if (!offer) return;
    const std::string price = CreditsUtil::GetPriceString(static_cast<PriceType>(offer->PriceType), offer->PriceValue);
    MessageBox::ShowMessage(false, LocalizationUtils::LocalizeText("subsoffer_buy_confirm_text", {price}), "", nullptr,
                            price, MakeAction([weak = Weak(), subsOfferId] {
                                if (auto self = weak.lock()) self->OnBuyConfirmed(subsOfferId);
                            }),
                            LocalizationUtils::LocalizeText("button_cancel"), nullptr);
}

// The price type decides the route. A store purchase is finished by CompleteSubsOfferPurchase, a
// purchase with game currency by the server's answer, and both end in OnSubsOfferPurchase.
void SubscriptionOfferClientController::OnBuyConfirmed(int32_t subsOfferId) {
    const SubscriptionOfferData* offer = SubscriptionOffersDB::TryGet(subsOfferId);
    if (!offer) return;
    // The offer's Discount is only shown by the buy button: the price is the row's.
    const auto priceType = static_cast<PriceType>(offer->PriceType);
    const std::weak_ptr<SubscriptionOfferClientController> weak = Weak();
    switch (priceType) {
        case PriceType::INAPP: {
            Log::Warning("SubsOffer StorePurchase Purchase Id: " + std::to_string(subsOfferId));
            // The id is written and saved before the store is called, so a purchase cut off by the
            // end of the program can still be matched to its offer. CompleteSubsOfferPurchase
            // deletes the key.
            korv::Preferences::Current().SetInt(CreditsUtil::PENDING_SUBSOFFER_KEY, subsOfferId);
            korv::Preferences::Current().Save();
            CreditsUtil::PurchaseCredits(offer->PriceValue, [weak, subsOfferId](CreditsUtil::Response) {
                if (auto self = weak.lock()) self->CompleteSubsOfferPurchase(subsOfferId);
            });
            return;
        }
        case PriceType::CREDITS:
        case PriceType::PARTS:
        case PriceType::BOOSTERS: {
            const std::vector<int32_t> price = *LootboxData::CashPrice(offer->PriceType, offer->PriceValue);
            CreditsUtil::CheckEnoughCash(price, [weak, price, subsOfferId](CreditsUtil::Response) {
                ProgressDialogUI::ShowProgress("label_status_connecting", true);
                ServerRequest::BuySubsOffer(price, subsOfferId, [weak, subsOfferId](std::shared_ptr<AbstractResponse> r) {
                    // Hidden before any test, so that no early return below leaves the progress
                    // window open.
                    ProgressDialogUI::Hide();
                    const auto* answer = dynamic_cast<const KorvaneServer::Operations::BuySubsOfferResponse*>(r.get());
                    if (!answer) {
                        LogWrongSubsOfferAnswer();
                        return;
                    }
                    auto self = weak.lock();
                    if (!self || !self->_account) return;
                    // The account is charged only after the server has answered, and with the
                    // amount from that answer rather than the price computed here. Saving follows
                    // so that the stored account includes the charge.
                    self->_account->ChargeCash(answer->Cash, true);
                    UtilitesAccount::SaveAccount(false);
                    self->OnSubsOfferPurchase(subsOfferId);
                });
            });
            return;
        }
        case PriceType::ADS:
            if (AdsHelper* ads = AdsHelper::Instance()) ads->OfferToShowRewardedVideo();
            return;
        case PriceType::FREE:
            return;
    }
}

// The second half of a store purchase. It needs only the id, not the state of the click that began
// it, and still records the purchase when the offer's row or the account is missing.
void SubscriptionOfferClientController::CompleteSubsOfferPurchase(int32_t subsOfferId) {
    const SubscriptionOfferData* offer = SubscriptionOffersDB::TryGet(subsOfferId);
    if (offer && _account)
        if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::Instance())
            lobby->OnSpecialOfferBought(offer->PriceValue,
                                        GameUtilsAccount::GetReward(STORE_PURCHASE_REWARD_GROUP, *_account, false), 0,
                                        false, "");
    // The store already credited the purchase: the server only records it, unanswered.
    ServerRequest::BuySubsOffer(std::vector<int32_t>(KorvaneServer::GameData::OperationsCalculator::CASH_TYPES, 0), subsOfferId, nullptr);
    // The key is kept until the server request has been issued, so an interruption before this
    // point leaves the id stored.
    korv::Preferences::Current().DeleteKey(CreditsUtil::PENDING_SUBSOFFER_KEY);
    OnSubsOfferPurchase(subsOfferId);
}

// Turns an available offer into an active one locally, without asking the server for the list
// again. The minutes since the first show must be worked out before the offer leaves the available
// map, as its end date is their only source.
void SubscriptionOfferClientController::OnSubsOfferPurchase(int32_t subsOfferId) {
    const SubscriptionOfferData* offer = SubscriptionOffersDB::TryGet(subsOfferId);
    const int32_t lifetime = offer ? offer->OfferLifetimeMin : 0;
    // An offer not in the available map (a purchase of an earlier run completed before
    // the list arrived) counts 0 minutes since its first show.
    int64_t minutesSinceShow = 0;
    int64_t end = 0;
    if (_availableSubsOffersFinishDate.TryGetValue(subsOfferId, end)) {
        // Both forms of the end date lead back to the show minute: 900,000 with a lifetime of 5
        // gives 15 - 5 = 10, and -600,000 gives 10 directly. At server minute 25 the offer was
        // bought 15 minutes after it was shown.
        const int64_t showMinute = end <= 0 ? -end / 60000 : end / 60000 - lifetime;
        minutesSinceShow = GameUtilsCore::CurrentServerTime() / 60000 - showMinute;
    }
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->OnSubscriptionOfferBuy(subsOfferId,
                                          _account ? KorvaneServer::ChapterUtils::GetAccountCampainProgress(*_account) : "",
                                          _account ? _account->paymentsCount : 0, static_cast<int32_t>(minutesSinceShow));
    // Step 0 with a cooldown that is already over is the same state a refresh gives an active
    // offer from which nothing has been received.
    _activeSubsOffersLastRecievedStepNumber[subsOfferId] = 0;
    _activeSubsOffersFinishCooldownDate[subsOfferId] =
        SubsOfferNow() - MinutesToMillis(offer ? offer->BetweenStepsTimeoutMin : 0);
    _availableSubsOffersFinishDate.Remove(subsOfferId);
    CloseCurrentSubsOfferPanel();
    if (IsDialogShown()) {
        engine::Ref<GameButtonUI> label;
        if (_subsOfferLableButtons.TryGetValue(subsOfferId, label))
            if (GameButtonUI* button = label.get(); button && button->Button()) {
                // The old listener goes first, so one click does not run both the earlier action
                // and the active panel. The click made here then opens that panel at once.
                button->Button()->onClick.RemoveAllListeners();
                button->Button()->onClick.AddListener([weak = Weak(), subsOfferId] {
                    if (auto self = weak.lock()) self->SetupActiveSubsOfferPanel(subsOfferId);
                });
                button->ClickButton();
            }
    }
    // The bought offer may have held the closest deadline, and the timer update tests the stored
    // date before it recounts.
    RecountClosestEndingDate();
    UpdateAvailableSubsOfferEndingTimer();
    if (IsDialogShown())
        MessageBox::ShowMessage(false, LocalizationUtils::LocalizeText("subsoffer_bought_text"), "", nullptr,
                                LocalizationUtils::LocalizeText("button_ok"), MakeAction([] { MessageBox::HideMessage(); }),
                                "", nullptr);
}

// ---- claiming ----

void SubscriptionOfferClientController::GetStepReward() {
    ProgressDialogUI::ShowProgress("label_status_connecting", true);
    ServerRequest::RecieveNextRewardOfSubsOffer(_currentSubsOfferId, [weak = Weak()](std::shared_ptr<AbstractResponse> r) {
        // The progress window does not belong to the controller, so it must be closed even when
        // the controller is gone.
        if (auto self = weak.lock()) self->OnStepReward(std::move(r));
        else ProgressDialogUI::Hide();
    });
}

// Both parts of the answer are checked before the account is touched, so an answer without a
// record or a reward changes nothing. After that the reward is granted, shown and saved, and only
// then is the offer moved on or removed.
void SubscriptionOfferClientController::OnStepReward(std::shared_ptr<AbstractResponse> response) {
    ProgressDialogUI::Hide();
    auto* answer = dynamic_cast<KorvaneServer::Operations::RecieveNextSubsOfferRewardResponse*>(response.get());
    if (!answer) {
        LogWrongSubsOfferAnswer();
        return;
    }
    // This refers into the answer, which the response parameter keeps alive until the method
    // returns.
    const AccountActiveSubsOfferData& record = answer->ActiveSubsOfferData;
    if (IsDefaultSubsOfferRecord(record)) {
        Log::Error(std::string(TYPE_NAME) + ": ActiveSubsOfferData of subscriptional offer " +
                   std::to_string(_currentSubsOfferId) + " is default");
        return;
    }
    if (IsDefaultSubsOfferReward(answer->Reward)) {
        Log::Error(std::string(TYPE_NAME) + ": reward of subscription offer " + std::to_string(record.Id) + " at step " +
                   std::to_string(record.LastRecievedStep) + " is default");
        return;
    }
    const int32_t id = record.Id;
    const int32_t step = record.LastRecievedStep;
    if (_account) KorvaneServer::GameData::AccountUtils::GrantReward(*_account, &answer->Reward);
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance()) screen->Show(answer->Reward, "", true);
    UtilitesAccount::SaveAccount(false);
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->OnSubscriptionOfferRewardRecieve(
            id, step, KorvaneServer::DateTimeUtils::ToYYYYMMDD_HHMMSS(korv::DateTime::FromTicks(korv::Clock::Device().UtcNowTicks())));
    // After the last step the offer leaves all maps. A rebuyable one keeps the dialog open and
    // fetches the list again, since only the server can offer it anew.
    if (answer->IsLastStep) {
        DeleteSubsOffer(answer->IsRebuyable, {id});
        if (answer->IsRebuyable) UpdateSubscriptionOffersData();
        return;
    }
    _activeSubsOffersLastRecievedStepNumber[id] = step;
    // The new cooldown runs from the step date in the answer, and it is stored before the panel is
    // set up again.
    _activeSubsOffersFinishCooldownDate[id] = CountSubsOfferCooldownFinishDate(record);
    SetupActiveSubsOfferStepsPanel(_currentSubsOfferId, true, false);
}

// ---- removing ----

void SubscriptionOfferClientController::DeleteSubsOffer(bool keepOpen, const std::vector<int32_t>& subsOfferIds) {
    for (const int32_t id : subsOfferIds) {
        _availableSubsOffersFinishDate.Remove(id);
        _activeSubsOffersLastRecievedStepNumber.Remove(id);
        _activeSubsOffersFinishCooldownDate.Remove(id);
        engine::Ref<GameButtonUI> label;
        if (_subsOfferLableButtons.TryGetValue(id, label)) {
            // The button object may already be gone while its entry remains, so the entry is
            // removed either way.
            if (GameButtonUI* button = label.get()) {
                if (button->Button()) button->Button()->onClick.RemoveAllListeners();
                engine::World::Current().Destroy(button->gameObject());
            }
            _subsOfferLableButtons.Remove(id);
        }
    }
    if (keepOpen) {
        CloseCurrentSubsOfferPanel();
        return;
    }
    // Both kinds of offer must be gone: an active offer without any available ones still needs the
    // dialog and the lobby button.
    if (_availableSubsOffersFinishDate.empty() && _activeSubsOffersLastRecievedStepNumber.empty()) {
        CloseSubsOffersDialog();
        HideLobbyButton();
        return;
    }
    // If another offer is on display, the player's view is left undisturbed.
    if (std::find(subsOfferIds.begin(), subsOfferIds.end(), _currentSubsOfferId) != subsOfferIds.end())
        ShowFirstSubsOffer();
}

}  // namespace KorvaneCommon::UI
