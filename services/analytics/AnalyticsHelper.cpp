// The analytics facade's life cycle, its server log events and shared map, the
// per-account counters and one-shots, and the helpers with a result.

#include "services/analytics/AnalyticsHelper.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "account/GameUtilsAccount.h"
#include "account/OperationsCalculator.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "core/TextUtils.h"
#include "data/tables/CardsDB.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEventManager.h"
#include "services/analytics/AnalyticsContext.h"
#include "services/analytics/ProductAnalyticsHelper.h"
#include "services/analytics/ProgressAnalyticsHelper.h"

using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::CardsDB;

namespace {

// The length of the count list; a card's rarity is used directly as its index, 0 to 4.
constexpr size_t RARITY_COUNT = 5;

// A whole int32 text (white space and a sign allowed); none for any other.
std::optional<int64_t> PriceSide(const std::string& side) {
    if (side.empty()) return std::nullopt;
    try {
        // ParseInt32 throws on a bad text; the price reader needs a plain "no value" instead, so
        // that it can answer 0.
        return korv::ParseInt32(side);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Turns "1,234" into "1234". Spaces are left in, so the caller strips them first.
std::string WithoutGroupMarks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '.' && c != ',' && c != '\'') out += c;
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// ---- the life cycle ----

void AnalyticsHelper::Awake() {
    LogEvent("StartSession");
    // The handler captures this object, so OnDestroy has to remove it.
    _sceneChangedListener = gameObject()->world().sceneManager().activeSceneChanged.Add(
        [this](korv::engine::Scene*, korv::engine::Scene*) { OnActiveSceneChanged(); });
}

// Reports the scene loaded at this moment; later ones come through the scene event.
void AnalyticsHelper::Start() { OnSceneChange(); }

void AnalyticsHelper::OnDestroy() {
    // An empty id means Awake added nothing or the handler is already gone, so a second call does
    // nothing.
    if (_sceneChangedListener) gameObject()->world().sceneManager().activeSceneChanged.Remove(_sceneChangedListener);
    _sceneChangedListener = {};
}

void AnalyticsHelper::OnApplicationPause(bool paused) { ProgressAnalyticsHelper::OnApplicationPause(paused); }

void AnalyticsHelper::OnActiveSceneChanged() { OnSceneChange(); }

void AnalyticsHelper::OnSceneChange() { LogEvent("Scene:" + korv::analytics::SceneName()); }

// ---- server log events ----

void AnalyticsHelper::LogEvent(const std::string& eventName) { ServerRequest::LogEvent(eventName); }

void AnalyticsHelper::LogEvent(const std::string& eventName, const Parameters& parameters) {
    ServerRequest::LogEvent(eventName, parameters);
}

void AnalyticsHelper::Add(const std::string& name, int64_t value) { Add(name, korv::IntToString(value)); }

// The explicit std::string selects the text overload. A bare character pointer would prefer the
// conversion to bool and call this method again.
void AnalyticsHelper::Add(const std::string& name, bool value) { Add(name, std::string(korv::BoolToString(value))); }

// ---- counters and one-shots ----

bool AnalyticsHelper::TakeOneShot(const char* key) {
    // The key is made for the account, so each account on the device has its own one-shot.
    const std::string accountKey = GameUtilsAccount::GetAccountPrefString(key);
    korv::Preferences& preferences = korv::Preferences::Current();
    if (preferences.GetInt(accountKey, 0) != 0) return false;
    // Stored and saved before the caller hears true: if the process ends in between, the event is
    // lost rather than sent twice.
    preferences.SetInt(accountKey, 1);
    preferences.Save();
    return true;
}

int32_t AnalyticsHelper::Count(const char* key) {
    const std::string accountKey = GameUtilsAccount::GetAccountPrefString(key);
    korv::Preferences& preferences = korv::Preferences::Current();
    // The first call returns 1. A counter at the int32 maximum stays there.
    const int32_t count = korv::analytics::AddClamped(preferences.GetInt(accountKey, 0), 1);
    preferences.SetInt(accountKey, count);
    preferences.Save();
    return count;
}

// ---- helpers with a result ----

int32_t AnalyticsHelper::GetSurvivalTopologyIndex(const QuestEventManager* script) {
    const int32_t random = script ? script->GetGlobalParameterValueByName("Random") : 0;
    // The entries act as upper bounds and the result counts from 1. With bounds 10, 20 and 30, a
    // value of 15 gives 2 and 31 gives -1. They need to ascend: an entry no greater than an
    // earlier one can't be reached.
    for (size_t i = 0; i < _survivalTopologies.size(); ++i)
        if (_survivalTopologies[i] >= random) return static_cast<int32_t>(i + 1);
    return -1;
}

std::vector<int32_t> AnalyticsHelper::GetCardsRarityByIds(const std::vector<int32_t>& cardIds) {
    std::vector<int32_t> counts(RARITY_COUNT, 0);
    for (int32_t id : cardIds) {
        // Id 0 is passed over silently, unlike an unknown id, which is logged. A repeated id
        // counts each time.
        if (id == 0) continue;
        const auto* card = CardsDB::TryGet(id);
        // A missing card takes the first index past the list, so one range check below covers both
        // it and a rarity outside the list.
        const auto rarity = card ? static_cast<size_t>(card->rarity) : RARITY_COUNT;
        if (rarity < RARITY_COUNT) ++counts[rarity];
        else Log::Error("GetCardsRarityByIds: no card " + korv::IntToString(id) + " of a known rarity; not counted");
    }
    return counts;
}

std::string AnalyticsHelper::RemoveWhiteSpaces(const std::string& text) { return korv::RemoveWhiteSpace(text); }

float AnalyticsHelper::TryGetPriceFromString(const std::string& priceText, bool possibleWhiteSpaceSeparator) {
    // The amount runs from the first digit to the last, which drops currency signs on either side;
    // a text without digits is 0.
    const size_t first = std::find_if(priceText.begin(), priceText.end(), IsDigit) - priceText.begin();
    if (first == priceText.size()) return 0;
    // A digit is known to exist here, so the reverse search succeeds. In "$4.99" it stops at once
    // and gives index 4.
    const size_t last = priceText.size() - 1 - (std::find_if(priceText.rbegin(), priceText.rend(), IsDigit) - priceText.rbegin());
    const std::string part = priceText.substr(first, last - first + 1);
    // The last mark that is neither digit nor white space wins, since a decimal mark follows the
    // group marks: "1,234.56" gives ".". Walking by UTF-8 character keeps a mark of several bytes
    // whole. With no such mark the separator stays a space.
    std::string separator = " ";
    for (std::string_view character : korv::Utf8Characters(part))
        if (!(character.size() == 1 && IsDigit(character[0])) && !korv::IsWhiteSpaceCharacter(character))
            separator = character;
    // Digits with at most white space between them are read only when the caller allows it;
    // otherwise the result is 0.
    if (separator == " " && !possibleWhiteSpaceSeparator) return 0;
    const size_t at = part.find(separator);
    // Reached when the separator is a space and the part holds none, as in "499". Any other white
    // space is stripped before parsing.
    if (at == std::string::npos) return static_cast<float>(PriceSide(RemoveWhiteSpaces(part)).value_or(0));
    const std::string right = RemoveWhiteSpaces(part.substr(at + separator.size()));
    // Only the left side may hold group marks: "1,234.56" splits into "1,234", read as 1234, and
    // "56".
    const std::optional<int64_t> leftValue = PriceSide(WithoutGroupMarks(RemoveWhiteSpaces(part.substr(0, at))));
    const std::optional<int64_t> rightValue = PriceSide(right);
    if (!leftValue || !rightValue) return 0;
    const double scale = std::pow(10.0, static_cast<double>(right.size()));
    const double left = static_cast<double>(*leftValue);
    // More than two digits on the right are a group, not decimals: "1,234" is 1 * 1000 + 234 =
    // 1234, while "4,99" is 4 + 99 / 100 = 4.99.
    const double result = right.size() > 2 ? left * scale + static_cast<double>(*rightValue)
                                           : left + static_cast<double>(*rightValue) / scale;
    // Hundreds of padding zeros make no amount (nor one past a float's range).
    if (!std::isfinite(result) || result > std::numeric_limits<float>::max()) return 0;
    return static_cast<float>(result);
}

bool AnalyticsHelper::FillCommonCraftParameters(int32_t craftTimeInSeconds) {
    // Cleared ahead of the checks, so that a false result does not leave an earlier event's
    // parameters behind.
    ClearParameters();
    const AccountData* account = korv::analytics::SignedInAccount();
    // Both entries are required although only the card id is used here: FillCommonSaveParameters
    // reads entry 1, the iteration, relying on this check.
    if (!account || account->saveCard.size() < 2 || account->saveCard[0] <= 0) return false;
    const int32_t cardId = account->saveCard[0];
    const auto* card = CardsDB::TryGet(cardId);
    if (!card) {
        Log::Error("FillCommonCraftParameters: the broken card " + korv::IntToString(cardId) + " is in no table");
        return false;
    }
    // The braces pick the int64 overload; a plain int32 would convert to int64 and to bool equally
    // well.
    Add("card_id", int64_t{cardId});
    Add("card_rarity", korv::EnumToString(card->rarity));
    Add("craft_time_secs", int64_t{craftTimeInSeconds});
    // Both wrappers get the same values, so the three parameter sets describe the same craft.
    ProductAnalyticsHelper::FillCommonCraftParameters(cardId, card->rarity, craftTimeInSeconds);
    ProgressAnalyticsHelper::FillCommonCraftParameters(cardId, card->rarity, craftTimeInSeconds);
    return true;
}

bool AnalyticsHelper::FillCommonSaveParameters(int32_t craftTimeInSeconds) {
    // Has to run first: it clears the old parameters, and its true result proves the account and
    // both saveCard entries exist, which the lines below use unchecked.
    if (!FillCommonCraftParameters(craftTimeInSeconds)) return false;
    const AccountData& account = *korv::analytics::SignedInAccount();
    const int32_t iteration = account.saveCard[1];
    int32_t chance = 0;
    int32_t product = 0;
    const std::vector<int32_t> cost =
        KorvaneServer::GameData::OperationsCalculator::GetBrokenCardSaveCost(account, account.saveCard[0], iteration,
                                                                            chance, product);
    // Index 2 is the slot that OfferwallHelper maps "reviverunes" to. An array too short to hold
    // it counts as 0.
    const int32_t saveCost = cost.size() > 2 ? cost[2] : 0;
    const int32_t totalRunes = account.cash.size() > 2 ? account.cash[2] : 0;
    Add("iteration", int64_t{iteration});
    Add("save_cost", int64_t{saveCost});
    Add("total_runes", int64_t{totalRunes});
    ProductAnalyticsHelper::FillCommonSaveParameters(iteration, saveCost, totalRunes);
    ProgressAnalyticsHelper::FillCommonSaveParameters(iteration, saveCost, totalRunes);
    return true;
}

void AnalyticsHelper::FillCommonParametersForSurvivalModeLog(Parameters& parameters, const QuestEventManager* script) {
    // When no one is signed in, the hero, armor and mate entries are left out and only MapId is
    // set.
    if (const AccountData* account = korv::analytics::SignedInAccount()) {
        parameters.Set("HeroLevel", korv::IntToString(account->ArmorMaxLevel()));
        parameters.Set("PlayerArmor", korv::EnumToString(account->selectedArmor));
        // Mate0 and Mate1 are written even when fewer mates are selected, with "None" in the gap;
        // a third mate adds Mate2.
        const size_t mates = std::max<size_t>(account->selectedMates.size(), 2);
        for (size_t i = 0; i < mates; ++i)
            parameters.Set("Mate" + std::to_string(i), i < account->selectedMates.size()
                                                           ? korv::EnumToString(account->selectedMates[i])
                                                           : std::string("None"));
    }
    // Set to "-1" when the script's value lies above every topology bound.
    parameters.Set("MapId", korv::IntToString(GetSurvivalTopologyIndex(script)));
}

void AnalyticsHelper::ResetForTests() {
    _eventParameters.Clear();
    // The flag is static, so dropping the instance would not put it back.
    AnalyticsService::isConnectionLostHandled = false;
    SingletonCrossScene::ResetForTests();
}
