// The events of the first product-analytics wrapper, one operation each, with
// their properties in order and their priorities.

#include <exception>

#include "account/AccountUtils.h"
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

namespace {

using ProductPriority = ProductAnalyticsHelper::EventPriority;
// Shared by OnSkullsModeStart, which writes the start time, and OnSkullsModeComplete, which reads
// it; both must use the same key.
constexpr const char* kSkullsTimerKey = "skulls_timer";

}  // namespace

void ProductAnalyticsHelper::OnTutorialComplete(const std::string& tutorialId) {
    LogEvent("Tutorial", "step_name", tutorialId, ProductPriority::High);
}

void ProductAnalyticsHelper::OnSpecialOfferScreenOpen(const std::string& offerId) {
    LogEvent("Offer_Open", "id", offerId, ProductPriority::High);
}

void ProductAnalyticsHelper::OnSpecialOfferBought(const std::string& offerId) {
    LogEvent("Offer_Buy", "id", offerId, ProductPriority::High);
}

// The action becomes part of the event's name, so each distinct action is an event of its own:
// "open" gives "Gift_Box_open".
void ProductAnalyticsHelper::OnGiftBoxAction(const std::string& action) {
    LogEvent("Gift_Box_" + action, ProductPriority::Middle);
}

void ProductAnalyticsHelper::OnBundlesDownloadEvent(const std::string& sceneName, const std::string& eventName) {
    // The parameters live in a member shared by the event methods. Without this clear, those left
    // by an earlier event would go out with this one.
    _eventParams.Clear();
    AddParam("event", eventName);
    AddParam("scene", sceneName);
    AddParam("network_type", korv::analytics::NetworkTypeName());
    SendParams("Bundles_Download", ProductPriority::Middle);
}

void ProductAnalyticsHelper::OnApplicationFocusWhileLoadingBundles(const std::string& sceneName, float totalSize,
                                                                   float progress, bool focus, float timeDeltaInSecs) {
    _eventParams.Clear();
    AddParam("scene", sceneName);
    AddParam("total_size", UtilitesCore::BytesToMbString(totalSize));
    AddParam("progress", korv::analytics::DevicePercentText(progress));
    // Focus is sent as a text, unlike "result" and "is_purchase", which are sent as booleans.
    AddParam("focus", std::string(korv::BoolToString(focus)));
    AddParam("time_in_secs", korv::analytics::DeviceFixedTwo(timeDeltaInSecs));
    AddParam("network_type", korv::analytics::NetworkTypeName());
    SendParams("Focus_Downloading", ProductPriority::Low);
}

void ProductAnalyticsHelper::OnApplicationLoadBundleError(const std::string& bundleName) {
    _eventParams.Clear();
    AddParam("bundle", bundleName);
    AddParam("network_type", korv::analytics::NetworkTypeName());
    SendParams("Bundle_Download_Error", ProductPriority::Low);
}

void ProductAnalyticsHelper::OnLevelUp(ArmorType armorType, bool isGlobalLevelup) {
    // The user property is updated before the account check, so this call is made even when nobody
    // is signed in and no event follows.
    UpdateAccountProperty(AccountProperty::Level);
    const AccountData* account = korv::analytics::SignedInAccount();
    if (!account) return;
    const auto armor = static_cast<size_t>(armorType);
    _eventParams.Clear();
    // The enum value serves as the index into the armour levels. An armour beyond the end of the
    // list is reported with level 0 and not read out of bounds.
    AddParam("level", int64_t{armor < account->armorLevels.size() ? account->armorLevels[armor] : 0});
    AddParam("armor_type", korv::EnumToString(armorType));
    SendParams("Armor_Level_Up", ProductPriority::Middle);
    // A global level-up sends a second event after the armour's own, with the account's
    // ArmorMaxLevel instead of this armour's level.
    if (isGlobalLevelup) LogEvent("Level_Up", "level", int64_t{account->ArmorMaxLevel()}, ProductPriority::Middle);
}

