/*
 * Declares a class with nothing but static members, so its state belongs to the process and no
 * instance is needed. Callers report what happened through the On... methods, which build a
 * parameter set and send it by way of LogEvent. A few calls depend on earlier ones: the PvP search
 * time is stored before a match starts, and the craft parameters are filled before a craft or save
 * outcome is reported. The fields have no lock, so calls must not overlap between threads.
 */
#pragma once
// The game's wrapper of the second product-analytics service: custom events
// with typed parameters (texts, integers, floats; booleans as "True" and
// "False", enumerations by member name), the user card, battles as progression
// events, tutorial steps, level-ups with balances, payments and PvP win and
// loss counts. The service buffers its events; the wrapper asks it to send them
// at the moments its operations name. Only the analytics facade calls it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/AnalyticsService.h"
#include "core/EnumNames.h"
#include "data/tables/CardData.h"
#include "engine/platform/Store.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "services/analytics/AnalyticsEventLog.h"
#include "services/analytics/AnalyticsHelper.h"

// Passed by pointer only, so the declaration is enough and the header does not pull in the unit
// code.
class Unit;
namespace KorvaneServer::GameData {
// Both tournament types appear here as aliases and const references, which do not need their
// definitions.
class AccountTournamentData;
class CurrentTournamentData;
}

// The type aliases let callers and the implementation share the account, card and mission types by
// short names. CheckUserAccount and UpdateUserData keep the service's user card in step with the
// account; the remaining methods report single events. Most of those reading the account simply
// send less, or nothing, while nobody is signed in.
class ProgressAnalyticsHelper {
public:
    using AccountData = KorvaneServer::GameData::AccountData;
    using PlayerRating = AccountData::PlayerRating;
    using ArmorType = AccountData::ArmorType;
    using PlayerUnits = AccountData::PlayerUnits;
    using CashOperationType = KorvaneServer::GameData::AccountUtils::CashOperationType;
    using CraftLevel = KorvaneServer::GameData::AccountUtils::CraftLevel;
    using Rarity = KorvaneServer::GameData::CardData::Rarity;
    using Reward = KorvaneServer::Events::MissionCompletedEvent::Reward;
    using QuestEventManager = KorvaneServer::QuestEvents::QuestEventManager;
    using CurrentTournamentData = KorvaneServer::GameData::CurrentTournamentData;
    using AccountTournamentData = KorvaneServer::GameData::AccountTournamentData;
    using Parameters = korv::analytics::AnalyticsProperties;

    // Names the user-card properties. The fill loops count from 0 to Count, so the numbers must
    // stay without gaps and Count must stay last. A new property also needs a case in CardValue;
    // without one it yields no value and is passed over with no message. The names themselves
    // appear in the error log through EnumToString.
    KORV_NESTED_ENUM(AccountProperty, int32_t, Purchases = 0, PvPLeague = 1, PvEProgress = 2, SurvivalProgress = 3,
                     PvPMatches = 4, PvEMatches = 5, SurvivalMatches = 6, NetworkType = 7, ABTestGroup = 8,
                     BuildVersion = 9, CanSaveCards = 10, BalanceCredits = 11, BalanceParts = 12,
                     VexitesAvailable = 13, AccountId = 14, Count = 15)

    // The account id once the user card has been filled, once a process.
    static inline std::string accountId;
    // Length of the last PvP search, set by StorePvPSearchTime and sent as matchmaking_time when a
    // PvP battle starts. It is not cleared by the send, so it holds until the next search is
    // stored.
    static inline int32_t _PvPSearchTimeInSeconds = 0;
    // The resource names of the five cash slots in progression events.
    static inline const std::array<std::string, 5> CASH_NAMES{"credits", "parts", "liferunes", "craftrunes", "gold"};
    // The open parameter set of the card craft and save events.
    static inline std::optional<Parameters> _commonEventParams;

    // ---- generic events ----
    static void LogEvent(const std::string& eventId);
    // The overload is picked by the argument's exact type, which decides the type the service
    // receives. Pass int64_t, int32_t, double or text; a float or bool compiles too but selects
    // one of the overloads that send nothing.
    static void LogEvent(const std::string& eventId, const std::string& parameterId, int64_t value);
    static void LogEvent(const std::string& eventId, const std::string& parameterId, int32_t value);
    static void LogEvent(const std::string& eventId, const std::string& parameterId, double value);
    static void LogEvent(const std::string& eventId, const std::string& parameterId, const std::string& value);
    // The pointer must lead to a zero-terminated text, since a std::string is built from it.
    static void LogEvent(const std::string& eventId, const std::string& parameterId, const char* value);
    // Values the service takes no parameter of: nothing is sent, an error is logged.
    static void LogEvent(const std::string& eventId, const std::string& parameterId, float value);
    // Convert the flag with BoolToString and pass the text when it has to reach the service.
    static void LogEvent(const std::string& eventId, const std::string& parameterId, bool value);
    // Use this for events with several parameters; the one-value overloads that send end here as
    // well.
    static void LogEvent(const std::string& eventId, const Parameters& parameters);
    static void SendEventsImmediately();

