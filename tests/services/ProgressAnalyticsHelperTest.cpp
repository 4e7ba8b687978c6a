// The second product-analytics wrapper, read back from the event log: battles,
// the tutorial, money, the win rate, typed parameters, the moments its buffered
// lines are sent, and its catalogue of one-shot events against a golden file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "account/AccountTournamentData.h"
#include "account/CurrentTournamentData.h"
#include "battle/units/Unit.h"
#include "rules/mission/QuestEventManager.h"
#include "services/AnalyticsTestSupport.h"
#include "support/BoardFixtures.h"

namespace {

using namespace analytics_test;
using PlayerRating = AccountData::PlayerRating;
using Helper = ProgressAnalyticsHelper;

// The progress service buffers its lines, and Lines and Calls here do not write them out first.
// SentEvents does, so a test picks SentEvents to see everything sent and Calls to see only what a
// send has already put into the file.
class ProgressAnalyticsHelperTest : public AnalyticsTest {
protected:
    // The buffered lines written out, then the progress service's events.
    std::vector<Json> SentEvents() {
        korv::analytics::AnalyticsProviders::OnApplicationQuit();
        return Calls("progress", "event");
    }
};

TEST_F(ProgressAnalyticsHelperTest, APvELossReportsLoseAndOnlyTheBalancesInItsReward) {
    AccountData& account = SignIn();
    account.selectedMates = {AccountData::PlayerUnits::Mate1, AccountData::PlayerUnits::Mate3};
    // The list is zero-based, so index 2 is Mate3, whose level the event must show as mate2level
    // because it is the second mate chosen.
    account.matesData[2].level = 6;
    Helper::Reward reward;
    // The reward offers 25 credits and 5 parts, but on a loss nothing is earned: the progression
    // line has no "earned", and the event shows the balances as they were, 500 and 40.
    reward.cash = std::vector<int32_t>{25, 5, 0, 0, 0};
    Helper::OnMissionComplete(PlayerRating::PvEMatches, "mission_1", false, &reward, nullptr, false);
    EXPECT_EQ(Calls("progress", "progressionFinish"), std::vector<Json>{(Json{{"name", "mission_1"}, {"success", false}})});
    EXPECT_EQ(SentEvents().back(),
              (Json{{"name", "PVE_Complete"},
                    {"parameters",
                     {{"armour", "PowerArmor"}, {"mate1", "Mate1"}, {"mate1level", 4}, {"mate2", "Mate3"},
                      {"mate2level", 6}, {"level_name", "mission_1"}, {"result", "lose"}, {"pve_progress", "mission_1"},
                      {"armor_lvl", 0}, {"reward", "credits:500;parts:40"}}}}));
}

TEST_F(ProgressAnalyticsHelperTest, AWonBattleEarnsItsCashByTheProgressNamesAndAddsItToTheBalances) {
    SignIn();
    Helper::Reward reward;
    // Slot 0 is credits and slot 3 craft runes. Both appear in "earned", where empty slots are
    // left out; in the event's reward text the 25 raise the credits from 500 to 525.
    reward.cash = std::vector<int32_t>{25, 0, 0, 3, 0};
    // The survival wave comes from the battle session here, not from the reward as in the first
    // wrapper.
    KorvaneServer::BattleSession::SelectedWave = 4;
    Helper::OnMissionComplete(PlayerRating::SurvivalMatches, "arena", true, &reward, nullptr, false);
    EXPECT_EQ(Calls("progress", "progressionFinish").back(),
              (Json{{"name", "arena"}, {"success", true}, {"earned", {{"credits", 25}, {"craftrunes", 3}}}}));
    const Json event = SentEvents().back();
    EXPECT_EQ(event["name"], "SM_Complete");
    EXPECT_EQ(event["parameters"]["map_name"], "1");
    EXPECT_EQ(event["parameters"]["wave_num"], 4) << "the selected wave, not the challenges";
    EXPECT_EQ(event["parameters"]["reward"], "credits:525;parts:40");
}

TEST_F(ProgressAnalyticsHelperTest, APvPStartIsTheMatchmakingDoneWithNoMateKeysWithoutAList) {
    SignIn();
    KorvaneServer::BattleSession::SetPVP(true, KorvaneServer::GameType::PVP_DUEL);
    // No search time was stored and no mates list is given, so matchmaking_time is 0 and the mate
    // keys are missing.
    Helper::OnMissionStart(PlayerRating::PvPMatches, "duel", nullptr);
    EXPECT_TRUE(Calls("progress", "progressionStart").empty()) << "PvP is no progression";
    EXPECT_EQ(SentEvents().back(),
              (Json{{"name", "PVP_matchmaking_done"},
                    {"parameters",
                     {{"armour", "PowerArmor"}, {"level_name", "duel"}, {"matchmaking_time", 0},
                      {"pve_progress", "mission_1"}}}}));
}

TEST_F(ProgressAnalyticsHelperTest, TheWinRateSortsTheMatesOrNamesTwoMissingOnes) {
    // Without mates both keys are still sent, as -1, so each win-rate event has the same four
    // parameters.
    Helper::LogWinRate(AccountData::ArmorType::Scout, {}, 3, false);
    // Given as 6 then 2 and sent as 2 then 6, so that one pair of mates counts as the same pair in
    // either order.
    Helper::LogWinRate(AccountData::ArmorType::Scout, {AccountData::PlayerUnits::Mate6, AccountData::PlayerUnits::Mate2},
                       3, true);
    const std::vector<Json> events = SentEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (Json{{"name", "PVP_Loose_Counts"},
                               {"parameters", {{"armor_type", "Scout"}, {"mate_1", -1}, {"mate_2", -1}, {"pvp_league", 3}}}}));
    EXPECT_EQ(events[1]["parameters"], (Json{{"armor_type", "Scout"}, {"mate_1", 2}, {"mate_2", 6}, {"pvp_league", 3}}));
}

