// The facade's reports of money and purchases, offers and the shop, armours,
// mates, decks and cards, rewards and tournaments.

#include <algorithm>

#include "account/AccountTournamentData.h"
#include "account/CurrentTournamentData.h"
#include "account/UtilitesAccount.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "data/economy/TournamentGroupRewardsDB.h"
#include "data/economy/TournamentsPlaceRewardsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/RewardsDB.h"
#include "services/analytics/AnalyticsContext.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AttributionHelper.h"
#include "services/analytics/ProductAnalyticsHelper.h"
#include "services/analytics/ProgressAnalyticsHelper.h"
#include "services/analytics/SocialEventsHelper.h"
#include "shell/InAppsManager.h"

namespace {

// The count is tested with ==, so attribution hears of boosters at the call where Count returns
// exactly 10; a count of 9 or 11 sends nothing. The forge trigger below works the same way.
constexpr int32_t BOOSTERS_TRIGGER = 10;
constexpr int32_t FORGE_USES_TRIGGER = 10;
// Reaching this count is not enough by itself: OnReceiveDailyReward also wants the next reward
// season to be 1. The 28 below has no such condition.
constexpr int32_t FIRST_DAILY_TRIGGER = 3;
constexpr int32_t LAST_DAILY_TRIGGER = 28;
// Holds the positions last reported by OnOffersSeen, joined with dashes. The two keys below are
// prefixes, completed with an armour name or a tournament id. Changing one of these texts makes
// devices forget what they have reported, so the events go out again.
constexpr const char* kOfferSignatureKey = "analytics_offer_signature";
constexpr const char* kModifiedDeckKey = "account_modified_deck_";
constexpr const char* kSeenTournamentKey = "SeenTournament_";

// Without a signed-in account the count is 0, so the events that carry it are still sent. A 0 in a
// report therefore means either no payments or no account.
int32_t PaymentsCount() {
    const auto* account = korv::analytics::SignedInAccount();
    return account ? account->paymentsCount : 0;
}

// A once-key of the device: false when it is set already, else it is set (saved).
bool TakeDeviceOnce(const std::string& key) {
    // Only the presence of the key matters; the stored 1 is not read here. The key is saved before
    // the caller reports, so a report that fails afterwards is not tried again. Preferences are
    // looked up without an account, so a second account that yields the same key gets false.
    korv::Preferences& preferences = korv::Preferences::Current();
    if (preferences.HasKey(key)) return false;
    preferences.SetInt(key, 1);
    preferences.Save();
    return true;
}

}  // namespace

// ---- money and purchases ----

void AnalyticsHelper::OnProductPurchased(int32_t pack, bool isTestPurchase, const std::string& transactionId,
                                         const CreditsUtil::PurchaseData& purchase) {
    Log::Debug(std::string("ANALYTICS: log purchase.") + (isTestPurchase ? " TEST!" : ""));
    // The parameters live in a member that the next reports reuse, so they are emptied before the
    // first Add; otherwise values of an earlier event would travel with this one.
    ClearParameters();
    // The product details supply price, currency and the object passed to the helpers. When the
    // lookup gives null, no event is sent at all, and the purchase leaves only the error line in
    // the log.
    const korv::engine::Product* product = InAppsManager::GetProductDetails(purchase.productId);
    if (!product) {
        Log::Error("Billing is not available to log");
        return;
    }
    const korv::engine::ProductMetadata& metadata = product->metadata;
    const std::string localPrice = korv::analytics::DeviceDecimalText(metadata.localizedPrice);
    Log::Debug("ANALYTICS: pack " + korv::IntToString(pack) + ", price " + localPrice + " " + metadata.isoCurrencyCode);
    Add("PackName", int64_t{pack});
    Add("PriceValue", metadata.localizedPriceString);
    Add("Price", localPrice);
    Add("CurrencyCode", metadata.isoCurrencyCode);
    Add("IsTest", isTestPurchase);
    // This event goes out for test purchases too, marked by IsTest. The return further down holds
    // back only the four helpers.
    LogEvent("IAP", _eventParameters);
    // The numeric price is used when it is not 0, otherwise the price is read out of the localized
    // text. With a numeric price of 4.99 the text is not parsed. The "Price" parameter above is
    // made from the numeric price alone, so in the fallback case it can differ from what the
    // helpers receive.
    const float price = metadata.localizedPrice != 0 ? static_cast<float>(metadata.localizedPrice)
                                                     : TryGetPriceFromString(metadata.localizedPriceString, true);
    // Test purchases reach the helpers only when the logTestPurchases game parameter is not 0.
    // Real purchases pass whatever its value.
    if (isTestPurchase && GameParameters::logTestPurchases == 0) return;
    SocialEventsHelper::OnPurchase(*product, price);
    AttributionHelper::OnPurchase(*product, price);
    ProductAnalyticsHelper::OnPurchase(*product, price);
    // Progress analytics alone receives the transaction id; the other three get just the product
    // and the price.
    ProgressAnalyticsHelper::OnPurchase(*product, price, transactionId);
}

