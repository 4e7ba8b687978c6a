/*
 * Turns game moments into events, user-card values and progression calls on the service that
 * ProgressService() returns. Named events pass through the LogEvent overloads, while the user
 * card, battle progression, tutorial steps, level-ups and payments also call the service directly.
 * Account figures are read from SignedInAccount() at the moment of the event, and methods that
 * cannot work without an account return early. Marks that must outlast the process, such as a
 * pending social share, the bought credits and the skulls start time, live in Preferences. Craft
 * and save events share one in-memory parameter set instead, which is filled, extended and then
 * used up by the outcome event.
 */
#include "services/analytics/ProgressAnalyticsHelper.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "account/GameUtilsAccount.h"
#include "account/OperationsCalculator.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "engine/platform/SystemInfo.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEventManager.h"
#include "services/analytics/AnalyticsContext.h"
#include "services/analytics/AnalyticsProviders.h"

using korv::analytics::AnalyticsValue;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::OperationsCalculator;

namespace {

// Asks AnalyticsProviders anew on each call, so no reference to the service is held between
// events.
korv::analytics::IProgressAnalyticsService& ProgressService() { return korv::analytics::AnalyticsProviders::Progress(); }

// Links two methods that run at different times: OnSocialButtonPress writes the network code here
// and CheckForSocialEvents sends it later. Renaming any of these keys cuts off the values already
// stored on devices.
constexpr const char* kDtdSocialShareKey = "dtd_social_share";
// Running count of bought credits: OnAccountBoughtCash raises it, and OnCreditsSpend lowers it and
// uses it to label a spend as purchased or earned.
constexpr const char* kDtdBoughtCreditsKey = "dtd_cr_bought";
// Start of the skulls run in server seconds, stored as decimal text by OnSkullsModeStart and
// parsed back by OnSkullsModeComplete.
constexpr const char* kDtdSkullsTimerKey = "dtd_skulls_timer";

using CardProperty = ProgressAnalyticsHelper::AccountProperty;
using ProgressRating = ProgressAnalyticsHelper::PlayerRating;
using ProgressAccount = ProgressAnalyticsHelper::AccountData;

// Returns int64_t so that a rating goes into an event parameter or a card value without a cast at
// each use.
int64_t RatingOf(const ProgressAccount& account, ProgressRating rating) { return AccountUtils::GetAccountRating(account, rating); }

// The key and value of a user-card property; none when the account gives none.
std::optional<std::pair<const char*, AnalyticsValue>> CardValue(const ProgressAccount& account, CardProperty property) {
    // Each case fixes both the key and the value's type. The braces in int64_t{...} make the
    // compiler reject a source type that would narrow. Exceptions from the account calls are not
    // handled here; UpdateAccountProperty catches them.
    switch (property) {
        case CardProperty::Purchases: return {{"count_purchases", int64_t{account.paymentsCount}}};
        case CardProperty::PvPLeague: return {{"pvp_league", int64_t{account.GetPvpGroup().groupIndex}}};
        case CardProperty::PvEProgress: {
            std::string progress = korv::analytics::PveProgress();
            // With no progress to report the property is left out, so the service is not handed a
            // blank text for it.
            if (progress.empty()) return std::nullopt;
            return {{"pve_progress", std::move(progress)}};
        }
        case CardProperty::SurvivalProgress: return {{"sm_progress", RatingOf(account, ProgressRating::SurvivalMaxWave)}};
        case CardProperty::PvPMatches: return {{"pvp_matches", RatingOf(account, ProgressRating::PvPMatches)}};
        case CardProperty::PvEMatches: return {{"pve_matches", RatingOf(account, ProgressRating::PvEMatches)}};
        case CardProperty::SurvivalMatches: return {{"sm_matches", RatingOf(account, ProgressRating::SurvivalMatches)}};
        case CardProperty::NetworkType: return {{"network_type", korv::analytics::NetworkTypeName()}};
        case CardProperty::ABTestGroup: return {{"ab_test_group", int64_t{AccountUtils::GetAccountABTestGroup(&account)}}};
        case CardProperty::BuildVersion: return {{"build_version", korv::engine::ApplicationInfo::version()}};
        case CardProperty::CanSaveCards: return {{"can_save_cards", account.canSaveCards}};
        case CardProperty::BalanceCredits:
            return {{"balance_credits", int64_t{OperationsCalculator::GetCredits(account.cash)}}};
        case CardProperty::BalanceParts: return {{"balance_parts", int64_t{OperationsCalculator::GetParts(account.cash)}}};
        case CardProperty::VexitesAvailable: return {{"vexites_available", account.IsAddonAvailable()}};
        case CardProperty::AccountId: return {{"account_id", int64_t{account.id}}};
        // Count marks the end of the enumeration and has no value of its own; it shares the empty
        // result below with any number outside the enumeration.
        case CardProperty::Count: break;
    }
    return std::nullopt;
}

}  // namespace

