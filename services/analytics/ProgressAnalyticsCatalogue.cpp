// The one-shot events of the second product-analytics wrapper: one operation,
// one custom event, its parameters in order; the events marked "send" are
// followed by a send of the buffered events.

#include <string>

#include "account/AccountTournamentData.h"
#include "account/CurrentTournamentData.h"
#include "battle/units/Unit.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/UtilitesCore.h"
#include "rules/units/ServerUnit.h"
#include "services/analytics/AnalyticsContext.h"
#include "services/analytics/ProgressAnalyticsHelper.h"

namespace {

using korv::analytics::PveProgress;
std::string TrueOrFalse(bool value) { return korv::BoolToString(value); }
// Widens ids and counts to int64_t, so that integers of different widths reach the parameters as
// one type.
int64_t Integer(int64_t value) { return value; }

// The event is logged before the send, so that it is among the buffered events that go out.
// Without sendNow it stays with the wrapper's normal sending.
void CatalogueEvent(const std::string& name, const ProgressAnalyticsHelper::Parameters& parameters, bool sendNow = false) {
    ProgressAnalyticsHelper::LogEvent(name, parameters);
    if (sendNow) ProgressAnalyticsHelper::SendEventsImmediately();
}

// Sets the five parameters that both tournament events begin with. It reads through
// tournament.Data without a test, so HasTournamentRow must have returned true first.
void AddTournamentSet(ProgressAnalyticsHelper::Parameters& event, const ProgressAnalyticsHelper::CurrentTournamentData& tournament) {
    event.Set("tournament_name", tournament.Data->tournamentName);
    event.Set("id_tournament", Integer(tournament.Id));
    event.Set("type_tournament", korv::EnumToString(tournament.Data->tournamentType));
    event.Set("data_start_tournament", Integer(tournament.DateBegin));
    event.Set("data_finish_tournament", Integer(tournament.DateEnd));
}

// Guards AddTournamentSet against a tournament without a data row. The log line names the event
// and the tournament id, and the callers then return without sending anything.
bool HasTournamentRow(const ProgressAnalyticsHelper::CurrentTournamentData& tournament, const char* event) {
    if (tournament.Data) return true;
    Log::Error(std::string(event) + ": the tournament " + std::to_string(tournament.Id) + " has no data row");
    return false;
}

}  // namespace

// The flag is sent as text, while the status code and state are passed on just as the caller gives
// them.
void ProgressAnalyticsHelper::OnConnectionLost(const std::string& statusCode, const std::string& currentState,
                                               bool isOnline) {
    CatalogueEvent("OnConnectionLost", {{"IsOnline", TrueOrFalse(isOnline)}, {"StatusCode", statusCode}, {"State", currentState}});
}

// The purchase count comes from the caller; LogLobbyOpen, by contrast, reads it from the signed-in
// account.
void ProgressAnalyticsHelper::OnSpecialOfferScreenOpen(const std::string& offerId, int32_t purchasesCount) {
    CatalogueEvent("Offer_Open", {{"id", offerId}, {"paymentsCount", Integer(purchasesCount)}});
}

void ProgressAnalyticsHelper::OnSpecialOfferBought(const std::string& offerId, int32_t purchasesCount) {
    CatalogueEvent("Offer_Buy", {{"id", offerId}, {"paymentsCount", Integer(purchasesCount)}});
}

// The action becomes part of the event's name, so each different action makes an event of its own:
// "Open" gives "Gift_Box_Open". No parameters are sent.
void ProgressAnalyticsHelper::OnGiftBoxAction(const std::string& action) { LogEvent("Gift_Box_" + action); }

void ProgressAnalyticsHelper::OnOfferwallOpen() { LogEvent("Offerwall_Open"); }

// The caller's eventName ends the event's name, for example "Start" gives
// "Bundles_Download_Start"; the scene and the network type are parameters.
void ProgressAnalyticsHelper::OnBundlesDownloadEvent(const std::string& sceneName, const std::string& eventName) {
    CatalogueEvent("Bundles_Download_" + eventName, {{"scene", sceneName}, {"network_type", korv::analytics::NetworkTypeName()}});
}

