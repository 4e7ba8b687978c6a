#pragma once
// The analytics facade: the one place where the client reports what the player
// does and what goes wrong. Each operation, in this order:
//  1. logs its server log events (ServerRequest::LogEvent: never gated, never
//     batched; before the first sign-in they go to the in-process server, which
//     drops them) with texts only: integers in decimal, booleans "True" or
//     "False", enumerations by member name. An operation clears the one shared
//     parameter map, fills it in order and hands it over; several events of one
//     operation carry the same map; an event without parameters has no map;
//  2. calls the wrappers of the outside services (ProductAnalyticsHelper,
//     ProgressAnalyticsHelper, AttributionHelper, SocialEventsHelper) with the
//     facts, each wrapper naming and gating its own events;
//  3. for a few actions, keeps a counter or a one-shot flag in the device's
//     preferences and sends an attribution event once, or at the n-th time.
//
// Per-account keys are the base key + "_" + the signed-in account's id (the
// base key + "_" without an account); the progress reset deletes all 13.
//
// About half of the operations are static; the others are called on the
// process-wide instance (Instance(), none after the quit notice), which logs
// "StartSession" when it is made and "Scene:" + the loaded scene before its
// first frame and on every change of the active scene, and tells the progress
// service of the application's pauses and resumes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/AnalyticsService.h"
#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "core/Event.h"
#include "data/tables/CardData.h"
#include "data/tables/UpgradeData.h"
#include "engine/platform/NativeDialogs.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "protocol/messages/operations/ConvertCashRequestEnums.h"
#include "shell/CreditsUtil.h"
#include "shell/SingletonCrossScene.h"
#include "tutorial/TutorialIndex.h"

class Unit;
namespace KorvaneServer::GameData {
class AccountTournamentData;
class CurrentTournamentData;
class MissionData;
class RewardItemData;
}
namespace KorvaneServer::QuestEvents {
class QuestEventManager;
}

// The social pages a button can open.
KORV_ENUM(SocialNetworks, int32_t, Facebook = 0, Twitter = 1, RatingPage = 2, VK = 3, Discord = 4, None = 5)
// The steps of a scene's bundle download.
KORV_ENUM(BundlesDownloadEvent, int32_t, Asked = 0, Confirmed = 1, Start = 2, End = 3, Busy = 4)
// The steps of asking for an Android permission.
KORV_ENUM(PermissionAction, int32_t, Request = 0, Denied = 1, Granted = 2, Skipped = 3)

class AnalyticsHelper : public SingletonCrossScene<AnalyticsHelper> {
public:
    static constexpr const char* SINGLETON_NAME = "AnalyticsHelper";

    using SocialNetworks = ::SocialNetworks;
    using BundlesDownloadEvent = ::BundlesDownloadEvent;
    using EULAAction = ::EULAAction;
    using PermissionAction = ::PermissionAction;
    using AccountData = KorvaneServer::GameData::AccountData;
    using ArmorType = AccountData::ArmorType;
    using PlayerUnits = AccountData::PlayerUnits;
    using PlayerRating = AccountData::PlayerRating;
    using Mate = AccountData::Mate;
    using CashOperationType = KorvaneServer::GameData::AccountUtils::CashOperationType;
    using CraftLevel = KorvaneServer::GameData::AccountUtils::CraftLevel;
    using Rarity = KorvaneServer::GameData::CardData::Rarity;
    using TargetType = KorvaneServer::GameData::UpgradeData::TargetType;
    using CashConversionPack = KorvaneServer::Operations::ConvertCashRequestEnums::CashConversionPack;
    using TutorialIndex = KorvaneCommon::Tutorial::TutorialIndex;
    using MissionReward = KorvaneServer::Events::MissionCompletedEvent::Reward;
    using QuestEventManager = KorvaneServer::QuestEvents::QuestEventManager;
    using MissionData = KorvaneServer::GameData::MissionData;
    using CurrentTournamentData = KorvaneServer::GameData::CurrentTournamentData;
    using AccountTournamentData = KorvaneServer::GameData::AccountTournamentData;
    using RewardItemData = KorvaneServer::GameData::RewardItemData;
    using Parameters = korv::Dictionary<std::string, std::string>;

