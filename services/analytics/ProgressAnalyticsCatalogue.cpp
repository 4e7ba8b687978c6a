// The one-shot events of the second product-analytics wrapper: one operation,
// one custom event, its parameters in order; the events marked "send" are
// followed by a send of the buffered events.

#include <string>

#include "account/AccountTournamentData.h"
#include "account/CurrentTournamentData.h"
#include "account/UtilitesAccount.h"
#include "battle/units/Unit.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/UtilitesCore.h"
#include "rules/units/ServerUnit.h"
#include "services/analytics/AnalyticsContext.h"
#include "services/analytics/ProgressAnalyticsHelper.h"

using Parameters = ProgressAnalyticsHelper::Parameters;

namespace {

std::string PveProgress() { return UtilitesAccount::GetPVEProgress(); }
std::string Bool(bool value) { return korv::BoolToString(value); }
int64_t Int(int64_t value) { return value; }

void Event(const std::string& name, const Parameters& parameters, bool sendNow = false) {
    ProgressAnalyticsHelper::LogEvent(name, parameters);
    if (sendNow) ProgressAnalyticsHelper::SendEventsImmediately();
}

void AddTournamentSet(Parameters& event, const ProgressAnalyticsHelper::CurrentTournamentData& tournament) {
    event.Set("tournament_name", tournament.Data->tournamentName);
    event.Set("id_tournament", Int(tournament.Id));
    event.Set("type_tournament", korv::EnumToString(tournament.Data->tournamentType));
    event.Set("data_start_tournament", Int(tournament.DateBegin));
    event.Set("data_finish_tournament", Int(tournament.DateEnd));
}

bool HasTournamentRow(const ProgressAnalyticsHelper::CurrentTournamentData& tournament, const char* event) {
    if (tournament.Data) return true;
    Log::Error(std::string(event) + ": the tournament " + std::to_string(tournament.Id) + " has no data row");
    return false;
}

}  // namespace

void ProgressAnalyticsHelper::OnConnectionLost(const std::string& statusCode, const std::string& currentState,
                                               bool isOnline) {
    Event("OnConnectionLost", {{"IsOnline", Bool(isOnline)}, {"StatusCode", statusCode}, {"State", currentState}});
}

void ProgressAnalyticsHelper::OnSpecialOfferScreenOpen(const std::string& offerId, int32_t purchasesCount) {
    Event("Offer_Open", {{"id", offerId}, {"paymentsCount", Int(purchasesCount)}});
}

void ProgressAnalyticsHelper::OnSpecialOfferBought(const std::string& offerId, int32_t purchasesCount) {
    Event("Offer_Buy", {{"id", offerId}, {"paymentsCount", Int(purchasesCount)}});
}

void ProgressAnalyticsHelper::OnGiftBoxAction(const std::string& action) { LogEvent("Gift_Box_" + action); }

void ProgressAnalyticsHelper::OnOfferwallOpen() { LogEvent("Offerwall_Open"); }

void ProgressAnalyticsHelper::OnBundlesDownloadEvent(const std::string& sceneName, const std::string& eventName) {
    Event("Bundles_Download_" + eventName, {{"scene", sceneName}, {"network_type", korv::analytics::NetworkTypeName()}});
}

void ProgressAnalyticsHelper::OnApplicationFocusWhileLoadingBundles(const std::string& sceneName, float totalSize,
                                                                    float progress, bool focus, float timeDeltaInSecs) {
    Event(focus ? "App_Restored_Downloading" : "App_Paused_Downloading",
          {{"scene", sceneName},
           {"total_size", UtilitesCore::BytesToMbString(totalSize)},
           {"progress", korv::analytics::DevicePercentText(progress)},
           {"focus", Bool(focus)},
           {"time_in_secs", korv::analytics::DeviceFixedTwo(timeDeltaInSecs)},
           {"network_type", korv::analytics::NetworkTypeName()}});
}

void ProgressAnalyticsHelper::OnApplicationLoadBundleError(const std::string& bundleName) {
    Event("Bundle_Download_Error", {{"bundle", bundleName}, {"network_type", korv::analytics::NetworkTypeName()}});
}

void ProgressAnalyticsHelper::OnPvPMathcmakingStart() { Event("PVP_matchmaking_start", {{"pve_progress", PveProgress()}}); }

void ProgressAnalyticsHelper::OnPvECompleteExtended(const std::string& levelName, const std::string& idMission) {
    Event("PVE_Complete_Extended", {{"id_mission", idMission}, {"level_name", levelName}, {"pve_progress", PveProgress()}});
}

void ProgressAnalyticsHelper::OnBuyShopPack(const std::string& pack) {
    Event("Buy_Shop_Pack", {{"pack", pack}, {"pve_progress", PveProgress()}});
}

void ProgressAnalyticsHelper::OnBuyArmor(const std::string& armor) {
    Event("Buy_Armor", {{"armor", armor}, {"pve_progress", PveProgress()}});
}

void ProgressAnalyticsHelper::OnSMFinish(int32_t completeWavesCount) {
    Event("Sm_Finish", {{"waves_completed", Int(completeWavesCount)}, {"pve_progress", PveProgress()}});
}

