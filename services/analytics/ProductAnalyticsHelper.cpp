/*
 * Identifies the player to the product-analytics service, keeps the player's properties current
 * there and passes events through one priority gate. Init starts the service from Awake; the first
 * authorisation that finds a signed-in account sets the user id, and then a share left pending in
 * Preferences is reported. Events with several parameters are built in the shared map
 * _eventParams, which sending does not empty, so whoever starts an event has to clear it first.
 * Bought credits are counted in Preferences, and spending is reported while that count is above
 * zero.
 */
#include "services/analytics/ProductAnalyticsHelper.h"

#include <exception>

#include "account/UtilitesAccount.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "engine/platform/SystemInfo.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsContext.h"
#include "services/analytics/AnalyticsProviders.h"

using korv::analytics::AnalyticsProviders;
using korv::analytics::AnalyticsValue;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::MissionsDB;

namespace {

constexpr const char* kSocialShareKey = "Social_Share";
constexpr const char* kBoughtCreditsKey = "cr_bought";

korv::analytics::IProductAnalyticsService& ProductService() { return AnalyticsProviders::Product(); }

// The property's name and value; none when the account gives no value.
std::optional<std::pair<const char*, AnalyticsValue>> ProductProperty(const ProductAnalyticsHelper::AccountData& account,
                                                               ProductAnalyticsHelper::AccountProperty property) {
    using P = ProductAnalyticsHelper::AccountProperty;
    using Rating = ProductAnalyticsHelper::PlayerRating;
    auto rating = [&](Rating r) { return AnalyticsValue(int64_t{AccountUtils::GetAccountRating(account, r)}); };
    switch (property) {
        case P::Purchases: return {{"count_purchases", int64_t{account.paymentsCount}}};
        case P::Level: return {{"level", int64_t{account.ArmorMaxLevel()}}};
        case P::PvPLeague: return {{"pvp_league", int64_t{account.GetPvpGroup().groupIndex}}};
        case P::PvEProgress: {
            const int32_t last = UtilitesAccount::FindLastMission(account);
            // Mission 0 or a mission without a table row gives no value, so SetUserProperty is not
            // called and a progress sent earlier is not overwritten.
            const auto* mission = last != 0 ? MissionsDB::TryGet(last) : nullptr;
            if (!mission) return std::nullopt;
            return {{"pve_progress", mission->sceneName}};
        }
        case P::SurvivalProgress: return {{"sm_progress", rating(Rating::SurvivalMaxWave)}};
        case P::PvPMatches: return {{"pvp_matches", rating(Rating::PvPMatches)}};
        case P::PvEMatches: return {{"pve_matches", rating(Rating::PvEMatches)}};
        case P::SurvivalMatches: return {{"sm_matches", rating(Rating::SurvivalMatches)}};
        case P::NetworkType: return {{"network_type", korv::analytics::NetworkTypeName()}};
        case P::ABTestGroup: return {{"ab_test_group", int64_t{AccountUtils::GetAccountABTestGroup(&account)}}};
        case P::BuildVersion: return {{"build_version", korv::engine::ApplicationInfo::version()}};
        case P::CanSaveCards: return {{"can_save_cards", account.canSaveCards}};
        // Count closes the enum and has neither name nor value, so it ends in the empty result.
        case P::Count: break;
    }
    return std::nullopt;
}

}  // namespace

void ProductAnalyticsHelper::Awake() { Init(); }

void ProductAnalyticsHelper::OnApplicationFocus(bool focused) {
    if (focused) CheckForSocialEvents();
}

void ProductAnalyticsHelper::OnApplicationQuit() {
    SingletonCrossScene::OnApplicationQuit();
    AnalyticsProviders::OnApplicationQuit();
}

// Tracking and logging are set before Start, so the service already has both settings when it
// begins.
void ProductAnalyticsHelper::Init() {
    ProductService().SetTrackingSessionEvents(true);
    ProductService().EnableLogging(true);
    ProductService().Start(korv::analytics::Setting("KORVANE_PRODUCT_ANALYTICS_KEY"));
}