// A start has no outcome yet, so OnMission gets win as false and no reward; it adds result
// parameters only when start is false.
void ProductAnalyticsHelper::OnMissionStart(PlayerRating type, const std::string& name,
                                            const QuestEventManager* script) {
    OnMission(type, name, script, true, false, nullptr);
}

void ProductAnalyticsHelper::OnMissionComplete(PlayerRating type, const std::string& name, bool win,
                                               const Reward* reward, const QuestEventManager* script) {
    OnMission(type, name, script, false, win, reward);
}

// Common path of mission starts and ends. It gathers the armour and mates, adds what the mission
// type calls for, and builds the event name from a prefix by type and a suffix by phase. Without a
// signed-in account nothing is sent for the types that reach the account check.
void ProductAnalyticsHelper::OnMission(PlayerRating type, const std::string& name, const QuestEventManager* script,
                                       bool start, bool win, const Reward* reward) {
    if (type == PlayerRating::SkullsMatches) {
        OnSkullsModeComplete(script);
        return;
    }
    const AccountData* account = korv::analytics::SignedInAccount();
    if (!account) return;
    _eventParams.Clear();
    AddParam("armour", korv::EnumToString(account->selectedArmor));
    // With no mates selected, the mate parameters are left out altogether. Otherwise both slots
    // are reported: a single mate gives its name and level as mate1 and mate1level, then "None"
    // and 0 for the second. Mates after the second are not reported.
    if (!account->selectedMates.empty()) {
        for (size_t k = 1; k <= 2; ++k) {
            const bool has = k <= account->selectedMates.size();
            const auto mate = has ? account->selectedMates[k - 1] : AccountData::PlayerUnits::None;
            int32_t level = 0;
            // A failed level lookup is logged and leaves the level at 0, so it costs one value and
            // not the whole event.
            try {
                if (has) level = korv::analytics::MateLevel(*account, mate);
            } catch (const std::exception& e) {
                Log::Error(e);
            }
            AddParam("mate" + std::to_string(k), has ? korv::EnumToString(mate) : std::string("None"));
            AddParam("mate" + std::to_string(k) + "level", int64_t{level});
        }
    }
    const bool pvpGame = ServerRequest::IsPvp();
    // The suffix depends on the session being PvP, the prefix on the mission type. A PvE start
    // outside PvP is "PVE_Start"; a PvP start in a PvP session is "PVP_matchmaking_done".
    const std::string startSuffix = pvpGame ? "matchmaking_done" : "Start";
    // Stays empty for a type without a branch below, whose event is then named by the suffix
    // alone.
    std::string prefix;
    if (type == PlayerRating::PvEMatches || type == PlayerRating::PvPMatches) {
        const bool pve = type == PlayerRating::PvEMatches;
        AddParam("level_name", name);
        prefix = pve ? "PVE_" : "PVP_";
        // PvE reports the win argument. PvP ignores it and counts a rating gain of at least 1 as a
        // win, so a change of 0 or a missing reward gives false.
        if (!start) AddParam("result", pve ? win : (reward && reward->ratingChange >= 1));
    } else if (type == PlayerRating::SurvivalMatches) {
        AddParam("map_name", korv::IntToString(AnalyticsHelper::GetSurvivalTopologyIndex(script)));
        prefix = "SM_";
        if (!start) {
            const size_t completed = reward && reward->completedChallenges ? reward->completedChallenges->size() : 0;
            // The wave reported is the one after those completed: 4 completed challenges give wave
            // 5, and a missing reward or list gives wave 1.
            AddParam("wave_num", static_cast<int64_t>(completed) + 1);
        }
    }
    // The search time belongs to matchmaking, so it is added only at the start of a PvP game.
    if (start && pvpGame) AddParam("matchmaking_time", int64_t{_PvPSearchTimeInSeconds});
    const std::string event = prefix + (start ? startSuffix : std::string("Complete"));
    SendParams(event, event == "PVE_Complete" ? ProductPriority::Middle : ProductPriority::Low);
}

