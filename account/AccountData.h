#pragma once
// The player's whole account: identity, cash, squad mates, challenges,
// upgrades, cards, decks per armour, armour levels, ratings, the preference
// block, event counters, piggybanks, shards, runes, battle pass, boosts and PvP
// league data.
//
// It travels in two forms: the protocol table (the field table in
// AccountDataFields.cpp) and the versioned binary record read by the stream
// constructor and written by Write (AccountDataRecord.cpp), which holds a subset
// of the fields.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountDataEnums.h"
#include "account/CashOperationType.h"
#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "core/Event.h"
#include "core/Stream.h"
#include "data/economy/PvpGroupsDB.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/serialization/Serializable.h"
#include "data/tables/UpgradeData.h"

namespace KorvaneCommon {
class BattlePassAccountData;
}

namespace KorvaneServer::GameData {

class CardData;
class DailyTaskModel;
class MissionData;
class PersonalTournamentState;
class UpgradeSlotData;

// How a challenge was completed; stored in one byte.
KORV_ENUM(ChallengeStatus, uint8_t, Manually = 0, ByMoney = 1)

KORV_ENUM(BoostTypes, int32_t, ENERGY_FILL_TIME = 1, ENERGY_MAX = 2, PVP_TOKENS_FILL_TIME = 3, PVP_TOKENS_MAX = 4)

KORV_ENUM(TournamentStatus, int32_t, NOT_ACTIVE = 0, VISIBLE = 1, ACTIVE = 2, ENDED = 3, CLOSED = 4)

class AccountData : public korv::Serializable {
    KORV_SERIALIZABLE(AccountData)

public:
    using ArmorType = AccountDataEnums::ArmorType;
    KORV_NESTED_ENUM(Mate, int32_t,
        Mate1 = 0, Mate2 = 1, Mate3 = 2, Scout = 3, Jugg = 4, Mate6 = 5, Mate7 = 6,
        Mate8 = 7, Mate9 = 8, Mate10 = 9, Mate11 = 10, Mate12 = 11, Mate13 = 12, Mate14 = 13,
    )
    using PlayerUnits = AccountDataEnums::PlayerUnits;
    // Index into ratings.
    KORV_NESTED_ENUM(PlayerRating, int32_t,
        Skulls = 0, SurvivalMatches = 1, SurvivalMaxWave = 2, PvPMatches = 3, PvEMatches = 4,
        LoginSequenseLength = 5, LoginRewardSeason = 6, LastRewardDay = 7, SkullsDifficulty = 8,
        SkullsBoxesState = 9, SkullsMultiplier = 10, SkullsPvpWins = 11, SkullsMatches = 12,
        SkullsSeasonLastDay = 13, SkullsX2Bonus = 14, Count = 15,
    )
    using EventCountersEnum = AccountDataEnums::EventCountersEnum;

    static constexpr int32_t VERSION = 14;
    static constexpr int PREFS_SIZE = 48;
    static constexpr int32_t OLD_TUTORIAL_FIRST_MISSION_CHALLENGE = 1059;
    static constexpr int32_t NEW_TUTORIAL_FIRST_MISSION_CHALLENGE = 4133;
    static constexpr int32_t NEW_TUTORIAL_SECOND_MISSION_CHALLENGE = 5134;
    // The number of ArmorType and of Mate members.
    static constexpr int ARMORS_COUNT = AccountDataEnums::ARMORS_COUNT;
    static constexpr int MATES_COUNT = 14;
    static constexpr int RATINGS_COUNT = static_cast<int>(PlayerRating::Count);
    static constexpr int EVENT_COUNTERS_COUNT = static_cast<int>(EventCountersEnum::Count);

    // ---- nested records ----

    class MateConfig : public korv::Serializable {
        KORV_SERIALIZABLE(MateConfig)

    public:
        int32_t level = 0;
        // Server time in milliseconds at which the mate's rest ends.
        int64_t timeWhenRested = 0;

        MateConfig() = default;
        MateConfig(int32_t level_, int64_t timeWhenRested_) : level(level_), timeWhenRested(timeWhenRested_) {}
        // The mate's part of the account record: int32 level, int64 timeWhenRested.
        static MateConfig Read(korv::BinaryReader& reader);
        void Write(korv::BinaryWriter& writer) const;
        bool operator==(const MateConfig& o) const { return level == o.level && timeWhenRested == o.timeWhenRested; }