// ---- generic events ----

void ProgressAnalyticsHelper::LogEvent(const std::string& eventId) {
    if (eventId.empty()) Log::Error("ProgressAnalyticsHelper: an event without a name");
    ProgressService().CustomEvent(eventId);
}

// The one-parameter overloads wrap their value in a Parameters set and hand it to the overload
// that takes a whole set, which makes the service call.
void ProgressAnalyticsHelper::LogEvent(const std::string& eventId, const std::string& parameterId, int64_t value) {
    LogEvent(eventId, Parameters{{parameterId, value}});
}

// Widens to int64_t. Without this overload an int32_t argument would convert equally well to
// several of the others, and the call would be ambiguous.
void ProgressAnalyticsHelper::LogEvent(const std::string& eventId, const std::string& parameterId, int32_t value) {
    LogEvent(eventId, parameterId, int64_t{value});
}

// Takes true double arguments; a float argument does not arrive here, because the float overload
// is the closer match.
void ProgressAnalyticsHelper::LogEvent(const std::string& eventId, const std::string& parameterId, double value) {
    LogEvent(eventId, Parameters{{parameterId, value}});
}

void ProgressAnalyticsHelper::LogEvent(const std::string& eventId, const std::string& parameterId,
                                       const std::string& value) {
    LogEvent(eventId, Parameters{{parameterId, value}});
}

// Needed because a character pointer converts to bool by a built-in conversion, which C++ prefers
// over building a std::string. Without this overload a call with a string literal, such as the
// "level_name" kind of parameter, would pick the bool overload and send nothing.
void ProgressAnalyticsHelper::LogEvent(const std::string& eventId, const std::string& parameterId, const char* value) {
    LogEvent(eventId, parameterId, std::string(value));
}

// Keeps a float from being promoted to double and sent by that overload. Callers with a float
// value convert it first, as OnPurchase does with FloatToString.
void ProgressAnalyticsHelper::LogEvent(const std::string& eventId, const std::string& parameterId, float value) {
    Log::Error("ProgressAnalyticsHelper: event " + eventId + ", parameter " + parameterId + ": the float value " +
               korv::FloatToString(value) + " is of no type the service takes; nothing is sent");
}

// Keeps a bool from being promoted to an integer and sent as 0 or 1. Callers pass the text from
// BoolToString instead, as OnSaveCardSuccess does.
void ProgressAnalyticsHelper::LogEvent(const std::string& eventId, const std::string& parameterId, bool value) {
    Log::Error("ProgressAnalyticsHelper: event " + eventId + ", parameter " + parameterId + ": the bool value " +
               korv::BoolToString(value) + " is of no type the service takes; nothing is sent");
}

void ProgressAnalyticsHelper::LogEvent(const std::string& eventId, const Parameters& parameters) {
    ProgressService().CustomEvent(eventId, parameters);
}

void ProgressAnalyticsHelper::SendEventsImmediately() { ProgressService().SendEventsImmediately(); }

// ---- the user card and the application ----

bool ProgressAnalyticsHelper::CheckUserAccount() {
    // Fills the card at the first call that finds an account. Later calls find accountId set and
    // skip the loop, so they cost little; with no account yet, the result is false and a later
    // call tries again.
    const AccountData* account = korv::analytics::SignedInAccount();
    if (account && accountId.empty()) {
        accountId = korv::IntToString(account->id);
        // Walks the enumeration by number from 0 up to Count, which works only while its values
        // have no gaps.
        for (int32_t p = 0; p < static_cast<int32_t>(AccountProperty::Count); ++p)
            UpdateAccountProperty(static_cast<AccountProperty>(p));
    }
    return !accountId.empty();
}