TEST_F(ProgressAnalyticsHelperTest, BoughtCreditsCountAsPurchasedUntilUsedUpThenAsEarned) {
    SignIn();
    preferences.SetInt("dtd_cr_bought", 20);
    // 30 is more than the 20 still marked as bought. The whole spend counts as purchased, and the
    // counter stops at 0 instead of going to -10.
    Helper::OnCreditsSpend(30, "Booster");
    EXPECT_EQ(preferences.GetInt("dtd_cr_bought"), 0);
    // Nothing bought is left, so these 10 are earned. The credits slot itself may name a
    // conversion here, which is why the item is "credits" and not the currency of the last slot.
    Helper::OnAccountChargeCash({10, 0, 0, 0, 2}, Helper::CashOperationType::ConvertCash);
    const std::vector<Json> events = SentEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["parameters"],
              (Json{{"credits", 30}, {"item", "Booster"}, {"credits_type", "purchased"}, {"pve_progress", "mission_1"}}));
    EXPECT_EQ(events[1]["parameters"]["credits_type"], "earned");
    EXPECT_EQ(events[1]["parameters"]["item"], "credits") << "a conversion names its first non-zero slot";
}

TEST_F(ProgressAnalyticsHelperTest, ParametersAreTypedAndAFloatSendsNothing) {
    Helper::LogEvent("Rate_Dialog", "result", "YES");
    Helper::LogEvent("Skulls_Finish", "kills", 12);
    // 2 to the 40th does not fit 32 bits, so this shows that a 64-bit value arrives whole.
    Helper::LogEvent("Big", "n", int64_t{1} << 40);
    Helper::LogEvent("Ratio", "r", 0.5);
    // The double above is sent, but the same value as a float is refused with an error and leaves
    // no event. Six calls therefore give five events, and the nameless one is at index 4.
    Helper::LogEvent("Lost", "f", 0.5f);
    Helper::LogEvent("", "x", 1);
    const std::vector<Json> events = SentEvents();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0]["parameters"]["result"], "YES");
    EXPECT_EQ(events[1]["parameters"]["kills"], 12);
    EXPECT_EQ(events[2]["parameters"]["n"], int64_t{1} << 40);
    EXPECT_TRUE(events[3]["parameters"]["r"].is_number_float());
    EXPECT_EQ(events[4]["name"], "") << "an empty name is still sent";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "event Lost, parameter f: the float value 0.5"));
}

TEST_F(ProgressAnalyticsHelperTest, TheFirstBattleReportsTutorialStepsElsewhereEachMessageOnce) {
    // In this scene tutorial messages become numbered steps and not events. The four messages
    // below give three steps, so a message does not have to report one.
    LoadScene("0_01_jungle");
    Helper::OnTutorialMessage(false, "1_ChooseMoveCard", 0);
    Helper::OnTutorialMessage(true, "1_ChooseMoveCard", 0);
    Helper::OnTutorialMessage(false, "3_Move", 0);
    Helper::OnTutorialMessage(true, "7_KestrunAttack", 0);
    std::vector<int> steps;
    for (const Json& step : Calls("progress", "tutorialStep")) steps.push_back(step["step"]);
    EXPECT_EQ(steps, (std::vector<int>{-1, 1, -2}));
    LoadScene("Other");
    // The repeat is dropped by its once-key, so two calls leave one event.
    for (int i = 0; i < 2; ++i) Helper::OnTutorialMessage(false, "Deck", 2);
    LoadScene("Lobby");
    // The lobby skips this continuation but sends the end that follows.
    Helper::OnTutorialMessage(false, "Shop", 1);
    Helper::OnTutorialMessage(true, "Shop", 1);
    // Calls is used on purpose: SentEvents would write the buffer out itself and hide a message
    // that lacks its own send.
    EXPECT_EQ(Calls("progress", "event"),
              (std::vector<Json>{
                  Json{{"name", "Tutor_Continue"}, {"parameters", {{"name", "Deck"}, {"progress", 2}}}},
                  Json{{"name", "Tutor_End"}, {"parameters", {{"name", "Shop"}}}}}))
        << "written at once: each message is followed by a send";
}