void ProductAnalyticsHelper::OnSkullsModeStart() {
    // Goes straight to the provider as a user property that grows by 1 with each start; it is not
    // an event and has no priority.
    korv::analytics::AnalyticsProviders::Product().AddToUserProperty("skulls_progress", 1);
    korv::Preferences& preferences = korv::Preferences::Current();
    // The start time is kept in the preferences so that the run's length can still be worked out
    // after the game is restarted. It is stored as text and read back with ParseInt64.
    preferences.SetString(kSkullsTimerKey, korv::IntToString(korv::analytics::ServerSeconds()));
    preferences.Save();
}

void ProductAnalyticsHelper::OnSkullsModeComplete(const QuestEventManager* script) {
    const std::optional<int64_t> started =
        korv::analytics::ParseInt64(korv::Preferences::Current().GetString(kSkullsTimerKey));
    // Whole minutes, the rest cut off: a start at 1000 and an end at 1150 give 150 / 60 = 2. A
    // start time that is missing or doesn't parse gives 0.
    const int64_t minutes = started ? (korv::analytics::ServerSeconds() - *started) / 60 : 0;
    _eventParams.Clear();
    // Without a script the kills are reported as 0 and the event is still sent.
    AddParam("kills", int64_t{script ? script->GetGlobalParameterValueByName("Total_counter") : 0});
    AddParam("time_in_mins", minutes);
    FillCommonParametersForSkullsMode();
    SendParams("Skulls_Mode_Complete", ProductPriority::High);
}

void ProductAnalyticsHelper::OnPvPMathcmakingStart() { LogEvent("PVP_matchmaking_start", ProductPriority::Low); }

void ProductAnalyticsHelper::OnBrokenCardSaved(int32_t cardId, int32_t credits) {
    _eventParams.Clear();
    AddParam("card", int64_t{cardId});
    AddParam("credits", int64_t{credits});
    SendParams("Card_Saved", ProductPriority::High);
}

// The counts are matched to the rarities by position, from common to legendary: {3, 1, 0, 0, 1}
// reports 3 common, 1 uncommon and 1 legendary. Entries after the fifth are ignored.
void ProductAnalyticsHelper::OnBoosterOpen(const std::vector<int32_t>& countsByRarity) {
    static const char* const names[] = {"common", "uncommon", "rare", "epic", "legendary"};
    // Checked before the loop indexes the list. A short list is logged and sends no event, as its
    // positions could not all be filled.
    if (countsByRarity.size() < std::size(names)) {
        Log::Error("Booster_Open: " + std::to_string(countsByRarity.size()) + " rarity counts, 5 needed");
        return;
    }
    _eventParams.Clear();
    for (size_t i = 0; i < std::size(names); ++i) AddParam(names[i], int64_t{countsByRarity[i]});
    SendParams("Booster_Open", ProductPriority::Middle);
}

void ProductAnalyticsHelper::OnSubscriptionOfferBuy(int32_t subscriptionId, const std::string& playerProgress,
                                                    int32_t totalBuysAmount, int32_t minutesAfterFirstShow) {
    _eventParams.Clear();
    AddParam("subscription_id", int64_t{subscriptionId});
    AddParam("player_progress", playerProgress);
    AddParam("total_buys_amount", int64_t{totalBuysAmount});
    AddParam("minutes_after_first_show_to_buy", int64_t{minutesAfterFirstShow});
    SendParams("Subscription_Offer_Buy", ProductPriority::High);
}

void ProductAnalyticsHelper::OnSubscriptionOfferOpen(int32_t subscriptionId) {
    LogEvent("Subscription_Offer_Open", "subscription_id", int64_t{subscriptionId}, ProductPriority::High);
}