void ProgressAnalyticsHelper::UpdateAccountProperty(AccountProperty property) {
    const AccountData* account = korv::analytics::SignedInAccount();
    if (!account) return;
    // One property that fails is logged and skipped, so the loops in CheckUserAccount and
    // UpdateUserData go on to the remaining ones.
    try {
        if (const auto named = CardValue(*account, property)) ProgressService().SetUserCardValue(named->first, named->second);
    } catch (const std::exception& e) {
        Log::Error("ProgressAnalyticsHelper: user card " + korv::EnumToString(property) + " skipped: " + e.what());
    }
}

void ProgressAnalyticsHelper::UpdateUserData() {
    const AccountData* account = korv::analytics::SignedInAccount();
    if (!account) return;
    // Refreshes the whole card regardless of accountId, unlike CheckUserAccount, since balances
    // and match counts change during play. Both mission methods call this first, so the card is up
    // to date before the battle event goes out.
    for (int32_t p = 0; p < static_cast<int32_t>(AccountProperty::Count); ++p)
        UpdateAccountProperty(static_cast<AccountProperty>(p));
    // A level of 0 or below is not reported to the service.
    if (account->ArmorMaxLevel() > 0) ProgressService().CurrentLevel(account->ArmorMaxLevel());
    SendEventsImmediately();
}

void ProgressAnalyticsHelper::OnAccountRatingChange(PlayerRating rating) {
    // Passes UpdateAccountProperty as the callback, so a refresh caused by a rating has the same
    // account check and exception handling as a full one.
    korv::analytics::RefreshOnRatingChange<AccountProperty>(rating, UpdateAccountProperty);
}

void ProgressAnalyticsHelper::OnHandleAuthorizationResponse() {
    // The card is filled before the events, and the social share left over from an earlier press
    // goes last.
    CheckUserAccount();
    OnUserInfo();
    CheckForSocialEvents();
}

void ProgressAnalyticsHelper::OnUserInfo() {
    if (const AccountData* account = korv::analytics::SignedInAccount())
        LogEvent("User_Info", "account_id", account->id);
}

void ProgressAnalyticsHelper::OnSocialButtonPress(SocialNetworks network) {
    const char* code = network == SocialNetworks::Facebook ? "fb"
                       : network == SocialNetworks::Twitter ? "tw"
                       : network == SocialNetworks::VK      ? "vk"
                                                            : nullptr;
    // A network other than these three leaves no mark, and a mark from an earlier press stays as
    // it was.
    if (!code) return;
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetString(kDtdSocialShareKey, code);
    // Saved at once, because the event is sent only at a later authorization, possibly in another
    // process.
    preferences.Save();
}

void ProgressAnalyticsHelper::CheckForSocialEvents() {
    korv::Preferences& preferences = korv::Preferences::Current();
    const std::string code = preferences.GetString(kDtdSocialShareKey);
    if (code.empty()) return;
    LogEvent("dtd_social_share", "type", code);
    // Clears the mark after the event is logged, so the next authorization does not report the
    // same share again.
    preferences.SetString(kDtdSocialShareKey, "");
    preferences.Save();
}

void ProgressAnalyticsHelper::OnApplicationPause(bool paused) {
    LogEvent(paused ? "App_Paused" : "App_Restored");
    // A paused application may be ended by the system before it resumes, so buffered events are
    // sent now; on return there is no such hurry.
    if (paused) SendEventsImmediately();
}

// ---- battles ----

void ProgressAnalyticsHelper::OnMissionStart(PlayerRating type, const std::string& name,
                                             const QuestEventManager* script) {
    UpdateUserData();
    // A start has no result yet: win and aborted are passed as false and the reward as null.
    OnMission(type, name, true, false, nullptr, script, false);
}

void ProgressAnalyticsHelper::OnMissionComplete(PlayerRating type, const std::string& name, bool win,
                                                const Reward* reward, const QuestEventManager* script, bool aborted) {
    UpdateUserData();
    OnMission(type, name, false, win, reward, script, aborted);
}