// The block runs once a process, because it fills accountId, which is tested on entry: a second
// account signed in later keeps the first id. The result stays true after a sign-out, as it tests
// the stored id and not the current account.
bool ProductAnalyticsHelper::CheckUserAccount() {
    const AccountData* account = korv::analytics::SignedInAccount();
    if (account && accountId.empty()) {
        accountId = korv::IntToString(account->id);
        // The id goes first, so that the properties below are set for this user.
        ProductService().SetUserId(accountId);
        ProductService().SetOnceUserProperty("cohort_day", account->registrationDate);
        // Walks the values 0 to Count - 1, here 0 to 11, so a new property takes the next free
        // number and Count has to stay last.
        for (int32_t p = 0; p < static_cast<int32_t>(AccountProperty::Count); ++p)
            UpdateAccountProperty(static_cast<AccountProperty>(p));
    }
    return !accountId.empty();
}

void ProductAnalyticsHelper::UpdateAccountProperty(AccountProperty property) {
    const AccountData* account = korv::analytics::SignedInAccount();
    if (!account) return;
    // A property that throws while it is read is logged and skipped, so the loop in
    // CheckUserAccount goes on to the next one.
    try {
        if (const auto named = ProductProperty(*account, property)) ProductService().SetUserProperty(named->first, named->second);
    } catch (const std::exception& e) {
        Log::Error("ProductAnalyticsHelper: property " + korv::EnumToString(property) + " skipped: " + e.what());
    }
}

void ProductAnalyticsHelper::OnAccountRatingChange(PlayerRating rating) {
    korv::analytics::RefreshOnRatingChange<AccountProperty>(rating, UpdateAccountProperty);
}

// The identity is taken before the pending share is reported, so that event goes out under the
// user id.
void ProductAnalyticsHelper::OnHandleAuthorizationResponse() {
    CheckUserAccount();
    CheckForSocialEvents();
}

void ProductAnalyticsHelper::CheckForSocialEvents() {
    korv::Preferences& preferences = korv::Preferences::Current();
    const std::string network = preferences.GetString(kSocialShareKey);
    if (network.empty()) return;
    LogEvent("Social_Share", "type", network, EventPriority::Low);
    StoreDelayedSocialShareEvent("");
}

// A network without a case leaves the stored value as it was; a listed one replaces a press not
// yet reported.
void ProductAnalyticsHelper::OnSocialButtonPress(SocialNetworks network) {
    switch (network) {
        case SocialNetworks::Facebook: StoreDelayedSocialShareEvent("fb"); break;
        case SocialNetworks::Twitter: StoreDelayedSocialShareEvent("tw"); break;
        case SocialNetworks::VK: StoreDelayedSocialShareEvent("vk"); break;
        default: break;
    }
}

void ProductAnalyticsHelper::StoreDelayedSocialShareEvent(const std::string& network) {
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetString(kSocialShareKey, network);
    // Saved at once, so that the press is still pending if the application closes before it
    // regains focus.
    preferences.Save();
}

void ProductAnalyticsHelper::LogEvent(const std::string& name, const std::string& parameterName,
                                      const AnalyticsValue& value, EventPriority priority) {
    if (!IsEventAvailable(priority)) return;
    // Once the gate has passed, parameters gathered with AddParam are lost here; an event with
    // several goes through the Properties overload instead.
    _eventParams.Clear();
    _eventParams.Set(parameterName, value);
    ProductService().LogEvent(name, _eventParams);
}

void ProductAnalyticsHelper::LogEvent(const std::string& name, EventPriority priority) {
    if (IsEventAvailable(priority)) ProductService().LogEvent(name);
}

void ProductAnalyticsHelper::LogEvent(const std::string& name, const Properties& properties, EventPriority priority) {
    if (IsEventAvailable(priority)) ProductService().LogEvent(name, properties);
}

// High passes unconditionally. Low needs isAnalyticsEnabled, Tutorial also needs a non-zero
// tutorialLogEnabled, and Middle passes with analytics enabled or with
// analyticsAllowBasicEventsForNonTarget at 0. With analytics off and that parameter at 1, High
// alone is left. A value outside the four is refused.
bool ProductAnalyticsHelper::IsEventAvailable(EventPriority priority) {
    const bool enabled = ServerRequest::isAnalyticsEnabled;
    switch (priority) {
        case EventPriority::High: return true;
        case EventPriority::Middle: return enabled || GameParameters::analyticsAllowBasicEventsForNonTarget == 0;
        case EventPriority::Low: return enabled;
        case EventPriority::Tutorial: return enabled && GameParameters::tutorialLogEnabled != 0;
    }
    return false;
}