void ProductAnalyticsHelper::OnSubscriptionOfferRewardRecieve(int32_t subscriptionId, int32_t stepNumber,
                                                              const std::string& time) {
    _eventParams.Clear();
    AddParam("subscription_id", int64_t{subscriptionId});
    AddParam("step_number", int64_t{stepNumber});
    AddParam("time", time);
    SendParams("Subscription_Offer_Reward_Recieve", ProductPriority::High);
}

void ProductAnalyticsHelper::OnPermissionAction(PermissionAction action, const std::string& permissionType) {
    _eventParams.Clear();
    AddParam("type", permissionType);
    AddParam("system", korv::engine::SystemInfo::operatingSystem());
    // The event name contains the text of the enum value, so changing that text changes the event
    // that reports are grouped by. OnEULAAction builds its name the same way.
    SendParams("Permission_" + korv::EnumToString(action), ProductPriority::Middle);
}

void ProductAnalyticsHelper::OnEULAAction(EULAAction action) {
    LogEvent("EULA_" + korv::EnumToString(action), ProductPriority::Low);
}

void ProductAnalyticsHelper::OnGameMessage(int32_t index, bool show) {
    // Dialogs are reported only while the main tutorial is unfinished, and only when shown, not
    // when hidden.
    if (IsMainTutorialCompleted() || !show) return;
    _eventParams.Clear();
    AddParam("scene", korv::analytics::SceneName());
    AddParam("index", int64_t{index});
    SendParams("Game_Dialog", ProductPriority::Tutorial);
}

void ProductAnalyticsHelper::OnIntroAction(bool play, float stopPercent, const std::string& error) {
    // An error takes precedence over play and stop, so a failed intro sends only Intro_Error. A
    // stop sends the fraction as a whole percentage: 0.5 becomes 50.
    if (!error.empty()) LogEvent("Intro_Error", "error", error, ProductPriority::Low);
    else if (play) LogEvent("Intro_Play", ProductPriority::Low);
    else LogEvent("Intro_Stop", "percent", int64_t{korv::RoundToInt(stopPercent * 100.0f)}, ProductPriority::Low);
}

// Reports each tutorial message once, remembering it in the preferences by tutorial name, index
// and end flag. The scene tests come before the mark, so a message skipped in one scene can still
// be reported from another.
void ProductAnalyticsHelper::OnTutorialMessage(bool isEnd, const std::string& tutorialName, int32_t messageIndex) {
    const std::string scene = korv::analytics::SceneName();
    if (scene == korv::analytics::kFirstBattleScene) return;
    // In the lobby the middle steps are left out, while the start and the end of a tutorial still
    // pass.
    if (messageIndex > 0 && !isEnd && scene == "Lobby") return;
    // The end flag is part of the key because the same index can be reported both as a step and as
    // an end.
    const std::string key =
        "tutor_" + tutorialName + "_" + korv::IntToString(messageIndex) + "_" + korv::BoolToString(isEnd);
    korv::Preferences& preferences = korv::Preferences::Current();
    if (preferences.GetInt(key, 0) == 1) return;
    preferences.SetInt(key, 1);
    _eventParams.Clear();
    AddParam("name", tutorialName);
    if (messageIndex > 0 && !isEnd) AddParam("progress", int64_t{messageIndex});
    // The end flag decides first, whatever the index. Otherwise an index above 0 is a
    // continuation, and 0 or less is the start.
    SendParams(isEnd ? "Tutor_End" : messageIndex > 0 ? "Tutor_Continue" : "Tutor_Start", ProductPriority::Tutorial);
}

void ProductAnalyticsHelper::OnLobbyCharacterClick(const std::string& name) {
    LogEvent("Lobby_Character_Click", "name", name, ProductPriority::Low);
}

void ProductAnalyticsHelper::ClientLog(const std::string& message) {
    // The message itself is the event's name, so a text with changing parts would create a new
    // event for each variant.
    LogEvent(message, "level_name", korv::analytics::SceneName(), ProductPriority::Tutorial);
}