    // The per-account counters and one-shot flags (the progress reset deletes them).
    static constexpr std::array<const char*, 13> ACCOUNT_KEYS{
        "flag_4_01_completed", "num_daily", "flag_daily_3", "num_pvp_win", "num_boosters_opened", "num_forge_use",
        "flag_tutor_completed", "flag_1_02_completed", "flag_1_03_completed", "flag_vexites_shown", "flag_mate_shown",
        "flag_starter_pack_shown", "flag_hawk_offer_shown"};
    // The bounds of the survival map numbers, in order.
    static inline const std::array<int32_t, 5> _survivalTopologies{200, 400, 600, 800, 1000};

    // ---- the life cycle ----
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    // "Scene:" + the loaded scene.
    void OnSceneChange();

    // ---- server log events ----
    static void LogEvent(const std::string& eventName);
    // The map's content is taken before this returns.
    static void LogEvent(const std::string& eventName, const Parameters& parameters);

    // ---- helpers with a result ----
    // The number of the survival map a script drew: the first i from 1 to 5
    // whose bound is at least the script's "Random" parameter (0 when the script
    // has none, or without a script), else -1.
    static int32_t GetSurvivalTopologyIndex(const QuestEventManager* script);
    // One count per rarity, Common to Legendary, of the cards of these ids (0 names no card).
    static std::vector<int32_t> GetCardsRarityByIds(const std::vector<int32_t>& cardIds);
    // The amount of a store's price text ("$4.99", "1 299,00", "15 000", "¥120"),
    // 0 when it has none. The last mark between its digits that is neither a
    // digit nor white space splits it (white space when there is none, and then
    // only when possibleWhiteSpaceSeparator): a right side of 1 or 2 characters
    // is the decimals, a longer one the lower digits. The group marks (".", ","
    // and "'") of the left side are dropped, so "1.299,00" and "1,299.00" are 1299.
    // A side that is no int32 gives 0, and so does an amount past a float's range.
    static float TryGetPriceFromString(const std::string& priceText, bool possibleWhiteSpaceSeparator);
    static std::string RemoveWhiteSpaces(const std::string& text);
    // The shared map cleared and filled with the pending broken card's card_id,
    // card_rarity and craft_time_secs (and the wrappers' own); false, with only
    // the map cleared, without an account, a pending save or a card.
    static bool FillCommonCraftParameters(int32_t craftTimeInSeconds);
    // The craft parameters, then iteration, save_cost and total_runes.
    static bool FillCommonSaveParameters(int32_t craftTimeInSeconds);
    // HeroLevel, PlayerArmor, Mate0, Mate1 ... ("None" to fill two) and MapId, added to the map.
    static void FillCommonParametersForSurvivalModeLog(Parameters& parameters, const QuestEventManager* script);

    // ---- screens, scenes and links ----
    void OnOpenLobbyScreen(const std::string& screenName);
    static void OnOpenSocialNetwork(SocialNetworks network);
    void OnKVAppLink(const std::string& platformName);
    void OnRateUs(korv::engine::MNDialogResult result);
    void OnRateUsNew(int32_t starsCount, const std::string& triggerEvoked, int32_t missionId, int32_t productId);
    void OnAppLaunch();
    void OnFirstIntroStart();
    void OnUnsupportedDevice();
    void OnGameCenterAuth(bool success);
    void OnReceiveServerMaintenanceMessage();
    static void OnUserAuthInService(const std::string& lastSavedMission);
    void OnHandleAuthorizationResponse();
    void OnUserReturns();
    void UpdateUserData();
    void OnResetProgress();
    static void OnLobbyCharacterClick(const std::string& charName);
    static void OnGoToShop(const std::string& source);
    static void OnVictoryScreenClick(const std::string& eventName);
    static void OnGiftBoxAction(const std::string& action);
    static void OnIntroAction(bool play, float stopPercent, const std::string& error);
    static void OnEULAAction(EULAAction action);
    static void OnPermissionAction(PermissionAction action, const std::string& permissionType);
    // When the permission is not needed: OnPermissionAction(Skipped, "READ_PHONE_STATE").
    static void AskForPhoneStatePermission(bool value);
    void OnOfferwallOpen();
    void OnRewardedVideoShown(int32_t credits);

    // ---- the connection ----
    // "ConnectionLost"; unless the connection controller handles the loss itself
    // (AnalyticsService::isConnectionLostHandled), the internet check, whose
    // answer gives "ConnectionLostEx". The flag is down afterwards.
    void OnConnectionLost(const std::string& statusCode, const std::string& currentState);