int32_t ProductAnalyticsHelper::GetBoughtCredits() { return korv::Preferences::Current().GetInt(kBoughtCreditsKey, 0); }

void ProductAnalyticsHelper::StoreBoughtCredits(int32_t credits) {
    korv::Preferences::Current().SetInt(kBoughtCreditsKey, credits);
}

// Counts cash[0] as bought credits; an empty list or an amount of 0 or below changes nothing. A
// test purchase counts only while logTestPurchases is not 0.
void ProductAnalyticsHelper::OnAccountBoughtCash(const std::vector<int32_t>& cash, bool isTestPurchase) {
    if (cash.empty() || cash[0] <= 0) return;
    if (isTestPurchase && GameParameters::logTestPurchases == 0) return;
    // A plain int32_t sum could overflow with a large stored count, hence the clamped addition.
    StoreBoughtCredits(korv::analytics::AddClamped(GetBoughtCredits(), cash[0]));
}

// Finds what the credits were spent on and hands it to OnCreditsSpend. The operation's own name
// serves, except for ConvertCash, where the later slots of cash decide.
void ProductAnalyticsHelper::OnAccountChargeCash(const std::vector<int32_t>& cash,
                                                 std::optional<CashOperationType> operationType) {
    if (!operationType || cash.empty() || cash[0] <= 0) return;
    std::string item = korv::EnumToString(*operationType);
    if (*operationType == CashOperationType::ConvertCash) {
        // A slot beyond the end of a short list counts as 0.
        auto slot = [&](size_t i) { return i < cash.size() && cash[i] != 0; };
        // The highest slot wins: {50, 0, 20, 0, 1} has slots 2 and 4 set and gives "gold", while
        // {50, 0, 20} gives "energy".
        item = slot(4) ? "gold" : slot(3) ? "craft_runes" : slot(2) ? "energy" : "";
        if (item.empty()) {
            Log::Error("Unknown cash operation!");
            return;
        }
    }
    OnCreditsSpend(cash[0], item);
}

// Needs at least 1 bought credit left, and then reports the whole value: with 30 bought and 50
// spent, the event says 50. The count is lowered before the event, whether or not the gate lets
// the event through.
void ProductAnalyticsHelper::OnCreditsSpend(int32_t value, const std::string& item) {
    const int32_t bought = GetBoughtCredits();
    if (bought < 1) return;
    // The value is widened before the minus sign, because negating the lowest int32_t would
    // overflow.
    StoreBoughtCredits(korv::analytics::AddClamped(bought, -int64_t{value}));
    _eventParams.Clear();
    AddParam("credits", int64_t{value});
    AddParam("item", item);
    LogEvent("Credits_Spend", _eventParams, EventPriority::Middle);
}

bool ProductAnalyticsHelper::IsMainTutorialCompleted() {
    const AccountData* account = korv::analytics::SignedInAccount();
    return account && account->IsChallengeCompleted(MAIN_TUTORIAL_CHALLENGE);
}

// Adds to the map without clearing it, so the caller clears first and can add its own parameters
// before or after. Without a signed-in account the three parameters are left out.
void ProductAnalyticsHelper::FillCommonParametersForSkullsMode() {
    const AccountData* account = korv::analytics::SignedInAccount();
    if (!account) return;
    auto rating = [&](PlayerRating r) { return int64_t{AccountUtils::GetAccountRating(*account, r)}; };
    AddParam("total_skulls", rating(PlayerRating::Skulls));
    AddParam("difficulty", rating(PlayerRating::SkullsDifficulty));
    AddParam("current_match", rating(PlayerRating::SkullsMatches));
}

void ProductAnalyticsHelper::AddParam(const std::string& name, AnalyticsValue value) {
    _eventParams.Set(name, std::move(value));
}

void ProductAnalyticsHelper::SendParams(const std::string& name, EventPriority priority) {
    LogEvent(name, _eventParams, priority);
}

// Preferences are not touched here, since bought credits and a pending share outlive a process.
void ProductAnalyticsHelper::ResetForTests() {
    accountId.clear();
    _PvPSearchTimeInSeconds = 0;
    _eventParams.Clear();
    SingletonCrossScene::ResetForTests();
}