        // Whether the rest ended before the current server time.
        bool IsRested() const;
        // Whether the level has reached the game parameter mateMaxLevel.
        bool IsMaxLevelReached() const;
    };

    class AccountCard : public korv::Serializable {
        KORV_SERIALIZABLE(AccountCard)

    public:
        int32_t cardId = 0;
        int32_t count = 0;  // copies owned

        AccountCard() = default;
        AccountCard(int32_t cardId_, int32_t count_) : cardId(cardId_), count(count_) {}
        bool operator==(const AccountCard& o) const { return cardId == o.cardId && count == o.count; }
    };

    class DeckCard : public korv::Serializable {
        KORV_SERIALIZABLE(DeckCard)

    public:
        int32_t cardId = 0;
        int32_t count = 0;  // copies in the deck

        DeckCard() = default;
        DeckCard(int32_t cardId_, int32_t count_) : cardId(cardId_), count(count_) {}
        bool operator==(const DeckCard& o) const { return cardId == o.cardId && count == o.count; }
    };

    class AccountDeck : public korv::Serializable {
        KORV_SERIALIZABLE(AccountDeck)

    public:
        korv::List<DeckCard> cards;
        int32_t id = 0;
        std::string name;

        AccountDeck() = default;
        AccountDeck(int32_t id_, std::string name_) : id(id_), name(std::move(name_)) {}
        bool operator==(const AccountDeck& o) const { return cards == o.cards && id == o.id && name == o.name; }

        // The number of cards: the counts of the entries summed.
        int32_t GetCardsCount() const;
        // Card id to copies, the counts of entries of one card summed, in entry order.
        korv::Dictionary<int32_t, int32_t> ToCardsDictionary() const;

        // The deck's cards (CardsDB::Get), one element per copy: entries in
        // order, the copies of an entry side by side.
        std::vector<const CardData*> ToCardsList() const;
        // The same as card ids.
        std::vector<int32_t> ToCardsIdsList() const;
    };

    class ChallengeAccountData : public korv::Serializable {
        KORV_SERIALIZABLE(ChallengeAccountData)

    public:
        int32_t challengeId = 0;
        ChallengeStatus buyStatus = ChallengeStatus::Manually;
        int64_t accomplishmentDatetime = 0;  // milliseconds

        ChallengeAccountData() = default;
        ChallengeAccountData(int32_t challengeId_, ChallengeStatus buyStatus_, int64_t accomplishmentDatetime_)
            : challengeId(challengeId_), buyStatus(buyStatus_), accomplishmentDatetime(accomplishmentDatetime_) {}
        bool operator==(const ChallengeAccountData& o) const {
            return challengeId == o.challengeId && buyStatus == o.buyStatus &&
                   accomplishmentDatetime == o.accomplishmentDatetime;
        }
    };

    // A temporary boost; it counts while LastDay is at or after today's UTC day number.
    class TempBoostData : public korv::Serializable {
        KORV_SERIALIZABLE(TempBoostData)

    public:
        BoostTypes BoostType = BoostTypes{};
        int32_t Value = 0;
        int64_t LastDay = 0;

        TempBoostData() = default;
        TempBoostData(BoostTypes boostType, int32_t value, int64_t lastDay)
            : BoostType(boostType), Value(value), LastDay(lastDay) {}
        bool operator==(const TempBoostData& o) const {
            return BoostType == o.BoostType && Value == o.Value && LastDay == o.LastDay;
        }
    };

    class AccountPiggybankData : public korv::Serializable {
        KORV_SERIALIZABLE(AccountPiggybankData)

    public:
        int32_t piggyId = 0;
        int32_t eventCounterValueOnActivation = 0;
        int64_t endTime = 0;
        // Not sent; -1: no filling seen yet.
        int32_t lastCurrentFilling = -1;
    };

    // An unlocked upgrade slot. Its record form (one unsigned byte target type,
    // then int32 slot index) is not part of the account record.
    class UnlockedUpgradeSlot : public korv::Serializable {
        KORV_SERIALIZABLE(UnlockedUpgradeSlot)

    public:
        UpgradeData::TargetType targetType = UpgradeData::TargetType{};
        int32_t slotIndex = 0;