TEST_F(ProgressAnalyticsHelperTest, ABattlesLinesReachTheFileOnlyAtItsSendMoments) {
    AccountData& account = SignIn();
    // Counts what is in the file at that moment, without writing out the buffer; a flush here
    // would make every count below meaningless.
    auto lineCount = [&] { return Lines("progress").size(); };
    Helper::CheckUserAccount();
    EXPECT_EQ(lineCount(), 0u) << "the user card waits in the buffer";
    Helper::OnMissionStart(PlayerRating::PvEMatches, "mission_1", nullptr);
    // The card twice (authorisation, the start's refresh), the level, a send; the progression, the event, a send.
    EXPECT_EQ(lineCount(), 15u + 15u + 1u + 1u + 1u + 1u + 1u);
    account.cash[0] = 900;
    Helper::OnCreditsSpend(10, "UpgradeCards");
    Helper::OnLevelUp(AccountData::ArmorType::PowerArmor, true);
    EXPECT_EQ(lineCount(), 35u) << "a spend and a level-up wait";
    Helper::OnMissionComplete(PlayerRating::PvEMatches, "mission_1", true, nullptr, nullptr, false);
    // The three lines kept back by the spend and the level-up come out first, then one more card
    // of 15 and five single lines, which makes 58.
    EXPECT_EQ(lineCount(), 35u + 3u + 15u + 1u + 1u + 1u + 1u + 1u);
    // A send as the last line shows that the completion left nothing of its own behind it.
    const Json last = Lines("progress").back();
    EXPECT_EQ(last["call"], "send");
}

TEST_F(ProgressAnalyticsHelperTest, TheCraftAndSaveSetIsOpenFromItsFillToTheNextSendingEvent) {
    // Save parameters without a craft fill before them open no set, so the denial below goes out
    // bare.
    Helper::FillCommonSaveParameters(1, 2, 3);
    Helper::OnSaveCardDenied();
    Helper::FillCommonCraftParameters(11, Helper::Rarity::Rare, 75);
    Helper::FillCommonSaveParameters(1, 2, 3);
    // The success sends the whole set and closes it; the failure after it has no parameters for
    // that reason.
    Helper::OnSaveCardSuccess(true);
    Helper::OnSaveCardFailed();
    // The expected pve_progress is empty because nobody signs in in this test.
    const std::vector<Json> events = SentEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], (Json{{"name", "Save_Card_Denied"}}));
    EXPECT_EQ(events[1]["parameters"],
              (Json{{"card_id", 11}, {"card_rarity", "Rare"}, {"craft_time_secs", "75"}, {"pve_progress", ""},
                    {"iteration", 1}, {"save_cost", 2}, {"total_runes", 3}, {"is_purchase", "True"}}));
    EXPECT_EQ(events[2], (Json{{"name", "Save_Card_Failed"}})) << "closed by the success";
}

// ---- the catalogue ----

struct TournamentFixture {
    KorvaneServer::GameData::CurrentTournamentData tournament;
    KorvaneServer::GameData::AccountTournamentData account;
    TournamentFixture() {
        tournament.Id = 31;
        tournament.DateBegin = 1000;
        tournament.DateEnd = 2000;
        // Data starts empty, so it has to be filled before the name can be written through it.
        tournament.Data.emplace();
        tournament.Data->tournamentName = "spring";
        account.groupId = 4;
    }
};

