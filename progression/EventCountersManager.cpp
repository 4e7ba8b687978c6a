/*
 * Translates game events into counter changes through a table built once in the constructor. The
 * receiving, cash and rune methods choose events and pass them to SaveData, which changes the
 * account's counters locally and sends one request per counter. Each answer then overwrites the
 * local value with the server's, adds tournament points, replaces the daily tasks and raises
 * popups. Awake puts the manager in place as the current counter service, and OnDestroy hands the
 * role back.
 */
#include "progression/EventCountersManager.h"

#include "account/AccountData.h"
#include "account/DailyTaskModel.h"
#include "battle/GameLogic.h"
#include "core/Log.h"
#include "data/economy/PersonalTournamentState.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "hud/GameUI.h"
#include "lobby/LobbyUI.h"
#include "progression/EventManagerUtils.h"
#include "protocol/messages/responses/UpdateEventsCounterResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"

namespace KorvaneCommon {

using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::Operations::UpdateEventsCounterResponse;
using E = PiggyEventTypeEnum;

namespace {

using Counters = std::vector<int32_t>;

// The counters of events [first, first + count): counter base + i, then the shared ones.
void Rows(std::array<Counters, EventCountersManager::EVENTS_COUNT>& table, E first, int32_t count, int32_t base,
          const Counters& shared) {
    // Consecutive events get consecutive own counters but the same shared ones: first event, count
    // 10, base 10 and shared {9} give {10, 9} up to {19, 9}. The whole row is assigned, so
    // anything it held before is lost.
    for (int32_t i = 0; i < count; ++i) {
        Counters row{base + i};
        row.insert(row.end(), shared.begin(), shared.end());
        table[static_cast<size_t>(first) + i] = std::move(row);
    }
}

}  // namespace

// The table relies on the enum order: each Rows call covers a run of adjacent event values, so
// inserting or reordering enum members shifts counters onto other events.
EventCountersManager::EventCountersManager() {
    auto& t = _eventTypeToCounters;
    // None has a row as well, holding counter 0, so reporting None still changes a counter and
    // sends a request.
    Rows(t, E::None, 9, 0, {});  // None and the currencies, ads and purchases: the counter of the same value
    Rows(t, E::OpenedLootboxRegularUncommon, 10, 10, {9});
    Rows(t, E::CraftedCardCommon, 5, 27, {});
    Rows(t, E::RecievedBoostersCardsCommon, 5, 33, {});
    Rows(t, E::RecievedMissionsCardsCommon, 5, 39, {});
    Rows(t, E::RecievedSurvivalModeCardsCommon, 5, 45, {});
    Rows(t, E::RecievedSkullsModeCardsCommon, 5, 51, {});
    // Card events: the kind's rarity counter, its total, then (but for offers) the cards received in any way.
    const int32_t totals[] = {26, 32, 38, 44, 50};
    // Must follow the five Rows calls above, which would overwrite the appended counters. It also
    // needs the five card kinds to be adjacent in the enum, five rarities each. For the crafted
    // kind at rarity 2 the row {29} becomes {29, 26, 23, 20}.
    for (int32_t kind = 0; kind < 5; ++kind)
        for (int32_t r = 0; r < RARITIES_COUNT; ++r) {
            Counters& row = t[static_cast<size_t>(E::CraftedCardCommon) + kind * RARITIES_COUNT + r];
            row.insert(row.end(), {totals[kind], 21 + r, 20});
        }
    Rows(t, E::RecievedOffersCardsCommon, 5, 57, {56});
    Rows(t, E::RecievedRevolverCardsCommon, 5, 63, {62});
    t[static_cast<size_t>(E::KilledEnemyMatePvP)] = {72, 69, 68};
    t[static_cast<size_t>(E::KilledEnemyHeroPvP)] = {69, 68};
    t[static_cast<size_t>(E::KilledEnemyUnitPvE)] = {70, 68};
    t[static_cast<size_t>(E::DiedMate)] = {71};
    t[static_cast<size_t>(E::CompleteMission)] = {73, 82};
    t[static_cast<size_t>(E::IncompleteSurvivalMode)] = {74};
    t[static_cast<size_t>(E::CompleteSurvivalMode)] = {74, 75, 82};
    t[static_cast<size_t>(E::IncompleteSkullsMode)] = {76};
    t[static_cast<size_t>(E::CompleteSkullsMode)] = {76, 77, 82};
    Rows(t, E::WonPvPMatch, 3, 78, {81});
    t[static_cast<size_t>(E::RecievedSkull)] = {83};
    Rows(t, E::EarnedCreditsInMissions, 9, 84, {});
    Rows(t, E::KilledEnemyUnitCampaign, 3, 93, {70, 68});
    Rows(t, E::KilledEnemyUnitCampaignChapterOne, 5, 96, {93, 70, 68});
    Rows(t, E::WonPvPMatchAsPowerArmor, 4, 101, {78, 81});
    Rows(t, E::CompleteMissionAsPowerArmor, 4, 105, {73, 82});
    Rows(t, E::CompleteSurvivalModeAsPowerArmor, 4, 109, {74, 75, 82});
    // Shares base 109 with the completed runs above, so both outcomes move the same per-armor
    // counter; only completion adds 75 and 82.
    Rows(t, E::IncompleteSurvivalModeAsPowerArmor, 4, 109, {74});
    Rows(t, E::SpentRuneIron, 3, 116, {115});
    Rows(t, E::CompletedMissionsChapterOne, 5, 119, {});
    Rows(t, E::DisassembledCommonCards, 5, 124, {113});
    Rows(t, E::UpgradedCommonCards, 5, 129, {114});
    t[static_cast<size_t>(E::KillSurvivalWavesOneToFour)] = {95, 70, 68, 134};
    Rows(t, E::KillSurvivalWavesFiveToSeven, 3, 135, {70, 68, 95});
}

void EventCountersManager::Awake() {
    // Keeps the service that was current before, for OnDestroy to restore.
    _previousService = EventCountersService::SetCurrent(this);
    _installed = true;
}

void EventCountersManager::OnDestroy() {
    // Makes a destroy without a preceding Awake, or a second one, do nothing.
    if (!_installed) return;
    _installed = false;
    // Restores only while this manager is still current; otherwise it would push out a service
    // installed later.
    if (&EventCountersService::Current() == this) EventCountersService::SetCurrent(_previousService);
}

EventCountersManager& EventCountersManager::Reporter() {
    EventCountersManager* instance = Instance();
    return instance ? *instance : *this;
}

std::string EventCountersManager::Name() const {
    return gameObject() ? gameObject()->name() : std::string(SINGLETON_NAME);
}

const std::vector<int32_t>& EventCountersManager::CountersOf(PiggyEventTypeEnum event) const {
    // Static because the method returns a reference, which must stay valid after the call. Values
    // such as -1 or 122 get this empty list, so SaveData does nothing for them.
    static const std::vector<int32_t> none;
    const int32_t value = static_cast<int32_t>(event);
    return value >= 0 && value < EVENTS_COUNT ? _eventTypeToCounters[static_cast<size_t>(value)] : none;
}

void EventCountersManager::SaveData(PiggyEventTypeEnum newEvent, int32_t deltaValue) {
    SaveData(PiggybankEventData(newEvent, deltaValue));
}

void EventCountersManager::SaveData(const IEnumValueData& data) {
    // The interface accepts any enum record, but only a PiggybankEventData carries an event of
    // this table; others are logged and dropped.
    const auto* event = dynamic_cast<const PiggybankEventData*>(&data);
    if (!event) {
        Log::Error(Name() + ": wrong data recieved");
        return;
    }
    const int32_t delta = event->GetDeltaValue();
    AccountData* account = ServerRequest::account();
    // The answer may arrive after the manager is destroyed. The callback therefore holds a Ref and
    // checks it instead of capturing this.
    const korv::engine::Ref<EventCountersManager> self(this);
    for (int32_t counter : CountersOf(event->EventType())) {
        // The local value moves before the server answers; without an account the request still
        // goes out.
        if (account) account->eventsCounters.at(static_cast<size_t>(counter)) += delta;
        ServerRequest::UpdateEventsCounter(counter, delta, [self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> r) {
            if (EventCountersManager* manager = self.get()) manager->OnUpdateEventsCounterResponse(std::move(r));
        });
    }
}

void EventCountersManager::SaveReceivingCardsEventsByIds(RewardRecievingType receivingType,
                                                         const std::vector<int32_t>& cardIds) {
    // The position in the result is the rarity: counts {2, 0, 1, 0, 0} lead to five reports, with
    // deltas 2, 0, 1, 0 and 0.
    const std::vector<int32_t> counts = AnalyticsHelper::GetCardsRarityByIds(cardIds);
    for (int32_t rarity = 0; rarity < RARITIES_COUNT && rarity < static_cast<int32_t>(counts.size()); ++rarity)
        Reporter().SaveData(EventManagerUtils::GetReceivingCardEvent(receivingType, rarity),
                            counts[static_cast<size_t>(rarity)]);
}

void EventCountersManager::SaveReceivingCashEvents(const std::vector<int32_t>& cash, RewardRecievingType source) {
    // Per slot: the events of a mission, a survival arena, a skulls arena and any other source.
    struct Slot {
        int32_t index;
        E mission, survival, skulls, other;
    };
    static const Slot kSlots[] = {
        {0, E::EarnedCreditsInMissions, E::EarnedCreditsInSurvivalMode, E::EarnedCreditsInSkullMode, E::EarnedCredits},
        {1, E::EarnedPartsInMissions, E::EarnedPartsInSurvivalMode, E::EarnedPartsInSkullMode, E::EarnedParts},
        {4, E::EarnedGoldInMissions, E::EarnedGoldInSurvivalMode, E::EarnedGoldInSkullMode, E::EarnedGold},
    };
    for (const Slot& slot : kSlots) {
        // Covers short lists too, which makes the indexing below valid: cash {50, 0} reports only
        // slot 0, as slot 1 is not positive and slot 4 does not exist.
        if (!EventManagerUtils::CheckCashRewardPresence(&cash, slot.index)) continue;
        const E event = source == RewardRecievingType::Mission        ? slot.mission
                        : source == RewardRecievingType::SurvivalMode ? slot.survival
                        : source == RewardRecievingType::SkullMode    ? slot.skulls
                                                                      : slot.other;
        Reporter().SaveData(event, cash[static_cast<size_t>(slot.index)]);
    }
}

void EventCountersManager::SaveRunesChargeEvents(int32_t runeId, int32_t amount) {
    if (runeId < 1 || runeId > 3) return;
    // Relies on the three rune events being adjacent. Id 2 gives the second one, whose counters
    // are 117 and the shared 115.
    Reporter().SaveData(static_cast<E>(static_cast<int32_t>(E::SpentRuneIron) + runeId - 1), amount);
}

void EventCountersManager::OnUpdateEventsCounterResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response) {
    // A null response also yields null here and is refused with the wrong kinds. The id check
    // below guards the unchecked indexing into the counters.
    auto* answer = dynamic_cast<UpdateEventsCounterResponse*>(response.get());
    // An answer for no counter of the account is refused like one of another kind.
    if (!answer || answer->CounterId < 0 || answer->CounterId >= AccountData::EVENT_COUNTERS_COUNT) {
        Log::Error(Name() + ": wrong response recieved");
        return;
    }
    AccountData* account = ServerRequest::account();
    if (!account) return;
    // An assignment, not an addition: SaveData has already added the delta locally, so adding
    // again would count it twice.
    account->eventsCounters[static_cast<size_t>(answer->CounterId)] = answer->Value;
    int32_t points = 0;
    if (const AccountData::PersonalTournamentList& tournaments = account->PersonalTournaments();
        tournaments && !tournaments->empty()) {
        KorvaneServer::GameData::PersonalTournamentState& first = tournaments->front();
        // Only the first tournament is considered, and only if its rules name this counter.
        // Otherwise points stays 0, and neither the total nor a popup changes.
        if (first.TournamentRules.ContainsKey(static_cast<AccountData::EventCountersEnum>(answer->CounterId))) {
            points = answer->PointsForHeroPath;
            first.Points += points;
        }
    }
    if (answer->TasksAfterModification) {
        // Old points are copied by task name before SetDailyTasks replaces the list, since
        // afterwards there would be nothing to compare with. With no earlier list this stays empty
        // and no task popup appears.
        std::optional<korv::Dictionary<std::string, int64_t>> oldPoints;
        if (const auto& tasks = account->DailyTasks()) {
            oldPoints.emplace();
            for (const auto& task : *tasks)
                if (task.TasksData) oldPoints->Set(task.TasksData->techName, task.CurrentPoints);
        }
        account->SetDailyTasks(std::move(answer->TasksAfterModification));
        ShowDailyTaskProgressMessage(oldPoints ? &*oldPoints : nullptr, *account->DailyTasks());
    }
    if (points > 0) ShowHeroPathPointsAdded(points);
}

