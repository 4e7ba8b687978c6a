#pragma once
// The game's wrapper of the first product-analytics service: it starts the
// service when it is created (by the first scene), identifies the player by
// account id, keeps the user properties up to date, sends events of four
// priorities through one gate, and reports real-money purchases as revenue in
// US dollars, converting the store's currency through the currency-conversion
// service (KORVANE_CURRENCY_CONVERTER_URL, key GameParametersStr::
// currencyConverterAPIKey). The service's key is KORVANE_PRODUCT_ANALYTICS_KEY.
// Only the analytics facade calls the event operations.
//
// A conversion that fails (no address, an HTTP error, an answer without a
// usable rate, a rate of 0 or below) is logged as "currency conversion failed: "
// and why; the purchase still refreshes "count_purchases" but reports no revenue.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/AnalyticsService.h"
#include "core/EnumNames.h"
#include "data/tables/CardData.h"
#include "engine/Routine.h"
#include "engine/platform/Store.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "services/analytics/AnalyticsEventLog.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/SingletonCrossScene.h"

class ProductAnalyticsHelper : public SingletonCrossScene<ProductAnalyticsHelper> {
public:
    static constexpr const char* SINGLETON_NAME = "ProductAnalyticsHelper";

    using AccountData = KorvaneServer::GameData::AccountData;
    using PlayerRating = AccountData::PlayerRating;
    using ArmorType = AccountData::ArmorType;
    using CashOperationType = KorvaneServer::GameData::AccountUtils::CashOperationType;
    using Rarity = KorvaneServer::GameData::CardData::Rarity;
    using Reward = KorvaneServer::Events::MissionCompletedEvent::Reward;
    using QuestEventManager = KorvaneServer::QuestEvents::QuestEventManager;
    using Properties = korv::analytics::AnalyticsProperties;

    KORV_NESTED_ENUM(EventPriority, int32_t, High = 0, Middle = 1, Low = 2, Tutorial = 3)
    KORV_NESTED_ENUM(AccountProperty, int32_t, Purchases = 0, Level = 1, PvPLeague = 2, PvEProgress = 3,
                     SurvivalProgress = 4, PvPMatches = 5, PvEMatches = 6, SurvivalMatches = 7, NetworkType = 8,
                     ABTestGroup = 9, BuildVersion = 10, CanSaveCards = 11, Count = 12)

    // The challenge that completes the main tutorial.
    static constexpr int32_t MAIN_TUTORIAL_CHALLENGE = 5142;

    // The user id given to the service, taken once a process.
    static inline std::string accountId;
    static inline int32_t _PvPSearchTimeInSeconds = 0;
    // The one property map of every event.
    static inline Properties _eventParams;

    // The last purchase, kept until the next one.
    std::optional<korv::engine::Product> _purchaseDetails;
    float _floatPrice = 0;
    std::string _pack;

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // Session tracking on, diagnostic logging on, start with the key.
    static void Init();
    // Takes the identity at the first authorisation with an account (id, "cohort_day", every property); whether it is set.
    static bool CheckUserAccount();
    static void UpdateAccountProperty(AccountProperty property);
    static void OnAccountRatingChange(PlayerRating rating);
    static void OnHandleAuthorizationResponse();
    static void CheckForSocialEvents();
    static void OnSocialButtonPress(SocialNetworks network);
    static void StoreDelayedSocialShareEvent(const std::string& network);
    static void StorePvPSearchTime(int32_t seconds) { _PvPSearchTimeInSeconds = seconds; }

    // ---- sending ----
    static void LogEvent(const std::string& name, const std::string& parameterName,
                         const korv::analytics::AnalyticsValue& value, EventPriority priority);
    static void LogEvent(const std::string& name, EventPriority priority);
    static void LogEvent(const std::string& name, const Properties& properties, EventPriority priority);
    static bool IsEventAvailable(EventPriority priority);