TEST_F(ProgressAnalyticsHelperTest, EveryOneShotEventHasItsNameParametersAndTypesAndTheMarkedOnesASend) {
    SignIn().paymentsCount = 3;
    korv::testing::BoardUnits definitions;
    auto board = korv::testing::LoadBoard(korv::testing::LevelBytes::OpenGrid(4, 4));
    // The board takes ownership and hands back a plain pointer, so the board must live as long as
    // the unit component that refers to it. UnitsDB::Get(1) is dereferenced unchecked: unit 1 must
    // be defined by now.
    auto* rules = board->AdoptUnit(std::make_unique<KorvaneServer::ServerUnit>(
        1, 1, *KorvaneServer::GameData::UnitsDB::Get(1), 1, board.get(), 1, 0));
    rules->playerUnitType = AccountData::PlayerUnits::Mate2;
    Unit* unit = shell.world.CreateGameObject("Unit")->AddComponent<Unit>();
    unit->SetUnit(rules, true);
    TournamentFixture t;

    // The order of these calls is the order of the golden file's rows. A call added or moved here
    // shifts the rows after it, and the file has to change with it.
    Helper::OnConnectionLost("TimeoutDisconnect", "Authorized", true);
    Helper::OnSpecialOfferScreenOpen("starter", 3);
    Helper::OnSpecialOfferBought("starter", 3);
    Helper::OnGiftBoxAction("Show");
    Helper::OnOfferwallOpen();
    Helper::OnBundlesDownloadEvent("Lobby", "Start");
    Helper::OnApplicationFocusWhileLoadingBundles("Lobby", 3145728.0f, 0.4567f, true, 1.5f);
    Helper::OnApplicationLoadBundleError("Initialization");
    Helper::OnPvPMathcmakingStart();
    Helper::OnPvECompleteExtended("mission_1", "1");
    Helper::OnBuyShopPack("Pack1");
    Helper::OnBuyArmor("Scout");
    Helper::OnSMFinish(5);
    Helper::OnRewardedVideoShown(50);
    Helper::OnBrokenCardSaved(11, 90);
    Helper::OnUnlockHeroUpgrade(4, "HeroGenetic", 2);
    Helper::OnUnlockMateUpgrade(4, "Mate1", 1);
    Helper::OnRateUs(5, "victory", 2, -1);
    Helper::OnLootboxOpened(6, 2, "shop", 1);
    Helper::OnGoToShop("lobby");
    Helper::OnOffersSeen({3, 1, 2}, 12);
    Helper::OnCardCrafted(Helper::CraftLevel::Booster, true, false, Helper::Rarity::Legendary, 77);
    Helper::OnDailyReward(8, 3, 1, 2);
    Helper::OnSubscriptionOfferBuy(5, "mission_1", 2, 30);
    Helper::OnSubscriptionOfferOpen(5);
    Helper::OnSubscriptionOfferRewardRecieve(5, 2, "2024-01-01");
    // A missing unit must be accepted without a crash; the call after it passes a real one.
    Helper::OnUnitDied(nullptr);
    Helper::OnUnitDied(unit);
    // Too few counts, three where five are needed, must log the error checked at the end. The next
    // call has all five.
    Helper::OnBoosterOpen({1, 2, 3});
    Helper::OnBoosterOpen({4, 3, 2, 1, 0});
    Helper::OnPermissionAction(PermissionAction::Denied, "CAMERA");
    Helper::OnEULAAction(EULAAction::ClickButtonAccepted);
    Helper::OnLobbyCharacterClick("AshCaller");
    Helper::OnResetProgress();
    Helper::OnCardBreak(Helper::Rarity::Epic, 2);
    Helper::LogLobbyOpen("ShopScreen");
    Helper::OnPiggybankDialogOpen(9);
    Helper::OnPiggybankBought(9, 70, 2);
    Helper::OnAltRewardChoosen(14, 3, 100, "Credits");
    Helper::OnTournamentOpen(t.tournament);
    Helper::OnTournamentListOpen();
    // 2 to the 33rd, in the last line of this call, is beyond 32 bits, so the golden row also
    // shows that this value is not cut short.
    Helper::OnTournamentRewardRecieved(t.tournament, t.account, "individual", 12, "Credits", 300, 10, 10, 5,
                                       int64_t{1} << 33, "mission_1", 2, 3);
    Helper::OnShardsMerged(77, 20);
    Helper::OnCardDoubled(77, 2);
    Helper::OnDeckSlotPurchase(AccountData::ArmorType::Juggernaut, 3);
    // Events without a send of their own are still in the buffer; without this the file would lack
    // those after the last send.
    korv::analytics::AnalyticsProviders::OnApplicationQuit();

    std::string actual;
    for (const Json& line : Lines("progress")) {
        // A row is the call's name followed by its arguments. The time and the service are left
        // out, so the golden text does not depend on the clock.
        Json row{{"call", line["call"]}};
        row.update(line["args"]);
        actual += row.dump() + "\n";
    }
    const std::string goldenFile = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/services/progress_catalogue.jsonl";
    if (actual != korv::test::ReadTextFile(goldenFile)) {
        // The rows of this run are saved in the working directory, to be compared with the golden
        // file or to replace it after an intended change. ADD_FAILURE does not end the test, so
        // the log is still checked below.
        std::filesystem::create_directories("golden-failures");
        std::ofstream("golden-failures/progress_catalogue.jsonl") << actual;
        ADD_FAILURE() << "the events differ from " << goldenFile << "; this run's are in golden-failures/";
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Booster_Open: 3 rarity counts, 5 needed"));
}

}  // namespace
