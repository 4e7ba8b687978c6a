// The events of the first product-analytics wrapper, one operation each, with
// their properties in order and their priorities.

#include <exception>

#include "account/AccountUtils.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "core/UtilitesCore.h"
#include "engine/platform/SystemInfo.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEventManager.h"
#include "services/analytics/AnalyticsContext.h"
#include "services/analytics/AnalyticsProviders.h"
#include "services/analytics/ProductAnalyticsHelper.h"

using korv::analytics::AnalyticsValue;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountUtils;
using Priority = ProductAnalyticsHelper::EventPriority;

namespace {

constexpr const char* kSkullsTimerKey = "skulls_timer";
constexpr const char* kFirstBattleScene = "0_01_jungle";

ProductAnalyticsHelper::Properties& Params() { return ProductAnalyticsHelper::_eventParams; }
void Put(const std::string& name, AnalyticsValue value) { Params().Set(name, std::move(value)); }
void Send(const std::string& name, Priority priority) { ProductAnalyticsHelper::LogEvent(name, Params(), priority); }
int64_t Int(int32_t value) { return value; }

int64_t ServerSeconds() { return GameUtilsCore::CurrentServerTime() / 1000; }

}  // namespace

void ProductAnalyticsHelper::OnTutorialComplete(const std::string& tutorialId) {
    LogEvent("Tutorial", "step_name", tutorialId, Priority::High);
}

void ProductAnalyticsHelper::OnSpecialOfferScreenOpen(const std::string& offerId) {
    LogEvent("Offer_Open", "id", offerId, Priority::High);
}

void ProductAnalyticsHelper::OnSpecialOfferBought(const std::string& offerId) {
    LogEvent("Offer_Buy", "id", offerId, Priority::High);
}

void ProductAnalyticsHelper::OnGiftBoxAction(const std::string& action) {
    LogEvent("Gift_Box_" + action, Priority::Middle);
}

void ProductAnalyticsHelper::OnBundlesDownloadEvent(const std::string& sceneName, const std::string& eventName) {
    Params().Clear();
    Put("event", eventName);
    Put("scene", sceneName);
    Put("network_type", korv::analytics::NetworkTypeName());
    Send("Bundles_Download", Priority::Middle);
}

void ProductAnalyticsHelper::OnApplicationFocusWhileLoadingBundles(const std::string& sceneName, float totalSize,
                                                                   float progress, bool focus, float timeDeltaInSecs) {
    Params().Clear();
    Put("scene", sceneName);
    Put("total_size", UtilitesCore::BytesToMbString(totalSize));
    Put("progress", korv::analytics::DevicePercentText(progress));
    Put("focus", std::string(korv::BoolToString(focus)));
    Put("time_in_secs", korv::analytics::DeviceFixedTwo(timeDeltaInSecs));
    Put("network_type", korv::analytics::NetworkTypeName());
    Send("Focus_Downloading", Priority::Low);
}

void ProductAnalyticsHelper::OnApplicationLoadBundleError(const std::string& bundleName) {
    Params().Clear();
    Put("bundle", bundleName);
    Put("network_type", korv::analytics::NetworkTypeName());
    Send("Bundle_Download_Error", Priority::Low);
}

void ProductAnalyticsHelper::OnLevelUp(ArmorType armorType, bool isGlobalLevelup) {
    UpdateAccountProperty(AccountProperty::Level);
    const AccountData* account = korv::analytics::SignedInAccount();
    if (!account) return;
    const auto armor = static_cast<size_t>(armorType);
    Params().Clear();
    Put("level", Int(armor < account->armorLevels.size() ? account->armorLevels[armor] : 0));
    Put("armor_type", korv::EnumToString(armorType));
    Send("Armor_Level_Up", Priority::Middle);
    if (isGlobalLevelup) LogEvent("Level_Up", "level", Int(account->ArmorMaxLevel()), Priority::Middle);
}

void ProductAnalyticsHelper::OnMissionStart(PlayerRating type, const std::string& name,
                                            const QuestEventManager* script) {
    OnMission(type, name, script, true, false, nullptr);
}

void ProductAnalyticsHelper::OnMissionComplete(PlayerRating type, const std::string& name, bool win,
                                               const Reward* reward, const QuestEventManager* script) {
    OnMission(type, name, script, false, win, reward);
}

