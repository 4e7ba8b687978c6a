// The local answers of the requests: fixed values, echoes, the fixed reward,
// the errors of requests without a local meaning, the battle start's checks,
// boosters, account changes and rewards.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/CraftUtils.h"
#include "core/Clock.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/RandomSource.h"
#include "core/SceneLoading.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftChancesDB.h"
#include "data/tables/CraftGroupsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionTables.h"
#include "data/tables/MissionsDB.h"
#include "account/RewardRows.h"
#include "protocol/messages/BattleSession.h"
#include "protocol/messages/operations/AddCashRequest.h"
#include "protocol/messages/operations/BuySubsOfferRequest.h"
#include "protocol/messages/operations/CancelAccountDeletionRequest.h"
#include "protocol/messages/operations/ClientIsAFKRequest.h"
#include "protocol/messages/operations/CraftCardRequest.h"
#include "protocol/messages/operations/DeleteAccountRequest.h"
#include "protocol/messages/operations/EnergyFillRequest.h"
#include "protocol/messages/operations/GetPersonalTournamentsRequest.h"
#include "protocol/messages/operations/GetRewardByIdRequest.h"
#include "protocol/messages/operations/LogSaveCardRequest.h"
#include "protocol/messages/operations/LoginRequest.h"
#include "protocol/messages/operations/MarkAppRatedRequest.h"
#include "protocol/messages/operations/OpenBoosterRequest.h"
#include "protocol/messages/operations/PurchaseCashRequest.h"
#include "protocol/messages/operations/PvpTokensFillRequest.h"
#include "protocol/messages/operations/ReceiveADVRequest.h"
#include "protocol/messages/operations/ReceiveSuggestionRequest.h"
#include "protocol/messages/operations/RedeemPromoCodeRequest.h"
#include "protocol/messages/operations/RemoveDeckRequest.h"
#include "protocol/messages/operations/RevokeRefreshTokenRequest.h"
#include "protocol/messages/operations/SaveCardRequest.h"
#include "protocol/messages/operations/SelectCurrentDeckRequest.h"
#include "protocol/messages/operations/StartGameRequest.h"
#include "protocol/messages/operations/UnlockAddonRequest.h"
#include "protocol/messages/operations/UpdateDiscountsRequest.h"
#include "protocol/messages/operations/UpdateEventsCounterRequest.h"
#include "protocol/messages/operations/UpdateLegendaryPlaceRequest.h"
#include "protocol/messages/responses/AddCashResponse.h"
#include "protocol/messages/responses/BuySubsOfferResponse.h"
#include "protocol/messages/responses/ClientIsAFKResponse.h"
#include "protocol/messages/responses/CraftCardResponse.h"
#include "protocol/messages/responses/EnergyFillResponse.h"
#include "protocol/messages/responses/GetPersonalTournamentsResponse.h"
#include "protocol/messages/responses/GetRewardByIdResponse.h"
#include "protocol/messages/responses/MarkAppRatedResponse.h"
#include "protocol/messages/responses/OpenBoosterResponse.h"
#include "protocol/messages/responses/PaidOperationResponse.h"
#include "protocol/messages/responses/PvpTokensFillResponse.h"
#include "protocol/messages/responses/ReceiveADVResponse.h"
#include "protocol/messages/responses/ReceiveSuggestionResponse.h"
#include "protocol/messages/responses/RedeemPromoCodeResponse.h"
#include "protocol/messages/responses/RemoveDeckResponse.h"
#include "protocol/messages/responses/RevokeTokenResponse.h"
#include "protocol/messages/responses/SelectCurrentDeckResponse.h"
#include "protocol/messages/responses/UnlockAddonResponse.h"
#include "protocol/messages/responses/UpdateDiscountsResponse.h"
#include "protocol/messages/responses/UpdateEventsCounterResponse.h"
#include "protocol/messages/responses/UpdateLegendaryPlaceResponse.h"
#include "rules/board/GameUtils.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"

