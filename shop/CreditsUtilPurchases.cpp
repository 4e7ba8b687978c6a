// CreditsUtil's real-money side: starting a purchase, the guard that lets one
// purchase be processed at a time, the purchase-result handling (the store's
// answer kept and taken to the server, failures told), and what a credited
// purchase grants, records and reports.

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>

#include "account/AccountUtils.h"
#include "account/EventCountersService.h"
#include "account/GameUtilsAccount.h"
#include "account/OperationsCalculator.h"
#include "account/UtilitesAccount.h"
#include "core/Exceptions.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/economy/InappsDB.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/MissionsDB.h"
#include "data/tables/RewardsDB.h"
#include "protocol/messages/responses/PaidOperationResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/InAppsManager.h"
#include "shell/LobbyLogic.h"
#include "shop/CreditsUtil.h"
#include "shop/SignedInAccount.h"
#include "shop/PurchaseRecord.h"
#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"

using KorvaneCommon::UI::MessageBox;
using ProgressDialog = KorvaneCommon::UI::ProgressDialogUI;
using KorvaneCommon::Shop::SignedInAccount;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CashOperationType;
using KorvaneServer::GameData::ChallengesDB;
using KorvaneServer::GameData::InappData;
using KorvaneServer::GameData::InappsDB;
using KorvaneServer::GameData::MissionsDB;
using KorvaneServer::GameData::OperationsCalculator;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardType;
using KorvaneServer::Operations::PaidOperationResponse;
using ChallengeAccountData = AccountData::ChallengeAccountData;