void ProductAnalyticsHelper::OnMission(PlayerRating type, const std::string& name, const QuestEventManager* script,
                                       bool start, bool win, const Reward* reward) {
    if (type == PlayerRating::SkullsMatches) {
        OnSkullsModeComplete(script);
        return;
    }
    const AccountData* account = korv::analytics::SignedInAccount();
    if (!account) return;
    Params().Clear();
    Put("armour", korv::EnumToString(account->selectedArmor));
    if (!account->selectedMates.empty()) {
        for (size_t k = 1; k <= 2; ++k) {
            const bool has = k <= account->selectedMates.size();
            const auto mate = has ? account->selectedMates[k - 1] : AccountData::PlayerUnits::None;
            int32_t level = 0;
            try {
                if (has) level = korv::analytics::MateLevel(*account, mate);
            } catch (const std::exception& e) {
                Log::Error(e);
            }
            Put("mate" + std::to_string(k), has ? korv::EnumToString(mate) : std::string("None"));
            Put("mate" + std::to_string(k) + "level", Int(level));
        }
    }
    const bool pvpGame = ServerRequest::IsPvp();
    const std::string startSuffix = pvpGame ? "matchmaking_done" : "Start";
    std::string prefix;
    if (type == PlayerRating::PvEMatches || type == PlayerRating::PvPMatches) {
        const bool pve = type == PlayerRating::PvEMatches;
        Put("level_name", name);
        prefix = pve ? "PVE_" : "PVP_";
        if (!start) Put("result", pve ? win : (reward && reward->ratingChange >= 1));
    } else if (type == PlayerRating::SurvivalMatches) {
        Put("map_name", korv::IntToString(AnalyticsHelper::GetSurvivalTopologyIndex(script)));
        prefix = "SM_";
        if (!start) {
            const size_t completed = reward && reward->completedChallenges ? reward->completedChallenges->size() : 0;
            Put("wave_num", static_cast<int64_t>(completed) + 1);
        }
    }
    if (start && pvpGame) Put("matchmaking_time", Int(_PvPSearchTimeInSeconds));
    const std::string event = prefix + (start ? startSuffix : std::string("Complete"));
    Send(event, event == "PVE_Complete" ? Priority::Middle : Priority::Low);
}

void ProductAnalyticsHelper::OnSkullsModeStart() {
    korv::analytics::AnalyticsProviders::Product().AddToUserProperty("skulls_progress", 1);
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetString(kSkullsTimerKey, korv::IntToString(ServerSeconds()));
    preferences.Save();
}

void ProductAnalyticsHelper::OnSkullsModeComplete(const QuestEventManager* script) {
    const std::optional<int64_t> started =
        korv::analytics::ParseInt64(korv::Preferences::Current().GetString(kSkullsTimerKey));
    const int64_t minutes = started ? (ServerSeconds() - *started) / 60 : 0;
    Params().Clear();
    Put("kills", Int(script ? script->GetGlobalParameterValueByName("Total_counter") : 0));
    Put("time_in_mins", minutes);
    FillCommonParametersForSkullsMode();
    Send("Skulls_Mode_Complete", Priority::High);
}

void ProductAnalyticsHelper::OnPvPMathcmakingStart() { LogEvent("PVP_matchmaking_start", Priority::Low); }

void ProductAnalyticsHelper::OnBrokenCardSaved(int32_t cardId, int32_t credits) {
    Params().Clear();
    Put("card", Int(cardId));
    Put("credits", Int(credits));
    Send("Card_Saved", Priority::High);
}

void ProductAnalyticsHelper::OnBoosterOpen(const std::vector<int32_t>& countsByRarity) {
    static const char* const names[] = {"common", "uncommon", "rare", "epic", "legendary"};
    if (countsByRarity.size() < std::size(names)) {
        Log::Error("Booster_Open: " + std::to_string(countsByRarity.size()) + " rarity counts, 5 needed");
        return;
    }
    Params().Clear();
    for (size_t i = 0; i < std::size(names); ++i) Put(names[i], Int(countsByRarity[i]));
    Send("Booster_Open", Priority::Middle);
}

void ProductAnalyticsHelper::OnSubscriptionOfferBuy(int32_t subscriptionId, const std::string& playerProgress,
                                                    int32_t totalBuysAmount, int32_t minutesAfterFirstShow) {
    Params().Clear();
    Put("subscription_id", Int(subscriptionId));
    Put("player_progress", playerProgress);
    Put("total_buys_amount", Int(totalBuysAmount));
    Put("minutes_after_first_show_to_buy", Int(minutesAfterFirstShow));
    Send("Subscription_Offer_Buy", Priority::High);
}

void ProductAnalyticsHelper::OnSubscriptionOfferOpen(int32_t subscriptionId) {
    LogEvent("Subscription_Offer_Open", "subscription_id", Int(subscriptionId), Priority::High);
}

void ProductAnalyticsHelper::OnSubscriptionOfferRewardRecieve(int32_t subscriptionId, int32_t stepNumber,
                                                              const std::string& time) {
    Params().Clear();
    Put("subscription_id", Int(subscriptionId));
    Put("step_number", Int(stepNumber));
    Put("time", time);
    Send("Subscription_Offer_Reward_Recieve", Priority::High);
}

void ProductAnalyticsHelper::OnPermissionAction(PermissionAction action, const std::string& permissionType) {
    Params().Clear();
    Put("type", permissionType);
    Put("system", korv::engine::SystemInfo::operatingSystem());
    Send("Permission_" + korv::EnumToString(action), Priority::Middle);
}

