#pragma once
// The account rules that change cards and counters of an AccountData. Each
// mutator has a short form and a form with persistence hooks (db...), which get
// the changed records after the change; the client uses the short forms.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "account/AccountData.h"
#include "account/CashOperationType.h"
#include "account/GameUtilsAccount.h"
#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "data/tables/CardData.h"
#include "data/tables/UpgradeData.h"
#include "data/tables/WeaponsDB.h"
#include "protocol/messages/responses/LevelUpState.h"

namespace KorvaneServer::GameData {

class CraftChanceData;
class CardTypesGroupedData;

class AccountUtils {
public:
    // Why cash or cards changed.
    using CashOperationType = GameData::CashOperationType;

    // The craft levels; each is also the id of its craft-chance row.
    KORV_NESTED_ENUM(CraftLevel, int32_t, Level1 = 0, Level2 = 1, Level3 = 2, Level4 = 3, Booster = 4)

    // The state of a skulls-mode box.
    KORV_NESTED_ENUM(SkullBoxState, int32_t, NotAvailable = 0, Available = 1, Opened = 2, Count = 3)

    using CardHook = std::function<void(const AccountData::AccountCard&)>;

    // Adds copies of a card: an owned card's count grows (dbModifyAccountCard gets
    // the record), else a new record is stored (dbAddAccountCard gets it). With an
    // operation type the addition is logged.
    static void AddAccountCard(AccountData& account, int32_t cardId, int32_t count, const CardHook& dbModifyAccountCard,
                               const CardHook& dbAddAccountCard,
                               std::optional<CashOperationType> operationType = std::nullopt);
    static void AddAccountCard(AccountData& account, int32_t cardId, int32_t count,
                               std::optional<CashOperationType> operationType = std::nullopt);

    // The rating counter, or 0 for an id outside the array.
    static int32_t GetAccountRating(const AccountData& account, AccountData::PlayerRating ratingId);
    // Adds delta to the counter when the id is inside the array; the change is
    // reported to analytics in every case.
    static void ChangeAccountRating(AccountData& account, AccountData::PlayerRating ratingId, int32_t delta);
    static void SetAccountRating(AccountData& account, AccountData::PlayerRating ratingId, int32_t value);

    // The account's A/B test group: its id modulo 4 (negative for a negative id),
    // or -1 without an account.
    static int32_t GetAccountABTestGroup(const AccountData* account);


    // ---- the card catalogue caches ----

    // Craft group id -> base card ids, in card-table order.
    using CardsByGroup = korv::Dictionary<int32_t, std::vector<int32_t>>;
    // Rarity -> craft group -> card ids (the rarity index, and one craft level's map).
    using CardsByRarity = korv::Dictionary<CardData::Rarity, CardsByGroup>;
    // The card ids of one list of the armour index, in card-table order, held in
    // the block of ids that all lists of the index share.
    class CardIdList {
    public:
        using value_type = int32_t;
        using const_iterator = const int32_t*;
        using iterator = const_iterator;

        CardIdList() = default;
        CardIdList(const int32_t* first, size_t count) : first_(first), count_(count) {}
        const int32_t* begin() const { return first_; }
        const int32_t* end() const { return first_ + count_; }
        size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        std::vector<int32_t> ToVector() const { return std::vector<int32_t>(begin(), end()); }
        friend bool operator==(const CardIdList& a, const std::vector<int32_t>& b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end());
        }

    private:
        const int32_t* first_ = nullptr;
        size_t count_ = 0;
    };
    // Armour index -> card type -> attack range -> card level -> card ids; the
    // index owns the ids of its lists (so it is not copied).
    struct CardsByArmor
        : korv::Dictionary<int32_t,
                           korv::Dictionary<CardData::Type,
                                            korv::Dictionary<WeaponData::AttackRange, korv::Dictionary<int32_t, CardIdList>>>> {
        CardsByArmor() = default;
        CardsByArmor(const CardsByArmor&) = delete;
        CardsByArmor& operator=(const CardsByArmor&) = delete;
        std::vector<int32_t> ids;
    };
    // The craft level that asks for no craft-level map.
    static constexpr int32_t NO_CRAFT_LEVEL = -2;