void AnalyticsHelper::OnAccountChargeCash(const std::vector<int32_t>& cashAmount,
                                          std::optional<CashOperationType> operationType) {
    ProductAnalyticsHelper::OnAccountChargeCash(cashAmount, operationType);
    ProgressAnalyticsHelper::OnAccountChargeCash(cashAmount, operationType);
}

// The test flag is handed on and not judged here, so unlike in OnProductPurchased the
// logTestPurchases parameter has no say at this point.
void AnalyticsHelper::OnAccountBoughtCash(const std::vector<int32_t>& cashAmount, bool isTestPurchase) {
    ProductAnalyticsHelper::OnAccountBoughtCash(cashAmount, isTestPurchase);
    ProgressAnalyticsHelper::OnAccountBoughtCash(cashAmount, isTestPurchase);
}

void AnalyticsHelper::OnPurchaseCashConversionPack(CashConversionPack pack) {
    const std::string name = korv::EnumToString(pack);
    ClearParameters();
    Add("Pack", name);
    LogEvent("BuyShopPack", _eventParameters);
    ProgressAnalyticsHelper::OnBuyShopPack(name);
}

void AnalyticsHelper::OnPurchaseSurvivalCooldown(const std::vector<int32_t>& price) {
    // The price list must have exactly five entries, and the gold amount is read from index 4. A
    // list of {0, 0, 0, 0, 25} reports a spend of 25; a list of four entries, or one whose last
    // entry is 0 or less, reports nothing. The size test comes first so that index 4 exists when
    // it is read.
    if (price.size() != 5 || price[4] <= 0) return;
    const auto* account = korv::analytics::SignedInAccount();
    // The balance is taken from the account as it stands at this call, and the price is not
    // subtracted here. Whether it is the balance before or after the spend therefore depends on
    // when the caller reports. It is 0 without an account or when the account has fewer than five
    // cash entries.
    const int32_t gold = account && account->cash.size() > 4 ? account->cash[4] : 0;
    OnGoldSpend("survival_cooldown", "context_buy", price[4], gold);
}

void AnalyticsHelper::OnGoldEarned(bool isPurchased, const std::string& source, int32_t sum, int32_t balance) {
    ProgressAnalyticsHelper::OnGoldEarned(isPurchased, source, sum, balance);
}

void AnalyticsHelper::OnGoldSpend(const std::string& target, const std::string& source, int32_t sum, int32_t balance) {
    ProgressAnalyticsHelper::OnGoldSpend(target, source, sum, balance);
}

// ---- offers and the shop ----

void AnalyticsHelper::OnSpecialOfferScreenOpen(const std::string& offerId) {
    // There is no one-shot flag here, unlike in OnStarterPackShown and its neighbours, so opening
    // the same offer twice is reported twice, to attribution as well.
    ProductAnalyticsHelper::OnSpecialOfferScreenOpen(offerId);
    ProgressAnalyticsHelper::OnSpecialOfferScreenOpen(offerId, PaymentsCount());
    AttributionHelper::OnOfferShown(offerId);
}

void AnalyticsHelper::OnSpecialOfferBought(const std::string& offerId) {
    ProductAnalyticsHelper::OnSpecialOfferBought(offerId);
    ProgressAnalyticsHelper::OnSpecialOfferBought(offerId, PaymentsCount());
}