void ProgressAnalyticsHelper::OnMission(PlayerRating type, const std::string& name, bool start, bool win,
                                        const Reward* reward, const QuestEventManager* script, bool aborted) {
    if (type == PlayerRating::SkullsMatches) {
        OnSkullsModeComplete(script);
        return;
    }
    const AccountData* account = korv::analytics::SignedInAccount();
    if (!account) return;
    const bool pve = type == PlayerRating::PvEMatches;
    // Only survival and PvE battles are progression events. An aborted one sends no finish call,
    // though its custom event below is still logged.
    if ((type == PlayerRating::SurvivalMatches || pve) && !aborted) {
        if (start) {
            ProgressService().StartProgressionEvent(name, name, 1);
        } else {
            Parameters earned;
            // Collects the positive amounts of a won reward, bounded by both the reward's length
            // and the name table. A cash vector of {120, 0, 3} gives credits 120 and liferunes 3.
            // If nothing was earned, the service gets a null pointer instead of an empty set.
            if (win && reward && reward->cash)
                for (size_t i = 0; i < reward->cash->size() && i < CASH_NAMES.size(); ++i)
                    if ((*reward->cash)[i] > 0) earned.Set(CASH_NAMES[i], int64_t{(*reward->cash)[i]});
            ProgressService().FinishProgressionEvent(name, win, earned.empty() ? nullptr : &earned);
        }
    }
    Parameters event;
    event.Set("armour", korv::EnumToString(account->selectedArmor));
    // With no mates selected the event has no mate parameters at all. With one selected, both
    // slots are still written: mate1 and mate1level describe that mate, mate2 is "None" and
    // mate2level is 0.
    if (!account->selectedMates.empty()) {
        try {
            for (size_t i = 1; i <= 2; ++i) {
                const bool has = i <= account->selectedMates.size();
                const PlayerUnits mate = has ? account->selectedMates[i - 1] : PlayerUnits::None;
                event.Set("mate" + std::to_string(i), has ? korv::EnumToString(mate) : std::string("None"));
                event.Set("mate" + std::to_string(i) + "level",
                          int64_t{has ? korv::analytics::MateLevel(*account, mate) : 0});
            }
        } catch (const std::exception& e) {
            Log::Error(e);
        }
    }
    // The start suffix depends on the server request and not on the battle type passed in. A PvE
    // battle outside PvP therefore logs "PVE_Start", and a PvP match logs "PVP_matchmaking_done".
    const bool pvpGame = ServerRequest::IsPvp();
    const std::string s = pvpGame ? "matchmaking_done" : "Start";
    std::string eventName;
    if (pve || type == PlayerRating::PvPMatches) {
        event.Set("level_name", name);
        if (start) {
            eventName = (pve ? "PVE_" : "PVP_") + s;
        } else if (pve) {
            event.Set("result", std::string(aborted ? "abort" : win ? "win" : "lose"));
            eventName = "PVE_Complete";
        } else {
            // A PvP result is read from the rating change and not from the win argument. A change
            // of 12 is "win"; a change of 0, a loss of rating or a null reward is "lose".
            event.Set("result", std::string(reward && reward->ratingChange > 0 ? "win" : "lose"));
            eventName = "PVP_Complete";
        }
    } else if (type == PlayerRating::SurvivalMatches) {
        event.Set("map_name", korv::IntToString(AnalyticsHelper::GetSurvivalTopologyIndex(script)));
        if (start) {
            eventName = "SM_" + s;
        } else {
            // A negative selected wave is sent as 0.
            event.Set("wave_num", int64_t{std::max(0, ServerRequest::SelectedWave())});
            eventName = "SM_Complete";
        }
    } else {
        // Battle types without a prefix of their own get the bare suffix as the event name, or
        // "Complete" at the end.
        eventName = start ? s : "Complete";
    }
    // Uses the search time last given to StorePvPSearchTime, so that call has to come before the
    // match starts.
    if (start && pvpGame) event.Set("matchmaking_time", int64_t{_PvPSearchTimeInSeconds});
    event.Set("pve_progress", korv::analytics::PveProgress());
    if (eventName == "PVE_Complete") {
        // An armour the account rules do not know has no level: 0, and the battle's end goes on.
        int64_t armorLevel = 0;
        try {
            armorLevel = GameUtilsAccount::GetMainHeroArmorLevel(account->GetArmorUpgradeType());
        } catch (const std::exception& e) {
            Log::Error(e);
        }
        event.Set("armor_lvl", armorLevel);
    }
    if (eventName == "PVE_Complete" || eventName == "PVP_Complete" || eventName == "SM_Complete") {
        // Both sums begin at the account's own cash, and the battle's reward is added on top. With
        // 500 credits on the account and 120 in the reward, the text starts with "credits:620". If
        // a lookup throws, the sum it was to fill stays at 0 and the event still goes out.
        int64_t credits = 0, parts = 0;
        try {
            credits = OperationsCalculator::GetCredits(account->cash);
            parts = OperationsCalculator::GetParts(account->cash);
        } catch (const std::exception& e) {
            Log::Error(e);
        }
        // A lost PvE battle adds no reward to the sums. Slots 0 and 1 are credits and parts, in
        // the order of CASH_NAMES.
        if (reward && !(pve && !win) && reward->cash) {
            if (reward->cash->size() > 0) credits += (*reward->cash)[0];
            if (reward->cash->size() > 1) parts += (*reward->cash)[1];
        }
        event.Set("reward", "credits:" + korv::IntToString(credits) + ";" + "parts:" + korv::IntToString(parts));
    }
    LogEvent(eventName, event);
    SendEventsImmediately();
}

