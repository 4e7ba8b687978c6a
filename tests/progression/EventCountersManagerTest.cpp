// The event counters: the events' counters in order, the counters moved and
// reported before any answer, the cash, card and rune reports, and the answers
// (the server's value, hero-path points, the day's tasks and their toasts).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "account/DailyTaskModel.h"
#include "core/Files.h"
#include "core/Log.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/serialization/Serializer.h"
#include "data/tables/CardsDB.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LobbyTestWorld.h"
#include "progression/EventCountersManager.h"
#include "protocol/messages/operations/UpdateEventsCounterRequest.h"
#include "protocol/messages/responses/UpdateEventsCounterResponse.h"
#include "support/OnlineSession.h"
#include "support/TempDir.h"
#include "ui/PopupMessager.h"
#include "ui/UITypes.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::EventCountersManager;
using KorvaneCommon::RewardRecievingType;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::DailyTaskModel;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::UpdateEventsCounterRequest;
using KorvaneServer::Operations::UpdateEventsCounterResponse;
using E = PiggyEventTypeEnum;
using Sent = std::pair<int32_t, int64_t>;  // counter, delta

// An online session (requests go to the scripted peer) with a signed-in account.
struct CountersWorld {
    // Members are built in declaration order, and the initializer of account uses both peers and
    // host, so these two must stay above it.
    korv::test::FakePeerFactory peers;
    korv::test::SessionHost host;
    shell_test::ShellWorld shell;
    // This lambda runs while the struct is being built. It clears the state left in ServerRequest
    // and in the manager by an earlier test, connects through the scripted peer, and only then
    // sets the account. The raw pointer kept here is the one ServerRequest hands back after taking
    // ownership, so the tests read and seed the same account the manager changes.
    AccountData* account = [this] {
        ServerRequest::ResetForTests();
        EventCountersManager::ResetForTests();
        korv::test::ConnectAuthorised(peers, host);
        ServerRequest::SetAccount(std::make_unique<AccountData>());
        return ServerRequest::account();
    }();
    // Taken below account so that Instance() is called after the ResetForTests in the initializer
    // above; moved higher, it would be fetched before the reset.
    EventCountersManager* manager = EventCountersManager::Instance();

    // The account is held by ServerRequest and not by this struct, so it has to be dropped here or
    // the next test would find it still set.
    ~CountersWorld() { ServerRequest::ResetForTests(); }

    // Decodes the whole history of sends on each call, oldest first, and skips requests with other
    // operation codes. The list keeps growing within a test, so a test that wants only the latest
    // requests notes the size first and compares what was added after it.
    std::vector<Sent> SentCounters() {
        std::vector<Sent> sent;
        for (const auto& s : peers.Current()->Sends()) {
            if (s.code != static_cast<uint8_t>(OperationCodes::UpdateEventCounter)) continue;
            UpdateEventsCounterRequest request;
            KorvaneServer::Utils::Serializer::FromData(s.table, request);
            sent.emplace_back(request.CounterId, request.DeltaValue);
        }
        return sent;
    }
};

// TasksAfterModification is left unset, which the manager takes as an answer without tasks. A test
// about tasks has to fill it in itself.
std::shared_ptr<UpdateEventsCounterResponse> Answer(int32_t counter, int64_t value, int32_t points = 0) {
    auto answer = std::make_shared<UpdateEventsCounterResponse>();
    answer->CounterId = counter;
    answer->Value = value;
    answer->PointsForHeroPath = points;
    return answer;
}

// The target is always 5, which is why the toasts expected further down read "1/5". The name is
// what lets a test put the same task into two successive lists.
DailyTaskModel Task(const std::string& name, int64_t points, bool premium = false) {
    DailyTaskModel task;
    task.TasksData = std::make_unique<KorvaneServer::GameData::DailyTasksData>();
    task.TasksData->techName = name;
    task.TasksData->isPremium = premium;
    task.TasksData->targetPoints = 5;
    task.CurrentPoints = points;
    return task;
}