void AnalyticsHelper::OnOffersSeen(const std::vector<int32_t>& positions, int32_t pveProgress) {
    std::string signature;
    // The separator goes in front of every position but the first, so positions 3, 0 and 2 give
    // "3-0-2". Order counts: the same offers in other places make another signature.
    for (int32_t position : positions) signature += (signature.empty() ? "" : "-") + korv::IntToString(position);
    korv::Preferences& preferences = korv::Preferences::Current();
    // The default makes three zero positions on a fresh device count as already reported. Only the
    // latest signature is kept, so going from "1-2-3" to "1-2-4" and back sends three events. The
    // progress value is not part of the signature, so a change in it alone sends nothing.
    if (signature == preferences.GetString(kOfferSignatureKey, "0-0-0")) return;
    preferences.SetString(kOfferSignatureKey, signature);
    preferences.Save();
    ProgressAnalyticsHelper::OnOffersSeen(positions, pveProgress);
}

void AnalyticsHelper::OnLootboxOpened(int32_t boxID, int32_t boxCategory, const std::string& source, int32_t step) {
    ProgressAnalyticsHelper::OnLootboxOpened(boxID, boxCategory, source, step);
}

void AnalyticsHelper::OnBoosterOpen(const std::vector<int32_t>& cardIds) {
    // The card ids are turned into rarities once, and both helpers get that list rather than the
    // ids.
    const std::vector<int32_t> rarities = GetCardsRarityByIds(cardIds);
    ProductAnalyticsHelper::OnBoosterOpen(rarities);
    ProgressAnalyticsHelper::OnBoosterOpen(rarities);
    // One call counts as one booster, however many cards it held. Count has to be called on every
    // opening, since the trigger depends on its running result.
    if (Count("num_boosters_opened") == BOOSTERS_TRIGGER) AttributionHelper::OnBoosterOpen();
}

// The sequence used by the three subscription reports: empty the shared parameters, add, log the
// general event, then hand the raw values to the progress and product helpers. The helpers take
// their own arguments, so a new value has to be added to the parameters and to both calls.
void AnalyticsHelper::OnSubscriptionOfferBuy(int32_t subsOfferId, const std::string& playerProgress,
                                             int32_t totalBuysAmount, int32_t minsAfterFirstShow) {
    ClearParameters();
    Add("SubscriptionId", int64_t{subsOfferId});
    Add("PlayerProgress", playerProgress);
    Add("TotalBuysAmount", int64_t{totalBuysAmount});
    Add("MinutesAfterFirstShowToBuy", int64_t{minsAfterFirstShow});
    LogEvent("SubscriptionOfferBuy", _eventParameters);
    ProgressAnalyticsHelper::OnSubscriptionOfferBuy(subsOfferId, playerProgress, totalBuysAmount, minsAfterFirstShow);
    ProductAnalyticsHelper::OnSubscriptionOfferBuy(subsOfferId, playerProgress, totalBuysAmount, minsAfterFirstShow);
}

void AnalyticsHelper::OnSubscriptionOfferOpen(int32_t subsOfferId) {
    ClearParameters();
    Add("SubscriptionId", int64_t{subsOfferId});
    LogEvent("SubscriptionOfferOpen", _eventParameters);
    ProgressAnalyticsHelper::OnSubscriptionOfferOpen(subsOfferId);
    ProductAnalyticsHelper::OnSubscriptionOfferOpen(subsOfferId);
}

// Event and parameter names are sent exactly as spelled here. Changing a spelling would split the
// figures between an old and a new name for whoever counts them.
void AnalyticsHelper::OnSubscriptionOfferRewardRecieve(int32_t subsOfferId, int32_t stepNumber,
                                                       const std::string& recieveTime) {
    ClearParameters();
    Add("SubscriptionId", int64_t{subsOfferId});
    Add("StepNumber", int64_t{stepNumber});
    Add("Time", recieveTime);
    LogEvent("SubscriptionOfferRewardRecieve", _eventParameters);
    ProgressAnalyticsHelper::OnSubscriptionOfferRewardRecieve(subsOfferId, stepNumber, recieveTime);
    ProductAnalyticsHelper::OnSubscriptionOfferRewardRecieve(subsOfferId, stepNumber, recieveTime);
}

void AnalyticsHelper::OnPiggybankDialogOpen(int32_t piggyId) {
    ClearParameters();
    Add("Id", int64_t{piggyId});
    LogEvent("Piggybank_Dialog_Open", _eventParameters);
    ProgressAnalyticsHelper::OnPiggybankDialogOpen(piggyId);
}