// ---- tutorial and level-ups ----

void ProgressAnalyticsHelper::OnTutorialMessage(bool isEnd, const std::string& tutorialName, int32_t messageIndex) {
    const std::string scene = korv::analytics::SceneName();
    // The first battle reports numbered steps from a fixed table and nothing else: a message or an
    // isEnd value without a row is ignored. No mark is kept here, so a message shown again is sent
    // again.
    if (scene == korv::analytics::kFirstBattleScene) {
        struct Step {
            const char* message;
            bool isEnd;
            int32_t step;
        };
        // The first message has a row for its opening and one for its end, while the others count
        // only when they end. Since no pair of name and isEnd occurs twice, the loop below sends
        // at most one step per call.
        static const Step steps[] = {
            {"1_ChooseMoveCard", false, -1}, {"1_ChooseMoveCard", true, 1},
            {"2_ChooseMoveAction", true, 2},  {"3_Move", true, 3},
            {"4_ActionCount", true, 4},       {"5_ChooseKestrun", true, 5},
            {"6_ChooseKestrunAttackAction", true, 6}, {"7_KestrunAttack", true, -2},
        };
        for (const Step& step : steps)
            if (tutorialName == step.message && isEnd == step.isEnd) {
                ProgressService().TutorialStep(step.step);
                SendEventsImmediately();
            }
        return;
    }
    // In the lobby, messages after the first are reported only at their end.
    if (messageIndex > 0 && !isEnd && scene == "Lobby") return;
    const std::string key =
        "dtd_tutor_" + tutorialName + "_" + korv::IntToString(messageIndex) + "_" + korv::BoolToString(isEnd);
    korv::Preferences& preferences = korv::Preferences::Current();
    // Each combination of tutorial, message index and end flag is sent once for as long as the
    // stored mark lasts. Message 2 of a tutorial "Craft", not ended, is kept under a key starting
    // "dtd_tutor_Craft_2_" and logs "Tutor_Continue" with progress 2. Its end has another key and
    // is counted apart.
    if (preferences.GetInt(key, 0) != 0) return;
    preferences.SetInt(key, 1);
    Parameters event{{"name", tutorialName}};
    if (!isEnd && messageIndex > 0) event.Set("progress", int64_t{messageIndex});
    // An ending wins over the index; otherwise index 0 is the start and any other index a
    // continuation.
    LogEvent(isEnd ? "Tutor_End" : messageIndex != 0 ? "Tutor_Continue" : "Tutor_Start", event);
    SendEventsImmediately();
}

void ProgressAnalyticsHelper::OnTutorialComplete(const std::string& tutorialId) {
    LogEvent("Tutorial", "step_name", tutorialId);
}

void ProgressAnalyticsHelper::OnLevelUp(ArmorType armorType, bool isGlobalLevelUp) {
    const AccountData* account = korv::analytics::SignedInAccount();
    if (!account) return;
    // The armour type serves as an index into armorLevels. A type beyond the end is sent with
    // level 0, and a negative value turns into a huge size_t and takes the same way.
    const auto armor = static_cast<size_t>(armorType);
    LogEvent("armor_levelup", Parameters{{"level", int64_t{armor < account->armorLevels.size()
                                                                ? account->armorLevels[armor]
                                                                : 0}},
                                         {"armor_type", korv::EnumToString(armorType)},
                                         {"pve_progress", korv::analytics::PveProgress()}});
    // The service's own level-up call is kept for global level-ups; a single armour's level-up
    // ends with the event above.
    if (!isGlobalLevelUp) return;
    Parameters balances;
    // Every named resource gets an entry, with 0 where the account's cash vector is shorter. The
    // names come from OperationsCalculator and not from this class's own table, so a change to one
    // does not reach the other.
    for (size_t i = 0; i < OperationsCalculator::CASH_NAMES.size(); ++i)
        balances.Set(OperationsCalculator::CASH_NAMES[i], int64_t{i < account->cash.size() ? account->cash[i] : 0});
    ProgressService().LevelUp(account->ArmorMaxLevel(), balances);
}