        static UnlockedUpgradeSlot Read(korv::BinaryReader& reader);
        void Write(korv::BinaryWriter& writer) const;
    };

    // ---- fields, in declaration order ----

    // Raised when league or rank changes.
    korv::Event<> OnPvpDataChanged;

    int32_t id = 0;
    // An account without a name is never written to the file.
    std::string name;
    bool isVexiteAddonPurchased = false;
    int32_t savedMissionId = 0;
    // Credits, parts, energy, PvP tokens, gold; empty until set.
    std::vector<int32_t> cash;
    // One entry per Mate; empty until set.
    std::vector<MateConfig> matesData;
    korv::List<int32_t> completedChallenges;
    korv::List<int32_t> upgrades;
    korv::Dictionary<int32_t, AccountCard> cardsOwned;
    korv::List<int32_t> randomMissions;
    std::vector<uint8_t> prefs = std::vector<uint8_t>(PREFS_SIZE, 0);
    std::vector<PlayerUnits> selectedMates;
    ArmorType selectedArmor = ArmorType::PowerArmor;
    bool facebookVisited = false;
    bool twitterVisited = false;
    int32_t daysInGame = 0;
    int32_t lastVisit = 0;
    int32_t pvpRating = 0;
    std::string registrationDate;
    korv::List<int32_t> extraMates;
    std::vector<int32_t> ratings = std::vector<int32_t>(RATINGS_COUNT, 0);
    int32_t paymentsCount = 0;
    bool isTesterAccount = false;
    // [card id (0 none), try index] of a card broken in a failed craft.
    std::vector<int32_t> saveCard = std::vector<int32_t>(2, 0);
    bool canSaveCards = false;
    korv::Dictionary<int32_t, int32_t> shopCounters;
    korv::Dictionary<int32_t, int32_t> lootboxes;
    int32_t appRate = 0;
    korv::List<AccountPiggybankData> accountPiggybanks;
    std::vector<int64_t> eventsCounters = std::vector<int64_t>(EVENT_COUNTERS_COUNT, 0);
    int32_t selectedDuelUnit = 0;
    korv::Dictionary<int32_t, bool> boughtOrShownPiggybanks;
    korv::List<ChallengeAccountData> completedChallengesData;
    korv::Dictionary<int32_t, int32_t> shards;
    korv::Dictionary<int32_t, int32_t> runes;
    // [card id of the last crafted card (0 none), times it was doubled].
    std::vector<int32_t> lastCraftedCard = std::vector<int32_t>(2, 0);
    // -1: no deletion requested.
    int32_t daysLeftForDelete = -1;
    // Decks per armour; an armour is unlocked once it has an entry.
    korv::Dictionary<ArmorType, korv::List<AccountDeck>> customDecks;
    std::vector<int32_t> currentDecks = std::vector<int32_t>(ARMORS_COUNT, 0);
    std::vector<int32_t> armorLevels = std::vector<int32_t>(ARMORS_COUNT, 0);
    int32_t maxEnergy = 100;
    int64_t nextFillEnergyTime = 0;
    int32_t league = 0;
    int32_t rank = 0;
    int32_t maxTokens = 100;
    int64_t nextFillTokensTime = 0;
    std::unique_ptr<KorvaneCommon::BattlePassAccountData> battlePass;
    korv::List<TempBoostData> tempBoosts;
    std::string login;
    int32_t legendaryLadderPlace = -1;
    korv::List<int32_t> craftGroups = korv::List<int32_t>{0};
    bool _isPrefsChanged = false;
    bool payedUser = false;
    korv::List<int32_t> completedChallengesByMoney;
    std::string country;
    int32_t cachedLeague = 0;
    int32_t cachedRank = 0;
    int32_t leagueRank = 0;
    int32_t cachedLeagueRank = 0;
    int32_t seasonPvpMatchesAmount = 0;
    int32_t pvpSeasonWins = -1;
    int32_t pvpSeasonLoses = -1;

    // ---- construction and the record ----

    // An account with the defaults; cash, matesData, DailyTasks and PersonalTournaments unset.
    AccountData();
    // The defaults, then the record read from the stream (an empty stream gives the
    // default account). A short record throws EndOfStreamException, a malformed one
    // InvalidDataException; no account is made then. The stream is left open.
    explicit AccountData(korv::Stream& stream);
    ~AccountData() override;