void AnalyticsHelper::OnPiggybankBought(int32_t piggyId, int32_t fillingLevel, int32_t multiplier) {
    ClearParameters();
    Add("Id", int64_t{piggyId});
    Add("FillingLevel", int64_t{fillingLevel});
    Add("Multiplier", int64_t{multiplier});
    LogEvent("Piggybank_Bought", _eventParameters);
    ProgressAnalyticsHelper::OnPiggybankBought(piggyId, fillingLevel, multiplier);
}

// Each visit is passed on, with no flag to limit it, unlike the four offer and mate reports that
// follow.
void AnalyticsHelper::OnShopCreditsVisit() { AttributionHelper::OnShopCreditsVisit(); }

void AnalyticsHelper::OnStarterPackShown() {
    // The flag name is what separates this report from the other one-shot reports. Two reports
    // sharing a name would silence each other, so a new one needs a name of its own.
    if (TakeOneShot("flag_starter_pack_shown")) AttributionHelper::OnStarterPackShown();
}

void AnalyticsHelper::OnHawkOfferShown() {
    if (TakeOneShot("flag_hawk_offer_shown")) AttributionHelper::OnHawkOfferShown();
}

void AnalyticsHelper::OnVexitesShown() {
    if (TakeOneShot("flag_vexites_shown")) AttributionHelper::OnVexitesShown();
}

void AnalyticsHelper::OnMateShown() {
    if (TakeOneShot("flag_mate_shown")) AttributionHelper::OnMateShown();
}

// ---- armours, mates, decks and cards ----

void AnalyticsHelper::OnUnlockArmor(ArmorType armor) {
    const std::string name = korv::EnumToString(armor);
    ClearParameters();
    Add("Armor", name);
    LogEvent("BuyArmor", _eventParameters);
    ProgressAnalyticsHelper::OnBuyArmor(name);
}

// HeroLevel is the account's ArmorMaxLevel and not a level of the upgraded target.
// OnPurchaseMateLevelUp fills the same parameter in the same way, so the two events can be
// compared by it.
void AnalyticsHelper::OnUnlockHeroUpgrade(const AccountData& account, TargetType target, int32_t upgradeIndex) {
    const std::string name = korv::EnumToString(target);
    ClearParameters();
    Add("HeroLevel", int64_t{account.ArmorMaxLevel()});
    Add("UpgradeTarget", name);
    Add("UpgradeSlotIndex", int64_t{upgradeIndex});
    LogEvent("BuyArmorHeroUpgrade", _eventParameters);
    ProgressAnalyticsHelper::OnUnlockHeroUpgrade(account.ArmorMaxLevel(), name, upgradeIndex);
}

void AnalyticsHelper::OnPurchaseInstantMateRest(PlayerUnits mate, const std::vector<int32_t>&) {
    ClearParameters();
    Add("Mate", korv::EnumToString(mate));
    LogEvent("BuyInstantRest", _eventParameters);
}

// MateLevel comes from the caller, while HeroLevel is read from the account. Progress analytics
// receives this purchase through OnUnlockMateUpgrade, with the same name and level as the general
// event.
void AnalyticsHelper::OnPurchaseMateLevelUp(const AccountData& account, Mate mate, int32_t level) {
    const std::string name = korv::EnumToString(mate);
    ClearParameters();
    Add("HeroLevel", int64_t{account.ArmorMaxLevel()});
    Add("Mate", name);
    Add("MateLevel", int64_t{level});
    LogEvent("BuyMateLevelUp", _eventParameters);
    ProgressAnalyticsHelper::OnUnlockMateUpgrade(account.ArmorMaxLevel(), name, level);
}

// The number of the level goes to the social and attribution helpers only. The product and
// progress helpers are told the armour and whether the level-up was global.
void AnalyticsHelper::OnHeroLevelUp(int32_t level, ArmorType armor, bool isGlobalLevelup) {
    SocialEventsHelper::OnLevelAchieved(level, armor);
    AttributionHelper::OnLevelAchieved(level, armor);
    ProductAnalyticsHelper::OnLevelUp(armor, isGlobalLevelup);
    ProgressAnalyticsHelper::OnLevelUp(armor, isGlobalLevelup);
}