void ProgressAnalyticsHelper::OnRewardedVideoShown(int32_t credits) {
    Event("Rewarded_video_watch", {{"item", Int(credits)}});
}

void ProgressAnalyticsHelper::OnBrokenCardSaved(int32_t cardId, int32_t credits) {
    Event("Card_Saved", {{"card", Int(cardId)}, {"credits", Int(credits)}});
}

void ProgressAnalyticsHelper::OnUnlockHeroUpgrade(int32_t accountLevel, const std::string& target,
                                                  int32_t upgradeIndex) {
    Event(std::string("Hero") + "_Upgrade",
          {{"account_level", Int(accountLevel)}, {"target", target}, {"upgrade_index", Int(upgradeIndex)},
           {"pve_progress", PveProgress()}},
          true);
}

void ProgressAnalyticsHelper::OnUnlockMateUpgrade(int32_t accountLevel, const std::string& target,
                                                  int32_t upgradeIndex) {
    Event(std::string("Mate") + "_Upgrade",
          {{"account_level", Int(accountLevel)}, {"target", target}, {"upgrade_index", Int(upgradeIndex)},
           {"pve_progress", PveProgress()}},
          true);
}

void ProgressAnalyticsHelper::OnRateUs(int32_t starsCount, const std::string& placement, int32_t missionId,
                                       int32_t productId) {
    Event("rate_us", {{"stars_count", Int(starsCount)}, {"placement", placement}, {"mission_id", Int(missionId)},
                      {"product_id", Int(productId)}});
}

void ProgressAnalyticsHelper::OnLootboxOpened(int32_t boxID, int32_t boxCategory, const std::string& source,
                                              int32_t step) {
    Event("lootbox_open", {{"boxID", Int(boxID)}, {"boxCategory", Int(boxCategory)}, {"source", source},
                           {"step", Int(step)}},
          true);
}

void ProgressAnalyticsHelper::OnGoToShop(const std::string& source) { Event("shop_source", {{"source", source}}, true); }

void ProgressAnalyticsHelper::OnOffersSeen(const std::vector<int32_t>& positions, int32_t pveProgress) {
    Parameters event;
    for (size_t k = 0; k < positions.size(); ++k) event.Set("pos" + std::to_string(k + 1), Int(positions[k]));
    event.Set("pve_progress", Int(pveProgress));
    Event("offer_system", event, true);
}

void ProgressAnalyticsHelper::OnCardCrafted(CraftLevel craftLevel, bool isEnhancedCraft, bool isSuccess,
                                            Rarity rarity, int32_t cardId) {
    Event("Craft_Card", {{"craft_level", korv::EnumToString(craftLevel)},
                         {"use_rune", Bool(isEnhancedCraft)},
                         {"success", Bool(isSuccess)},
                         {"rarity", korv::EnumToString(rarity)},
                         {"card_id", Int(cardId)},
                         {"pve_progress", PveProgress()}});
}

void ProgressAnalyticsHelper::OnDailyReward(int32_t rewardId, int32_t nextRewardDay, int32_t nextRewardSeason,
                                            int32_t lastRewardDay) {
    Event("Daily_Reward", {{"reward_id", Int(rewardId)}, {"next_day", Int(nextRewardDay)},
                           {"next_season", Int(nextRewardSeason)}, {"last_day", Int(lastRewardDay)}});
}

void ProgressAnalyticsHelper::OnSubscriptionOfferBuy(int32_t subsOfferId, const std::string& playerProgress,
                                                     int32_t totalBuysAmount, int32_t minsAfterFirstShow) {
    Event("Subscription_Offer_Buy", {{"subscription_id", Int(subsOfferId)},
                                     {"player_progress", playerProgress},
                                     {"total_buys_amount", Int(totalBuysAmount)},
                                     {"minutes_after_first_show_to_buy", Int(minsAfterFirstShow)}});
}

void ProgressAnalyticsHelper::OnSubscriptionOfferOpen(int32_t subsOfferId) {
    Event("Subscription_Offer_Open", {{"subscription_id", Int(subsOfferId)}});
}

void ProgressAnalyticsHelper::OnSubscriptionOfferRewardRecieve(int32_t subsOfferId, int32_t stepNumber,
                                                               const std::string& recieveTime) {
    Event("Subscription_Offer_Reward_Recieve",
          {{"subscription_id", Int(subsOfferId)}, {"step_number", Int(stepNumber)}, {"time", recieveTime}});
}

void ProgressAnalyticsHelper::OnUnitDied(Unit* unit) {
    if (!unit || !unit->GetServerUnit()) return;
    Event("Unit_Death", {{"enemy", Bool(unit->IsEnemy())},
                         {"unit_type", korv::EnumToString(unit->GetServerUnit()->playerUnitType)}});
}