    // ---- the user card and the application ----
    static bool CheckUserAccount();
    // Does nothing without a signed-in account. Exceptions derived from std::exception are logged
    // and do not reach the caller.
    static void UpdateAccountProperty(AccountProperty property);
    // Sends every card property and the current level, then asks for immediate delivery, so it is
    // heavier than updating a single property.
    static void UpdateUserData();
    static void OnAccountRatingChange(PlayerRating rating);
    // Call after sign-in has set the account: the card and the user info event both need it.
    static void OnHandleAuthorizationResponse();
    // Sends no event itself; the share is reported at the next CheckForSocialEvents.
    static void OnSocialButtonPress(SocialNetworks network);
    static void CheckForSocialEvents();
    static void OnApplicationPause(bool paused);
    // Call when the search ends and before OnMissionStart, which reads the value.
    static void StorePvPSearchTime(int32_t seconds) { _PvPSearchTimeInSeconds = seconds; }

    // ---- battles, tutorial, level-ups ----
    static void OnMissionStart(PlayerRating type, const std::string& name, const QuestEventManager* script);
    // The reward may be null. For PvP its rating change decides the reported result, while win
    // matters for PvE battles and for the progression event. With aborted set, a PvE result is
    // "abort" whatever win says.
    static void OnMissionComplete(PlayerRating type, const std::string& name, bool win, const Reward* reward,
                                  const QuestEventManager* script, bool aborted);
    // An index of 0 is the first message of a tutorial. Outside the first battle, repeated calls
    // with the same three arguments are reported once.
    static void OnTutorialMessage(bool isEnd, const std::string& tutorialName, int32_t messageIndex);
    static void OnTutorialComplete(const std::string& tutorialId);
    // With isGlobalLevelUp set, the account's highest armour level and its balances are sent in
    // addition to the armour event.
    static void OnLevelUp(ArmorType armorType, bool isGlobalLevelUp);

    // ---- money ----
    static void OnAccountBoughtCash(const std::vector<int32_t>& cash, bool isTestPurchase);
    // The slots follow the cash order, credits first. A charge without an operation type is not
    // reported.
    static void OnAccountChargeCash(const std::vector<int32_t>& cash, std::optional<CashOperationType> operationType);
    // Changes the stored count of bought credits as well as sending the event, so calling it twice
    // for one purchase counts the spend twice.
    static void OnCreditsSpend(int32_t value, const std::string& item);
    // The balance is sent as given; no account is read here.
    static void OnGoldEarned(bool isPurchased, const std::string& source, int32_t sum, int32_t balance);
    static void OnGoldSpend(const std::string& target, const std::string& source, int32_t sum, int32_t balance);
    // The account is optional here: without one the payment is still reported, but without payment
    // count and balances.
    static void OnPurchase(const korv::engine::Product& product, float price, const std::string& transactionId);

    // ---- skulls mode, craft and save, win rate, intro, victory screen ----
    static void OnSkullsModeStart();
    // Unlike the completion event, it also carries the bonus multiplier when an account is signed
    // in.
    static void OnSkullsModePurchase(const std::string& itemId);
    // Opens the parameter set for one craft. Call it first, then FillCommonSaveParameters if the
    // card can be saved, then the method for the outcome, which sends the set and closes it.
    static void FillCommonCraftParameters(int32_t cardId, Rarity rarity, int32_t craftTimeInSeconds);
    static void FillCommonSaveParameters(int32_t iteration, int32_t saveCost, int32_t reviveRunes);
    // Asks for immediate delivery, while the three save outcomes stay in the service's buffer.
    static void OnCraftFailed();
    static void OnSaveCardFailed();
    static void OnSaveCardDenied();
    // Sends the flag as text, and only when a parameter set is open.
    static void OnSaveCardSuccess(bool isPurchase);
    // Chooses between two event names by the result, with the same parameters for both. Mates may
    // come in any order, and the list may be empty.
    static void LogWinRate(ArmorType armorType, const std::vector<PlayerUnits>& selectedMates, int32_t leagueId,
                           bool win);
    // A non-empty error decides the event and the other two arguments are ignored. The stop
    // position is a fraction from 0 to 1 and is used only when play is false.
    static void OnIntroAction(bool play, float stopPercent, const std::string& error);
    static void OnVictoryScreenClick(const std::string& eventName);