void ProductAnalyticsHelper::OnEULAAction(EULAAction action) {
    LogEvent("EULA_" + korv::EnumToString(action), Priority::Low);
}

void ProductAnalyticsHelper::OnGameMessage(int32_t index, bool show) {
    if (IsMainTutorialCompleted() || !show) return;
    Params().Clear();
    Put("scene", korv::analytics::SceneName());
    Put("index", Int(index));
    Send("Game_Dialog", Priority::Tutorial);
}

void ProductAnalyticsHelper::OnIntroAction(bool play, float stopPercent, const std::string& error) {
    if (!error.empty()) LogEvent("Intro_Error", "error", error, Priority::Low);
    else if (play) LogEvent("Intro_Play", Priority::Low);
    else LogEvent("Intro_Stop", "percent", Int(korv::RoundToInt(stopPercent * 100.0f)), Priority::Low);
}

void ProductAnalyticsHelper::OnTutorialMessage(bool isEnd, const std::string& tutorialName, int32_t messageIndex) {
    const std::string scene = korv::analytics::SceneName();
    if (scene == kFirstBattleScene) return;
    if (messageIndex > 0 && !isEnd && scene == "Lobby") return;
    const std::string key =
        "tutor_" + tutorialName + "_" + korv::IntToString(messageIndex) + "_" + korv::BoolToString(isEnd);
    korv::Preferences& preferences = korv::Preferences::Current();
    if (preferences.GetInt(key, 0) == 1) return;
    preferences.SetInt(key, 1);
    Params().Clear();
    Put("name", tutorialName);
    if (messageIndex > 0 && !isEnd) Put("progress", Int(messageIndex));
    Send(isEnd ? "Tutor_End" : messageIndex > 0 ? "Tutor_Continue" : "Tutor_Start", Priority::Tutorial);
}

void ProductAnalyticsHelper::OnLobbyCharacterClick(const std::string& name) {
    LogEvent("Lobby_Character_Click", "name", name, Priority::Low);
}

void ProductAnalyticsHelper::ClientLog(const std::string& message) {
    LogEvent(message, "level_name", korv::analytics::SceneName(), Priority::Tutorial);
}

void ProductAnalyticsHelper::OnVictoryScreenClick(const std::string& button) {
    const std::string scene = korv::analytics::SceneName();
    if (scene != kFirstBattleScene && scene != "1_01_jungle") {
        Log::Debug("OnVictoryScreenClick " + scene);
        return;
    }
    const std::string key = scene + "_" + button;
    korv::Preferences& preferences = korv::Preferences::Current();
    if (preferences.GetInt(key, 0) == 1) {
        Log::Debug("OnVictoryScreenClick " + key);
        return;
    }
    preferences.SetInt(key, 1);
    LogEvent("Victory_" + button, "level_name", scene, Priority::Tutorial);
}

void ProductAnalyticsHelper::OnSkullsModePurchase(const std::string& itemId) {
    Params().Clear();
    Put("item", itemId);
    FillCommonParametersForSkullsMode();
    if (const AccountData* account = korv::analytics::SignedInAccount())
        Put("multiplier", Int(AccountUtils::GetAccountRating(*account, PlayerRating::SkullsX2Bonus)));
    Send("Skulls_Mode_Purchase", Priority::High);
}

void ProductAnalyticsHelper::FillCommonCraftParameters(int32_t cardId, Rarity rarity, int32_t seconds) {
    Params().Clear();
    Put("card_id", Int(cardId));
    Put("card_rarity", korv::EnumToString(rarity));
    Put("craft_time_secs", korv::IntToString(seconds));
}

void ProductAnalyticsHelper::FillCommonSaveParameters(int32_t iteration, int32_t saveCost, int32_t reviveRunes) {
    Put("iteration", Int(iteration));
    Put("save_cost", Int(saveCost));
    Put("total_runes", Int(reviveRunes));
}

void ProductAnalyticsHelper::OnCraftFailed() { Send("Craft_Failed", Priority::Middle); }

void ProductAnalyticsHelper::OnSaveCardFailed() { Send("Save_Card_Failed", Priority::Middle); }

void ProductAnalyticsHelper::OnSaveCardDenied() { Send("Save_Card_Denied", Priority::Middle); }

void ProductAnalyticsHelper::OnSaveCardSuccess(bool isPurchase) {
    Put("is_purchase", isPurchase);
    Send("Save_Card_Success", Priority::Middle);
}

void ProductAnalyticsHelper::OnCardDoubled(int32_t craftedCardId, int32_t doubleCount) {
    Put("card_id", Int(craftedCardId));
    Put("double_count", Int(doubleCount));
    Send("Card_Doubled", Priority::Middle);
}

void ProductAnalyticsHelper::OnDeckSlotPurchase(ArmorType armorType, int32_t deckSlotNumber) {
    Params().Clear();
    Put("armor_type", korv::EnumToString(armorType));
    Put("slot_number", Int(deckSlotNumber));
    Send("Deck_Slot_Bought", Priority::High);
}