    // Writes the record in the current version; the stream is left open.
    void Write(korv::Stream& stream) const;

    // ---- properties ----

    int32_t DailyTasksReceivedDay() const { return _dailyTasksReceivedDay; }
    void SetDailyTasksReceivedDay(int32_t day) { _dailyTasksReceivedDay = day; }
    // The day's tasks; unset until a server response assigns them.
    std::optional<korv::List<DailyTaskModel>>& DailyTasks();
    const std::optional<korv::List<DailyTaskModel>>& DailyTasks() const;
    void SetDailyTasks(std::optional<korv::List<DailyTaskModel>> tasks);
    // The account's personal tournaments; unset until a server response assigns them.
    // Shared: a local answer hands out this very list.
    using PersonalTournamentList = std::shared_ptr<korv::List<PersonalTournamentState>>;
    PersonalTournamentList& PersonalTournaments();
    const PersonalTournamentList& PersonalTournaments() const;
    void SetPersonalTournaments(std::optional<korv::List<PersonalTournamentState>> tournaments);

    // ---- queries ----

    // Whether the challenge counts as completed (completedChallengesData, with the
    // rule for the two missions of the newer tutorial).
    bool IsChallengeCompleted(int32_t challengeId) const;
    // A mission-script event's challenge: false for no challenge (id 0 or less),
    // for the mission's victory quest and for a reusable challenge.
    bool IsChallengeCompleted(int32_t challengeId, bool isVictoryQuest, bool isReusable) const;
    template <class QuestEvent>
    bool IsChallengeCompleted(const QuestEvent& quest) const {
        return IsChallengeCompleted(quest.challengeId, quest.IsVictoryQuest(), quest.IsReusable());
    }

    // The highest armour level; 0 when armorLevels is empty.
    int32_t ArmorMaxLevel() const;
    bool IsArmorUnlocked(ArmorType type) const { return customDecks.ContainsKey(type); }
    bool IsArmorUnlocked(int32_t type) const { return IsArmorUnlocked(static_cast<ArmorType>(type)); }
    // The armour's deck whose id is its current deck, or null (also for a locked armour).
    // An unlocked armour outside currentDecks throws IndexOutOfRangeException.
    AccountDeck* GetCurrentDeck(ArmorType armorType);
    const AccountDeck* GetCurrentDeck(ArmorType armorType) const;
    AccountDeck* GetActiveDeck() { return GetCurrentDeck(selectedArmor); }
    const AccountDeck* GetActiveDeck() const { return GetCurrentDeck(selectedArmor); }

    // ---- mates, levels and upgrades ----

    // Whether the mate is in extraMates, or its mates-table row is of type FREE;
    // a mate with neither is locked.
    bool IsMateUnlocked(Mate mate) const;
    // The Mate overload for the squad slot's mate (mate - 1).
    bool IsMateUnlocked(PlayerUnits mate) const;
    // The level of an upgrade target: an armour's level, the highest armour level
    // for the genes, a mate's level for the mate targets. A value outside the
    // target types throws ArgumentException; a mate outside matesData
    // IndexOutOfRangeException.
    int32_t GetLevelOf(UpgradeData::TargetType type) const;
    // Whether upgrades holds the id.
    bool IsUpgradeSelected(int32_t upgradeId) const;
    // Whether upgrades holds the id or any of its alternatives
    // (UpgradesDB::GetPairedUpgrade, which may throw, is asked first).
    bool IsUpgradeSlotUnlocked(int32_t upgradeId) const;
    // The first id of upgrades whose row has the target type and slot index of
    // upgradeData; -1 when none. Every id walked must be in the upgrades table.
    int32_t GetSlotUpgrade(const UpgradeData& upgradeData) const;
    // HasAvailableUpgradeSlots for the rows of the target type.
    bool HasAvailableUpgradeSlots(UpgradeData::TargetType targetType) const;
    // Whether some upgrade row, in table order, is not unlocked, satisfies match,
    // is not in a Genes slot, and has a slot row whose level is at most the level
    // of the row's target; rows without a slot row are skipped.
    bool HasAvailableUpgradeSlots(const std::function<bool(const UpgradeData&)>& match) const;