void AnalyticsHelper::OnDeckModified(ArmorType armor) {
    const std::string name = korv::EnumToString(armor);
    // The key ends with the armour's name, so the first change of a deck is reported once for each
    // armour. Despite the word "account" in the key, the mark belongs to the device. It is taken
    // before any parameter is touched, so a repeated call leaves the shared parameters alone.
    if (!TakeDeviceOnce(kModifiedDeckKey + name)) return;
    ClearParameters();
    Add("armor", name);
    LogEvent("Deck_Modified", _eventParameters);
    Log::Debug("Deck_Modified");
    ProgressAnalyticsHelper::LogEvent("Deck_Modified", "armor", name);
    // Asks for the progress events to be sent now instead of leaving this one to wait for a later
    // send.
    ProgressAnalyticsHelper::SendEventsImmediately();
}

// Built like OnDeckModified but without a once-key, so every showing of the dialog produces an
// event and an immediate send.
void AnalyticsHelper::OnNotEnoughCardsDialog(ArmorType armor) {
    const std::string name = korv::EnumToString(armor);
    ClearParameters();
    Add("armor", name);
    LogEvent("Not_Enough_Cards", _eventParameters);
    Log::Debug("Not_Enough_Cards");
    ProgressAnalyticsHelper::LogEvent("Not_Enough_Cards", "armor", name);
    ProgressAnalyticsHelper::SendEventsImmediately();
}

void AnalyticsHelper::OnDeckSlotPurchase(ArmorType armor, int32_t deckSlotNumber) {
    ClearParameters();
    Add("ArmorType", korv::EnumToString(armor));
    Add("DeckSlotNumber", int64_t{deckSlotNumber});
    LogEvent("DeckSlotBought", _eventParameters);
    ProductAnalyticsHelper::OnDeckSlotPurchase(armor, deckSlotNumber);
    ProgressAnalyticsHelper::OnDeckSlotPurchase(armor, deckSlotNumber);
}

// Covers attempts that succeed and those that do not; the Success parameter tells them apart. The
// enhanced craft flag goes out under the name UseRune.
void AnalyticsHelper::OnCardCrafted(CraftLevel craftLevel, bool isEnhancedCraft, bool isSuccess, Rarity rarity,
                                    int32_t cardId) {
    ClearParameters();
    Add("CraftLevel", korv::EnumToString(craftLevel));
    Add("UseRune", isEnhancedCraft);
    Add("Success", isSuccess);
    Add("Rarity", korv::EnumToString(rarity));
    Add("CardId", int64_t{cardId});
    LogEvent("CraftCard", _eventParameters);
    ProgressAnalyticsHelper::OnCardCrafted(craftLevel, isEnhancedCraft, isSuccess, rarity, cardId);
}

void AnalyticsHelper::OnCraftFailed(int32_t craftLevel, int32_t craftTimeInSeconds) {
    // The shared parameters are prepared by the fill, which is why there is no ClearParameters
    // here and why craft_level is added after it. When the fill returns false, the whole report is
    // dropped, including the calls to the helpers.
    if (!FillCommonCraftParameters(craftTimeInSeconds)) return;
    Add("craft_level", int64_t{craftLevel});
    LogEvent("Craft_Failed", _eventParameters);
    ProductAnalyticsHelper::OnCraftFailed();
    ProgressAnalyticsHelper::OnCraftFailed();
}

void AnalyticsHelper::OnSaveCardFailed(int32_t craftTimeInSeconds) {
    // The three save reports and the doubling report start from this same fill, so a parameter
    // added there reaches all four events. A false result stops the report before anything is
    // logged.
    if (!FillCommonSaveParameters(craftTimeInSeconds)) return;
    LogEvent("Save_Card_Failed", _eventParameters);
    ProductAnalyticsHelper::OnSaveCardFailed();
    ProgressAnalyticsHelper::OnSaveCardFailed();
}

void AnalyticsHelper::OnSaveCardDenied(int32_t craftTimeInSeconds) {
    if (!FillCommonSaveParameters(craftTimeInSeconds)) return;
    LogEvent("Save_Card_Denied", _eventParameters);
    ProductAnalyticsHelper::OnSaveCardDenied();
    ProgressAnalyticsHelper::OnSaveCardDenied();
}

