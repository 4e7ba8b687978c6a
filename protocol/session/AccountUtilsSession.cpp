// The session side of AccountUtils: the mission reward and the answers that
// finish an armour unlock and a premium battle-pass change.

#include "protocol/session/AccountUtilsSession.h"

#include <algorithm>

#include "account/AccountSessionRequests.h"
#include "account/BattlePassAccountData.h"
#include "account/EventCountersService.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "protocol/messages/responses/GetAccountBattlePassProgressResponse.h"
#include "protocol/messages/responses/GetArmorDeckIdsResponse.h"
#include "protocol/session/ServerRequest.h"

namespace KorvaneServer::GameData {

namespace {

// A linear search, used for the mates of a reward so that an id is stored only once.
bool Contains(const korv::List<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Step 3: the challenges the account has no record of are recorded as done by hand.
void RecordChallengesDone(AccountData& account, const std::vector<int32_t>& challenges,
                          const AccountUtils::IdsHook& dbChallengeCompleted) {
    // The ids are gathered before either list changes, so the early return below leaves the
    // account and the hook untouched when nothing is new. With challenges {4, 7} and a record for
    // 4, collected is {7}, and only 7 is stored and reported.
    std::vector<int32_t> collected;
    for (int32_t id : challenges) {
        // The test reads completedChallengesData, the list with status and time, and not the plain
        // id list completedChallenges.
        const bool recorded =
            std::any_of(account.completedChallengesData.begin(), account.completedChallengesData.end(),
                        [id](const AccountData::ChallengeAccountData& c) { return c.challengeId == id; });
        if (!recorded) collected.push_back(id);
    }
    if (collected.empty()) return;
    // The time is read once, so every challenge of one reward carries the same completion time.
    const int64_t now = GameUtilsCore::CurrentServerTime();
    for (int32_t id : collected) account.completedChallenges.push_back(id);
    for (int32_t id : collected)
        account.completedChallengesData.push_back(AccountData::ChallengeAccountData(id, ChallengeStatus::Manually, now));
    // The hook runs once for the whole batch, after both lists hold the new ids.
    if (dbChallengeCompleted) dbChallengeCompleted(collected);
}

}  // namespace

namespace {

// The account rules' requests, sent by the request facade.
class FacadeAccountRequests : public IAccountSessionRequests {
public:
    void GetDecksIdForArmor(AccountData& account, ArmorType armor, UnlockArmorHook dbUnlockArmor) override {
        // The lambda takes over the hook but keeps the account by reference, so the account object
        // must outlive the wait for the answer.
        ServerRequest::GetDecksIdForArmor(armor, [&account, armor, hook = std::move(dbUnlockArmor)](
                                                     std::shared_ptr<Operations::AbstractResponse> response) {
            AccountUtilsSession::OnDeckIdsResponse(response, account, armor, hook);
        });
    }
    void GetAccountBattlePassProgress() override {
        // Unlike the deck-id request, this callback captures no account; the handler looks up the
        // signed-in one when the answer arrives.
        ServerRequest::GetAccountBattlePassProgress(
            [](std::shared_ptr<Operations::AbstractResponse> response) {
                AccountUtilsSession::UpdateBattlePassPremiumFromResponse(response);
            });
    }
    std::optional<int64_t> BattlePassLastDay() const override {
        // An empty result means that no battle-pass data is loaded, which callers can tell apart
        // from a last day of 0.
        if (!ServerRequest::BattlePassData) return std::nullopt;
        return ServerRequest::BattlePassData->lastDay;
    }
};


}  // namespace

IAccountSessionRequests& AccountUtilsSession::FacadeRequests() {
    // Built on the first call and kept until the process ends. The object has no fields, so all
    // callers can share it.
    static FacadeAccountRequests requests;
    return requests;
}

void AccountUtilsSession::GrantReward(AccountData& account, const MissionReward* reward) {
    // The ten empty hooks mean that the reward changes the account without reporting through them.
    // Alternate rewards, which exist only as hook calls, have no effect in this form.
    GrantReward(account, reward, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, CashOperationType::CompleteMission);
}

void AccountUtilsSession::GrantReward(AccountData& account, const MissionReward* reward,
                                      const CardHook& dbModifyAccountCard, const CardHook& dbAddAccountCard,
                                      const CashHook& dbModifyAccountCash, const IdsHook& dbChallengeCompleted,
                                      const IntHook& dbRandomMissionUnlocked, const ActionHook& dbUpdatePvpRating,
                                      const IntHook& dbAddAltReward, const DeckHook& dbDeckAddChangeCards,
                                      const UnlockArmorHook& dbUnlockArmor,
                                      const ExtraMatesHook& dbModifyAccountExtraMates,
                                      CashOperationType cashOperationType) {
    // The optional parts below are tested one by one, so a reward may carry any mix of them.
    if (!reward) return;
    const MissionReward& r = *reward;
    if (r.cash) GrantCash(account, *r.cash, dbModifyAccountCash, cashOperationType);
    if (r.cards) GrantCards(account, *r.cards, dbModifyAccountCard, dbAddAccountCard, cashOperationType);
    if (r.completedChallenges) RecordChallengesDone(account, *r.completedChallenges, dbChallengeCompleted);
    if (r.unlockedMissions) {
        for (int32_t mission : *r.unlockedMissions) {
            account.randomMissions.push_back(mission);
            if (dbRandomMissionUnlocked) dbRandomMissionUnlocked(mission);
        }
    }
    // A change of 0 skips the hook too, so no rating update is reported for a reward that leaves
    // the rating as it was.
    if (r.ratingChange != 0) {
        account.pvpRating += r.ratingChange;
        if (dbUpdatePvpRating) dbUpdatePvpRating();
    }
    if (r.lootboxes) account.AddPendingLootboxes(*r.lootboxes);
    if (r.alternateRewards && dbAddAltReward)
        for (int32_t id : *r.alternateRewards) dbAddAltReward(id);
    if (r.mates) {
        for (int32_t mate : *r.mates) {
            // A mate the account already has is not added again, so extraMates gains no duplicates
            // here.
            if (!Contains(account.extraMates, mate)) account.extraMates.push_back(mate);
            if (dbModifyAccountExtraMates)
                dbModifyAccountExtraMates(account, static_cast<AccountData::Mate>(mate), 0, {});
        }
    }
    if (r.armor) RequestArmorUnlocks(account, *r.armor, dbUnlockArmor);
    // This comes after GrantCards above, so the cards have been granted before they are offered to
    // the decks. An empty card list skips the step.
    if (r.cards && !r.cards->empty()) FillDecksForBeginners(account, *r.cards, dbDeckAddChangeCards);
    if (r.runes) account.AddRunes(*r.runes);
    // The counters are told last, once every other part of the reward has been applied or
    // requested.
    if (r.cash) EventCountersService::Current().SaveReceivingCashEvents(*r.cash, KorvaneCommon::RewardRecievingType::None);
}

void AccountUtilsSession::OnDeckIdsResponse(const std::shared_ptr<AbstractResponse>& response, AccountData& account,
                                            AccountData::ArmorType armor, const UnlockArmorHook& dbUnlockArmor) {
    // The cast gives null for a null response as well as for one of another class, so both end in
    // the error branch. There the account stays unchanged and dbUnlockArmor is not called.
    auto* answer = dynamic_cast<const Operations::GetArmorDeckIdsResponse*>(response.get());
    if (!answer) {
        Log::Error("Responce's type is not GetArmorDeckIdsResponse");
        return;
    }
    UnlockArmorWithDeckIds(account, armor, answer->deckIds, dbUnlockArmor);
}

void AccountUtilsSession::UpdateBattlePassPremiumFromResponse(const std::shared_ptr<AbstractResponse>& response) {
    auto* answer = dynamic_cast<const Operations::GetAccountBattlePassProgressResponse*>(response.get());
    if (!answer) {
        Log::Error("Wrong response for OnAccountBattlePassProgressResponse");
        return;
    }
    // The player may have signed out between request and answer, so the account is looked up now
    // and a missing one is logged and skipped.
    AccountData* account = ServerRequest::account();
    if (!account) {
        Log::Error("A battle-pass progress answer arrived without a signed-in account");
        return;
    }
    // The premium flag is derived from the last day: 0 means no premium, while 19000 sets premium
    // with 19000 as its last day.
    GetOrCreateBattlePass(*account).SetBattlePassPremium(answer->premiumBattlePassLastDay > 0,
                                                         answer->premiumBattlePassLastDay);
}

bool AccountUtilsSession::IsVeteranByDate(bool isEnemy, const std::string& date) {
    // Missing opponent data makes the condition false before the date is read, so an unknown
    // opponent counts as no veteran.
    if (isEnemy) return ServerRequest::opponentData && IsRegisteredBy(ServerRequest::opponentData->registrationDate, date);
    const AccountData* account = ServerRequest::account();
    return account && IsRegisteredBy(account->registrationDate, date);
}

bool AccountUtilsSession::IsOldVeteran(bool isEnemy) { return IsVeteranByDate(isEnemy, OLD_VETERAN_DATE); }

// The date is asked for on each call and moves with the calendar, so a player who is not a new
// veteran today can become one later.
bool AccountUtilsSession::IsNewVeteran(bool isEnemy) { return IsVeteranByDate(isEnemy, GetNewVeteranDate()); }

bool AccountUtilsSession::IsVeteran(bool isEnemy) { return IsNewVeteran(isEnemy) || IsOldVeteran(isEnemy); }

// With a new-veteran date of 2018-01-01, a player registered on 2016-03-01 passes only the new
// test and is notified. One registered on 2015-05-01 passes both tests and is not.
bool AccountUtilsSession::ShouldNotifyAboutVeteran() { return IsNewVeteran(false) && !IsOldVeteran(false); }

}  // namespace KorvaneServer::GameData