    // ---- revenue ----
    static void OnPurchase(const korv::engine::Product& product, float price);
    // The rate of one currency to another, then the revenue of the kept purchase.
    korv::engine::Routine Convert(std::string from, std::string to);
    void OnCurrencyConverterResponse(float rate);

    // ---- credits and the tutorial ----
    static int32_t GetBoughtCredits();
    static void StoreBoughtCredits(int32_t credits);
    static void OnAccountBoughtCash(const std::vector<int32_t>& cash, bool isTestPurchase);
    static void OnAccountChargeCash(const std::vector<int32_t>& cash, std::optional<CashOperationType> operationType);
    static void OnCreditsSpend(int32_t value, const std::string& item);
    static bool IsMainTutorialCompleted();
    static void FillCommonParametersForSkullsMode();

    // ---- the events ----
    static void OnTutorialComplete(const std::string& tutorialId);
    static void OnSpecialOfferScreenOpen(const std::string& offerId);
    static void OnSpecialOfferBought(const std::string& offerId);
    static void OnGiftBoxAction(const std::string& action);
    static void OnBundlesDownloadEvent(const std::string& sceneName, const std::string& eventName);
    static void OnApplicationFocusWhileLoadingBundles(const std::string& sceneName, float totalSize, float progress,
                                                      bool focus, float timeDeltaInSecs);
    static void OnApplicationLoadBundleError(const std::string& bundleName);
    static void OnLevelUp(ArmorType armorType, bool isGlobalLevelup);
    static void OnMissionStart(PlayerRating type, const std::string& name, const QuestEventManager* script);
    static void OnMissionComplete(PlayerRating type, const std::string& name, bool win, const Reward* reward,
                                  const QuestEventManager* script);
    static void OnSkullsModeStart();
    static void OnPvPMathcmakingStart();
    static void OnBrokenCardSaved(int32_t cardId, int32_t credits);
    // One count per rarity, Common to Legendary.
    static void OnBoosterOpen(const std::vector<int32_t>& countsByRarity);
    static void OnSubscriptionOfferBuy(int32_t subscriptionId, const std::string& playerProgress,
                                       int32_t totalBuysAmount, int32_t minutesAfterFirstShow);
    static void OnSubscriptionOfferOpen(int32_t subscriptionId);
    static void OnSubscriptionOfferRewardRecieve(int32_t subscriptionId, int32_t stepNumber, const std::string& time);
    static void OnPermissionAction(PermissionAction action, const std::string& permissionType);
    static void OnEULAAction(EULAAction action);
    static void OnGameMessage(int32_t index, bool show);
    static void OnIntroAction(bool play, float stopPercent, const std::string& error);
    static void OnTutorialMessage(bool isEnd, const std::string& tutorialName, int32_t messageIndex);
    static void OnLobbyCharacterClick(const std::string& name);
    static void ClientLog(const std::string& message);
    static void OnVictoryScreenClick(const std::string& button);
    static void OnSkullsModePurchase(const std::string& itemId);
    static void FillCommonCraftParameters(int32_t cardId, Rarity rarity, int32_t seconds);
    static void FillCommonSaveParameters(int32_t iteration, int32_t saveCost, int32_t reviveRunes);
    static void OnCraftFailed();
    static void OnSaveCardFailed();
    static void OnSaveCardDenied();
    static void OnSaveCardSuccess(bool isPurchase);
    static void OnCardDoubled(int32_t craftedCardId, int32_t doubleCount);
    static void OnDeckSlotPurchase(ArmorType armorType, int32_t deckSlotNumber);

    // Back to a new process's state (tests).
    static void ResetForTests();

private:
    // The event map: a property added (or replaced in place), and the map sent as the named event.
    static void AddParam(const std::string& name, korv::analytics::AnalyticsValue value);
    static void SendParams(const std::string& name, EventPriority priority);
    static void OnMission(PlayerRating type, const std::string& name, const QuestEventManager* script, bool start,
                          bool win, const Reward* reward);
    static void OnSkullsModeComplete(const QuestEventManager* script);
    void OnConversionFailed(const std::string& why);
};
