#pragma once
// The game's wrapper of the install-attribution service: early-game
// milestones, purchases, levels and offers shown, each an "af_" event of text
// values. The service starts at the first event at the latest, once a process;
// the customer user id is the account id of the first authorisation, when that
// came before the start. Its developer key is KORVANE_ATTRIBUTION_KEY. Only
// the analytics facade calls it; it has no gate of its own.

#include <cstdint>
#include <string>

#include "account/AccountData.h"
#include "engine/platform/Store.h"

class AttributionHelper {
public:
    using ArmorType = KorvaneServer::GameData::AccountData::ArmorType;

    static inline std::string _accountId;
    static inline bool _isInited = false;

    // Takes the account id at the first authorisation with an account, then
    // starts the service; whether the id is set (the argument is not used).
    static bool CheckUserAccount(bool startMeasuring);
    static void Init();
    static void OnHandleAuthorizationResponse();

    static void OnPurchase(const korv::engine::Product& product, float price);
    static void OnLevelAchieved(int32_t level, ArmorType armorType);
    static void OnLevelEnd(const std::string& levelName, bool victory);
    static void OnTutorialCompletePointReached();
    static void OnMissionComplete(int32_t chapter, int32_t missionIndex);
    static void OnMission_1_02_complete();
    static void OnMission_1_03_complete();
    static void OnBoosterOpen();
    static void OnForgeComplete();
    static void OnVexitesShown();
    static void OnMateShown();
    static void OnStarterPackShown();
    static void OnOfferShown(const std::string& offerId);
    static void OnHawkOfferShown();
    static void OnDailyReward3();
    static void OnDailyReward28();
    static void OnPvpProgress();
    static void OnShopCreditsVisit();
    static void OnTutorialDeck();
    static void OnTutorialTrait();

    static void ResetForTests();
};