    // The unit-data id of the hero model of an armour; -1 outside 0 to 3.
    static int32_t GetArmorUnitDataId(int32_t armor);
    // The unit-data id of a squad slot: the hero in the selected armour, or a mate's model.
    int32_t GetPlayerUnitDataId(PlayerUnits unit) const;
    static bool IsMateType(PlayerUnits type);
    // Throws ArgumentException "Unhandled player unit type: " + name for values outside 0 to 14.
    static UpgradeData::TargetType GetUnitTargetType(PlayerUnits unit);
    // Throws ArgumentException "Unhandled armor type: " + name for values outside 0 to 3.
    static UpgradeData::TargetType GetArmorUpgradeType(ArmorType selectedArmor);
    UpgradeData::TargetType GetArmorUpgradeType() const { return GetArmorUpgradeType(selectedArmor); }

    // ==== account queries and changes ====
    // Arrays handed in are read, never kept. Indexes into the fixed arrays (cash
    // slots, armour levels, mates, preference bytes) are checked: one outside its
    // array throws IndexOutOfRangeException and changes nothing.

    // ---- cash and the refillable slots (cash: credits, parts, energy, PvP tokens, gold) ----

    // Whether every slot of cash holds at least the amount's slot. An amount with
    // fewer slots than cash throws ArgumentException (so do the other cash operations).
    bool HasEnoughCash(const std::vector<int32_t>& cashAmmount) const;
    // Adds the amount slot by slot, then CashChanged; the type and mission change nothing.
    void AddCash(const std::vector<int32_t>& cashAmmount, std::optional<CashOperationType> operationType,
                 int32_t missionId);
    void AddCash(const std::vector<int32_t>& cashAmmount);
    // Copies the amount into cash slot by slot, then CashChanged.
    void SetCash(const std::vector<int32_t>& cashAmmount);
    // Subtracts the amount slot by slot. When a slot has become negative, throws
    // InvalidOperationException "Cash <slot> became negative after operation! [<value>]"
    // for the first one, leaving the subtraction applied and reporting nothing.
    // Otherwise: CashChanged, the charge reported to analytics, and, when
    // isCashSpending, the credits, parts and gold spent reported to the event counters.
    void ChargeCash(const std::vector<int32_t>& cashAmount, std::optional<CashOperationType> operationType,
                    int32_t missionId, bool isCashSpending);
    // ChargeCash without operation type, mission -1.
    void ChargeCash(const std::vector<int32_t>& cashAmmount, bool isCashSpending);
    // Runs the lobby's cash-changed callbacks when a lobby exists.
    void CashChanged(const std::vector<int32_t>& cashAmount, const std::vector<int32_t>& cashAfterChange,
                     std::optional<CashOperationType> operationType, int32_t missionId);
    // Energy (slot 2) becomes max(0, energy + delta), then with checkMax at most
    // GetMaxEnergy(). No CashChanged.
    void ChangeEnergy(int32_t delta, bool checkMax);
    // The same on the PvP tokens (slot 3) with GetMaxTokens().
    void ChangePvpTokens(int32_t delta, bool checkMax);
    // maxEnergy plus the values of the active ENERGY_MAX boosts. A boost is active
    // while its LastDay is today's UTC day number or later.
    int32_t GetMaxEnergy() const;
    // maxTokens plus the values of the active PVP_TOKENS_MAX boosts.
    int32_t GetMaxTokens() const;
    // Seconds off the energy refill period: the active ENERGY_FILL_TIME boosts summed.
    int64_t GetNextFillEnergyTimeBonus() const;
    // The active PVP_TOKENS_FILL_TIME boosts summed.
    int32_t GetNextFillTokensTimeBonus() const;
    bool IsEnergyFull() const;
    bool IsPvpTokensFull() const;

    // ---- lootboxes, shards, runes, boosts, personal tournaments ----