// ---- money ----

void ProgressAnalyticsHelper::OnAccountBoughtCash(const std::vector<int32_t>& cash, bool isTestPurchase) {
    // Test purchases count only when the game parameters switch them on; otherwise neither the
    // gold event nor the bought-credits counter is touched.
    if (isTestPurchase && GameParameters::logTestPurchases == 0) return;
    // Slot 4 is gold. The balance sent is what the account holds at this moment, or 0 if its cash
    // vector is shorter.
    if (cash.size() > 4 && cash[4] > 0)
        if (const AccountData* account = korv::analytics::SignedInAccount())
            OnGoldEarned(true, "shop", cash[4], account->cash.size() > 4 ? account->cash[4] : 0);
    // Bought credits send no event here. They are added to the stored counter, which later decides
    // the label in OnCreditsSpend.
    if (!cash.empty() && cash[0] > 0) {
        korv::Preferences& preferences = korv::Preferences::Current();
        preferences.SetInt(kDtdBoughtCreditsKey, korv::analytics::AddClamped(preferences.GetInt(kDtdBoughtCreditsKey, 0), cash[0]));
    }
}

void ProgressAnalyticsHelper::OnAccountChargeCash(const std::vector<int32_t>& cash,
                                                  std::optional<CashOperationType> operationType) {
    // Only charges of at least one credit, slot 0, are reported. A charge that takes other
    // resources alone ends here.
    if (!operationType || cash.empty() || cash[0] < 1) return;
    std::string item;
    if (*operationType == CashOperationType::ConvertCash) {
        for (size_t i = 0; i < cash.size() && i < OperationsCalculator::CASH_NAMES.size(); ++i)
            if (cash[i] != 0) {
                item = OperationsCalculator::CASH_NAMES[i];
                break;
            }
    } else {
        item = korv::EnumToString(*operationType);
    }
    // Without a name for the operation the event would carry no item, so the charge is logged as
    // an error and not sent.
    if (item.empty()) {
        Log::Error("Unknown cash operation!");
        return;
    }
    OnCreditsSpend(cash[0], item);
}

void ProgressAnalyticsHelper::OnCreditsSpend(int32_t value, const std::string& item) {
    korv::Preferences& preferences = korv::Preferences::Current();
    const int32_t bought = preferences.GetInt(kDtdBoughtCreditsKey, 0);
    // A spend is not split between the two kinds: while any bought credits are counted, the whole
    // sum is "purchased". With 30 counted, a spend of 100 is labelled so in full.
    const bool purchased = bought >= 1;
    // The value is widened before the minus sign, so negating the smallest int32_t does not
    // overflow.
    if (purchased) preferences.SetInt(kDtdBoughtCreditsKey, korv::analytics::AddClamped(bought, -int64_t{value}));
    LogEvent("Credits_Spend", Parameters{{"credits", int64_t{value}},
                                         {"item", item},
                                         {"credits_type", std::string(purchased ? "purchased" : "earned")},
                                         {"pve_progress", korv::analytics::PveProgress()}});
}

void ProgressAnalyticsHelper::OnGoldEarned(bool isPurchased, const std::string& source, int32_t sum, int32_t balance) {
    LogEvent("hard_earned", Parameters{{"type", std::string(isPurchased ? "purchased" : "earned")},
                                       {"source", source},
                                       {"sum", int64_t{sum}},
                                       {"balance", int64_t{balance}}});
    // Gold events are sent at once, while credit spends wait in the service's buffer.
    SendEventsImmediately();
}

void ProgressAnalyticsHelper::OnGoldSpend(const std::string& target, const std::string& source, int32_t sum,
                                          int32_t balance) {
    LogEvent("hard_spend", Parameters{{"target", target},
                                      {"sum", int64_t{sum}},
                                      {"balance", int64_t{balance}},
                                      {"type", std::string("spend")},
                                      {"source", source}});
    SendEventsImmediately();
}