void AnalyticsHelper::OnSaveCardSuccess(bool isPurchase, int32_t craftTimeInSeconds) {
    if (!FillCommonSaveParameters(craftTimeInSeconds)) return;
    // Only a successful save says whether it was paid for; the failed and denied events carry just
    // the common parameters.
    Add("is_purchase", isPurchase);
    LogEvent("Save_Card_Success", _eventParameters);
    ProductAnalyticsHelper::OnSaveCardSuccess(isPurchase);
    ProgressAnalyticsHelper::OnSaveCardSuccess(isPurchase);
}

void AnalyticsHelper::OnDoubleCardSuccess(int32_t craftedCardId, int32_t doubleCount, int32_t craftTimeInSeconds) {
    // Doubling a card reuses the parameters of a save and adds the card and the count on top.
    if (!FillCommonSaveParameters(craftTimeInSeconds)) return;
    Add("card_id", int64_t{craftedCardId});
    Add("double_count", int64_t{doubleCount});
    LogEvent("Card_Doubled", _eventParameters);
    ProductAnalyticsHelper::OnCardDoubled(craftedCardId, doubleCount);
    ProgressAnalyticsHelper::OnCardDoubled(craftedCardId, doubleCount);
}

void AnalyticsHelper::OnCardBreak(Rarity rarity, int32_t cardLevel) { ProgressAnalyticsHelper::OnCardBreak(rarity, cardLevel); }

void AnalyticsHelper::OnShardsMerged(int32_t cardId, int32_t shardsCount) {
    ProgressAnalyticsHelper::OnShardsMerged(cardId, shardsCount);
}

void AnalyticsHelper::OnForgeUsed() {
    // Count runs on each use of the forge, and attribution is told only when it returns 10.
    if (Count("num_forge_use") == FORGE_USES_TRIGGER) AttributionHelper::OnForgeComplete();
}

// ---- rewards, progression and tournaments ----

void AnalyticsHelper::OnReceiveDailyReward(int32_t rewardId, int32_t nextRewardDay, int32_t nextRewardSeason,
                                           int32_t lastRewardDay) {
    ClearParameters();
    Add("RewardId", int64_t{rewardId});
    Add("NextDay", int64_t{nextRewardDay});
    Add("NextSeason", int64_t{nextRewardSeason});
    Add("LastDay", int64_t{lastRewardDay});
    LogEvent("ReceiveDailyReward", _eventParameters);
    ProgressAnalyticsHelper::OnDailyReward(rewardId, nextRewardDay, nextRewardSeason, lastRewardDay);
    // The claim is counted after the event has been logged and passed on, so the triggers below
    // affect attribution alone.
    const int32_t claims = Count("num_daily");
    // A third claim with next season 1 may report day 3. A third claim with next season 2 fails
    // this test, goes on to the comparison with 28 and reports nothing.
    if (claims == FIRST_DAILY_TRIGGER && nextRewardSeason == 1) {
        // The flag is tested inside the branch, so it is used up only when both count and season
        // fit; a third claim in another season leaves it untouched.
        if (TakeOneShot("flag_daily_3")) AttributionHelper::OnDailyReward3();
    } else if (claims == LAST_DAILY_TRIGGER) {
        AttributionHelper::OnDailyReward28();
    }
}

void AnalyticsHelper::OnAlterRewardChoosen(const RewardItemData& item) {
    const std::string type = korv::EnumToString(item.type);
    ClearParameters();
    Add("RewardId", int64_t{item.rewardId});
    Add("ChoosenItemId", int64_t{item.id});
    Add("ChoosenItemValue", int64_t{item.value});
    Add("ChoosenItemType", type);
    LogEvent("AltRewardChoosen", _eventParameters);
    ProgressAnalyticsHelper::OnAltRewardChoosen(item.rewardId, item.id, item.value, type);
}

void AnalyticsHelper::OnTournamentOpen(const CurrentTournamentData& tournament) {
    // Tournament 12 uses the key "SeenTournament_12", so its first opening on the device is
    // reported and later ones are not. Opening the list, below, has no such limit.
    if (TakeDeviceOnce(kSeenTournamentKey + korv::IntToString(tournament.Id)))
        ProgressAnalyticsHelper::OnTournamentOpen(tournament);
}