    // Each id of the array adds one unopened lootbox of that id.
    void AddPendingLootboxes(const std::vector<int32_t>& lootboxesToAdd);
    // Each id of the array adds one shard of that id.
    void AddShards(const std::vector<int32_t>& shardsToAdd);
    // Each id of the array that the runes table holds adds one rune of that id;
    // other ids are ignored.
    void AddRunes(const std::vector<int32_t>& runesToAdd);
    // A held rune's count drops by the amount (it may go below zero); a rune not
    // held gets an entry of 0.
    void DeleteRunes(const korv::Dictionary<int32_t, int32_t>& runesToDel);
    // True when price < 1, or when the rune is held with at least price.
    bool HasEnoughRunes(int32_t runeId, int32_t price) const;
    bool HasEnoughRunes(const korv::Dictionary<int32_t, int32_t>& runesPrices) const;
    // For each held rune of the map, in map order: its count drops by the amount;
    // a result below zero becomes 0 and is not reported, else the spending is
    // reported to the event counters. Runes not held are skipped.
    void ChargeRunes(const korv::Dictionary<int32_t, int32_t>& runePrices);
    void AddTempBoost(const TempBoostData& tempBoost);
    // Adds to the keys (points) of every personal tournament; nothing while they are unset.
    void AddPersonalKeys(int32_t rewardPersonalKeys);
    void AddPersonalPoints(int32_t rewardPersonalPoints);

    // ---- decks and card counts ----

    // Stores a first deck (id 0, no cards, named defaultDeckName) for the armour and
    // returns it; an armour already unlocked throws ArgumentException.
    AccountDeck& SetArmorTypeUnlocked(ArmorType type);
    // Appends a new empty deck to the armour's list (made when missing) and returns
    // it; the current deck stays.
    AccountDeck& AddNewDeck(ArmorType armorType, int32_t deckId, const std::string& deckName);
    // Removes the armour's first deck with the id and tells whether one was removed;
    // false when the armour has one deck or none. A locked armour throws
    // KeyNotFoundException. currentDecks stays.
    bool RemoveDeck(ArmorType armorType, int32_t deckId);
    // Finds the first armour (map order) holding the deck, makes the deck its
    // current one (when the armour has a current-deck slot) and returns the
    // armour's index; -1 when no armour holds it.
    int32_t SetCurrentDeckAndGetArmorType(int32_t deckId);
    // The first deck with the id over all armours, or null.
    AccountDeck* GetDeck(int32_t deckId);
    const AccountDeck* GetDeck(int32_t deckId) const;
    // The armour's decks in order; empty for a locked armour.
    std::vector<AccountDeck*> GetArmorDecks(ArmorType armor);
    std::vector<const AccountDeck*> GetArmorDecks(ArmorType armor) const;
    std::vector<int32_t> GetDeckIdsOfArmor(ArmorType armor) const;
    // The first armour (map order) with a deck of the id.
    std::optional<ArmorType> GetArmorOfDeck(int32_t deckId) const;
    // The most copies of the card in any one deck (entries of the card summed per deck).
    int32_t HowManyCardsUsed(int32_t cardId) const;
    // The same over every deck but deckId (-1 excludes none), counting per deck
    // only its first entry of the card.
    int32_t HowManyCardsUsed(int32_t cardId, int32_t deckId) const;
    // The fewest copies of the card among the full decks (at least maxDeckSize
    // cards); 0 when no deck is full.
    int32_t HowManyCardsUsedMin(int32_t cardId) const;
    // Each deck holding more copies of the card than availableAmount, with the excess.
    korv::Dictionary<AccountDeck*, int32_t> GetDecksWithDisassembledCards(int32_t cardId, int32_t availableAmount);

    // ---- challenges and missions ----

    // Whether the first record of the challenge was bought; false without one.
    bool IsChallengeCompletedByMoney(int32_t challengeId) const;
    // False for a mission the missions table lacks; else the row overload.
    bool IsMissionAvailable(int32_t missionId) const;
    // Whether requiredChallenge and requiredChallenge2 (0: none) are each completed
    // or bought.
    bool IsMissionAvailable(const MissionData& missionData) const;
    // The last campaign challenge (1066) is completed.
    bool IsMainCampaignCompleted() const;
    // The add-on's opening challenge (1164) is completed.
    bool IsAddonAvailable() const;
    // The add-on's last challenge (1148) is completed.
    bool IsAddonCompleted() const;
    // Not yet past the challenge notNewbiePlayerChallengeId.
    bool isPiggybankNovicePlayer() const;

    // ---- armours, mates and squad slots ----