using namespace KorvaneServer::Operations;
using KorvaneServer::BattleSession;
using KorvaneServer::GameData::AccountData;


namespace {

// One day in milliseconds, 24 * 60 * 60 * 1000, the unit in which the server clock is set below.
constexpr int64_t kDay = 86'400'000;

// A scripted source that also keeps the bound of every draw.
class RecordingRandom : public korv::ScriptedRandom {
public:
    using ScriptedRandom::ScriptedRandom;
    // The bound is stored before the scripted value is fetched, so it is kept even when the base
    // call throws. Tests compare the whole list, which checks the number of draws as well as their
    // ranges.
    int32_t Next(int32_t maxExclusive) override {
        bounds.push_back(maxExclusive);
        return ScriptedRandom::Next(maxExclusive);
    }
    std::vector<int32_t> bounds;
};

// Casts an answer to the class a test expects. A wrong class throws with the real class name,
// since the ASSERT macros cannot be used in a function that returns a value. The reference points
// into the caller's answer, so that answer has to stay in a local while the result is used. The
// pointer must not be null, because the error text reads the class name through it.
template <class R>
const R& As(const std::unique_ptr<AbstractResponse>& response) {
    const R* typed = dynamic_cast<const R*>(response.get());
    if (!typed) throw std::runtime_error("answer is a " + response->GetClassInfo().name);
    return *typed;
}

class LocalAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        BattleSession::SetAccount(std::make_unique<AccountData>());
        // The session takes the account over, so the fixture keeps just a borrowed pointer to it.
        // Local answers work on this same object, which lets a test prepare it before a request
        // and inspect it afterwards.
        account_ = BattleSession::account();
    }
    void TearDown() override { BattleSession::ResetForTests(); }

    AccountData* account_ = nullptr;
};