// Focus picks the event's name: true gives "App_Restored_Downloading", false
// "App_Paused_Downloading". The flag is also sent as a parameter, so it agrees with the name.
// Size, progress and time go out as formatted text, not as numbers.
void ProgressAnalyticsHelper::OnApplicationFocusWhileLoadingBundles(const std::string& sceneName, float totalSize,
                                                                    float progress, bool focus, float timeDeltaInSecs) {
    CatalogueEvent(focus ? "App_Restored_Downloading" : "App_Paused_Downloading",
          {{"scene", sceneName},
           {"total_size", UtilitesCore::BytesToMbString(totalSize)},
           {"progress", korv::analytics::DevicePercentText(progress)},
           {"focus", TrueOrFalse(focus)},
           {"time_in_secs", korv::analytics::DeviceFixedTwo(timeDeltaInSecs)},
           {"network_type", korv::analytics::NetworkTypeName()}});
}

// The network type is read when the error is reported, not when the download began.
void ProgressAnalyticsHelper::OnApplicationLoadBundleError(const std::string& bundleName) {
    CatalogueEvent("Bundle_Download_Error", {{"bundle", bundleName}, {"network_type", korv::analytics::NetworkTypeName()}});
}

// Progress is read at the moment of the call through PveProgress(), as in the other events here
// that take no progress argument.
void ProgressAnalyticsHelper::OnPvPMathcmakingStart() { CatalogueEvent("PVP_matchmaking_start", {{"pve_progress", PveProgress()}}); }

void ProgressAnalyticsHelper::OnPvECompleteExtended(const std::string& levelName, const std::string& idMission) {
    CatalogueEvent("PVE_Complete_Extended", {{"id_mission", idMission}, {"level_name", levelName}, {"pve_progress", PveProgress()}});
}

void ProgressAnalyticsHelper::OnBuyShopPack(const std::string& pack) {
    CatalogueEvent("Buy_Shop_Pack", {{"pack", pack}, {"pve_progress", PveProgress()}});
}

void ProgressAnalyticsHelper::OnBuyArmor(const std::string& armor) {
    CatalogueEvent("Buy_Armor", {{"armor", armor}, {"pve_progress", PveProgress()}});
}

// The number of waves goes out as an integer next to the campaign progress, so the two can be
// compared within one event.
void ProgressAnalyticsHelper::OnSMFinish(int32_t completeWavesCount) {
    CatalogueEvent("Sm_Finish", {{"waves_completed", Integer(completeWavesCount)}, {"pve_progress", PveProgress()}});
}

// The parameter is called "item", but its value is the number of credits.
void ProgressAnalyticsHelper::OnRewardedVideoShown(int32_t credits) {
    CatalogueEvent("Rewarded_video_watch", {{"item", Integer(credits)}});
}

void ProgressAnalyticsHelper::OnBrokenCardSaved(int32_t cardId, int32_t credits) {
    CatalogueEvent("Card_Saved", {{"card", Integer(cardId)}, {"credits", Integer(credits)}});
}

// The event's name is fixed as "Hero_Upgrade"; which hero upgrade it was is told by target and
// upgrade_index. It asks for an immediate send instead of waiting in the buffer.
void ProgressAnalyticsHelper::OnUnlockHeroUpgrade(int32_t accountLevel, const std::string& target,
                                                  int32_t upgradeIndex) {
    CatalogueEvent(std::string("Hero") + "_Upgrade",
          {{"account_level", Integer(accountLevel)}, {"target", target}, {"upgrade_index", Integer(upgradeIndex)},
           {"pve_progress", PveProgress()}},
          true);
}

// Sends the same parameters in the same order as OnUnlockHeroUpgrade, under the name
// "Mate_Upgrade"; a parameter added to one belongs in the other if the two are to stay comparable.
void ProgressAnalyticsHelper::OnUnlockMateUpgrade(int32_t accountLevel, const std::string& target,
                                                  int32_t upgradeIndex) {
    CatalogueEvent(std::string("Mate") + "_Upgrade",
          {{"account_level", Integer(accountLevel)}, {"target", target}, {"upgrade_index", Integer(upgradeIndex)},
           {"pve_progress", PveProgress()}},
          true);
}