void ProductAnalyticsHelper::OnVictoryScreenClick(const std::string& button) {
    const std::string scene = korv::analytics::SceneName();
    // Only the first battle and this one mission are followed; clicks in other scenes leave just a
    // debug line and no mark.
    if (scene != korv::analytics::kFirstBattleScene && scene != "1_01_jungle") {
        Log::Debug("OnVictoryScreenClick " + scene);
        return;
    }
    // The scene is in the key but not in the event name: one button can be reported once from each
    // of the two scenes, and "level_name" tells the two apart.
    const std::string key = scene + "_" + button;
    korv::Preferences& preferences = korv::Preferences::Current();
    if (preferences.GetInt(key, 0) == 1) {
        Log::Debug("OnVictoryScreenClick " + key);
        return;
    }
    preferences.SetInt(key, 1);
    LogEvent("Victory_" + button, "level_name", scene, ProductPriority::Tutorial);
}

void ProductAnalyticsHelper::OnSkullsModePurchase(const std::string& itemId) {
    _eventParams.Clear();
    AddParam("item", itemId);
    FillCommonParametersForSkullsMode();
    // The multiplier needs an account; without one the purchase is still sent, just without that
    // value.
    if (const AccountData* account = korv::analytics::SignedInAccount())
        AddParam("multiplier", int64_t{AccountUtils::GetAccountRating(*account, PlayerRating::SkullsX2Bonus)});
    SendParams("Skulls_Mode_Purchase", ProductPriority::High);
}

// Begins a fresh parameter set for the craft events. It sends nothing: the set waits in the shared
// member for a later call such as OnCraftFailed, so no other event may be built in between.
void ProductAnalyticsHelper::FillCommonCraftParameters(int32_t cardId, Rarity rarity, int32_t seconds) {
    _eventParams.Clear();
    AddParam("card_id", int64_t{cardId});
    AddParam("card_rarity", korv::EnumToString(rarity));
    AddParam("craft_time_secs", korv::IntToString(seconds));
}

// Adds to the current set without clearing it, so it has to run after FillCommonCraftParameters;
// the other order would lose these three values.
void ProductAnalyticsHelper::FillCommonSaveParameters(int32_t iteration, int32_t saveCost, int32_t reviveRunes) {
    AddParam("iteration", int64_t{iteration});
    AddParam("save_cost", int64_t{saveCost});
    AddParam("total_runes", int64_t{reviveRunes});
}

// Sends what the fill methods have gathered and adds nothing itself, so the craft parameters must
// be filled first. OnSaveCardFailed and OnSaveCardDenied work the same way.
void ProductAnalyticsHelper::OnCraftFailed() { SendParams("Craft_Failed", ProductPriority::Middle); }

void ProductAnalyticsHelper::OnSaveCardFailed() { SendParams("Save_Card_Failed", ProductPriority::Middle); }

void ProductAnalyticsHelper::OnSaveCardDenied() { SendParams("Save_Card_Denied", ProductPriority::Middle); }

void ProductAnalyticsHelper::OnSaveCardSuccess(bool isPurchase) {
    // Joins the parameters already gathered, so it must come after the fills and before the send.
    AddParam("is_purchase", isPurchase);
    SendParams("Save_Card_Success", ProductPriority::Middle);
}

void ProductAnalyticsHelper::OnCardDoubled(int32_t craftedCardId, int32_t doubleCount) {
    AddParam("card_id", int64_t{craftedCardId});
    AddParam("double_count", int64_t{doubleCount});
    SendParams("Card_Doubled", ProductPriority::Middle);
}

void ProductAnalyticsHelper::OnDeckSlotPurchase(ArmorType armorType, int32_t deckSlotNumber) {
    // This event stands alone, so it starts from an empty set and drops whatever a fill method may
    // have left.
    _eventParams.Clear();
    AddParam("armor_type", korv::EnumToString(armorType));
    AddParam("slot_number", int64_t{deckSlotNumber});
    SendParams("Deck_Slot_Bought", ProductPriority::High);
}