    // ---- the one-shot events ----
    static void OnConnectionLost(const std::string& statusCode, const std::string& currentState, bool isOnline);
    static void OnSpecialOfferScreenOpen(const std::string& offerId, int32_t purchasesCount);
    static void OnSpecialOfferBought(const std::string& offerId, int32_t purchasesCount);
    static void OnGiftBoxAction(const std::string& action);
    static void OnOfferwallOpen();
    static void OnBundlesDownloadEvent(const std::string& sceneName, const std::string& eventName);
    static void OnApplicationFocusWhileLoadingBundles(const std::string& sceneName, float totalSize, float progress,
                                                      bool focus, float timeDeltaInSecs);
    static void OnApplicationLoadBundleError(const std::string& bundleName);
    static void OnPvPMathcmakingStart();
    static void OnPvECompleteExtended(const std::string& levelName, const std::string& idMission);
    static void OnBuyShopPack(const std::string& pack);
    static void OnBuyArmor(const std::string& armor);
    static void OnSMFinish(int32_t completeWavesCount);
    static void OnRewardedVideoShown(int32_t credits);
    static void OnBrokenCardSaved(int32_t cardId, int32_t credits);
    static void OnUnlockHeroUpgrade(int32_t accountLevel, const std::string& target, int32_t upgradeIndex);
    static void OnUnlockMateUpgrade(int32_t accountLevel, const std::string& target, int32_t upgradeIndex);
    static void OnRateUs(int32_t starsCount, const std::string& placement, int32_t missionId, int32_t productId);
    static void OnLootboxOpened(int32_t boxID, int32_t boxCategory, const std::string& source, int32_t step);
    static void OnGoToShop(const std::string& source);
    static void OnOffersSeen(const std::vector<int32_t>& positions, int32_t pveProgress);
    static void OnCardCrafted(CraftLevel craftLevel, bool isEnhancedCraft, bool isSuccess, Rarity rarity,
                              int32_t cardId);
    static void OnDailyReward(int32_t rewardId, int32_t nextRewardDay, int32_t nextRewardSeason, int32_t lastRewardDay);
    static void OnSubscriptionOfferBuy(int32_t subsOfferId, const std::string& playerProgress, int32_t totalBuysAmount,
                                       int32_t minsAfterFirstShow);
    static void OnSubscriptionOfferOpen(int32_t subsOfferId);
    static void OnSubscriptionOfferRewardRecieve(int32_t subsOfferId, int32_t stepNumber,
                                                 const std::string& recieveTime);
    static void OnUnitDied(Unit* unit);
    // One count per rarity, Common to Legendary.
    static void OnBoosterOpen(const std::vector<int32_t>& cardsByRarity);
    static void OnPermissionAction(PermissionAction action, const std::string& permissionType);
    static void OnEULAAction(EULAAction action);
    static void OnLobbyCharacterClick(const std::string& charName);
    static void OnResetProgress();
    static void OnCardBreak(Rarity rarity, int32_t cardLevel);
    static void LogLobbyOpen(const std::string& screenName);
    static void OnPiggybankDialogOpen(int32_t piggyId);
    static void OnPiggybankBought(int32_t piggyId, int32_t fillingLevel, int32_t multiplier);
    static void OnAltRewardChoosen(int32_t rewardId, int32_t itemId, int32_t itemValue, const std::string& itemType);
    static void OnTournamentOpen(const CurrentTournamentData& tournamentData);
    static void OnTournamentListOpen();
    static void OnTournamentRewardRecieved(const CurrentTournamentData& tournamentData,
                                           const AccountTournamentData& accountTournamentData,
                                           const std::string& rewardType, int32_t rewardId,
                                           const std::string& rewardResource, int32_t rewardValue,
                                           int32_t rewardNumberMin, int32_t rewardNumberMax, int32_t totalMinReward,
                                           int64_t points, const std::string& pveProgress, int32_t pvpLeague,
                                           int32_t purchasesCount);
    static void OnShardsMerged(int32_t cardId, int32_t shardsCount);
    static void OnCardDoubled(int32_t craftedCardId, int32_t doubleCount);
    static void OnDeckSlotPurchase(ArmorType armorType, int32_t deckSlotNumber);

    // Back to a new process's state (tests).
    static void ResetForTests();

private:
    // Common end of OnMissionStart and OnMissionComplete, which both refresh the user card first.
    // It builds one event from the account, the battle type and the result, and asks for delivery
    // at once.
    static void OnMission(PlayerRating type, const std::string& name, bool start, bool win, const Reward* reward,
                          const QuestEventManager* script, bool aborted);
    // Reached through OnMission and not called by the game directly; the script may be null.
    static void OnSkullsModeComplete(const QuestEventManager* script);
    // Ties the analytics user to the game account by sending its id; silent without an account.
    static void OnUserInfo();
    // Consumes the open craft set, so each fill serves one event; sendNow asks the service to
    // deliver its buffer straight away.
    static void SendCommonEvent(const std::string& eventId, bool sendNow);
};