// Rows pin the order as well as the members, because the requests go out in that order. It is not
// uniform: KillSurvivalWavesOneToFour has its own counter 134 last, while
// KillSurvivalWavesFiveToSeven has 135 first, so a list sorted or rebuilt by a single rule would
// fail here.
TEST(EventCountersManager, EachEventMovesItsCountersInTheTablesOrder) {
    CountersWorld w;
    // The first and last member of every row of the table.
    const std::vector<std::pair<E, std::vector<int32_t>>> rows = {
        {E::None, {0}}, {E::EarnedCredits, {1}}, {E::SpentGold, {6}}, {E::WatchedAdsVideo, {7}},
        {E::PurchasedProduct, {8}}, {E::OpenedLootboxRegularUncommon, {10, 9}}, {E::OpenedLootboxRegularLegendary, {13, 9}},
        {E::OpenedLootboxPowerArmor, {14, 9}}, {E::OpenedLootboxSupplyAndSpec, {19, 9}},
        {E::CraftedCardCommon, {27, 26, 21, 20}}, {E::CraftedCardLegendary, {31, 26, 25, 20}},
        {E::RecievedBoostersCardsCommon, {33, 32, 21, 20}}, {E::RecievedBoostersCardsLegendary, {37, 32, 25, 20}},
        {E::RecievedMissionsCardsCommon, {39, 38, 21, 20}}, {E::RecievedMissionsCardsLegendary, {43, 38, 25, 20}},
        {E::RecievedSurvivalModeCardsCommon, {45, 44, 21, 20}}, {E::RecievedSurvivalModeCardsLegendary, {49, 44, 25, 20}},
        {E::RecievedSkullsModeCardsCommon, {51, 50, 21, 20}}, {E::RecievedSkullsModeCardsLegendary, {55, 50, 25, 20}},
        {E::RecievedOffersCardsCommon, {57, 56}}, {E::RecievedOffersCardsLegendary, {61, 56}},
        {E::RecievedRevolverCardsCommon, {63, 62}}, {E::RecievedRevolverCardsLegendary, {67, 62}},
        {E::KilledEnemyMatePvP, {72, 69, 68}}, {E::KilledEnemyHeroPvP, {69, 68}}, {E::KilledEnemyUnitPvE, {70, 68}},
        {E::DiedMate, {71}}, {E::CompleteMission, {73, 82}}, {E::IncompleteSurvivalMode, {74}},
        {E::CompleteSurvivalMode, {74, 75, 82}}, {E::IncompleteSkullsMode, {76}}, {E::CompleteSkullsMode, {76, 77, 82}},
        {E::WonPvPMatch, {78, 81}}, {E::LostPvPMatch, {79, 81}}, {E::DrawPvPMatch, {80, 81}}, {E::RecievedSkull, {83}},
        {E::EarnedCreditsInMissions, {84}}, {E::EarnedGoldInSkullMode, {92}},
        {E::KilledEnemyUnitCampaign, {93, 70, 68}}, {E::KilledEnemyUnitSurvivalMode, {95, 70, 68}},
        {E::KilledEnemyUnitCampaignChapterOne, {96, 93, 70, 68}}, {E::KilledEnemyUnitCampaignChapterFive, {100, 93, 70, 68}},
        {E::WonPvPMatchAsPowerArmor, {101, 78, 81}}, {E::WonPvPMatchAsSkyleader, {104, 78, 81}},
        {E::CompleteMissionAsPowerArmor, {105, 73, 82}}, {E::CompleteMissionAsSkyleader, {108, 73, 82}},
        {E::CompleteSurvivalModeAsPowerArmor, {109, 74, 75, 82}}, {E::CompleteSurvivalModeAsSkyleader, {112, 74, 75, 82}},
        {E::IncompleteSurvivalModeAsPowerArmor, {109, 74}}, {E::IncompleteSurvivalModeAsSkyleader, {112, 74}},
        {E::SpentRuneIron, {116, 115}}, {E::SpentRuneFire, {118, 115}},
        {E::CompletedMissionsChapterOne, {119}}, {E::CompletedMissionsChapterFive, {123}},
        {E::DisassembledCommonCards, {124, 113}}, {E::DisassembledLegendaryCards, {128, 113}},
        {E::UpgradedCommonCards, {129, 114}}, {E::UpgradedLegendaryCards, {133, 114}},
        {E::KillSurvivalWavesOneToFour, {95, 70, 68, 134}}, {E::KillSurvivalWavesFiveToSeven, {135, 70, 68, 95}},
        {E::KillSurvivalWavesElevenToFifteen, {137, 70, 68, 95}},
    };
    for (const auto& [event, counters] : rows) EXPECT_EQ(w.manager->CountersOf(event), counters) << korv::EnumToString(event);
    // Every event has counters, and every counter is moved by some event.
    std::vector<bool> fed(AccountData::EVENT_COUNTERS_COUNT, false);
    // Walks the events by number from 0 to EVENTS_COUNT - 1, so an event added to the enum without
    // a row in the table fails even when it is not among the rows above.
    for (int32_t e = 0; e < EventCountersManager::EVENTS_COUNT; ++e) {
        const std::vector<int32_t>& counters = w.manager->CountersOf(static_cast<E>(e));
        EXPECT_FALSE(counters.empty()) << e;
        // The call to at() throws for a counter outside 0 to EVENT_COUNTERS_COUNT - 1, and a
        // negative one becomes a huge index and throws too. A table entry the account has no room
        // for therefore fails the test.
        for (int32_t c : counters) fed.at(static_cast<size_t>(c)) = true;
    }
    for (size_t c = 0; c < fed.size(); ++c) EXPECT_TRUE(fed[c]) << "counter " << c;
    // The loop above requires counters for each number below EVENTS_COUNT, so 122 stands for a
    // number past the events. It must give an empty list and not read beyond the table.
    EXPECT_TRUE(w.manager->CountersOf(static_cast<E>(122)).empty());
}