void ProgressAnalyticsHelper::OnPurchase(const korv::engine::Product& product, float price,
                                         const std::string& transactionId) {
    // The payment itself goes to the service with the price as a number; the extended event then
    // repeats it as text, because there is no float parameter.
    ProgressService().RealPayment(transactionId, price, product.id, product.metadata.isoCurrencyCode);
    Parameters event{{"price", korv::FloatToString(price)},
                     {"currency", product.metadata.isoCurrencyCode},
                     {"sku", product.id},
                     {"transactionId", transactionId},
                     {"pve_progress", korv::analytics::PveProgress()}};
    if (const AccountData* account = korv::analytics::SignedInAccount()) {
        event.Set("payments_count", int64_t{account->paymentsCount});
        try {
            // Both balances are read before either is set, so a failing lookup leaves both out
            // instead of sending one without the other.
            const int64_t credits = OperationsCalculator::GetCredits(account->cash);
            const int64_t parts = OperationsCalculator::GetParts(account->cash);
            event.Set("balance_credits", credits);
            event.Set("balance_parts", parts);
        } catch (const std::exception& e) {
            Log::Error(e);
        }
    }
    LogEvent("payments_Extended", event);
    SendEventsImmediately();
}

// ---- skulls mode ----

void ProgressAnalyticsHelper::OnSkullsModeStart() {
    // Counted as a user property on the product service, not on the progress service used
    // elsewhere here.
    korv::analytics::AnalyticsProviders::Product().AddToUserProperty("skulls_progress", 1);
    korv::Preferences& preferences = korv::Preferences::Current();
    // Server time is used at both ends of the run, so changing the device clock does not alter the
    // measured duration. The text form holds the full 64-bit value.
    preferences.SetString(kDtdSkullsTimerKey, korv::IntToString(korv::analytics::ServerSeconds()));
    preferences.Save();
}

namespace {

// Shared by the completion and purchase events. Without an account the three ratings are left out
// and the event is still sent.
void AddSkullsSet(ProgressAnalyticsHelper::Parameters& event) {
    if (const ProgressAccount* account = korv::analytics::SignedInAccount()) {
        event.Set("total_skulls", RatingOf(*account, ProgressRating::Skulls));
        event.Set("difficulty", RatingOf(*account, ProgressRating::SkullsDifficulty));
        event.Set("current_match", RatingOf(*account, ProgressRating::SkullsMatches));
    }
}

}  // namespace

void ProgressAnalyticsHelper::OnSkullsModeComplete(const QuestEventManager* script) {
    const std::optional<int64_t> started =
        korv::analytics::ParseInt64(korv::Preferences::Current().GetString(kDtdSkullsTimerKey));
    // The minutes are whole ones, rounded down: a run of 150 seconds gives 2. If no start time can
    // be parsed the value is 0, and without a script the kill count is 0.
    Parameters event{{"kills", int64_t{script ? script->GetGlobalParameterValueByName("Total_counter") : 0}},
                     {"time_in_mins", started ? (korv::analytics::ServerSeconds() - *started) / 60 : int64_t{0}}};
    AddSkullsSet(event);
    event.Set("pve_progress", korv::analytics::PveProgress());
    LogEvent("Skulls_Mode_Complete", event);
}

void ProgressAnalyticsHelper::OnSkullsModePurchase(const std::string& itemId) {
    Parameters event{{"item", itemId}};
    AddSkullsSet(event);
    if (const AccountData* account = korv::analytics::SignedInAccount())
        event.Set("multiplier", RatingOf(*account, ProgressRating::SkullsX2Bonus));
    LogEvent("Skulls_Mode_Purchase", event);
}

// ---- card craft and save ----

void ProgressAnalyticsHelper::FillCommonCraftParameters(int32_t cardId, Rarity rarity, int32_t craftTimeInSeconds) {
    // Replaces any set left open by an earlier craft, so values of two crafts do not mix. The
    // craft time is sent as text, unlike the numeric card id.
    _commonEventParams = Parameters{{"card_id", int64_t{cardId}},
                                    {"card_rarity", korv::EnumToString(rarity)},
                                    {"craft_time_secs", korv::IntToString(craftTimeInSeconds)},
                                    {"pve_progress", korv::analytics::PveProgress()}};
}

void ProgressAnalyticsHelper::FillCommonSaveParameters(int32_t iteration, int32_t saveCost, int32_t reviveRunes) {
    // Save values only extend an open craft set; without one the call has no effect.
    if (!_commonEventParams) return;
    _commonEventParams->Set("iteration", int64_t{iteration});
    _commonEventParams->Set("save_cost", int64_t{saveCost});
    _commonEventParams->Set("total_runes", int64_t{reviveRunes});
}