    // ---- content bundles ----
    void OnBundlesDownloadEvent(const std::string& sceneName, float size, BundlesDownloadEvent event);
    static void OnApplicationFocusWhileLoadingBundles(const std::string& sceneName, float totalSize, float progress,
                                                      bool focus, float timeDeltaInSecs);
    static void OnApplicationLoadBundleError(const std::string& bundleName);

    // ---- battles ----
    void OnUnitDied(Unit* unit);
    void OnLevelStart(bool isMainMission, const AccountData* account);
    void OnLevelEnd(bool isMainMission, bool victory, Unit* mainHero);
    void OnLevelAbort(bool isMainMission);
    void OnLevelRestart(bool isMainMission);
    static void OnMissionStart(PlayerRating missionType, const std::string& missionName, const QuestEventManager* script);
    // The battle's end by its kind (survival, PvP, skulls, PvE), to both
    // product-analytics wrappers; a rated PvP win counts toward "num_pvp_win".
    void OnMissionComplete(const QuestEventManager* script, const MissionReward* reward, int32_t oldPvpRating,
                           const std::string& missionName, bool win);
    void OnSurvivalModeComplete(const QuestEventManager* script, const MissionReward* reward);
    void OnSkullsModeComplete(const QuestEventManager* script, const MissionReward* reward);
    void OnMarketingLevelEnd(const MissionData* mission);
    void OnUseRage(int32_t percent);
    static void OnDropCardsError(const std::string& error, int32_t currentUnitId, int32_t unitId);
    // Called after every change of a unit's hand. Nothing when the unit's object
    // is gone, it has no rules unit or no hand, functionName is empty or the hand
    // holds fewer than 7 cards; else the play log gets the error line
    // "ERR:HandOverflow,uid=..." (no line end) and is sent, cleared and switched
    // off, and "UnitHandOverflow" is logged. Defined with the unit view
    // (battle/units/UnitHandCheck.cpp).
    static void OnUnitHandChangedCheckErrors(Unit* unit, const std::string& functionName, int32_t cardsDrawedCount,
                                             int32_t droppedCardsCount);
    static void OnPvPMathcmakingStart();
    static void StorePvPSearchTime(int32_t deltaTimeInSeconds);
    static void OnAccountRatingChange(PlayerRating rating);
    void OnPvECompleteExtended(const std::string& levelName, const std::string& idMission);
    static void OnSkullsModeStart();
    static void OnSkullsModePurchase(const std::string& itemId);

    // ---- the tutorial ----
    void OnTutorialStart(TutorialIndex index, int32_t sequenceIndex);
    void OnTutorialComplete(TutorialIndex index, int32_t sequenceIndex);
    // Nothing.
    void OnTutorialStart(const std::string& tutorialKey);
    void OnTutorialComplete(const std::string& tutorialKey);
    static void OnTutorialMessage(bool isEnd, const std::string& tutorialName, int32_t messageIndex);
    static void OnTutorialCompletePointReached();
    static void OnTutorialDeck();
    static void OnTutorialTrait();

    // ---- money, purchases and the shop ----
    // A real-money purchase of the in-app row pack ("Billing is not available to
    // log" when the store lacks the product).
    void OnProductPurchased(int32_t pack, bool isTestPurchase, const std::string& transactionId,
                            const CreditsUtil::PurchaseData& purchase);
    static void OnAccountChargeCash(const std::vector<int32_t>& cashAmount, std::optional<CashOperationType> operationType);
    static void OnAccountBoughtCash(const std::vector<int32_t>& cashAmount, bool isTestPurchase);
    void OnPurchaseCashConversionPack(CashConversionPack pack);
    void OnPurchaseSurvivalCooldown(const std::vector<int32_t>& price);
    static void OnGoldEarned(bool isPurchased, const std::string& source, int32_t sum, int32_t balance);
    static void OnGoldSpend(const std::string& target, const std::string& source, int32_t sum, int32_t balance);
    static void OnSpecialOfferScreenOpen(const std::string& offerId);
    static void OnSpecialOfferBought(const std::string& offerId);
    // The positions' signature ("3-1-2") against the last one seen on the device.
    static void OnOffersSeen(const std::vector<int32_t>& positions, int32_t pveProgress);
    static void OnLootboxOpened(int32_t boxID, int32_t boxCategory, const std::string& source, int32_t step);
    static void OnBoosterOpen(const std::vector<int32_t>& cardIds);
    void OnSubscriptionOfferBuy(int32_t subsOfferId, const std::string& playerProgress, int32_t totalBuysAmount,
                                int32_t minsAfterFirstShow);
    void OnSubscriptionOfferOpen(int32_t subsOfferId);
    void OnSubscriptionOfferRewardRecieve(int32_t subsOfferId, int32_t stepNumber, const std::string& recieveTime);
    void OnPiggybankDialogOpen(int32_t piggyId);
    void OnPiggybankBought(int32_t piggyId, int32_t fillingLevel, int32_t multiplier);
    static void OnShopCreditsVisit();
    static void OnStarterPackShown();
    static void OnHawkOfferShown();
    static void OnVexitesShown();
    static void OnMateShown();