    // Builds whatever index the craft level needs and is missing.
    static void CheckCardsAreLoaded(int32_t craftLevel);
    // Rebuilds the rarity and armour indexes, then the map of the craft level (unless -2).
    static void ReloadCardsCaches(int32_t craftLevel);
    // Builds the map of one craft level unless it is loaded; an unknown level throws and stores nothing.
    static void CacheCardsByCraftLevel(int32_t craftLevel);
    static std::shared_ptr<const CardsByRarity> GetCardsByRarityCache(int32_t craftLevel);
    // The map of a craft level, or null when there is none (always for -2).
    static std::shared_ptr<const CardsByRarity> GetCardsByCraftLevel(int32_t craftLevel);
    static std::shared_ptr<const CardsByArmor> GetCardsByArmorCache();
    // The armour index of the cards available to players, built in two passes:
    // the lists with their sizes, then their ids into the index's one block.
    static std::shared_ptr<const CardsByArmor> BuildCardsByArmor();
    static void SortCardByRarity(const CardData& card, CardsByRarity& cardsByRarity);
    static void SortCardByCardGroup(const CardData& card, const CraftChanceData* craftChance,
                                    const std::vector<const CardTypesGroupedData*>* cardTypes,
                                    CardsByRarity& cardsByCraftLevel);

    // Whether the account may draw from at least one card of the map.
    static bool CheckAvalibilityCardsByGroupForAccount(const CardsByGroup* cardsByGroup, const AccountData& account);
    // The desired rarity's map when the account may draw from it, else the nearest
    // rarity above, then below, that it may; null when none.
    static const CardsByGroup* GetAvalilbleCardsByGroup(const CardsByRarity& cardsByCraftLevel,
                                                         const CardsByGroup* desired, int32_t desiredRarity,
                                                         const AccountData& account);
    // A weighted draw of a crafted card of the craft level.
    static int32_t CreateCard(int32_t craftLevel, const AccountData& account, bool disableCommonGroup);
    // The base card of a card's upgrade chain.
    static int32_t GetMinimalLesserCardFor(int32_t cardId);
    static bool IsAvailableForBot(int32_t cardId);
    static std::vector<int32_t> GetAvailableForBotCardsOnly(const std::vector<int32_t>& cardIds);
    // A random bot card of the same armour, type, attack range and level; the card's own id when there is none.
    static int32_t GetRandomCardForAi(AccountData::ArmorType armor, const CardData& card);

    // ---- card and deck changes ----

    using CardsMap = korv::Dictionary<int32_t, int32_t>;
    using DeckHook = std::function<void(const AccountData::AccountDeck&, const std::string& newName,
                                        const std::vector<AccountData::DeckCard*>& appended,
                                        const std::vector<AccountData::DeckCard*>& changed)>;
    using CardsBatchHook = std::function<void(const std::vector<AccountData::AccountCard*>& added,
                                              const std::vector<AccountData::AccountCard*>& changed)>;
    using CashHook = std::function<void(CashOperationType)>;
    using UpgradesHook = std::function<void(const korv::Dictionary<int32_t, int32_t>& replaced)>;
    using ShardHook = std::function<void(int32_t cardId, int32_t count)>;