// The peer never answers in this test, so each change of the account seen here comes from SaveData
// itself.
TEST(EventCountersManager, AnEventMovesTheAccountsCountersAtOnceAndSendsOneRequestPerCounterInOrder) {
    CountersWorld w;
    // Starting at 4 tells adding from setting: a delta of 1 must give 5, where an overwrite would
    // leave 1.
    w.account->eventsCounters[29] = 4;
    w.manager->SaveData(E::CraftedCardRare, 1);
    // One event becomes four requests with the same delta, in the order of the event's counters:
    // 29, 26, 23, 20.
    EXPECT_EQ(w.SentCounters(), (std::vector<Sent>{{29, 1}, {26, 1}, {23, 1}, {20, 1}}));
    EXPECT_EQ(w.account->eventsCounters[29], 5);
    for (int32_t c : {26, 23, 20}) EXPECT_EQ(w.account->eventsCounters[c], 1) << c;
    // Counter 27 belongs to CraftedCardCommon, so it shows that a rare card leaves the counter of
    // another rarity alone.
    EXPECT_EQ(w.account->eventsCounters[27], 0);

    // None moves counter 0 and reports it too.
    w.manager->SaveData(E::None, 3);
    EXPECT_EQ(w.SentCounters().back(), (Sent{0, 3}));
    EXPECT_EQ(w.account->eventsCounters[0], 3);

    // Another kind of record changes nothing.
    struct Other : KorvaneCommon::IEnumValueData {
        // Both getters return 1, a plausible event and delta, so the record can be refused only
        // for its type and not for its values.
        int32_t GetEnum() const override { return 1; }
        int32_t GetDeltaValue() const override { return 1; }
    };
    CapturingLogSink log;
    const size_t before = w.SentCounters().size();
    // The refusal has to come before both effects: no request is added to the history and no
    // counter moves, with only the error in the log to show for it.
    w.manager->SaveData(Other{});
    EXPECT_TRUE(log.Contains(LogLevel::Error, ": wrong data recieved"));
    EXPECT_EQ(w.SentCounters().size(), before);
    EXPECT_EQ(w.account->eventsCounters[1], 0);
}