    // The first armour index whose hero model is the unit-data id, or -1.
    static int32_t GetHeroArmorByPrefab(int32_t prefabId);
    // Juggernaut, Scout and Skyleader to their hero targets; anything else to HeroPowerArmor.
    static UpgradeData::TargetType ArmorToTarget(ArmorType armor);
    // HeroJuggernaut, HeroScout and HeroSkyleader to their armours; anything else to PowerArmor.
    static ArmorType GetHeroArmorType(UpgradeData::TargetType targetType);
    // Mate1 to Mate10 are targets 4 to 13, Mate11 to Mate14 targets 15 to 18.
    static UpgradeData::TargetType MateToTarget(Mate mate);
    static PlayerUnits MateToPlayerUnit(Mate mate);
    static Mate PlayerUnitToMate(PlayerUnits playerUnit);
    // The Scout mate wears the Scout armour, Jugg the Juggernaut, every other mate PowerArmor.
    static ArmorType GetMateArmorType(Mate mate);
    static ArmorType GetMateArmorType(PlayerUnits mate);
    MateConfig& GetMateData(Mate mate);
    const MateConfig& GetMateData(Mate mate) const;
    // The mate of a squad slot (selectedMate - 1).
    MateConfig& GetMateData(PlayerUnits selectedMate);
    const MateConfig& GetMateData(PlayerUnits selectedMate) const;

    // ---- levels and upgrades ----

    void LevelUp(ArmorType armorType, int32_t level);
    // heroMaxLevel for the hero targets, mateMaxLevel for the mates.
    int32_t GetMaxLevelOf(UpgradeData::TargetType type) const;
    // Whether the target's level reaches the slot's level.
    bool IsSuitable(const UpgradeSlotData& slotData, UpgradeData::TargetType targetType) const;

    // ---- the preference block ----

    // Stores the byte when it differs, marking the block changed.
    void SetPref(int32_t key, uint8_t value);
    uint8_t GetPref(int32_t key) const;
    // The block when it changed since it was last handed out (and clears the
    // mark), else null. The caller copies what it keeps.
    const std::vector<uint8_t>* GetPrefsIfChanged();

    // ---- PvP data ----

    int32_t GetLeague() const { return league; }
    int32_t GetCachedLeague() const { return cachedLeague; }
    int32_t GetPvpRating() const { return pvpRating; }
    // Stores a league and a rank that are not negative and differ, gives
    // cachedLeague its first league, and raises OnPvpDataChanged once when the
    // league or the rank changed.
    void UpdatePvpData(int32_t newLeague, int32_t newRank);

    // ==== end of account queries and changes ====

    // ---- PvP groups ----

    // The first group, in table order, whose requiredRating the rating reaches (the
    // table lists the groups from the highest required rating down); when none does,
    // logs the error and gives an empty group.
    static PvpGroupData GetPvpGroup(int32_t pvpRating);
    PvpGroupData GetPvpGroup() const { return GetPvpGroup(pvpRating); }
    // The span of ratings from the rating's group to the next higher one (the row
    // with the id one below); -1 when there is no such row.
    static int32_t GetPvpGroupRatingScoresCount(int32_t pvpRating);
    // Whether the group row pvpMinimumGroupId requires at least the rating; a
    // missing row throws KeyNotFoundException.
    static bool IsLowPvpGroup(int32_t pvpRating);

    // Forgets the hero models read from the game parameters.
    static void ResetForTests() { _heroPrefabs.clear(); }

private:
    void ReadRecord(korv::BinaryReader& reader);
    // Throws ArgumentException when an operand of a cash operation has fewer slots than cash.
    void CheckCashOperand(const std::vector<int32_t>& amount, const char* operation) const;
    // The cash slot; IndexOutOfRangeException while cash lacks it.
    int32_t& CashSlot(int index);
    int32_t CashSlot(int index) const;
    // The active boosts of a type summed in 64 bits.
    int64_t SumActiveBoosts(BoostTypes type) const;
    static void FillHeroPrefabs();

    // Unit-data id of the hero model per armour; filled on first use and kept.
    static inline std::vector<int32_t> _heroPrefabs;

    int32_t _dailyTasksReceivedDay = 0;
    std::optional<korv::List<DailyTaskModel>> _dailyTasks;
    PersonalTournamentList _personalTournaments;
};

}  // namespace KorvaneServer::GameData