    static int32_t HowManyCardCanBeAddedToDeck(const AccountData& account, AccountData::ArmorType armor,
                                               int32_t cardId, const CardsMap& tempAdded, int32_t deckId);
    static void ModifyDeck(AccountData& account, AccountData::ArmorType armor, const CardsMap& cards);
    static void ModifyDeck(AccountData& account, AccountData::ArmorType armor, const CardsMap& cards,
                           const DeckHook& dbDeckAddChangeCards);
    static void ModifyDeck(AccountData& account, int32_t deckId, const CardsMap& cards, const std::string& deckName);
    static void ModifyDeck(AccountData& account, int32_t deckId, const std::string& deckName, const CardsMap& cards,
                           const DeckHook& dbDeckAddChangeCards);
    static void ModifySpecifiedDeck(AccountData::AccountDeck& deck, const std::string& newName, const CardsMap& cards,
                                    const DeckHook& dbDeckAddChangeCards);
    static bool EditCardsInDeck(AccountData& account, int32_t cardId, int32_t count, AccountData::ArmorType armor,
                                int32_t deckId);
    static void AddAccountCards(AccountData& account, const CardsMap& cards, const CardsBatchHook& dbAddChangeAccountCards);
    static void AddAccountCards(AccountData& account, const CardsMap& cards);
    static void AddAccountShards(AccountData& account, int32_t cardId, int32_t count, const ShardHook& dbModifyAccountShard,
                                 const ShardHook& dbAddAccountShard,
                                 std::optional<CashOperationType> operationType = std::nullopt);
    static void AddAccountShards(AccountData& account, int32_t cardId, int32_t count,
                                 std::optional<CashOperationType> operationType = std::nullopt);
    // Removes up to count copies; returns the number removed. Throws before any
    // change when the decks use more copies than would be left (unless skipped).
    static int32_t RemoveAccountCards(AccountData& account, int32_t cardId, int32_t count,
                                      const CardHook& dbModifyAccountCard, bool cardsUseCheckIsSkipped);
    static int32_t RemoveAccountCards(AccountData& account, int32_t cardId, int32_t count,
                                      bool cardsUseCheckIsSkipped = false);
    // Removes count copies and takes them out of the decks as needed; returns the deck changes.
    static std::vector<AccountData::AccountDeck> RemoveAccountCards2(AccountData& account, int32_t cardId, int32_t count,
                                                                     const CardHook& dbModifyAccountCard);
    static std::vector<AccountData::AccountDeck> RemoveAccountCards2(AccountData& account, int32_t cardId, int32_t count);
    // Turns 2 x count copies into count copies of the next card, all or nothing.
    static void UpgradeCard(AccountData& account, int32_t cardId, int32_t count, const CardHook& dbModifyAccountCard,
                            const CardHook& dbAddAccountCard, const CashHook& dbModifyAccountCash,
                            bool cardsUseCheckIsSkipped);
    static void UpgradeCard(AccountData& account, int32_t cardId, int32_t count, bool cardsUseCheckIsSkipped = false);
    static std::vector<AccountData::AccountDeck> UpgradeCard2(AccountData& account, int32_t cardId, int32_t count,
                                                              const CardHook& dbModifyAccountCard,
                                                              const CardHook& dbAddAccountCard,
                                                              const CashHook& dbModifyAccountCash);
    static std::vector<AccountData::AccountDeck> UpgradeCard2(AccountData& account, int32_t cardId, int32_t count);
    static int32_t DissasembleCard(AccountData& account, int32_t cardId, int32_t count,
                                   const CardHook& dbModifyAccountCard, const CashHook& dbModifyAccountCash);
    static int32_t DissasembleCard(AccountData& account, int32_t cardId, int32_t count);
    static bool CanUpgradeCard(const AccountData& account, int32_t cardId, int32_t count);
    static bool CanDisassembleCard(const AccountData& account, int32_t cardId, int32_t count);
    static void ApplyUpgrades(AccountData& account, const std::vector<int32_t>& upgradeIds,
                              const UpgradesHook& dbReplaceUpgrades);
    static void ApplyUpgrades(AccountData& account, const std::vector<int32_t>& upgradeIds);

    // ---- timed refills ----

    // Adds the energy due since nextFillEnergyTime; false (nothing changed) when that
    // time is too far ahead. A refill period of 0 or less throws InvalidDataException.
    static bool FillEnergyByTime(AccountData& account);
    static bool FillPvpTokensByTime(AccountData& account);

    // ---- the daily-reward calendar ----

    // Seasons, each a list of reward-group ids indexed by day; a gap holds 0.
    using DailyRewardsCalendar = std::vector<std::vector<int32_t>>;

    // Rebuilds the calendar when it holds no season yet.
    static void CheckDailyRewardsAreLoaded();
    // Rebuilds the calendar from the progressive daily-reward table in table
    // order, skipping rows whose day or season is negative; a later row for the
    // same day replaces an earlier one. A day or season above
    // DailyRewardData::MAX_INDEX throws InvalidDataException naming the row and
    // keeps the old calendar.
    static void ReloadDailyRewardCaches();
    // The calendar, loaded first when needed. A later rebuild replaces it and
    // leaves the one handed out unchanged.
    static std::shared_ptr<const DailyRewardsCalendar> GetDailyRewardsBySeason();

    // ---- the day rules (server days) ----

    // Daily rewards are switched on and the last claim was before today.
    static bool IsDailyRewardAvailable(const AccountData& account);
    // With resetDailyRewardAfter24h set, a last claim before yesterday restarts
    // the season's sequence at day 0 (the season stays).
    static void CheckAccountLoginSequence(AccountData& account);
    // The reward ids of the account's season; an index past the calendar gives an
    // empty list, a negative one throws ArgumentOutOfRangeException.
    static std::vector<int32_t> GetCurrentDailyRewardsSeasonItems(const AccountData& account);
    // The reward id due today, or -1 (none due, or the day is outside the season).
    static int32_t GetCurrentDailyReward(AccountData& account);

    // ---- the claim of a daily reward and the counters that do nothing ----

    // After a claim: the next day of the season, or day 0 of the next season
    // (the last season repeats); the last reward day becomes today (server day).
    static void OnDailyReward(AccountData& account);
    static void ChangeBuyCounter(AccountData& account, int32_t id, int32_t delta);
    static void ChangeLootboxCounter(AccountData& account, int32_t id, int32_t delta);
    static void ChangeShardsCounter(AccountData& account, int32_t id, int32_t delta);