void ProgressAnalyticsHelper::OnRateUs(int32_t starsCount, const std::string& placement, int32_t missionId,
                                       int32_t productId) {
    CatalogueEvent("rate_us", {{"stars_count", Integer(starsCount)}, {"placement", placement}, {"mission_id", Integer(missionId)},
                      {"product_id", Integer(productId)}});
}

// Sent at once, like the upgrade events. Box id, category and step are integers, and the source is
// the caller's text.
void ProgressAnalyticsHelper::OnLootboxOpened(int32_t boxID, int32_t boxCategory, const std::string& source,
                                              int32_t step) {
    CatalogueEvent("lootbox_open", {{"boxID", Integer(boxID)}, {"boxCategory", Integer(boxCategory)}, {"source", source},
                           {"step", Integer(step)}},
          true);
}

// Sent at once, so the source is not left in the buffer while the player is in the shop.
void ProgressAnalyticsHelper::OnGoToShop(const std::string& source) { CatalogueEvent("shop_source", {{"source", source}}, true); }

// Writes one parameter per position, numbered from 1: {7, 3} gives pos1 = 7 and pos2 = 3. An empty
// list still sends the event, with pve_progress alone. Progress here is the caller's integer and
// not the result of PveProgress().
void ProgressAnalyticsHelper::OnOffersSeen(const std::vector<int32_t>& positions, int32_t pveProgress) {
    Parameters event;
    // The index is raised by 1 for the name only; the value is still read at k.
    for (size_t k = 0; k < positions.size(); ++k) event.Set("pos" + std::to_string(k + 1), Integer(positions[k]));
    event.Set("pve_progress", Integer(pveProgress));
    CatalogueEvent("offer_system", event, true);
}

// Sent for failed crafts as well as successful ones, told apart by "success". isEnhancedCraft goes
// out as "use_rune", and both flags are text.
void ProgressAnalyticsHelper::OnCardCrafted(CraftLevel craftLevel, bool isEnhancedCraft, bool isSuccess,
                                            Rarity rarity, int32_t cardId) {
    CatalogueEvent("Craft_Card", {{"craft_level", korv::EnumToString(craftLevel)},
                         {"use_rune", TrueOrFalse(isEnhancedCraft)},
                         {"success", TrueOrFalse(isSuccess)},
                         {"rarity", korv::EnumToString(rarity)},
                         {"card_id", Integer(cardId)},
                         {"pve_progress", PveProgress()}});
}

// The ids, days and season are passed on unchanged; nothing here checks that the next day follows
// the last one.
void ProgressAnalyticsHelper::OnDailyReward(int32_t rewardId, int32_t nextRewardDay, int32_t nextRewardSeason,
                                            int32_t lastRewardDay) {
    CatalogueEvent("Daily_Reward", {{"reward_id", Integer(rewardId)}, {"next_day", Integer(nextRewardDay)},
                           {"next_season", Integer(nextRewardSeason)}, {"last_day", Integer(lastRewardDay)}});
}

// Progress comes from the caller as text, under the name "player_progress" and not "pve_progress"
// as in most of the events here.
void ProgressAnalyticsHelper::OnSubscriptionOfferBuy(int32_t subsOfferId, const std::string& playerProgress,
                                                     int32_t totalBuysAmount, int32_t minsAfterFirstShow) {
    CatalogueEvent("Subscription_Offer_Buy", {{"subscription_id", Integer(subsOfferId)},
                                     {"player_progress", playerProgress},
                                     {"total_buys_amount", Integer(totalBuysAmount)},
                                     {"minutes_after_first_show_to_buy", Integer(minsAfterFirstShow)}});
}

void ProgressAnalyticsHelper::OnSubscriptionOfferOpen(int32_t subsOfferId) {
    CatalogueEvent("Subscription_Offer_Open", {{"subscription_id", Integer(subsOfferId)}});
}