void ProgressAnalyticsHelper::SendCommonEvent(const std::string& eventId, bool sendNow) {
    // Takes the set and closes it in one step, so parameters belong to a single outcome. A second
    // outcome without a new fill goes out as a bare event.
    std::optional<Parameters> parameters = std::exchange(_commonEventParams, std::nullopt);
    if (parameters) LogEvent(eventId, *parameters);
    else LogEvent(eventId);
    if (sendNow) SendEventsImmediately();
}

void ProgressAnalyticsHelper::OnCraftFailed() { SendCommonEvent("Craft_Failed", true); }
void ProgressAnalyticsHelper::OnSaveCardFailed() { SendCommonEvent("Save_Card_Failed", false); }
void ProgressAnalyticsHelper::OnSaveCardDenied() { SendCommonEvent("Save_Card_Denied", false); }

void ProgressAnalyticsHelper::OnSaveCardSuccess(bool isPurchase) {
    // Added just before the send, because whether the save was bought is known only at its
    // outcome.
    if (_commonEventParams) _commonEventParams->Set("is_purchase", std::string(korv::BoolToString(isPurchase)));
    SendCommonEvent("Save_Card_Success", false);
}

// ---- win rate, intro, victory screen ----

void ProgressAnalyticsHelper::LogWinRate(ArmorType armorType, const std::vector<PlayerUnits>& selectedMates,
                                         int32_t leagueId, bool win) {
    try {
        Parameters event{{"armor_type", korv::EnumToString(armorType)}};
        std::vector<int64_t> mates;
        for (const PlayerUnits mate : selectedMates) mates.push_back(static_cast<int64_t>(mate));
        // Sorting makes the order of selection irrelevant: mates 7 and 3 give mate_1 = 3 and
        // mate_2 = 7, the same as 3 and 7. Win and loss counts for one pair therefore fall
        // together.
        std::sort(mates.begin(), mates.end());
        // A battle without mates is sent with two entries of -1, so it still forms a group of its
        // own. A single mate gets mate_1 alone.
        if (mates.empty()) mates = {-1, -1};
        for (size_t i = 0; i < mates.size(); ++i) event.Set("mate_" + std::to_string(i + 1), mates[i]);
        event.Set("pvp_league", int64_t{leagueId});
        LogEvent(win ? "PVP_Winrate_Counts" : "PVP_Loose_Counts", event);
    } catch (const std::exception& e) {
        Log::Error(std::string("ProgressAnalyticsHelper.LogWinRate: ") + e.what());
    }
}

void ProgressAnalyticsHelper::OnIntroAction(bool play, float stopPercent, const std::string& error) {
    // An error takes precedence over the play flag. The stop position is a fraction, so 0.42 is
    // sent as 42 percent.
    if (!error.empty()) LogEvent("Intro_Error", "error", error);
    else if (play) LogEvent("Intro_Play");
    else LogEvent("Intro_Stop", "percent", korv::RoundToInt(stopPercent * 100.0f));
}

void ProgressAnalyticsHelper::OnVictoryScreenClick(const std::string& eventName) {
    const std::string scene = korv::analytics::SceneName();
    // Only the first battle and this one mission report clicks; other scenes leave a debug line.
    if (scene != korv::analytics::kFirstBattleScene && scene != "1_01_jungle") {
        Log::Debug("OnVictoryScreenClick " + scene);
        return;
    }
    // The mark holds scene and button name together. A click "Next" in the jungle mission is
    // stored as "dtd_1_01_jungle_Next" and logged as "Victory_Next" once; the same button in the
    // first battle counts separately.
    const std::string key = "dtd_" + scene + "_" + eventName;
    korv::Preferences& preferences = korv::Preferences::Current();
    if (preferences.GetInt(key, 0) != 0) {
        Log::Debug("OnVictoryScreenClick " + key);
        return;
    }
    preferences.SetInt(key, 1);
    LogEvent("Victory_" + eventName, "level_name", scene);
}

void ProgressAnalyticsHelper::ResetForTests() {
    // Clears the state held in memory only. Marks in Preferences stay, so events already reported
    // once remain suppressed.
    accountId.clear();
    _PvPSearchTimeInSeconds = 0;
    _commonEventParams.reset();
}