void AnalyticsHelper::OnTournamentListOpen() { ProgressAnalyticsHelper::OnTournamentListOpen(); }

void AnalyticsHelper::OnTournamentRewardRecieved(const CurrentTournamentData& tournament,
                                                 const AccountTournamentData& accountData, const std::string& rewardType,
                                                 int32_t rewardId, int64_t points) {
    using namespace KorvaneServer::GameData;
    // Looked up first but used only in the loop at the end: an empty group leads to no events,
    // even when the reward's row is found.
    const RewardsDB::Group items = RewardsDB::TryGetRewards(rewardId);
    int32_t min = 0;
    int32_t max = 0;
    int32_t total = 0;
    if (rewardType == "individual") {
        const auto* rows = TournamentGroupRewardsDB::GetRewardsByGroup(accountData.groupId);
        // The table may give null or an empty list. Both end the report here, before the rows are
        // searched and dereferenced.
        if (!rows || rows->empty()) return;
        const auto row = std::find_if(rows->begin(), rows->end(), [&](const auto* r) { return r->rewardId == rewardId; });
        if (row == rows->end()) return;
        // An individual reward is reached at one number of points and not over a range, so both
        // ends are the same: a row with 300 points gives 300 and 300.
        min = max = (*row)->pointsToReach;
        total = (*std::min_element(rows->begin(), rows->end(), [](const auto* a, const auto* b) {
                    return a->pointsToReach < b->pointsToReach;
                }))->pointsToReach;
    } else {
        // The place tables are searched by the id inside Data, not by the tournament.Id that
        // OnTournamentOpen uses. Without Data the search runs with 0.
        const int32_t tournamentId = tournament.Data ? tournament.Data->id : 0;
        // Only "in_table_rating" selects the local table. Any other text that is not "individual"
        // falls through to the global one, so a new reward type needs a branch of its own to avoid
        // that.
        const auto* rows = rewardType == "in_table_rating"
                               ? TournamentsPlaceRewardsDB::GetLocalRewardsByTournamentId(tournamentId)
                               : TournamentsPlaceRewardsDB::GetGlobalRewardsByTournamentId(tournamentId);
        if (!rows || rows->empty()) return;
        const auto row = std::find_if(rows->begin(), rows->end(), [&](const auto* r) { return r->rewardId == rewardId; });
        if (row == rows->end()) return;
        // With rows for places 1 to 1, 2 to 10 and 11 to 50, the reward of the middle row gives
        // min 2, max 10 and a total of 50, the last place that still earns a reward.
        min = (*row)->minPlace;
        max = (*row)->maxPlace;
        total = (*std::max_element(rows->begin(), rows->end(), [](const auto* a, const auto* b) {
                    return a->maxPlace < b->maxPlace;
                }))->maxPlace;
    }
    const auto* account = korv::analytics::SignedInAccount();
    const int32_t league = account ? account->GetPvpGroup().groupIndex : 0;
    for (const RewardItemData* item : items) {
        const bool counted = item->IsCard() || item->IsLootbox() || item->IsShards();
        // Cards, lootboxes and shards report valueMax but at least 1, so a valueMax of 0 becomes 1
        // and 3 stays 3. Other items report their value unchanged, even when it is 0.
        const int32_t value = counted ? std::max(item->valueMax, 1) : item->value;
        // One event is sent for each item, so a group of three items sends three events that share
        // places or points, league and payments and differ only in type and value.
        ProgressAnalyticsHelper::OnTournamentRewardRecieved(tournament, accountData, rewardType, rewardId,
                                                            korv::EnumToString(item->type), value, min, max, total,
                                                            points, korv::analytics::PveProgress(), league,
                                                            PaymentsCount());
    }
}

void AnalyticsHelper::OnMission_1_02_complete() {
    // Attribution gets each of the two mission reports only when TakeOneShot grants its flag, so
    // replaying the mission does not by itself send it again.
    if (TakeOneShot("flag_1_02_completed")) AttributionHelper::OnMission_1_02_complete();
}

void AnalyticsHelper::OnMission_1_03_complete() {
    if (TakeOneShot("flag_1_03_completed")) AttributionHelper::OnMission_1_03_complete();
}