void EventCountersManager::ShowDailyTaskProgressMessage(const korv::Dictionary<std::string, int64_t>* oldTasksPoints,
                                                        const korv::List<KorvaneServer::GameData::DailyTaskModel>& newTasks) {
    if (!oldTasksPoints) return;
    for (const auto& task : newTasks) {
        if (!task.TasksData) continue;
        const int64_t* old = oldTasksPoints->Find(task.TasksData->techName);
        // Any change counts, not just a rise: 5 to 2 is shown, 5 to 0 is not. With a target of 10,
        // going from 3 to 4 passes "4" and "10".
        if (!old || task.CurrentPoints < 1 || task.CurrentPoints == *old) continue;
        ShowPopup(task.TasksData->isPremium ? NewUI::PopupMessageType::DailyPremiumTaskProgress
                                            : NewUI::PopupMessageType::DailyTaskProgress,
                  {std::to_string(task.CurrentPoints), std::to_string(task.TasksData->targetPoints)});
    }
}

void EventCountersManager::ShowHeroPathPointsAdded(int32_t points) {
    ShowPopup(NewUI::PopupMessageType::HeroPathPointsReceived, {std::to_string(points)});
}

void EventCountersManager::ShowPopup(NewUI::PopupMessageType type, const std::vector<std::string>& args) {
    const korv::engine::Scene* scene = korv::engine::World::Current().sceneManager().GetActiveScene();
    // In the lobby scene a missing LobbyUI drops the message; it does not fall back to the battle
    // HUD.
    if (scene && scene->name() == "Lobby") {
        if (korv::client::LobbyUI::IsExists()) korv::client::LobbyUI::Instance()->ShowPopupMessage(type, args);
        return;
    }
    if (!::GameLogic::IsExists()) return;
    if (auto* battle = dynamic_cast<korv::client::GameLogic*>(::GameLogic::Instance()))
        if (korv::client::GameUI* hud = battle->GetGameUI()) hud->ShowPopupMessage(type, args);
}

}  // namespace KorvaneCommon