// The time is the caller's text and is not parsed or reformatted.
void ProgressAnalyticsHelper::OnSubscriptionOfferRewardRecieve(int32_t subsOfferId, int32_t stepNumber,
                                                               const std::string& recieveTime) {
    CatalogueEvent("Subscription_Offer_Reward_Recieve",
          {{"subscription_id", Integer(subsOfferId)}, {"step_number", Integer(stepNumber)}, {"time", recieveTime}});
}

// A null unit, or one without a server unit, sends nothing, because the unit type is read from the
// server unit.
void ProgressAnalyticsHelper::OnUnitDied(Unit* unit) {
    if (!unit || !unit->GetServerUnit()) return;
    CatalogueEvent("Unit_Death", {{"enemy", TrueOrFalse(unit->IsEnemy())},
                         {"unit_type", korv::EnumToString(unit->GetServerUnit()->playerUnitType)}});
}

// Expects one count per rarity, from common at index 0 to legendary at index 4. With fewer than
// five it logs an error and sends no event; entries after the fifth are ignored.
void ProgressAnalyticsHelper::OnBoosterOpen(const std::vector<int32_t>& cardsByRarity) {
    static const char* const names[] = {"common", "uncommon", "rare", "epic", "legendary"};
    if (cardsByRarity.size() < std::size(names)) {
        Log::Error("Booster_Open: " + std::to_string(cardsByRarity.size()) + " rarity counts, 5 needed");
        return;
    }
    Parameters event;
    // Pairs names and counts by index: {3, 1, 1, 0, 0} gives common 3, uncommon 1, rare 1, epic 0
    // and legendary 0. Zeros are sent too, so the event has all five parameters. The size test
    // above keeps the index in range.
    for (size_t i = 0; i < std::size(names); ++i) event.Set(names[i], Integer(cardsByRarity[i]));
    CatalogueEvent("Booster_Open", event);
}

// The action's enum text ends the event's name, so renaming an enumerator can change the name
// under which the event is counted.
void ProgressAnalyticsHelper::OnPermissionAction(PermissionAction action, const std::string& permissionType) {
    CatalogueEvent("Permission_" + korv::EnumToString(action), {{"type", permissionType}});
}

// As with permissions, the action is part of the name, but here no parameters go with it.
void ProgressAnalyticsHelper::OnEULAAction(EULAAction action) { LogEvent("EULA_" + korv::EnumToString(action)); }

void ProgressAnalyticsHelper::OnLobbyCharacterClick(const std::string& charName) {
    CatalogueEvent("Lobby_Character_Click", {{"name", charName}});
}

// The account has to be signed in still when this is called, since its id is the event's one
// parameter; without an account nothing is logged or sent. The immediate send keeps the event from
// waiting in the buffer.
void ProgressAnalyticsHelper::OnResetProgress() {
    if (const AccountData* account = korv::analytics::SignedInAccount())
        CatalogueEvent("Reset_Progress", {{"account_id", Integer(account->id)}}, true);
}

// Rarity goes out as enum text and the card's level as an integer.
void ProgressAnalyticsHelper::OnCardBreak(Rarity rarity, int32_t cardLevel) {
    CatalogueEvent("Card_Break", {{"rarity", korv::EnumToString(rarity)}, {"card_lvl", Integer(cardLevel)},
                         {"pve_progress", PveProgress()}});
}

// Unlike OnResetProgress, this is logged without an account as well, with a payments count of 0. A
// 0 can therefore mean no payments or nobody signed in.
void ProgressAnalyticsHelper::LogLobbyOpen(const std::string& screenName) {
    const AccountData* account = korv::analytics::SignedInAccount();
    CatalogueEvent("Lobby_Open", {{"screen", screenName}, {"payments_count", Integer(account ? account->paymentsCount : 0)}});
}

void ProgressAnalyticsHelper::OnPiggybankDialogOpen(int32_t piggyId) {
    CatalogueEvent("Piggybank_Dialog_Open", {{"id", Integer(piggyId)}});
}