// Covers the reports that turn one reward or expense into events. The way the reward was received
// chooses the event: the first cash amount moves counter 86 from the skull mode and 84 from a
// mission.
TEST(EventCountersManager, CashCardsAndRunesReportTheirEvents) {
    CountersWorld w;
    CardData rare;
    rare.id = 7;
    rare.rarity = CardData::Rarity::Rare;
    // One card of rarity Rare is the whole table, so id 7 resolves and id 8 used below does not.
    // The table is static, which is why the test empties it again at its end.
    CardsDB::SetItems({rare});
    struct Case {
        const char* name;
        std::function<void()> report;
        std::vector<Sent> sent;
    };
    // Amounts are told apart by position. In the skull case slots 2 and 3 hold 5 and 7 and still
    // send nothing, so only the 100 in slot 0 is reported. A slot of 0 sends nothing either: the
    // lobby case has only slot 1 filled and gives the single request {3, 4}. Runes 1 and 3 move
    // their own counter and then the shared 115, while rune 4 has no event and sends nothing.
    const std::vector<Case> cases = {
        {"skulls cash: credits only", [&] { w.manager->SaveReceivingCashEvents({100, 0, 5, 7, 0}, RewardRecievingType::SkullMode); },
         {{86, 100}}},
        {"mission cash: credits, parts, gold", [&] { w.manager->SaveReceivingCashEvents({1, 2, 0, 0, 3}, RewardRecievingType::Mission); },
         {{84, 1}, {87, 2}, {90, 3}}},
        {"lobby cash", [&] { w.manager->SaveReceivingCashEvents({0, 4, 0, 0, 0}, RewardRecievingType::None); }, {{3, 4}}},
        {"no cash", [&] { w.manager->SaveReceivingCashEvents({}, RewardRecievingType::Mission); }, {}},
        {"rune 1", [&] { w.manager->SaveRunesChargeEvents(1, 2); }, {{116, 2}, {115, 2}}},
        {"rune 3", [&] { w.manager->SaveRunesChargeEvents(3, 1); }, {{118, 1}, {115, 1}}},
        {"rune 4", [&] { w.manager->SaveRunesChargeEvents(4, 1); }, {}},
    };
    for (const Case& c : cases) {
        // Earlier cases have already filled the history, so the size is noted before the report
        // runs and only the requests after that point are compared.
        const size_t before = w.SentCounters().size();
        c.report();
        const std::vector<Sent> all = w.SentCounters();
        EXPECT_EQ(std::vector<Sent>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.sent) << c.name;
    }

    // One rare card from a mission: five events, Common to Legendary, of 4 counters each.
    const size_t before = w.SentCounters().size();
    // Cards are counted per rarity and an event is saved for each of the five rarities, even those
    // with no card. One rare card therefore gives 5 * 4 = 20 requests.
    w.manager->SaveReceivingCardsEventsByIds(RewardRecievingType::Mission, {7});
    const std::vector<Sent> all = w.SentCounters();
    const std::vector<Sent> cards(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    ASSERT_EQ(cards.size(), 20u);
    int zero = 0;
    // Only the event of the rare card has a delta of 1, on its four counters; the other four
    // events account for the 4 * 4 = 16 requests with delta 0.
    for (const Sent& s : cards) zero += s.second == 0 ? 1 : 0;
    EXPECT_EQ(zero, 16);
    // Common and Uncommon come first with four requests each, so those of Rare start at offset 8
    // and end before 12.
    EXPECT_EQ(std::vector<Sent>(cards.begin() + 8, cards.begin() + 12), (std::vector<Sent>{{41, 1}, {38, 1}, {23, 1}, {20, 1}}));
    EXPECT_EQ(cards.front(), (Sent{39, 0}));
    // A card the table does not have is logged and not counted: five events of delta 0.
    CapturingLogSink log;
    const size_t sentBefore = w.SentCounters().size();
    // An unknown id must not stop the report: it is left out of the counts, and the five events
    // still go out with nothing to add.
    w.manager->SaveReceivingCardsEventsByIds(RewardRecievingType::Mission, {8});
    const std::vector<Sent> unknown = w.SentCounters();
    ASSERT_EQ(unknown.size(), sentBefore + 20);
    EXPECT_TRUE(std::all_of(unknown.begin() + static_cast<std::ptrdiff_t>(sentBefore), unknown.end(),
                            [](const Sent& s) { return s.second == 0; }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GetCardsRarityByIds: no card 8"));
    CardsDB::SetItems({});
}

// The value in an answer is the server's total and not a delta. The points in it are separate and
// go to the hero path only when its rules name the counter.
TEST(EventCountersManager, TheAnswersValueReplacesTheSumAndPointsCountOnlyForACounterTheHeroPathScores) {
    CountersWorld w;
    // With 40 already there, an answer of 12 must leave 12; adding it would give 52.
    w.account->eventsCounters[5] = 40;
    auto tournaments = std::make_shared<korv::List<KorvaneServer::GameData::PersonalTournamentState>>();
    // The first state scores counter 5 and the second counter 6, each with a rule value of 2, so
    // the checks below can tell which state is asked.
    tournaments->emplace_back().TournamentRules.Add(static_cast<AccountData::EventCountersEnum>(5), 2);
    tournaments->emplace_back().TournamentRules.Add(static_cast<AccountData::EventCountersEnum>(6), 2);
    w.account->PersonalTournaments() = tournaments;
    w.manager->OnUpdateEventsCounterResponse(Answer(5, 12, 7));
    EXPECT_EQ(w.account->eventsCounters[5], 12);
    // The 7 points are added as they come. The rule's 2 does not multiply them, or this would be
    // 14: the rule only decides whether the counter counts.
    EXPECT_EQ((*tournaments)[0].Points, 7);
    // Counter 6 still takes its new value, but its 9 points go to neither state, because only the
    // rules of the first state are consulted.
    w.manager->OnUpdateEventsCounterResponse(Answer(6, 3, 9));  // only the second state scores it
    EXPECT_EQ(w.account->eventsCounters[6], 3);
    EXPECT_EQ((*tournaments)[0].Points, 7);
    EXPECT_EQ((*tournaments)[1].Points, 0);
    EXPECT_FALSE(w.account->DailyTasks().has_value()) << "an answer without tasks leaves them";

    // Another kind of answer, or a counter the account does not have, changes nothing.
    const std::vector<int64_t> counters = w.account->eventsCounters;
    // The first answer has the right operation code but the base class, so the code alone is not
    // enough. 138 and -1 lie on either side of the account's counters, and the null pointer must
    // be refused in the same way without being read.
    for (auto answer : std::vector<std::shared_ptr<KorvaneServer::Operations::AbstractResponse>>{
             std::make_shared<KorvaneServer::Operations::AbstractResponse>(OperationCodes::UpdateEventCounter),
             Answer(138, 1), Answer(-1, 1), nullptr}) {
        // A new sink for each answer keeps the error of one round from satisfying the check of the
        // next.
        CapturingLogSink log;
        w.manager->OnUpdateEventsCounterResponse(answer);
        EXPECT_TRUE(log.Contains(LogLevel::Error, ": wrong response recieved"));
    }
    // The whole list is compared with the copy taken before the loop, so a write to any counter
    // would show, not only one to the ids in the answers.
    EXPECT_EQ(w.account->eventsCounters, counters);
}

// Follows the full way of an answer, from the peer through the session to the manager, where the
// other tests call OnUpdateEventsCounterResponse directly.
TEST(EventCountersManager, RequestsAnsweredOnThePeerReachTheManager) {
    CountersWorld w;
    w.manager->SaveData(E::EarnedParts, 5);
    auto sends = w.peers.Current()->Sends();
    ASSERT_FALSE(sends.empty());
    UpdateEventsCounterResponse answer;
    answer.CounterId = 3;
    answer.Value = 250;
    // The answer has to carry the UID of the request it belongs to, so it is read back from the
    // table of the last request sent.
    answer.requestUID =
        *sends.back().table.Find(KorvaneServer::Operations::AbstractOperation::KEY_REQUEST_UID)->As<int64_t>();
    std::optional<korv::DataTable> table = KorvaneServer::Utils::Serializer::ToData(answer);
    ASSERT_TRUE(table);
    w.peers.Current()->Respond(static_cast<uint8_t>(OperationCodes::UpdateEventCounter), 0, *table);
    // Frames have to run between the peer's response and the check, since the answer reaches the
    // manager through the session.
    w.host.Frames(2);
    // SaveData had already moved counter 3 to 5, so 250 can only come from the answer.
    EXPECT_EQ(w.account->eventsCounters[3], 250);
}

// In the lobby the day's tasks' progress and the hero-path points are toasts.
TEST(EventCountersManager, TaskProgressAndHeroPathPointsAreToastsInTheLobby) {
    korv::test::TempDir persistent;
    // The folders have to be set before Resources::Load below, which reads the popup config from
    // the sample resources. The persistent folder is a temporary one, so nothing is kept between
    // runs.
    korv::Files::ScopedFolders folders{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", persistent.Path().string()};
    UITypes::Register();
    ServerRequest::ResetForTests();
    // This test builds a LobbyWorld and not a CountersWorld, so it has to make the resets itself,
    // before the lobby exists.
    EventCountersManager::ResetForTests();
    lobby_test::LobbyWorld w;
    engine::GameObject* toasts = w.shell.world.CreateGameObject("Toasts");
    toasts->AddComponent<engine::RectTransform>();
    auto* view = toasts->AddComponent<KorvaneCommon::NewUI::PopupMessagerView>();
    w.lobby->_popupMessagerView = view;
    w.lobby->_popupMessagerConfig = engine::Resources::Load<KorvaneCommon::NewUI::PopupMessagerConfig>("UI/PopupMessagerConfig");
    // Each text has its own pattern, so the toast's wording shows which kind was chosen: {0} is
    // the current points and {1} the target.
    korv::LocalizationStore::SetCurrent("English", {{"popup_daily_task_progress", "Task {0}/{1}"},
                                                    {"popup_daily_premium_task_progress", "Premium {0}/{1}"},
                                                    {"popup_hero_path_points", "+{0}"}});
    // The popup view and its config are assigned to the lobby before it starts, so they are in
    // place when the manager's first toast is asked for.
    w.Start();
    ServerRequest::SetAccount(std::make_unique<AccountData>());
    AccountData& account = *ServerRequest::account();
    EventCountersManager* manager = EventCountersManager::Instance();
    // Reads only the toasts now on screen. Those waiting in the queue are not included and have to
    // be counted through QueuedCount().
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const auto& operation : view->CurrentOperations()) texts.push_back(operation->Item()->_message->text());
        return texts;
    };

    // The first list replaces none: no toast.
    auto first = Answer(1, 1);
    // This list is stored in the account and becomes the one the next answer is compared with.
    // Task "a" already has 3 points here and still shows no toast, because there is no earlier
    // list to have progressed from.
    first->TasksAfterModification.emplace();
    first->TasksAfterModification->push_back(Task("a", 3));
    first->TasksAfterModification->push_back(Task("b", 0, true));
    first->TasksAfterModification->push_back(Task("c", 0));
    manager->OnUpdateEventsCounterResponse(first);
    ASSERT_TRUE(account.DailyTasks().has_value());
    EXPECT_EQ(account.DailyTasks()->size(), 3u);
    EXPECT_TRUE(shown().empty());

    // 3 -> 0 shows nothing, 0 -> 1 shows one (premium or not), an unchanged one nothing, a new task nothing.
    auto second = Answer(1, 2);
    second->TasksAfterModification.emplace();
    second->TasksAfterModification->push_back(Task("a", 0));
    second->TasksAfterModification->push_back(Task("b", 1, true));
    second->TasksAfterModification->push_back(Task("c", 1));
    second->TasksAfterModification->push_back(Task("d", 4));
    // Tasks are matched with the stored list by name. "a" falls from 3 to 0, "b" and "c" rise from
    // 0 to 1, and "d" has no earlier entry, so its 4 points are not progress. Only "b" and "c"
    // give toasts, in the order of the new list.
    manager->OnUpdateEventsCounterResponse(second);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Premium 1/5", "Task 1/5"}));

    auto tournaments = std::make_shared<korv::List<KorvaneServer::GameData::PersonalTournamentState>>();
    tournaments->emplace_back().TournamentRules.Add(static_cast<AccountData::EventCountersEnum>(2), 1);
    account.PersonalTournaments() = tournaments;
    manager->OnUpdateEventsCounterResponse(Answer(2, 1, 0));  // no points: no toast
    manager->OnUpdateEventsCounterResponse(Answer(2, 2, 15));
    // The two task toasts may still be on screen, so the points toast can be waiting in the queue.
    // Adding both numbers gives 2 + 1 = 3 wherever it is, and proves that the answer with 0 points
    // added none.
    EXPECT_EQ(shown().size() + view->QueuedCount(), 3u);
    // No CountersWorld destructor runs in this test, so the account is dropped by hand.
    ServerRequest::ResetForTests();
}

}  // namespace