TEST_F(LocalAnswersTest, FixedAndEchoedAnswers) {
    // One row per request: `make` builds and fills it, and `check` looks at the parts of the
    // answer that are particular to it. What the answers have in common is checked once in the
    // loop.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<AbstractOperation>()> make;
        std::function<void(const std::unique_ptr<AbstractResponse>&)> check;
    };
    const std::vector<Case> cases = {
        {"47 empty", [] { return std::make_unique<ClientIsAFKRequest>(); },
         [](const auto& r) { As<ClientIsAFKResponse>(r); }},
        {"22 paid answer of its code", [] { return std::make_unique<PurchaseCashRequest>(); },
         [](const auto& r) { EXPECT_EQ(As<PaidOperationResponse>(r).code(), OperationCodes::PurchaseCash); }},
        {"61 echoes the cash",
         [] {
             auto op = std::make_unique<AddCashRequest>();
             op->cash = {1, 2, 3};
             return op;
         },
         [](const auto& r) { EXPECT_EQ(As<AddCashResponse>(r).cash, (std::vector<int32_t>{1, 2, 3})); }},
        {"79 echoes the cash",
         [] {
             auto op = std::make_unique<BuySubsOfferRequest>();
             op->Cash = {0, 9};
             return op;
         },
         [](const auto& r) { EXPECT_EQ(As<BuySubsOfferResponse>(r).Cash, (std::vector<int32_t>{0, 9})); }},
        {"89 echoes the deck",
         [] {
             auto op = std::make_unique<RemoveDeckRequest>();
             op->deckId = 41;
             return op;
         },
         [](const auto& r) { EXPECT_EQ(As<RemoveDeckResponse>(r).deckId, 41); }},
        {"90 echoes the deck",
         [] {
             auto op = std::make_unique<SelectCurrentDeckRequest>();
             op->deckId = 42;
             return op;
         },
         [](const auto& r) { EXPECT_EQ(As<SelectCurrentDeckResponse>(r).deckId, 42); }},
        {"39 shows ads every 300 s", [] { return std::make_unique<ReceiveADVRequest>(); },
         [](const auto& r) {
             EXPECT_TRUE(As<ReceiveADVResponse>(r).show);
             EXPECT_EQ(As<ReceiveADVResponse>(r).minADVPeriodSeconds, 300);
         }},
        {"60 rated", [] { return std::make_unique<MarkAppRatedRequest>(); },
         [](const auto& r) { EXPECT_TRUE(As<MarkAppRatedResponse>(r).isSuccess); }},
        {"85 revoked", [] { return std::make_unique<RevokeRefreshTokenRequest>(); },
         [](const auto& r) {
             EXPECT_TRUE(As<RevokeTokenResponse>(r).success);
             EXPECT_EQ(As<RevokeTokenResponse>(r).message, std::string());
         }},
        {"92 no energy", [] { return std::make_unique<EnergyFillRequest>(); },
         [](const auto& r) {
             EXPECT_EQ(As<EnergyFillResponse>(r).energyDelta, 0);
             EXPECT_EQ(As<EnergyFillResponse>(r).nextCheckTime, 0);
         }},
        {"96 no tokens", [] { return std::make_unique<PvpTokensFillRequest>(); },
         [](const auto& r) {
             EXPECT_EQ(As<PvpTokensFillResponse>(r).tokensDelta, 0);
             EXPECT_EQ(As<PvpTokensFillResponse>(r).nextCheckTime, 0);
         }},
        {"65 counter -1", [] { return std::make_unique<UpdateEventsCounterRequest>(); },
         [](const auto& r) {
             EXPECT_EQ(As<UpdateEventsCounterResponse>(r).CounterId, -1);
             EXPECT_FALSE(As<UpdateEventsCounterResponse>(r).TasksAfterModification);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<AbstractOperation> op = c.make();
        const std::unique_ptr<AbstractResponse> answer = op->ExecuteLocal();
        // The operation stays alive past the call so that its id can be compared. An answer must
        // carry the id of its request, whatever class it has.
        EXPECT_EQ(answer->requestUID, op->requestUID);
        c.check(answer);
    }
}

TEST_F(LocalAnswersTest, LegendaryPlaceIsOneDrawBelow2000) {
    // 1999 is the highest value a draw with bound 2000 can give, so the test also shows that the
    // value is passed on without an offset.
    RecordingRandom random{1999};
    // Declared after the source it installs, so it is destroyed first and the scope never outlives
    // the object it refers to.
    ScopedRandomSource scope(random);
    const auto answer = UpdateLegendaryPlaceRequest().ExecuteLocal();
    EXPECT_EQ(As<UpdateLegendaryPlaceResponse>(answer).legendaryPlace, 1999);
    // Comparing the whole list proves there was exactly one draw, not just that one of them had
    // the bound 2000.
    EXPECT_EQ(random.bounds, std::vector<int32_t>{2000});
}

TEST_F(LocalAnswersTest, DiscountsRunToTomorrowByTheServerClock) {
    // The extra 5 ms put the clock inside day 739'000 and not on its edge. The day number drops
    // them, and the end day is the next one, 739'001.
    korv::Clock::SetServerTimeMillis(739'000 * kDay + 5);
    const auto answer = UpdateDiscountsRequest().ExecuteLocal();
    const auto& discounts = As<UpdateDiscountsResponse>(answer);
    ASSERT_TRUE(discounts.discountsData);
    ASSERT_TRUE(discounts.discountsData->currentDiscounts);
    EXPECT_EQ(discounts.discountsData->currentDiscounts->Count(), 1u);
    EXPECT_EQ(discounts.discountsData->currentDiscounts->At(0), 50);
    EXPECT_EQ(discounts.discountsData->currentDiscountsEndDay, 739'001);
    // The second set of discounts must be present but empty, which is not the same as leaving it
    // out.
    ASSERT_TRUE(discounts.antiDiscountsData);
    EXPECT_TRUE(discounts.antiDiscountsData->empty());
}

TEST_F(LocalAnswersTest, TheStarterPackSuggestion) {
    const auto answer = ReceiveSuggestionRequest().ExecuteLocal();
    const auto& suggestions = As<ReceiveSuggestionResponse>(answer).suggestions;
    // Stops the test here on a wrong size, because the lines below index the first element.
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_EQ(suggestions[0].rewardId, 2000);
    EXPECT_EQ(suggestions[0].expirationTimeSec, 60);
    EXPECT_EQ(suggestions[0].impressDelaySec, 1000);
    EXPECT_EQ(suggestions[0].strId, "suggestion.starter.pack");
    EXPECT_EQ(suggestions[0].id, 0);
    EXPECT_EQ(suggestions[0].product, 0);
}

TEST_F(LocalAnswersTest, PromoCodesAndAddonsGiveTheFixedReward) {
    // Both answers stay in locals, because the loop below works with pointers to the rewards
    // inside them.
    const auto promo = RedeemPromoCodeRequest().ExecuteLocal();
    const auto addon = UnlockAddonRequest().ExecuteLocal();
    EXPECT_TRUE(As<RedeemPromoCodeResponse>(promo).isValid);
    EXPECT_FALSE(As<UnlockAddonResponse>(addon).price);
    // `&*` turns each held reward into a plain pointer, so the two answers can share one loop and
    // one set of expectations.
    for (const auto* reward : {&*As<RedeemPromoCodeResponse>(promo).reward, &*As<UnlockAddonResponse>(addon).reward}) {
        EXPECT_EQ(reward->cards, (std::vector<int32_t>{5600, 5610, 5620}));
        EXPECT_EQ(reward->cash, (std::vector<int32_t>{500, 100, 2, 1, 0}));
        EXPECT_FALSE(reward->runes);
        EXPECT_FALSE(reward->lootboxes);
    }
}

TEST_F(LocalAnswersTest, RequestsWithoutALocalMeaningRefuse) {
    struct Case {
        std::function<std::unique_ptr<AbstractOperation>()> make;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<SaveCardRequest>(); },
         "KorvaneServer.Operations.SaveCardRequest is not implemented!"},
        {[] { return std::make_unique<LogSaveCardRequest>(); },
         "KorvaneServer.Operations.LogSaveCardRequest is not implemented!"},
        {[] { return std::make_unique<LoginRequest>(); }, ""},
    };
    for (const Case& c : cases) {
        // A plain try block instead of EXPECT_THROW, because the text is compared too. A request
        // that answers normally reaches ADD_FAILURE, and an exception of another type escapes the
        // handler and fails the test.
        try {
            c.make()->ExecuteLocal();
            ADD_FAILURE() << "answered: " << c.message;
        } catch (const korv::NotImplementedException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(LocalAnswersTest, DeletionThenCancellationLeavesMinusOne) {
    // The number of days comes from this global parameter, so the test sets it to a known 14
    // instead of relying on a default.
    GameParameters::deletingAccountProcessDuration = 14;
    DeleteAccountRequest().ExecuteLocal();
    EXPECT_EQ(account_->daysLeftForDelete, 14);
    CancelAccountDeletionRequest().ExecuteLocal();
    // Cancelling does not bring back an earlier number or 0: -1 is the value for an account with
    // no deletion pending.
    EXPECT_EQ(account_->daysLeftForDelete, -1);
    // The parameter is global and the fixture's teardown does not restore it, so it has to be put
    // back here for the tests that follow.
    GameParameters::ResetForTests();
}

TEST_F(LocalAnswersTest, PersonalTournamentsAreTheAccountsOwnList) {
    account_->SetPersonalTournaments(korv::List<KorvaneServer::GameData::PersonalTournamentState>(1));
    const auto answer = GetPersonalTournamentsRequest().ExecuteLocal();
    const auto& list = As<GetPersonalTournamentsResponse>(answer).PersonalTournamentStates;
    // The answer must hold the account's own list, not a copy with equal contents; the lines below
    // prove it by changing the list.
    ASSERT_EQ(list, account_->PersonalTournaments());
    // The reference is const but the list behind it is not. Adding an entry through the answer
    // takes the account from 1 entry to 2; with a copy the account would stay at 1. Whoever
    // changes the list in this answer therefore changes the account.
    list->emplace_back();
    EXPECT_EQ(account_->PersonalTournaments()->size(), 2u);
}

TEST_F(LocalAnswersTest, RewardByIdBuildsGroupZeroAndNotMinusOne) {
    using KorvaneServer::GameData::RewardType;
    korv::testing::FillRewards({{1, 0, RewardType::Credits, 70}});
    GetRewardByIdRequest zero;
    // 0 is a real reward id here, so a check such as "id > 0" in the request would wrongly skip
    // it. Only -1 is tested as "no reward".
    zero.rewardId = 0;
    const auto built = zero.ExecuteLocal();
    // When no cash was built, value_or gives an empty vector and at(0) throws, so the test fails
    // cleanly instead of reading past the end.
    EXPECT_EQ(As<GetRewardByIdResponse>(built).reward.cash.value_or(std::vector<int32_t>()).at(0), 70);
    GetRewardByIdRequest none;
    none.rewardId = -1;
    // The exact class name is compared because a cast to the base class would accept an answer of
    // any derived class as well.
    EXPECT_EQ(none.ExecuteLocal()->GetClassInfo().name, "AbstractResponse");
    // The reward table is a singleton that the fixture does not clear, so its row would otherwise
    // stay for later tests.
    KorvaneServer::GameData::RewardsDB::Instance().Clear();
}

// The battle start: mission 1 takes two mates, mission 2 forces one; Mate3 rests.
class LocalStartGameTest : public LocalAnswersTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because it creates the account that the lines below fill.
        LocalAnswersTest::SetUp();
        using Type = KorvaneServer::GameData::MissionData::MissionType;
        korv::testing::FillMissions({{1}, {2, 0, Type::PveCampaign, 1, 3}});
        // An armor counts as unlocked when it has an entry in the custom decks. Scout gets one,
        // even with an empty deck, and PowerArmor does not, which the armor cases rely on.
        account_->customDecks.Add(AccountData::ArmorType::Scout, {});
        account_->extraMates = {0, 1, 2};  // Mate1 to Mate3
        account_->matesData = std::vector<AccountData::MateConfig>(3, AccountData::MateConfig(1, 0));
        // Index 2 is Mate3. Its rest ends on day 739'500 while the clock set below stands at day
        // 739'000, so it is still resting by 500 days. The other two keep their constructed values
        // and count as rested.
        account_->matesData[2].timeWhenRested = 739'500 * kDay;
        korv::Clock::SetServerTimeMillis(739'000 * kDay);
    }
    void TearDown() override {
        korv::testing::ClearMissionTables();
        LocalAnswersTest::TearDown();
    }
};

TEST_F(LocalStartGameTest, EachCheckStopsTheStartWithItsMessage) {
    using U = AccountData::PlayerUnits;
    using A = AccountData::ArmorType;
    // One call of the check with the expected message. A `duelUnit` of -1 means that no duel unit
    // is given.
    struct Case {
        int32_t mission;
        std::vector<U> mates;
        A armor;
        bool pvp;
        int32_t duelUnit;
        std::string error;  // empty: accepted
    };
    // Neighbouring rows differ in one input to show what lifts a check. PowerArmor is refused with
    // duel unit -1 and accepted with 4. Two mates are too many for mission 2 (2 > 1) but pass when
    // pvp is set, and the resting Mate3 passes with pvp as well. The row with three mates names
    // Mate1 twice, so the limit counts entries and not distinct mates. In the row with Scout the
    // bad mate is second, so the check must look beyond the first.
    const std::vector<Case> cases = {
        {1, {U::Mate1, U::Mate2}, A::Scout, false, -1, ""},
        {1, {U::Mate1}, A::PowerArmor, false, -1, "Selected armor is not unlocked: PowerArmor"},
        {1, {U::Mate1}, A::PowerArmor, false, 4, ""},
        {1, {U::Mate1, U::Mate2, U::Mate1}, A::Scout, false, -1, "To many mates selected: 3 > 2"},
        {2, {U::Mate1, U::Mate2}, A::Scout, false, -1, "To many mates selected: 2 > 1"},
        {2, {U::Mate1, U::Mate2}, A::Scout, true, -1, ""},
        {1, {U::Hero}, A::Scout, false, -1, "Invalid selected mate: Hero"},
        {1, {U::Mate1, U::Scout}, A::Scout, false, -1, "Mate is not unlocked: Scout"},
        {1, {U::Mate3}, A::Scout, false, -1, "Mate is not rested: Mate3"},
        {1, {U::Mate3}, A::Scout, true, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        try {
            StartGameRequest::CheckInput(*account_, c.mission, c.mates, c.armor, c.pvp, c.duelUnit);
            // Reached only when nothing was thrown. A row that expects a message then fails,
            // because its text is not empty.
            EXPECT_EQ(c.error, "");
        } catch (const korv::ArgumentException& e) {
            // The whole text is compared, so the row also fixes which check speaks first when
            // several could.
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST_F(LocalStartGameTest, AStartLoadsTheMissionSceneThroughTheLoader) {
    // The loader notes the scene names it is asked for, so the start can be followed without
    // loading a scene. The scope object installs it while the test runs.
    korv::RecordingSceneLoader loader;
    korv::ScopedSceneLoader scope(&loader);
    StartGameRequest start;
    start.missionId = 1;
    start.selectedArmor = AccountData::ArmorType::Scout;
    start.selectedMates = {AccountData::PlayerUnits::Mate1};
    // A successful start gives the plain base answer; its visible effect is the scene request
    // checked next.
    EXPECT_EQ(start.ExecuteLocal()->GetClassInfo().name, "AbstractResponse");
    EXPECT_EQ(loader.loadedScenes, std::vector<std::string>{"mission_1"});

    // The same request is used again with only the armor changed, so nothing but the armor check
    // can explain the refusal.
    start.selectedArmor = AccountData::ArmorType::PowerArmor;
    EXPECT_THROW(start.ExecuteLocal(), korv::ArgumentException);
    // Still the one scene from the first start: the input is checked before the loader is called,
    // and a refused start loads nothing.
    EXPECT_EQ(loader.loadedScenes.size(), 1u);
}

// Booster crafts: card 1 is Common, card 6 Uncommon; the Booster level draws
// rarity from weights 10 and 10 (a draw below 10 is Common).
class LocalBoosterTest : public korv::testing::CardTablesTest {
protected:
    void SetUp() override {
        CardTablesTest::SetUp();
        using namespace KorvaneServer::GameData;
        // Crafting keeps state between calls, so it is reset both before and after each test.
        CraftUtils::ResetForTests();
        // One card for each rarity that can be drawn, so the rarity alone decides the card.
        korv::testing::FillTable(cards_, {korv::testing::CraftCardRow(1, 0, 0), korv::testing::CraftCardRow(6, 1, 0)});
        // The two weights add up to 20: draws 0 to 9 give Common and 10 to 19 Uncommon, which
        // makes the 15 used below Uncommon. The zero weights keep the other rarities out, and with
        // a zero fail chance no draw is spent on failing.
        korv::testing::FillTable<CraftChancesDB>({korv::testing::RowOf<CraftChanceData>(
            {{"id", 4}, {"rarity0_chance", 10}, {"rarity1_chance", 10}, {"rarity2_chance", 0},
             {"rarity3_chance", 0}, {"rarity4_chance", 0}, {"fail_chance", 0}, {"armor", -1},
             {"craft_group", -2}, {"card_group", 0}})});
        // With a single group there is nothing to choose between, and the scripts below hold no
        // draw for it.
        korv::testing::FillTable<CraftGroupsDB>({korv::testing::RowOf<CraftGroupData>(
            {{"id", 0}, {"weight", 1}, {"challenge_from", 0}, {"challenge_to", 0}, {"unlock_on_get_type", 0}})});
        BattleSession::SetAccount(std::make_unique<AccountData>());
    }
    void TearDown() override {
        using namespace KorvaneServer::GameData;
        BattleSession::ResetForTests();
        GameParameters::ResetForTests();
        CraftUtils::ResetForTests();
        CraftChancesDB::Instance().Clear();
        CraftGroupsDB::Instance().Clear();
        CardTablesTest::TearDown();
    }

    // Opens one booster of `count` cards with scripted draws and returns its card ids. Each card
    // uses two draws in a fixed order, rarity then card, so `rarityDraws` needs one entry per
    // card. A change in the number or order of draws in the crafting code would shift every later
    // value.
    std::vector<int32_t> Booster(int32_t count, std::initializer_list<int32_t> rarityDraws) {
        GameParameters::boosterCardsCount = count;
        korv::ScriptedRandom random;
        for (int32_t draw : rarityDraws) {
            random.Enqueue(draw);  // the rarity
            random.Enqueue(0);     // the card among one
        }
        ScopedRandomSource scope(random);
        const auto answer = OpenBoosterRequest().ExecuteLocal();
        // The ids are returned by value, because the answer that owns them is destroyed at the end
        // of this call.
        return As<OpenBoosterResponse>(answer).cardIds;
    }

    KorvaneServer::GameData::CardsDB cards_;
};

TEST_F(LocalBoosterTest, OnlyTheLastCardAfterCommonsIsKeptFromCommon) {
    // A common draw for the one card of a booster gives the uncommon card.
    EXPECT_EQ(Booster(1, {0}), std::vector<int32_t>{6});
    // The first two draws of 0 give Common card 1. The third is also 0, but with no better card so
    // far Common is ruled out for the last one, and the draw lands on Uncommon card 6. In the next
    // two rows a 15 has already given card 6, so the last draw of 0 stays Common.
    EXPECT_EQ(Booster(3, {0, 0, 0}), (std::vector<int32_t>{1, 1, 6}));
    EXPECT_EQ(Booster(3, {15, 0, 0}), (std::vector<int32_t>{6, 1, 1}));
    EXPECT_EQ(Booster(3, {0, 15, 0}), (std::vector<int32_t>{1, 6, 1}));
}

TEST_F(LocalBoosterTest, ACraftAnswersItsCardAndLogsIt) {
    korv::ScriptedRandom random{0, 0};  // Common, the one card (no fail chance to roll below)
    ScopedRandomSource scope(random);
    CraftCardRequest craft;
    // This uses the same level as a booster, but a single craft has no last-card rule: the draws
    // 0, 0 give card 1 here, while a booster of one card turns them into card 6.
    craft.craftLevel = KorvaneServer::GameData::AccountUtils::CraftLevel::Booster;
    const auto answer = craft.ExecuteLocal();
    EXPECT_EQ(As<CraftCardResponse>(answer).cardId, 1);
    EXPECT_TRUE(As<CraftCardResponse>(answer).success);
    // The expected text is built from the card's own ToString, so a change in how cards are
    // printed does not break this test.
    const std::string line = "Crafted card 1" + KorvaneServer::GameData::CardsDB::Get(1)->ToString();
    EXPECT_TRUE(log_->Contains(line)) << line;
}

}  // namespace