// The id has the same parameter name as in OnPiggybankDialogOpen, so an opened dialog and a
// purchase can be matched by it.
void ProgressAnalyticsHelper::OnPiggybankBought(int32_t piggyId, int32_t fillingLevel, int32_t multiplier) {
    CatalogueEvent("Piggybank_Bought", {{"id", Integer(piggyId)}, {"filling_level", Integer(fillingLevel)},
                               {"multiplier", Integer(multiplier)}});
}

// The reward and the item chosen have separate ids; item_type is the caller's text.
void ProgressAnalyticsHelper::OnAltRewardChoosen(int32_t rewardId, int32_t itemId, int32_t itemValue,
                                                 const std::string& itemType) {
    CatalogueEvent("Alt_Reward_Choosen", {{"reward_id", Integer(rewardId)}, {"item_id", Integer(itemId)},
                                 {"item_value", Integer(itemValue)}, {"item_type", itemType}});
}

// The row is tested before the parameters are built, because the name and type of the tournament
// are read from it.
void ProgressAnalyticsHelper::OnTournamentOpen(const CurrentTournamentData& tournamentData) {
    if (!HasTournamentRow(tournamentData, "Tournament_Open")) return;
    Parameters event;
    AddTournamentSet(event, tournamentData);
    CatalogueEvent("Tournament_Open", event);
}

void ProgressAnalyticsHelper::OnTournamentListOpen() { LogEvent("Tournament_List_Open"); }

// Takes the tournament's common parameters from AddTournamentSet and adds the reward, the points
// and the player's standing. Without a data row it logs an error and sends nothing. Progress,
// league and purchase count are the caller's values and are not read from the account here.
void ProgressAnalyticsHelper::OnTournamentRewardRecieved(
    const CurrentTournamentData& tournamentData, const AccountTournamentData& accountTournamentData,
    const std::string& rewardType, int32_t rewardId, const std::string& rewardResource, int32_t rewardValue,
    int32_t rewardNumberMin, int32_t rewardNumberMax, int32_t totalMinReward, int64_t points,
    const std::string& pveProgress, int32_t pvpLeague, int32_t purchasesCount) {
    if (!HasTournamentRow(tournamentData, "tournament_reward_events")) return;
    Parameters event;
    AddTournamentSet(event, tournamentData);
    // The segment is the group id from the account's own tournament data, not from the tournament
    // itself.
    event.Set("segment_user", Integer(accountTournamentData.groupId));
    event.Set("type_reward", rewardType);
    event.Set("reward_id", Integer(rewardId));
    event.Set("resource_reward", rewardResource);
    event.Set("value_reward", Integer(rewardValue));
    event.Set("min_number_reward", Integer(rewardNumberMin));
    event.Set("max_number_reward", Integer(rewardNumberMax));
    event.Set("total_max_number_reward", Integer(totalMinReward));
    // The points are int64_t already, so they need no widening.
    event.Set("count_points", points);
    event.Set("pve_progress", pveProgress);
    event.Set("pvp_progress", Integer(pvpLeague));
    event.Set("purchases_count", Integer(purchasesCount));
    CatalogueEvent("tournament_reward_events", event);
}

// shards_count is the caller's figure, sent as it stands.
void ProgressAnalyticsHelper::OnShardsMerged(int32_t cardId, int32_t shardsCount) {
    CatalogueEvent("shards_merged", {{"card_id", Integer(cardId)}, {"shards_count", Integer(shardsCount)}});
}

void ProgressAnalyticsHelper::OnCardDoubled(int32_t craftedCardId, int32_t doubleCount) {
    CatalogueEvent("card_doubled", {{"card_id", Integer(craftedCardId)}, {"double_count", Integer(doubleCount)}});
}

// The armor type goes out as enum text and the slot number as given, without a shift of its base.
void ProgressAnalyticsHelper::OnDeckSlotPurchase(ArmorType armorType, int32_t deckSlotNumber) {
    CatalogueEvent("Deck_Slot_Bought", {{"armor_type", korv::EnumToString(armorType)}, {"slot_number", Integer(deckSlotNumber)}});
}