    // ---- armours, mates, decks and cards ----
    void OnUnlockArmor(ArmorType armor);
    void OnUnlockHeroUpgrade(const AccountData& account, TargetType target, int32_t upgradeIndex);
    void OnPurchaseInstantMateRest(PlayerUnits mate, const std::vector<int32_t>& price);
    void OnPurchaseMateLevelUp(const AccountData& account, Mate mate, int32_t level);
    void OnHeroLevelUp(int32_t level, ArmorType armor, bool isGlobalLevelup);
    // Once per armour and device.
    static void OnDeckModified(ArmorType armor);
    static void OnNotEnoughCardsDialog(ArmorType armor);
    void OnDeckSlotPurchase(ArmorType armor, int32_t deckSlotNumber);
    void OnCardCrafted(CraftLevel craftLevel, bool isEnhancedCraft, bool isSuccess, Rarity rarity, int32_t cardId);
    static void OnCraftFailed(int32_t craftLevel, int32_t craftTimeInSeconds);
    static void OnSaveCardFailed(int32_t craftTimeInSeconds);
    static void OnSaveCardDenied(int32_t craftTimeInSeconds);
    static void OnSaveCardSuccess(bool isPurchase, int32_t craftTimeInSeconds);
    static void OnDoubleCardSuccess(int32_t craftedCardId, int32_t doubleCount, int32_t craftTimeInSeconds);
    void OnCardBreak(Rarity rarity, int32_t cardLevel);
    static void OnShardsMerged(int32_t cardId, int32_t shardsCount);
    static void OnForgeUsed();

    // ---- rewards, progression and tournaments ----
    void OnReceiveDailyReward(int32_t rewardId, int32_t nextRewardDay, int32_t nextRewardSeason, int32_t lastRewardDay);
    void OnAlterRewardChoosen(const RewardItemData& item);
    static void OnTournamentOpen(const CurrentTournamentData& tournament);
    static void OnTournamentListOpen();
    // One report per item of the reward the tournament gave for a place or points.
    static void OnTournamentRewardRecieved(const CurrentTournamentData& tournament,
                                           const AccountTournamentData& accountData, const std::string& rewardType,
                                           int32_t rewardId, int64_t points);
    static void OnMission_1_02_complete();
    static void OnMission_1_03_complete();

    // Back to a new process's state (tests): no instance, an empty map, the flag down.
    static void ResetForTests();

private:
    // The shared map cleared; a parameter added (a name already there keeps its place).
    static void ClearParameters() { _eventParameters.Clear(); }
    static void Add(const std::string& name, const std::string& value) { _eventParameters.Set(name, value); }
    static void Add(const std::string& name, int64_t value);
    static void Add(const std::string& name, bool value);
    static void Add(const std::string& name, const char* value) { Add(name, std::string(value)); }
    // The six parameters of a lost connection.
    static void AddConnectionParameters(const std::string& statusCode, const std::string& internetStatus,
                                        bool isOnline, bool wokeUp, const std::string& currentState);
    // A one-shot: nothing when its per-account flag is set, else the flag set (saved) and true.
    static bool TakeOneShot(const char* key);
    // A counter: its per-account value raised by one (saved); the new value.
    static int32_t Count(const char* key);

    void OnActiveSceneChanged();

    static inline Parameters _eventParameters;
    korv::ListenerId _sceneChangedListener;
};