namespace {

// One purchase reported by the store that waits its turn, held by value with the callback to run
// once it is credited.
struct Queued {
    CreditsUtil::PurchaseData purchase;
    ICreditsUtil::Callback callback;
};

// The purchase guard: the flag and the queue, under one re-entrant lock. The
// flag is read once before locking (PurchaseProcessEnded), so it is atomic.
struct Guard {
    // Re-entrant because OnPaymentResult and PurchaseProcessEnded call ProcessReported while
    // holding it, and that path locks again in SendPurchase or PurchaseProcessEnded. A plain mutex
    // would deadlock there.
    std::recursive_mutex lock;
    std::atomic<bool> processing{true};  // set from the program's start until the store is set up
    std::deque<Queued> successfullPurchases;
    // Written by SendPurchase and cleared when the process ends with an empty queue.
    // OnPaymentResult compares it only while the flag is set.
    std::string processedTransaction;  // the store transaction being taken to the server
};
Guard& G() {
    static Guard guard;
    return guard;
}

// Matches by id alone: an entry of any status counts, not just one bought with money.
bool HasChallengeData(const AccountData& account, int32_t challengeId) {
    return std::any_of(account.completedChallengesData.begin(), account.completedChallengesData.end(),
                       [challengeId](const ChallengeAccountData& d) { return d.challengeId == challengeId; });
}

template <class List>
bool Holds(const List& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The challenge recorded as bought: in completedChallenges (and by money) when
// missing there, then its data entry when it has none.
void CompleteChallengeByMoney(AccountData& account, int32_t challengeId) {
    // The lists are checked separately, so a repeated call adds nothing. A challenge completed
    // earlier without money stays out of completedChallengesByMoney, yet still gets a data entry
    // if it had none.
    if (!Holds(account.completedChallenges, challengeId)) {
        account.completedChallenges.push_back(challengeId);
        account.completedChallengesByMoney.push_back(challengeId);
    }
    if (!HasChallengeData(account, challengeId))
        account.completedChallengesData.push_back(ChallengeAccountData(
            challengeId, KorvaneServer::GameData::ChallengeStatus::ByMoney, ServerRequest::GetCurrentServerTimeInMillisUTC()));
}

void CompleteChallenges(AccountData& account, const InappData& row) {
    for (const auto* item : RewardsDB::TryGetRewards(row.rewardId))
        if (item->type == RewardType::ChallengeCompleted) CompleteChallengeByMoney(account, item->value);
}

// A mate is added only if the account lacks it, so two items with the same mate in one group give
// one entry.
void UnlockMates(AccountData& account, const InappData& row) {
    for (const auto* item : RewardsDB::TryGetRewards(row.rewardId))
        if (item->type == RewardType::Mate && !Holds(account.extraMates, item->value))
            account.extraMates.push_back(item->value);
}

// The purchase's record kept until the server has credited it, then taken there.
void SendPurchase(int32_t inappId, CreditsUtil::Callback callback, const CreditsUtil::PurchaseData& purchase) {
    {
        // Recorded before the request goes out, so that a second report of the same transaction is
        // recognised in OnPaymentResult while this one is under way.
        std::lock_guard lock(G().lock);
        G().processedTransaction = purchase.transactionId;
    }
    korv::Preferences& preferences = korv::Preferences::Current();
    // The record is written and saved before the request is made. If the program ends before the
    // answer comes, RestorePurchase can still read the purchase at the next start.
    preferences.SetString(CreditsUtil::PENDING_PURCHASE_KEY, korv::shop::PurchaseRecordText(purchase));
    preferences.Save();
    try {
        // The closure holds its own copies of the callback and the purchase, since the answer may
        // come after this function has returned.
        ServerRequest::PurchaseCash(inappId, [inappId, callback, purchase](CreditsUtil::Response response) {
            CreditsUtil::PurchaseSuccessfull(std::move(response), inappId, callback, purchase);
        });
    } catch (const korv::Exception& e) {
        // Not sent (no connection): the record stays for the next start.
        Log::Warning(std::string("CreditsUtil: the purchase could not be sent: ") + e.what());
        // Hidden explicitly, because PurchaseProcessEnded leaves the dialog alone when it goes on
        // to a queued purchase. The callback is not run on this path.
        ProgressDialog::Hide();
        CreditsUtil::PurchaseProcessEnded();
    }
}

// A purchase the store reported by itself (or one restored): processed like a
// fresh success, with the callback it came with.
void ProcessReported(const Queued& reported) {
    // The store's report carries only a product id, so the in-app row is looked up by it. For an
    // unknown product the process must still be ended, or the flag would stay set and the queue
    // would stop.
    const InappData* row = InappsDB::Get(reported.purchase.productId);
    if (!row) {
        Log::Warning("CreditsUtil: no in-app row sells the purchased product " + reported.purchase.productId);
        CreditsUtil::PurchaseProcessEnded();
        return;
    }
    // Adapts the callback without arguments to the one that takes the server's answer. The wrapper
    // itself is never empty, so the check for an empty callback has to be made inside it.
    ICreditsUtil::Callback then = reported.callback;
    SendPurchase(row->id, [then](CreditsUtil::Response) {
        if (then) then();
    }, reported.purchase);
}

// The store's result of a purchase started here.
void OnStoreResult(int32_t inappId, const CreditsUtil::Callback& callback, bool success,
                   const std::optional<CreditsUtil::PurchaseData>& purchase, const std::string& error) {
    // A success that comes without purchase data has nothing to send to the server and is handled
    // as a failure below.
    if (success && purchase) {
        SendPurchase(inappId, callback, *purchase);
        return;
    }
    ProgressDialog::Hide();
    korv::Preferences::Current().DeleteKey(CreditsUtil::PENDING_SUBSOFFER_KEY);
    // The reason arrives as text, so the cancel is recognised by comparing names. On a failure or
    // a cancel the caller's callback is not run.
    if (error != korv::engine::PurchaseFailureReasonName(korv::engine::PurchaseFailureReason::UserCancelled))
        MessageBox::ShowMessage(true, "dialog_text_purchase_failed", "button_ok", nullptr, "", nullptr, "", nullptr);
    CreditsUtil::PurchaseProcessEnded();
}

// Holds no state of its own: it passes the purchase front's calls on to the static methods and the
// shared guard.
class ShopPurchaseFlow : public ICreditsUtil {
public:
    void InappsInitialized() override { CreditsUtil::InappsInitialized(); }
    std::optional<PurchaseData> RestorePurchase() override {
        const std::string text = korv::Preferences::Current().GetString(CreditsUtil::PENDING_PURCHASE_KEY, "");
        try {
            // The second argument names where the text came from, for the error message. A record
            // that cannot be read is logged and gives no purchase, so the exception does not reach
            // the caller.
            return korv::shop::ReadPurchaseRecord(text, std::string("the preference ") + CreditsUtil::PENDING_PURCHASE_KEY);
        } catch (const korv::Exception& e) {
            Log::Warning(std::string(e.what()) + "; no purchase restored");
            return std::nullopt;
        }
    }
    void OnPaymentResult(const PurchaseData& purchase, Callback callback) override {
        Guard& g = G();
        // Held from the duplicate check to the start of processing. Otherwise two reports arriving
        // together could both find the flag clear and both start.
        std::lock_guard lock(g.lock);
        // A transaction already on its way to the server, or already waiting, is not taken twice
        // (the stored purchase restored at the start while the store reports it again).
        const auto same = [&](const Queued& q) { return q.purchase.transactionId == purchase.transactionId; };
        // A purchase without a transaction id cannot be compared and skips this check. Example:
        // while A is being processed, the reports A, B, B arrive; A is dropped, the first B is
        // queued and the second B is dropped.
        if (!purchase.transactionId.empty() &&
            ((g.processing && g.processedTransaction == purchase.transactionId) ||
             std::any_of(g.successfullPurchases.begin(), g.successfullPurchases.end(), same))) {
            Log::Warning("CreditsUtil: the purchase " + purchase.transactionId + " is already being processed");
            return;
        }
        if (g.processing) {
            g.successfullPurchases.push_back({purchase, std::move(callback)});
            return;
        }
        // Set before ProcessReported, which may end the process at once (unknown product, request
        // not sent) and clear the flag. Set afterwards, it would stay set with nothing under way.
        g.processing = true;
        ProcessReported({purchase, std::move(callback)});
    }
    PurchaseData PurchaseDataFromEvent(const korv::engine::Product& purchased) override {
        return {purchased.id, purchased.transactionID, purchased.receipt};
    }
};

}  // namespace

ICreditsUtil& CreditsUtil::Flow() {
    static ShopPurchaseFlow flow;
    return flow;
}

bool CreditsUtil::IsPurchaseProcessing() { return G().processing; }

// Unlike the atomic flag, the queue may only be read under the lock.
size_t CreditsUtil::QueuedPurchases() {
    std::lock_guard lock(G().lock);
    return G().successfullPurchases.size();
}

void CreditsUtil::ResetForTests() {
    std::lock_guard lock(G().lock);
    G().processing = true;
    G().successfullPurchases.clear();
    G().processedTransaction.clear();
}

void CreditsUtil::PurchaseCredits(int32_t inappId, Callback callback) {
    ProgressDialog::ShowProgress("dialog_text_processing_inapp", true);
    {
        // From here on, purchases the store reports by itself are queued. The lock keeps this from
        // falling between the check and the start in OnPaymentResult.
        std::lock_guard lock(G().lock);
        G().processing = true;
    }
    // Without billing the store would never answer: the purchase fails at once.
    if (!InAppsManager::IsBillingAvailable()) {
        Log::Warning("CreditsUtil.PurchaseCredits: billing is not available");
        OnStoreResult(inappId, callback, false, std::nullopt, "PurchasingUnavailable");
        return;
    }
    try {
        InAppsManager::PurchaseProduct(inappId, [inappId, callback](bool success, const std::optional<PurchaseData>& purchase,
                                                                     const std::string& error) {
            OnStoreResult(inappId, callback, success, purchase, error);
        });
    } catch (const korv::KeyNotFoundException& e) {
        Log::Warning(e.what());
        // An unknown product takes the same way out as a store failure, so the progress dialog is
        // hidden, the player is told and the guard is passed on.
        OnStoreResult(inappId, callback, false, std::nullopt, "ProductUnavailable");
    }
}

void CreditsUtil::PurchaseSuccessfull(Response response, int32_t inappId, Callback callback, const PurchaseData& purchase) {
    // The cast gives null for an empty answer as well as for one of another type. In both cases
    // nothing is granted and the stored record is kept, so the purchase can be restored later.
    auto* paid = dynamic_cast<PaidOperationResponse*>(response.get());
    if (!paid) {
        PurchaseProcessEnded();
        return;
    }
    // An answer marked as already processed grants nothing and does not run the callback, but
    // still goes on to clear the record and end the process below.
    if (!paid->alreadyProcessed && !paid->isPendingPurchase) {
        AccountData& account = SignedInAccount();
        if (paid->bonusRewardId > 0) {
            // Only the bonus group's cash is added; its other items are not granted here.
            const auto bonus = GameUtilsAccount::GetReward(paid->bonusRewardId, account, false);
            if (bonus.cash && CashIsFilled(&*bonus.cash)) {
                AnalyticsHelper::OnAccountBoughtCash(*bonus.cash, paid->isTestPurchase);
                account.AddCash(*bonus.cash);
            }
        }
        const InappData* row = InappsDB::TryGet(inappId);
        if (!row || row->rewardId < 1) {
            Log::Warning("CreditsUtils.PurchaseSuccessfull: wrong inApp id on purchase request");
            ProgressDialog::Hide();
            return;
        }
        auto reward = GameUtilsAccount::GetReward(row->rewardId, account, false);
        AccountUtils::GrantReward(account, &reward);
        // Must come before SaveAccount: besides reporting, this call adds the bought challenges
        // and mates to the account.
        PushInAppRewardAnalitics(inappId, paid->isTestPurchase);
        UtilitesAccount::SaveAccount(false);
        // Runs after the grant and the save, so the callback finds the purchased items already on
        // the account.
        if (callback) callback(response);
        if (LobbyLogic::IsExists()) LobbyLogic::Instance()->OnProductPurchased(inappId);
        account.paymentsCount += 1;
        if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
            analytics->OnProductPurchased(inappId, paid->isTestPurchase, purchase.transactionId, purchase);
        EventCountersService::Current().SaveData(PiggyEventTypeEnum::PurchasedProduct, 1);
    }
    if (paid->isPendingPurchase) {
        // The payment is not cleared yet: the stored purchase stays and the process goes on.
        ProgressDialog::Hide();
        MessageBox::ShowMessage(true, "pending_purchases_not_supported_label", "button_ok", nullptr, "", nullptr, "",
                                nullptr);
        return;
    }
    // The record is cleared before the process is ended. PurchaseProcessEnded may start the next
    // queued purchase, which writes its own record under the same key, and clearing afterwards
    // would erase that one.
    ResetPendingPurchase();
    PurchaseProcessEnded();
}

// More than a report: the row's challenges and mates are put on the account here. The cash pack is
// only reported, not added.
void CreditsUtil::PushInAppRewardAnalitics(int32_t inappId, bool isTestPurchase) {
    const InappData* row = InappsDB::TryGet(inappId);
    if (!row) return;
    AnalyticsHelper::OnAccountBoughtCash(OperationsCalculator::GetCashPack(row->productId), isTestPurchase);
    AccountData& account = SignedInAccount();
    // The cards of the group came with the reward grant, as the server credits
    // them: no second copy of a SpecificCard item is added here.
    CompleteChallenges(account, *row);
    UnlockMates(account, *row);
}

void CreditsUtil::ResetPendingPurchase() {
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetString(PENDING_PURCHASE_KEY, "");
    // Saved at once, since a record left on disk could be restored again after a sudden exit.
    preferences.Save();
}

// Hands the guard on: with purchases waiting, the oldest is started and the flag stays set; with
// none, the flag and the processed transaction are cleared.
void CreditsUtil::PurchaseProcessEnded() {
    Guard& g = G();
    // Read before the flag can be cleared below. It keeps a call made while nothing was being
    // processed from hiding a progress dialog that belongs to something else.
    const bool wasProcessing = g.processing;
    bool queueWasEmpty = true;
    {
        std::lock_guard lock(g.lock);
        if (!g.successfullPurchases.empty()) {
            queueWasEmpty = false;
            // Taken off the queue before it is processed, because ProcessReported can come back
            // into this method and would otherwise find the same entry in front. Example: with A
            // and B queued and A's product unknown, the nested call starts B, and the outer call
            // then leaves the dialog alone.
            Queued next = std::move(g.successfullPurchases.front());
            g.successfullPurchases.pop_front();
            ProcessReported(next);  // the flag stays set
        } else {
            g.processing = false;
            g.processedTransaction.clear();
        }
    }
    if (queueWasEmpty && wasProcessing) ProgressDialog::Hide();
}

// The first release of the flag that is set from the start: purchases reported before the store
// was ready begin here, in the order they came.
void CreditsUtil::InappsInitialized() { PurchaseProcessEnded(); }

// Reports and adds the same pack. PurchaseSuccessfull does not come through here; it grants the
// row's reward group instead.
void CreditsUtil::TryToAddCash(int32_t inappId, bool isTestPurchase) {
    const InappData* row = InappsDB::TryGet(inappId);
    if (!row) return;
    const std::vector<int32_t> pack = OperationsCalculator::GetCashPack(row->productId);
    AnalyticsHelper::OnAccountBoughtCash(pack, isTestPurchase);
    SignedInAccount().AddCash(pack);
}

void CreditsUtil::TryToAddCards(int32_t inappId) {
    const InappData* row = InappsDB::TryGet(inappId);
    if (!row) return;
    // Each SpecificCard item gives one copy of the card whose id is its value, and items with
    // value 0 are passed over. Two items with value 12 make two calls for card 12.
    for (const auto* item : RewardsDB::TryGetRewards(row->rewardId))
        if (item->type == RewardType::SpecificCard && item->value != 0)
            AccountUtils::AddAccountCard(SignedInAccount(), item->value, 1, CashOperationType::CashPurchase);
}

void CreditsUtil::TryToCompleteChallenges(int32_t inappId) {
    const InappData* row = InappsDB::TryGet(inappId);
    if (!row) return;
    CompleteChallenges(SignedInAccount(), *row);
    // The text is looked for anywhere in the product id, not only at its beginning, so an id with
    // something in front of it matches too.
    if (row->productId.find(VEXITE_SET_PREFIX) != std::string::npos) UnlockMissionsForNoob();
}

// Walks the mission chain, first collecting the challenges that have no data entry and only then
// writing to the account, so the checks see it as it was at the start.
void CreditsUtil::UnlockMissionsForNoob() {
    AccountData& account = SignedInAccount();
    std::vector<int32_t> toDo;
    for (int32_t missionId : MissionsDB::GetMissionsChain()) {
        const auto* mission = MissionsDB::TryGet(missionId);
        if (!mission) continue;
        // Chapter 1 missions contribute all of their challenges. Missions of other chapters
        // contribute only the challenges they require, where a value of 0 or below means no
        // requirement.
        if (mission->chapter == 1) {
            for (int32_t challenge : ChallengesDB::GetChallenges(missionId))
                if (!HasChallengeData(account, challenge)) toDo.push_back(challenge);
        } else {
            for (int32_t challenge : {mission->requiredChallenge, mission->requiredChallenge2})
                if (challenge > 0 && !HasChallengeData(account, challenge)) toDo.push_back(challenge);
        }
        // Checked after the mission's requirements are collected, so the first chapter 5 mission
        // in the chain is still covered and those after it are not.
        if (mission->chapter == 5) break;
    }
    // Read once, so all entries added by this call carry the same time.
    const int64_t now = ServerRequest::GetCurrentServerTimeInMillisUTC();
    for (int32_t challenge : toDo) {
        account.completedChallenges.push_back(challenge);
        account.completedChallengesByMoney.push_back(challenge);
    }
    for (int32_t challenge : toDo)
        account.completedChallengesData.push_back(
            ChallengeAccountData(challenge, KorvaneServer::GameData::ChallengeStatus::ByMoney, now));
}

void CreditsUtil::TryToUnlockExtraMates(int32_t inappId) {
    if (const InappData* row = InappsDB::TryGet(inappId)) UnlockMates(SignedInAccount(), *row);
}

// Takes the first row in table order whose pack has enough credits, not the smallest such pack.
// With packs of 100, 500 and 1200, a need of 300 gives 500, and a need of 5000 falls back to the
// first row, 100.
CreditsUtil::CreditsPack CreditsUtil::FindCreditsPack(int32_t creditsRequired) {
    const InappData* chosen = nullptr;
    for (const InappData* row : InappsDB::Iterator()) {
        if (!chosen) chosen = row;
        const std::vector<int32_t> pack = OperationsCalculator::GetCashPack(row->productId);
        // The check for an empty pack comes first, since indexing an empty vector would read out
        // of bounds.
        if (!pack.empty() && pack[OperationsCalculator::INDEX_CREDITS] >= creditsRequired) {
            chosen = row;
            break;
        }
    }
    // Only an empty table leaves nothing chosen. When a row is found but the store has no details
    // for it, the product id is still returned and just the price is the placeholder.
    if (!chosen) return {"", "$XXX"};
    const korv::engine::Product* product = InAppsManager::GetProductDetails(chosen->id);
    return {chosen->productId, product ? product->metadata.localizedPriceString : "$XXX"};
}