    // ---- veteran dates ----

    // The date old veterans registered by.
    static inline const std::string OLD_VETERAN_DATE = "2015-10-28";
    // Whether a "yyyy-MM-dd" registration date orders at or before date (plain
    // text order); an empty registration date is never a veteran's.
    static bool IsRegisteredBy(const std::string& registrationDate, const std::string& date);
    // The device's local date veteranDaysInGame days ago, as "yyyy-MM-dd".
    static std::string GetNewVeteranDate();

    // ---- granting rewards ----

    using CashAndCardsReward = GameUtilsAccount::CashAndCardsReward;
    using TempBoosts = std::vector<AccountData::TempBoostData>;
    using CraftGroupHook = std::function<void(const AccountData&, int32_t craftGroupId)>;
    using ChallengesHook = std::function<void(const CashAndCardsReward&)>;
    using ExtraMatesHook = std::function<void(const AccountData&, AccountData::Mate mate, int32_t level,
                                              const std::vector<int32_t>& upgradesAdded)>;
    using UnlockArmorHook = std::function<void(const AccountData::AccountDeck&, AccountData::ArmorType)>;
    using ActionHook = std::function<void()>;
    using IntHook = std::function<void(int32_t)>;
    using BoolHook = std::function<void(bool)>;
    using TempBoostsHook = std::function<void(const TempBoosts&)>;
    using IdsHook = std::function<void(const std::vector<int32_t>&)>;

    // Applies a bundle (nothing for null): cash, cards, craft groups, mates with
    // levels and upgrades, skulls counters, boxes, runes, shards, pass points and
    // premium, armours (unlocked when the server answers the deck-id request),
    // the beginners' deck fill, boosts, personal keys and points, and completed
    // challenges (recorded as bought), each hook after its change; then the
    // received cash and skulls go to the event counters. A failing step stops
    // the grant and keeps the steps before it. The boosts of the bundle get their
    // last day set.
    static void GrantReward(AccountData& account, CashAndCardsReward* reward);
    static void GrantReward(AccountData& account, CashAndCardsReward* reward, const CardHook& dbModifyAccountCard,
                            const CardHook& dbAddAccountCard, const CashHook& dbModifyAccountCash,
                            const CraftGroupHook& dbModifyAccountCraftGroup,
                            const ChallengesHook& dbModifyAccountChallenges,
                            const ExtraMatesHook& dbModifyAccountExtraMates, const DeckHook& dbDeckAddChangeCards,
                            const UnlockArmorHook& dbUnlockArmor, const ActionHook& dbAccountSavedCard,
                            const IntHook& dbModifyAccountBattlePassPoints,
                            const BoolHook& dbModifyAccountBattlePassPremiumStatus,
                            const TempBoostsHook& dbModifyTempBoosts, const ActionHook& dbModifyPersonalKeysAndPoints,
                            CashOperationType cashOperationType);

    // The steps that both reward forms share.
    // Adds the whole cash array, then dbModifyAccountCash.
    static void GrantCash(AccountData& account, const std::vector<int32_t>& cash, const CashHook& dbModifyAccountCash,
                          CashOperationType cashOperationType);
    // One copy per entry.
    static void GrantCards(AccountData& account, const std::vector<int32_t>& cards, const CardHook& dbModifyAccountCard,
                           const CardHook& dbAddAccountCard, CashOperationType cashOperationType);
    // Sends the deck-id request of every armour the account has not unlocked.
    static void RequestArmorUnlocks(AccountData& account, const std::vector<int32_t>& armors,
                                    const UnlockArmorHook& dbUnlockArmor);
    // While noDeckFillChallenge is not completed, plans the won cards (first in
    // the plan, within each deck's limits) into every non-full deck of every
    // unlocked armour, each deck on its own, and rewrites those decks.
    static void FillDecksForBeginners(AccountData& account, const std::vector<int32_t>& cards,
                                      const DeckHook& dbDeckAddChangeCards);
    // Appends the mate unless the account has it; a level of 1 or more replaces
    // the mate's level, and from 2 the upgrade of each level up to it is added
    // unless it or an alternative of its slot is owned. Returns the upgrades added.
    static std::vector<int32_t> GrantExtraMate(AccountData& account, AccountData::Mate mate, int32_t level);
    // The armour's first deck from the deck ids of the server's answer (ids the
    // armour has and ids of 0 or less dropped): the armour is unlocked, its
    // first deck takes the first id left and becomes current when the armour has
    // no current deck, then dbUnlockArmor. An armour already unlocked is logged
    // as a warning and changes nothing.
    static void UnlockArmorWithDeckIds(AccountData& account, AccountData::ArmorType armor,
                                       const std::vector<int32_t>& deckIds, const UnlockArmorHook& dbUnlockArmor);
    // The account's battle-pass record, a new empty one when it has none.
    static KorvaneCommon::BattlePassAccountData& GetOrCreateBattlePass(AccountData& account);
    // Asks the server for the battle-pass progress, whose answer sets the premium
    // status of the signed-in account; both arguments are ignored.
    static void SwitchBattlePassPremiumStatus(AccountData& account, bool isPremium);