void ProgressAnalyticsHelper::OnBoosterOpen(const std::vector<int32_t>& cardsByRarity) {
    static const char* const names[] = {"common", "uncommon", "rare", "epic", "legendary"};
    if (cardsByRarity.size() < std::size(names)) {
        Log::Error("Booster_Open: " + std::to_string(cardsByRarity.size()) + " rarity counts, 5 needed");
        return;
    }
    Parameters event;
    for (size_t i = 0; i < std::size(names); ++i) event.Set(names[i], Int(cardsByRarity[i]));
    Event("Booster_Open", event);
}

void ProgressAnalyticsHelper::OnPermissionAction(PermissionAction action, const std::string& permissionType) {
    Event("Permission_" + korv::EnumToString(action), {{"type", permissionType}});
}

void ProgressAnalyticsHelper::OnEULAAction(EULAAction action) { LogEvent("EULA_" + korv::EnumToString(action)); }

void ProgressAnalyticsHelper::OnLobbyCharacterClick(const std::string& charName) {
    Event("Lobby_Character_Click", {{"name", charName}});
}

void ProgressAnalyticsHelper::OnResetProgress() {
    if (const AccountData* account = korv::analytics::SignedInAccount())
        Event("Reset_Progress", {{"account_id", Int(account->id)}}, true);
}

void ProgressAnalyticsHelper::OnCardBreak(Rarity rarity, int32_t cardLevel) {
    Event("Card_Break", {{"rarity", korv::EnumToString(rarity)}, {"card_lvl", Int(cardLevel)},
                         {"pve_progress", PveProgress()}});
}

void ProgressAnalyticsHelper::LogLobbyOpen(const std::string& screenName) {
    const AccountData* account = korv::analytics::SignedInAccount();
    Event("Lobby_Open", {{"screen", screenName}, {"payments_count", Int(account ? account->paymentsCount : 0)}});
}

void ProgressAnalyticsHelper::OnPiggybankDialogOpen(int32_t piggyId) {
    Event("Piggybank_Dialog_Open", {{"id", Int(piggyId)}});
}

void ProgressAnalyticsHelper::OnPiggybankBought(int32_t piggyId, int32_t fillingLevel, int32_t multiplier) {
    Event("Piggybank_Bought", {{"id", Int(piggyId)}, {"filling_level", Int(fillingLevel)},
                               {"multiplier", Int(multiplier)}});
}

void ProgressAnalyticsHelper::OnAltRewardChoosen(int32_t rewardId, int32_t itemId, int32_t itemValue,
                                                 const std::string& itemType) {
    Event("Alt_Reward_Choosen", {{"reward_id", Int(rewardId)}, {"item_id", Int(itemId)},
                                 {"item_value", Int(itemValue)}, {"item_type", itemType}});
}

void ProgressAnalyticsHelper::OnTournamentOpen(const CurrentTournamentData& tournamentData) {
    if (!HasTournamentRow(tournamentData, "Tournament_Open")) return;
    Parameters event;
    AddTournamentSet(event, tournamentData);
    Event("Tournament_Open", event);
}

void ProgressAnalyticsHelper::OnTournamentListOpen() { LogEvent("Tournament_List_Open"); }

void ProgressAnalyticsHelper::OnTournamentRewardRecieved(
    const CurrentTournamentData& tournamentData, const AccountTournamentData& accountTournamentData,
    const std::string& rewardType, int32_t rewardId, const std::string& rewardResource, int32_t rewardValue,
    int32_t rewardNumberMin, int32_t rewardNumberMax, int32_t totalMinReward, int64_t points,
    const std::string& pveProgress, int32_t pvpLeague, int32_t purchasesCount) {
    if (!HasTournamentRow(tournamentData, "tournament_reward_events")) return;
    Parameters event;
    AddTournamentSet(event, tournamentData);
    event.Set("segment_user", Int(accountTournamentData.groupId));
    event.Set("type_reward", rewardType);
    event.Set("reward_id", Int(rewardId));
    event.Set("resource_reward", rewardResource);
    event.Set("value_reward", Int(rewardValue));
    event.Set("min_number_reward", Int(rewardNumberMin));
    event.Set("max_number_reward", Int(rewardNumberMax));
    event.Set("total_max_number_reward", Int(totalMinReward));
    event.Set("count_points", points);
    event.Set("pve_progress", pveProgress);
    event.Set("pvp_progress", Int(pvpLeague));
    event.Set("purchases_count", Int(purchasesCount));
    Event("tournament_reward_events", event);
}

void ProgressAnalyticsHelper::OnShardsMerged(int32_t cardId, int32_t shardsCount) {
    Event("shards_merged", {{"card_id", Int(cardId)}, {"shards_count", Int(shardsCount)}});
}

void ProgressAnalyticsHelper::OnCardDoubled(int32_t craftedCardId, int32_t doubleCount) {
    Event("card_doubled", {{"card_id", Int(craftedCardId)}, {"double_count", Int(doubleCount)}});
}

void ProgressAnalyticsHelper::OnDeckSlotPurchase(ArmorType armorType, int32_t deckSlotNumber) {
    Event("Deck_Slot_Bought", {{"armor_type", korv::EnumToString(armorType)}, {"slot_number", Int(deckSlotNumber)}});
}
