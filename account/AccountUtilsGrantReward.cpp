// Granting a reward bundle, and the steps both reward forms share.

#include <algorithm>
#include <string>
#include <vector>

#include "account/AccountSessionRequests.h"
#include "account/AccountBalanceManagers.h"
#include "account/AccountUtils.h"
#include "account/BattlePassAccountData.h"
#include "account/CashAndCardsReward.h"
#include "account/EventCountersService.h"
#include "core/DateTimeUtils.h"
#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "data/tables/GameParameters.h"
#include "data/tables/UpgradesDB.h"

namespace KorvaneServer::GameData {

namespace {

bool Contains(const korv::List<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

bool HasEntries(const std::optional<std::vector<int32_t>>& list) { return list && !list->empty(); }

// Looks in the detailed records, which are kept apart from the plain id list completedChallenges.
bool IsRecorded(const AccountData& account, int32_t challengeId) {
    return std::any_of(account.completedChallengesData.begin(), account.completedChallengesData.end(),
                       [challengeId](const AccountData::ChallengeAccountData& c) { return c.challengeId == challengeId; });
}

// Step 13: the boosts get their last day, are stored, and the balances are asked anew.
void GrantTempBoosts(AccountData& account, AccountUtils::TempBoosts& boosts,
                     const AccountUtils::TempBoostsHook& dbModifyTempBoosts) {
    const std::optional<int64_t> seasonLastDay = AccountSessionRequests::Current().BattlePassLastDay();
    for (AccountData::TempBoostData& boost : boosts) {
        // A known season end replaces whatever last day the boost carried. Without one, a boost
        // keeps its own day, and only a boost still at 0 gets tomorrow. The day is set before
        // AddTempBoost and written through the reference, so the hook gets the same values.
        if (seasonLastDay) boost.LastDay = *seasonLastDay;
        if (boost.LastDay == 0) boost.LastDay = DateTimeUtils::GetNowDayFrom0001YearUTC() + 1;
        account.AddTempBoost(boost);
    }
    if (dbModifyTempBoosts) dbModifyTempBoosts(boosts);
    // Both managers are looked up before either is asked, so a missing one means neither request
    // is sent. By now the boosts are on the account and the hook has run; the exception does not
    // undo that.
    IAccountEnergyManager* energy = AccountEnergyManager::Current();
    if (!energy) throw korv::InvalidOperationException("Temporary boosts granted without an AccountEnergyManager in the scene");
    IAccountPvpTokensManager* tokens = AccountPvpTokensManager::Current();
    if (!tokens)
        throw korv::InvalidOperationException("Temporary boosts granted without an AccountPvpTokensManager in the scene");
    energy->CheckEnergyRequest();
    tokens->CheckTokensRequest();
}

// Step 15: challenges the account has no record of are recorded as bought.
void RecordChallengesBought(AccountData& account, const std::vector<int32_t>& challenges) {
    for (int32_t id : challenges) {
        if (!Contains(account.completedChallenges, id)) account.completedChallenges.push_back(id);
        // The two lists are checked separately: an id that is already in completedChallenges but
        // has no detailed record still gets one here. An id listed twice in the reward is skipped
        // the second time, because the first pass recorded it.
        if (IsRecorded(account, id)) continue;
        account.completedChallengesByMoney.push_back(id);
        account.completedChallengesData.push_back(
            AccountData::ChallengeAccountData(id, ChallengeStatus::ByMoney, GameUtilsCore::CurrentServerTime()));
    }
}

}  // namespace

// Applies the reward to the account in memory with every hook empty.
void AccountUtils::GrantReward(AccountData& account, CashAndCardsReward* reward) {
    GrantReward(account, reward, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, CashOperationType::CompleteMission);
}

// Each part of the reward is optional and so is each hook, while a null reward does nothing. A
// part is normally applied to the account first and its hook called after, so hooks can read the
// new state. The order matters: cards are granted before decks are filled, and armours are
// requested before that too.
void AccountUtils::GrantReward(AccountData& account, CashAndCardsReward* reward, const CardHook& dbModifyAccountCard,
                               const CardHook& dbAddAccountCard, const CashHook& dbModifyAccountCash,
                               const CraftGroupHook& dbModifyAccountCraftGroup,
                               const ChallengesHook& dbModifyAccountChallenges,
                               const ExtraMatesHook& dbModifyAccountExtraMates, const DeckHook& dbDeckAddChangeCards,
                               const UnlockArmorHook& dbUnlockArmor, const ActionHook& dbAccountSavedCard,
                               const IntHook& dbModifyAccountBattlePassPoints,
                               const BoolHook& dbModifyAccountBattlePassPremiumStatus,
                               const TempBoostsHook& dbModifyTempBoosts,
                               const ActionHook& dbModifyPersonalKeysAndPoints, CashOperationType cashOperationType) {
    if (!reward) return;
    CashAndCardsReward& r = *reward;
    if (r.cash) GrantCash(account, *r.cash, dbModifyAccountCash, cashOperationType);
    if (r.cards) GrantCards(account, *r.cards, dbModifyAccountCard, dbAddAccountCard, cashOperationType);
    if (r.craftGroups) {
        for (int32_t group : *r.craftGroups) {
            if (!Contains(account.craftGroups, group)) account.craftGroups.push_back(group);
            // The hook runs for a group the account already had as well; only the list on the
            // account is kept free of repeats.
            if (dbModifyAccountCraftGroup) dbModifyAccountCraftGroup(account, group);
        }
    }
    if (r.extraMates) {
        for (size_t i = 0; i < r.extraMates->size(); ++i) {
            const auto mate = static_cast<AccountData::Mate>((*r.extraMates)[i]);
            // mateLevels runs parallel to extraMates but may be shorter or absent. With three
            // mates and one level, the second and third mate get level 0, which adds them without
            // touching their level or upgrades.
            const int32_t level = r.mateLevels && i < r.mateLevels->size() ? (*r.mateLevels)[i] : 0;
            const std::vector<int32_t> added = GrantExtraMate(account, mate, level);
            if (dbModifyAccountExtraMates) dbModifyAccountExtraMates(account, mate, level, added);
        }
    }
    // This hook runs before RecordChallengesBought, near the end, writes the challenges to the
    // account, so it must take the ids from the reward and not from the account.
    if (HasEntries(r.completedChallenges) && dbModifyAccountChallenges) dbModifyAccountChallenges(r);
    if (r.skulls != 0) ChangeAccountRating(account, AccountData::PlayerRating::Skulls, r.skulls);
    if (r.pvpWins != 0) ChangeAccountRating(account, AccountData::PlayerRating::SkullsPvpWins, r.pvpWins);
    if (r.skullsX2Bonus != 0) ChangeAccountRating(account, AccountData::PlayerRating::SkullsX2Bonus, r.skullsX2Bonus);
    // Nothing on the account changes for a saved card; the hook is the whole effect.
    if (r.cardSaved && dbAccountSavedCard) dbAccountSavedCard();
    if (r.lootboxes) account.AddPendingLootboxes(*r.lootboxes);
    if (r.runes) account.AddRunes(*r.runes);
    if (r.shards) account.AddShards(*r.shards);
    if (r.battlePassPoints >= 1) {
        GetOrCreateBattlePass(account).AddBattlePassPoints(r.battlePassPoints);
        if (dbModifyAccountBattlePassPoints) dbModifyAccountBattlePassPoints(r.battlePassPoints);
    }
    if (r.battlePassIsPremiun) {
        SwitchBattlePassPremiumStatus(account, r.battlePassIsPremiun);
        if (dbModifyAccountBattlePassPremiumStatus) dbModifyAccountBattlePassPremiumStatus(r.battlePassIsPremiun);
    }
    if (r.armor) RequestArmorUnlocks(account, *r.armor, dbUnlockArmor);
    // Comes after GrantCards so that the cards put into decks are already owned. Armours still
    // locked at this point are passed over by the fill.
    if (HasEntries(r.cards)) FillDecksForBeginners(account, *r.cards, dbDeckAddChangeCards);
    if (r.battlePassBoosts && !r.battlePassBoosts->empty()) GrantTempBoosts(account, *r.battlePassBoosts, dbModifyTempBoosts);
    if (r.personalKeys >= 1) account.AddPersonalKeys(r.personalKeys);
    if (r.personalPoints >= 1) account.AddPersonalPoints(r.personalPoints);
    // Keys and points share one hook call, made after both have been added.
    if ((r.personalKeys > 0 || r.personalPoints > 0) && dbModifyPersonalKeysAndPoints) dbModifyPersonalKeysAndPoints();
    if (r.completedChallenges) RecordChallengesBought(account, *r.completedChallenges);
    // Event counters are fed last, with the amounts of the reward itself rather than the resulting
    // balances.
    if (r.cash) EventCountersService::Current().SaveReceivingCashEvents(*r.cash, KorvaneCommon::RewardRecievingType::None);
    if (r.skulls != 0) EventCountersService::Current().SaveData(PiggyEventTypeEnum::RecievedSkull, r.skulls);
}

void AccountUtils::GrantCash(AccountData& account, const std::vector<int32_t>& cash, const CashHook& dbModifyAccountCash,
                             CashOperationType cashOperationType) {
    account.AddCash(cash, cashOperationType, -1);
    if (dbModifyAccountCash) dbModifyAccountCash(cashOperationType);
}

// Each entry is one copy, so the list 5, 5, 7 adds two copies of card 5 and one of card 7.
void AccountUtils::GrantCards(AccountData& account, const std::vector<int32_t>& cards,
                              const CardHook& dbModifyAccountCard, const CardHook& dbAddAccountCard,
                              CashOperationType cashOperationType) {
    for (int32_t card : cards) AddAccountCard(account, card, 1, dbModifyAccountCard, dbAddAccountCard, cashOperationType);
}

// The armour is not unlocked here. The request for deck ids goes out with the hook attached, and
// armours that are already unlocked send none.
void AccountUtils::RequestArmorUnlocks(AccountData& account, const std::vector<int32_t>& armors,
                                       const UnlockArmorHook& dbUnlockArmor) {
    for (int32_t armor : armors) {
        if (account.IsArmorUnlocked(armor)) continue;
        AccountSessionRequests::Current().GetDecksIdForArmor(account, static_cast<AccountData::ArmorType>(armor),
                                                             dbUnlockArmor);
    }
}

// Puts newly won cards into every deck with room, across all unlocked armours, until the account
// has completed the challenge noDeckFillChallenge.
void AccountUtils::FillDecksForBeginners(AccountData& account, const std::vector<int32_t>& cards,
                                         const DeckHook& dbDeckAddChangeCards) {
    if (cards.empty() || account.IsChallengeCompleted(GameParameters::noDeckFillChallenge)) return;
    CardsMap won;
    for (int32_t card : cards) {
        // Collapses the list into copies per card: 5, 5, 7 becomes 5:2 and 7:1.
        if (int32_t* count = won.Find(card)) ++*count;
        else won.Add(card, 1);
    }
    for (int32_t armorIndex = 0; armorIndex < AccountData::ARMORS_COUNT; ++armorIndex) {
        const auto armor = static_cast<AccountData::ArmorType>(armorIndex);
        if (!account.IsArmorUnlocked(armor)) continue;
        for (int32_t deckId : account.GetDeckIdsOfArmor(armor)) {
            const AccountData::AccountDeck* deck = account.GetDeck(deckId);
            if (!deck || deck->GetCardsCount() >= GameParameters::maxDeckSize) continue;
            CardsMap plan;
            // The won map is not reduced as decks are filled, so the same copies are offered to
            // each deck in turn.
            for (const auto& [card, copies] : won) {
                // Passing the growing plan makes earlier picks count. If a base card and its
                // upgrade share a limit of 2 and the deck has neither, one won base card is
                // planned first, and the upgrade then has room for 2 - 1 = 1.
                const int32_t room = HowManyCardCanBeAddedToDeck(account, armor, card, plan, deckId);
                if (room >= 1) plan.Add(card, std::min(room, copies));
            }
            if (plan.Count() == 0) continue;
            // ModifyDeck replaces the whole content, so the present cards must be merged in or
            // they would be set to 0. A plan of A:1 and a deck of A:2, B:1 give A:3, B:1. Merging
            // before the loop above would count the deck's cards twice.
            for (const auto& [card, copies] : deck->ToCardsDictionary()) {
                if (int32_t* planned = plan.Find(card)) *planned += copies;
                else plan.Add(card, copies);
            }
            ModifyDeck(account, deckId, std::string(), plan, dbDeckAddChangeCards);
        }
    }
}

// Gives the account a mate and, from level 2 on, the upgrades that go with that level. The result
// lists only the upgrade ids added by this call, which GrantReward hands to its hook.
std::vector<int32_t> AccountUtils::GrantExtraMate(AccountData& account, AccountData::Mate mate, int32_t level) {
    if (!Contains(account.extraMates, static_cast<int32_t>(mate))) account.extraMates.push_back(static_cast<int32_t>(mate));
    std::vector<int32_t> added;
    // Level 0 adds the mate and leaves its stored level alone; level 1 sets the level but adds no
    // upgrades.
    if (level < 1) return added;
    account.GetMateData(mate).level = level;
    if (level < 2) return added;
    const UpgradeData::TargetType target = AccountData::MateToTarget(mate);
    for (int32_t j = 1; j <= level; ++j) {
        const UpgradeData* upgrade = UpgradesDB::Get(target, j);
        if (!upgrade || Contains(account.upgrades, upgrade->id)) continue;
        // Some upgrades are alternatives to each other. If the account already holds one of the
        // pair, that choice stands and this one is skipped.
        const std::vector<int32_t> alternatives = UpgradesDB::GetPairedUpgrade(upgrade->id);
        if (std::any_of(alternatives.begin(), alternatives.end(),
                        [&](int32_t id) { return Contains(account.upgrades, id); }))
            continue;
        account.upgrades.push_back(upgrade->id);
        added.push_back(upgrade->id);
    }
    return added;
}

void AccountUtils::UnlockArmorWithDeckIds(AccountData& account, AccountData::ArmorType armor,
                                          const std::vector<int32_t>& deckIds, const UnlockArmorHook& dbUnlockArmor) {
    // A second answer for the same armour changes nothing and does not call the hook again.
    if (account.IsArmorUnlocked(armor)) {
        Log::Warning("Deck ids for armor " + korv::EnumToString(armor) + " arrived after it was unlocked; ignored");
        return;
    }
    // Read before the unlock, so the comparison uses the decks the armour had until now. With
    // offered ids 0, 12, 15 and deck 12 already present, only 15 remains.
    const std::vector<int32_t> owned = account.GetDeckIdsOfArmor(armor);
    std::vector<int32_t> fresh;
    for (int32_t id : deckIds)
        if (id > 0 && std::find(owned.begin(), owned.end(), id) == owned.end()) fresh.push_back(id);
    AccountData::AccountDeck& deck = account.SetArmorTypeUnlocked(armor);
    if (!fresh.empty()) {
        // Only the first new id is used. When there is none the armour is still unlocked, and its
        // deck keeps the id it came with.
        deck.id = fresh.front();
        // An existing current deck is not replaced. The id has to be assigned first, because the
        // deck is selected by it.
        if (!account.GetCurrentDeck(armor)) account.SetCurrentDeckAndGetArmorType(deck.id);
    }
    if (dbUnlockArmor) dbUnlockArmor(deck, armor);
}

// Creates the battle pass on first use. The account owns it, so the returned reference lasts no
// longer than the account's pass.
KorvaneCommon::BattlePassAccountData& AccountUtils::GetOrCreateBattlePass(AccountData& account) {
    if (!account.battlePass) account.battlePass = std::make_unique<KorvaneCommon::BattlePassAccountData>();
    return *account.battlePass;
}

// The account itself is not changed here; the battle pass progress is requested instead.
void AccountUtils::SwitchBattlePassPremiumStatus(AccountData&, bool) {
    AccountSessionRequests::Current().GetAccountBattlePassProgress();
}

}  // namespace KorvaneServer::GameData