    // ---- levels, unlocks and mate rest ----

    using LevelUpState = Operations::LevelUpState;
    using ArmorHook = std::function<void(AccountData::ArmorType)>;
    using MateHook = std::function<void(AccountData::Mate)>;
    using CreateDeckHook = UnlockArmorHook;

    // Raises the armour's level for the price of its level row (the armour's own
    // rows, else the shared ones); a row kind without a cash price gives NO_PRICE,
    // a missing row throws. A non-zero upgrade id is appended to upgrades.
    static void LevelUpArmor(AccountData& account, AccountData::ArmorType armor, int32_t upgradeId);
    static LevelUpState LevelUpArmor(AccountData& account, AccountData::ArmorType armor, int32_t upgradeId,
                                     const CashHook& dbModifyAccountCash, const ArmorHook& dbArmorLevelChanged,
                                     const IntHook& dbAddAccountUpgrade);
    // Raises the mate's level: level x mateLevelUpPriceCoeff credits, or the
    // cash price of the mates' level row; free when isFree.
    static LevelUpState LevelUpMate(AccountData& account, AccountData::Mate mate, int32_t upgradeId);
    static LevelUpState LevelUpMate(AccountData& account, AccountData::Mate mate, int32_t upgradeId,
                                    const CashHook& dbModifyAccountCash, const MateHook& dbMateLevelChanged,
                                    const IntHook& dbAddAccountUpgrade, bool isFree);
    // Charges the slot's price (the balance is the caller's to test) and adds the
    // upgrade unless it is owned.
    static void UnlockUpgradeSlot(AccountData& account, UpgradeData::TargetType targetType, int32_t slotIndex,
                                  int32_t upgradeId);
    static void UnlockUpgradeSlot(AccountData& account, UpgradeData::TargetType targetType, int32_t slotIndex,
                                  int32_t upgradeId, const CashHook& dbModifyAccountCash,
                                  const IntHook& dbAddAccountUpgrade);
    // UnlockArmorForCash without hooks, with the free cards and deck.
    static void UnlockArmor(AccountData& account, AccountData::ArmorType armor);
    // Charges the unlock price and sends the deck-id request (the armour unlocks
    // with the answer). With isAddCardsAndDeck the free cards are added at once,
    // and the free deck is written into the armour's current deck once the answer
    // has unlocked the armour.
    static void UnlockArmorForCash(AccountData& account, AccountData::ArmorType armor,
                                   const CashHook& dbModifyAccountCash, const CreateDeckHook& dbCreateDeck,
                                   const CardsBatchHook& dbAddChangeAccountCards, const DeckHook& dbDeckAddChangeCards,
                                   bool isAddCardsAndDeck);
    // Every selected mate rests from now (device time) for its rest time.
    static void RetireMates(AccountData& account);
    static void RetireMates(AccountData& account, const ActionHook& dbMatesTired);
    // Per mate: the highest slot index among its upgrades + 2, 1 without upgrades;
    // every entry -1 without an account.
    static std::vector<int32_t> CalculateMatesLevelByUpgrades(const AccountData* account);

    // Forgets the calendar and the card caches.
    static void ResetForTests();

private:
    // The per-armour test of CanUpgradeCard (upgrade) and CanDisassembleCard.
    static bool CanFillDeckWithout(const AccountData& account, int32_t armor, int32_t cardId, int32_t count,
                                   bool upgrade);

    static inline std::mutex _cardsCacheLock;
    static inline std::shared_ptr<const CardsByArmor> _cardsByArmor = std::make_shared<const CardsByArmor>();
    static inline std::shared_ptr<const CardsByRarity> _cardsByRarity = std::make_shared<const CardsByRarity>();
    static inline korv::Dictionary<int32_t, std::shared_ptr<const CardsByRarity>> _cardsByCraftChances;

    static inline std::mutex _dailyRewardsCacheLock;
    static inline std::shared_ptr<const DailyRewardsCalendar> _dailyRewardsBySeason =
        std::make_shared<const DailyRewardsCalendar>();
};

}  // namespace KorvaneServer::GameData
