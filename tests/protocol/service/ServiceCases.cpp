/*
 * Builds the tables of cases that the game service tests replay, with the helpers that set up and
 * inspect an account and a state around them. A case changes a fresh sample account and state,
 * builds its request, says whether it must be refused, and checks what the service left and
 * answered. Families gathers the tables; the tests load the content with UseSampleData, write a
 * case's start with PrepareFolder and compare the files through ExpectFolderHolds. Expected times
 * are counted from one fixed moment, so the service must run at CaseTime. A refused case has an
 * empty check function, which must not be called.
 */
#include "protocol/service/ServiceCases.h"

#include <gtest/gtest.h>

#include <numeric>

#include "account/AccountUtils.h"
#include "account/OperationsCalculator.h"
#include "core/Files.h"
#include "core/Stream.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/operations/ActivateAppropriatePiggyIdsRequest.h"
#include "protocol/messages/operations/AddCashRequest.h"
#include "protocol/messages/operations/BuyPiggybankRequest.h"
#include "protocol/messages/operations/SetPiggybankEndTimeRequest.h"
#include "protocol/messages/operations/UpdatePiggybankFillingRequest.h"
#include "protocol/messages/operations/AddDeckRequest.h"
#include "protocol/messages/operations/BuyRewardForCashRequest.h"
#include "protocol/messages/operations/ClaimBattlePassRewardRequest.h"
#include "protocol/messages/operations/ClaimDailyTaskRewardRequest.h"
#include "protocol/messages/operations/ConvertCashRequest.h"
#include "protocol/messages/operations/PurchaseCashRequest.h"
#include "protocol/messages/operations/CraftCardRequest.h"
#include "protocol/messages/operations/DailyTasksRequest.h"
#include "protocol/messages/operations/DisassembleCardRequest.h"
#include "protocol/messages/operations/GetAccountBattlePassProgressRequest.h"
#include "protocol/messages/operations/GetArmorDeckIdsRequest.h"
#include "protocol/messages/operations/GetCurrentBattlePassDataRequest.h"
#include "protocol/messages/operations/GetCurrentTournamentsRequest.h"
#include "protocol/messages/operations/GetPersonalTournamentsRequest.h"
#include "protocol/messages/operations/GetEarnedTournamentRewardsRequest.h"
#include "protocol/messages/operations/GetPlaceTournamentRewardRequest.h"
#include "protocol/messages/operations/GetPointsTournamentRewardRequest.h"
#include "protocol/messages/operations/GlobalTournamentRatingRequest.h"
#include "protocol/messages/operations/LocalTournamentRatingRequest.h"
#include "protocol/messages/operations/OpenHeroPathSlotRequest.h"
#include "protocol/messages/operations/GetDailyRewardRequest.h"
#include "protocol/messages/operations/GetPendingRewardsRequest.h"
#include "protocol/messages/responses/CheckAlterRewardResponse.h"
#include "protocol/messages/responses/ChooseAlterRewardResponse.h"
#include "protocol/messages/responses/GetAlterRewardsResponse.h"
#include "protocol/messages/operations/CheckAlterRewardRequest.h"
#include "protocol/messages/operations/ChooseAlterRewardRequest.h"
#include "protocol/messages/operations/GetAlterRewardRequest.h"
#include "protocol/messages/operations/IncrementRatingCounterRequest.h"
#include "protocol/messages/operations/LogSaveCardRequest.h"
#include "protocol/messages/operations/MergeShardsRequest.h"
#include "protocol/messages/operations/ModifyDeckRequest.h"
#include "protocol/messages/operations/OpenPendingLootboxRequest.h"
#include "protocol/messages/operations/BuySubsOfferRequest.h"
#include "protocol/messages/operations/GetAccountSubsOffersRequest.h"
#include "protocol/messages/operations/RecieveNextSubsOfferRewardRequest.h"
#include "protocol/messages/operations/OpenBoosterRequest.h"
#include "protocol/messages/operations/PurchaseRatingCounterRequest.h"
#include "protocol/messages/operations/RemoveDeckRequest.h"
#include "protocol/messages/operations/RewardedVideoRequest.h"
#include "protocol/messages/operations/SaveCardRequest.h"
#include "protocol/messages/operations/SelectCurrentDeckRequest.h"
#include "protocol/messages/operations/SelectUpgradesRequest.h"
#include "protocol/messages/operations/UnlockArmorRequest.h"
#include "protocol/messages/operations/UpdateEventsCounterRequest.h"
#include "protocol/messages/operations/UpdateLegendaryPlaceRequest.h"
#include "protocol/messages/operations/UpgradeCardsRequest.h"
#include "protocol/messages/operations/UpgradeMateRequest.h"
#include "protocol/messages/responses/AddCashResponse.h"
#include "protocol/messages/responses/AddDeckResponse.h"
#include "protocol/messages/responses/BuyRewardForCashResponse.h"
#include "protocol/messages/responses/PaidOperationResponse.h"
#include "protocol/messages/responses/ClaimBattlePassRewardResponse.h"
#include "protocol/messages/responses/CraftCardResponse.h"
#include "protocol/messages/responses/DailyTaskResponse.h"
#include "protocol/messages/responses/DisassembleCardsResponse.h"
#include "protocol/messages/responses/GetAccountBattlePassProgressResponse.h"
#include "protocol/messages/responses/GetArmorDeckIdsResponse.h"
#include "protocol/messages/responses/GetCurrentBattlePassDataResponse.h"
#include "protocol/messages/responses/ActivateAppropriatePiggiesResponse.h"
#include "protocol/messages/responses/BuyPiggybankResponse.h"
#include "protocol/messages/responses/SetPiggybankEndTimeResponse.h"
#include "protocol/messages/responses/UpdatePiggybankFillingResponse.h"
#include "protocol/messages/responses/GetCurrentTournamentsResponse.h"
#include "protocol/messages/responses/GetPersonalTournamentsResponse.h"
#include "protocol/messages/responses/GetEarnedTournamentRewardsResponse.h"
#include "protocol/messages/responses/GetPlaceTournamentRewardResponse.h"
#include "protocol/messages/responses/GetPointsTournamentRewardResponse.h"
#include "protocol/messages/responses/GlobalTournamentRatingResponse.h"
#include "protocol/messages/responses/LocalTournamentRatingResponse.h"
#include "protocol/messages/responses/OpenHeroPathSlotResponse.h"
#include "protocol/messages/responses/GetPendingRewardsResponse.h"
#include "protocol/messages/responses/LevelUpResponse.h"
#include "protocol/messages/responses/MergeShardsResponse.h"
#include "protocol/messages/responses/OpenBoosterResponse.h"
#include "protocol/messages/responses/OpenPendingLootboxResponse.h"
#include "protocol/messages/responses/BuySubsOfferResponse.h"
#include "protocol/messages/responses/GetAccountSubsOffersResponse.h"
#include "protocol/messages/responses/RecieveNextSubsOfferRewardResponse.h"
#include "protocol/messages/responses/RemoveDeckResponse.h"
#include "protocol/messages/responses/RewardedVideoResponse.h"
#include "protocol/messages/responses/SaveCardResponse.h"
#include "protocol/messages/responses/UpdateEventsCounterResponse.h"
#include "protocol/messages/responses/UpdateLegendaryPlaceResponse.h"
#include "protocol/messages/responses/UpgradeMateResponse.h"
#include "protocol/service/GameService.h"
#include "rules/engine/LevelUpRequest.h"

namespace korv::service_test {

namespace ops = KorvaneServer::Operations;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::OperationsCalculator;
using Armor = AccountData::ArmorType;
using Cards = korv::Dictionary<int32_t, int32_t>;

namespace {

// A fixed day: 2026-03-02 12:00 UTC.
constexpr int64_t kCaseTime = 63907444800000LL;
// Whole days in the fixed time: 63907444800000 / 86400000 is 739669.5, and the integer division
// drops the half day of noon, leaving 739669. Daily tasks, battle-pass seasons and tournament ids
// are counted from this number, so another kCaseTime moves them all; the offsets from the day used
// below, such as kToday + 6 for a season's end, hold for this day.
constexpr int32_t kToday = static_cast<int32_t>(kCaseTime / 86400000);

// Returns a builder instead of a request, so each run of a case gets a new object that it may
// change, as a test does when it sets the requestUID. Request has to be named at the call because
// it cannot be deduced from a lambda; naming it is also what lets the fill functions take auto&.
template <class Request>
std::function<std::shared_ptr<AbstractOperation>()> Make(std::function<void(Request&)> fill = {}) {
    // fill is captured by copy since the builder is kept in the table long after this call has
    // returned. It runs when the request is built, so whatever it reads from the game parameters
    // or card tables is read then, not when the table of cases is made.
    return [fill] {
        auto request = std::make_shared<Request>();
        if (fill) fill(*request);
        return request;
    };
}

// Gives the answer as the type a case expects. The reference points into the caller's answer and
// lives no longer than it does. An answer of another type throws, and GoogleTest then fails the
// whole test at that case, so the cases after it in the loop are not run; an EXPECT would let the
// checks go on with a wrong object.
template <class Response>
const Response& As(const AbstractResponse& response) {
    const auto* typed = dynamic_cast<const Response*>(&response);
    if (!typed) throw std::runtime_error("the answer is not a " + Response::StaticClassInfo().name);
    return *typed;
}

// Counts the copies of one card. A card with no entry counts as 0, so a case can compare before
// and after even when the request gives the account its first copy, as the upgrade from 1001 to
// 1002 does.
int32_t Owned(const AccountData& account, int32_t cardId) {
    const AccountData::AccountCard* card = account.cardsOwned.Find(cardId);
    return card ? card->count : 0;
}

// Sums copies, not different cards, so a second copy of a card already owned raises it by one. It
// serves the random results, where a case cannot know in advance which card to look at.
int32_t OwnedTotal(const AccountData& account) {
    int32_t total = 0;
    for (const auto& [id, card] : account.cardsOwned) total += card.count;
    return total;
}

// The deck must exist, since GetDeck gives null for an unknown id and the result is used at once.
// Entries with count 0 are left out, so a card listed with no copies and a card not listed compare
// equal, and the expected dictionary names just the cards that are in the deck.
Cards DeckCards(const AccountData& account, int32_t deckId) {
    Cards nonZero;
    for (const auto& [id, count] : account.GetDeck(deckId)->ToCardsDictionary())
        if (count != 0) nonZero.Set(id, count);
    return nonZero;
}

// Reads one kind of cash by its index. at() throws for a slot the account does not have, so a
// short cash vector shows up as a failed test and not as a stray value.
int32_t Slot(const AccountData& account, int slot) { return account.cash.at(static_cast<size_t>(slot)); }

// More base cards for the power armour, each at its deck limit, than a deck may hold.
Cards OversizedDeck() {
    // Each card goes in at its own amountRestriction, so the deck breaks the size rule without
    // breaking the rule on copies. The function has no randomness: the case calls it once to give
    // the account the cards and once to fill the request, and both calls must return the same
    // deck.
    Cards cards;
    int32_t total = 0;
    for (const KorvaneServer::GameData::CardData* card : KorvaneServer::GameData::CardsDB::Iterator()) {
        // Tested before a card is added, so the loop ends only when the total is already above
        // maxDeckSize. With a limit of 40 and cards of 3 copies, for instance, 13 cards make 39,
        // the fourteenth makes 42, and the next pass stops.
        if (total > GameParameters::maxDeckSize) break;
        // A card with a lesserCardId is an upgrade of another card and is passed over, and so is a
        // card the power armour cannot use; otherwise the refusal could come from the armour and
        // not from the size.
        if (card->lesserCardId != 0 || !card->IsCompatibleArmorType(Armor::PowerArmor)) continue;
        cards.Set(card->id, card->amountRestriction);
        total += card->amountRestriction;
    }
    return cards;
}

// A day's list holding only task 1, with the given points and reward flag. The day is part of the
// value because a list counts for its own day alone; one case takes a day off to show it.
ServiceState::DailyTasks TaskToday(int64_t points, bool taken) { return {kToday, {{1, points, taken}}}; }

// Rows for decks. The sample account starts with one power armour deck, id 1, and deck 2 for
// armour 1. Each row gives its name, an optional change to the start, the request, whether it is
// refused and the checks on the result; the checks stay empty for a refusal, whose outcome is the
// same for every case and is tested by the caller.
std::vector<ServiceCase> DeckCases() {
    return {
        {"a deck rewritten with owned cards and renamed", {},
         Make<ops::ModifyDeckRequest>([](auto& r) {
             r.deckId = 1;
             // The request carries the whole new deck, not a difference: after it the deck holds
             // these three cards with two copies each and nothing it held before.
             r.deckCards = Cards{{1001, 2}, {1005, 2}, {1501, 2}};
             r.deckName = "Assault";
         }),
         false,
         [](const AccountData&, const AccountData& after, const ServiceState&, const AbstractResponse&) {
             EXPECT_EQ(DeckCards(after, 1), (Cards{{1001, 2}, {1005, 2}, {1501, 2}}));
             EXPECT_EQ(after.GetDeck(1)->name, "Assault");
         },
         true},
        {"a card the account does not own", {},
         Make<ops::ModifyDeckRequest>([](auto& r) {
             r.deckId = 1;
             // The account has no copy of 1002 at the start. The upgrade case further down counts
             // on the same card, which it gains by merging copies of 1001.
             r.deckCards = Cards{{1002, 1}};
         }),
         true, {}},
        {"more copies than the account owns", {},
         Make<ops::ModifyDeckRequest>([](auto& r) {
             r.deckId = 1;
             // One copy more than the first case puts in: two of 1005 are accepted there, three
             // are refused here, so the pair marks the limit set by what the account owns.
             r.deckCards = Cards{{1005, 3}};
         }),
         true, {}},
        {"a deck over its size",
         [](AccountData& a, ServiceState&) {
             // The account is given the very cards the request asks for, so ownership cannot be
             // the reason for the refusal and the size of the deck is left as the one rule broken.
             for (const auto& [id, count] : OversizedDeck()) AccountUtils::AddAccountCard(a, id, count);
         },
         Make<ops::ModifyDeckRequest>([](auto& r) {
             r.deckId = 1;
             r.deckCards = OversizedDeck();
         }),
         true, {}},
        {"an unknown deck", {}, Make<ops::ModifyDeckRequest>([](auto& r) { r.deckId = 99; }), true, {}},
        {"a deck added", {},
         Make<ops::AddDeckRequest>([](auto& r) {
             // The request has no deck id; the service picks it and tells it in the answer, which
             // is 5 on the sample account.
             r.deckName = "Second";
             r.armorType = Armor::PowerArmor;
         }),
         false,
         [](const AccountData&, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             EXPECT_EQ(As<ops::AddDeckResponse>(answer).deckId, 5);
             EXPECT_EQ(after.GetDeckIdsOfArmor(Armor::PowerArmor), (std::vector<int32_t>{1, 5}));
             EXPECT_EQ(after.GetDeck(5)->name, "Second");
             // Adding a deck does not select it. The power armour's current deck is still 1, and
             // choosing 5 takes a SelectCurrentDeckRequest of its own.
             EXPECT_EQ(after.currentDecks[0], 1);
         }},
        {"a deck past the armour's limit",
         [](AccountData& a, ServiceState&) {
             // Fills the armour up to six decks whatever the sample begins with. It has one, so
             // five are added with ids 10 to 14, which keeps them clear of the sample's own ids;
             // the request then asks for a seventh. The loop's condition counts decks and not ids,
             // so it ends at the limit itself.
             for (int32_t id = 10; a.GetDeckIdsOfArmor(Armor::PowerArmor).size() < 6; ++id) a.AddNewDeck(Armor::PowerArmor, id, "");
         },
         Make<ops::AddDeckRequest>([](auto& r) { r.armorType = Armor::PowerArmor; }), true, {}},
        {"a deck made current", [](AccountData& a, ServiceState&) { a.AddNewDeck(Armor::PowerArmor, 5, "Second"); },
         Make<ops::SelectCurrentDeckRequest>([](auto& r) { r.deckId = 5; }), false,
         [](const AccountData&, const AccountData& after, const ServiceState&, const AbstractResponse&) {
             EXPECT_EQ(after.currentDecks[0], 5);
         }},
        {"an armour's last deck stays", {}, Make<ops::RemoveDeckRequest>([](auto& r) { r.deckId = 1; }), false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             // Not a refusal: the request is answered, and a deckId of -1 says that nothing was
             // removed. A client that waits for the answer gets one, while the account's record
             // stays the same byte for byte.
             EXPECT_EQ(As<ops::RemoveDeckResponse>(answer).deckId, -1);
             EXPECT_EQ(RecordOf(after), RecordOf(before));
         }},
        {"a deck removed", [](AccountData& a, ServiceState&) { a.AddNewDeck(Armor::PowerArmor, 5, "Second"); },
         Make<ops::RemoveDeckRequest>([](auto& r) { r.deckId = 5; }), false,
         [](const AccountData&, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             EXPECT_EQ(As<ops::RemoveDeckResponse>(answer).deckId, 5);
             // GetDeck returns null for an id the account does not have, which is how the removal
             // shows.
             EXPECT_EQ(after.GetDeck(5), nullptr);
         }},
        {"an armour's deck ids", {}, Make<ops::GetArmorDeckIdsRequest>([](auto& r) { r.armorType = 1; }), false,
         [](const AccountData&, const AccountData&, const ServiceState&, const AbstractResponse& answer) {
             // armorType is a plain number in this request, not the ArmorType enum used in the
             // others. Armour 1 has the single deck 2.
             EXPECT_EQ(As<ops::GetArmorDeckIdsResponse>(answer).deckIds, std::vector<int32_t>{2});
         }},
    };
}

// Rows for crafting, boosters, shards, broken cards, upgrades and disassembly. Some of these draw
// at random; their checks follow what the answer says was drawn and compare the account with it,
// so they hold for any outcome.
std::vector<ServiceCase> CardCases() {
    return {
        {"a craft in the forge", {},
         Make<ops::CraftCardRequest>(
             [](auto& r) { r.craftLevel = static_cast<AccountUtils::CraftLevel>(GameParameters::craftLevel); }),
         false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             const auto& craft = As<ops::CraftCardResponse>(answer);
             // An ASSERT leaves only this check function, which has to return void for the macro
             // to compile; the caller goes on with the files and the next case.
             ASSERT_NE(KorvaneServer::GameData::CardsDB::TryGet(craft.cardId), nullptr);
             // The roll decides which branch is tested. Success adds one copy of the card named in
             // the answer and records it as last crafted; a failed roll is still a proper answer,
             // and the number of cards owned must not have changed.
             if (craft.success) {
                 EXPECT_EQ(Owned(after, craft.cardId), Owned(before, craft.cardId) + 1);
                 EXPECT_EQ(after.lastCraftedCard, (std::vector<int32_t>{craft.cardId, 0}));
             } else {
                 EXPECT_EQ(OwnedTotal(after), OwnedTotal(before));
             }
         }},
        {"a craft at the booster's level",
         {}, Make<ops::CraftCardRequest>([](auto& r) { r.craftLevel = AccountUtils::CraftLevel::Booster; }), true, {}},
        {"a booster without gold", [](AccountData& a, ServiceState&) { a.cash[OperationsCalculator::INDEX_GOLD] = 0; },
         Make<ops::OpenBoosterRequest>(), true, {}},
        {"a booster opened", [](AccountData& a, ServiceState&) { a.cash[OperationsCalculator::INDEX_GOLD] = 3; },
         Make<ops::OpenBoosterRequest>(), false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             // Three gold pays for this booster with two left over, so the check sees a charge of
             // exactly one and not an emptied slot.
             const auto& cards = As<ops::OpenBoosterResponse>(answer).cardIds;
             EXPECT_EQ(static_cast<int32_t>(cards.size()), GameParameters::boosterCardsCount);
             EXPECT_EQ(Slot(after, OperationsCalculator::INDEX_GOLD), 2) << "one gold a booster";
             EXPECT_EQ(OwnedTotal(after), OwnedTotal(before) + static_cast<int32_t>(cards.size()));
             // Greater than, not plus one, because a booster may hold the same card twice; the
             // exact number of copies is covered by the total above.
             for (int32_t id : cards) EXPECT_GT(Owned(after, id), Owned(before, id)) << id;
         },
         true},
        {"shards merged into cards", [](AccountData& a, ServiceState&) { a.shards.Set(1005, 25); },
         Make<ops::MergeShardsRequest>([](auto& r) { r.cardId = 1005; }), false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             // The 25 shards are split by the forge price: the quotient becomes cards and the
             // remainder stays as shards. At a price of 10, for example, that is 2 cards and 5
             // shards left. The case reads the price from the parameters, so it follows a change
             // of the sample's value.
             const int32_t perCard = GameParameters::shardsToForge;
             const auto& merged = As<ops::MergeShardsResponse>(answer);
             EXPECT_EQ(merged.cardId, 1005);
             EXPECT_EQ(merged.count, 25 / perCard);
             EXPECT_EQ(after.shards.At(1005), 25 % perCard);
             EXPECT_EQ(Owned(after, 1005), Owned(before, 1005) + 25 / perCard);
         },
         true},
        {"too few shards merged", [](AccountData& a, ServiceState&) { a.shards.Set(1101, GameParameters::shardsToForge - 1); },
         Make<ops::MergeShardsRequest>([](auto& r) { r.cardId = 1101; }), true, {}},
        {"shards of a card without any", {}, Make<ops::MergeShardsRequest>([](auto& r) { r.cardId = 1101; }), true, {}},
        {"a broken card saved", [](AccountData& a, ServiceState&) {
             // The pair holds the broken card's id and the number of tries already made; {0, 0}
             // afterwards means that no card is waiting. All five kinds of cash are set to 1000,
             // so the price can be paid in whichever slots it uses.
             a.saveCard = {1104, 0};
             a.cash = {1000, 1000, 1000, 1000, 1000};
         },
         Make<ops::SaveCardRequest>(), false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             // The sample's save row: certain success at its Epic price.
             int32_t chance = 0, product = 0;
             // The price is worked out from the copy made before the request, with the try number
             // 0 that the start holds. chance and product are outputs the call fills in; this case
             // needs only the price, and compares all five slots with it.
             const std::vector<int32_t> price = OperationsCalculator::GetBrokenCardSaveCost(before, 1104, 0, chance, product);
             const auto& saved = As<ops::SaveCardResponse>(answer);
             EXPECT_TRUE(saved.success);
             EXPECT_EQ(Owned(after, 1104), Owned(before, 1104) + 1);
             EXPECT_EQ(after.saveCard, (std::vector<int32_t>{0, 0}));
             for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Slot(after, slot), Slot(before, slot) - price.at(slot)) << slot;
         },
         true},
        {"a broken card's second try fails", [](AccountData& a, ServiceState&) {
             a.saveCard = {1104, 1};
             a.cash = {1000, 1000, 1000, 1000, 1000};
         },
         Make<ops::SaveCardRequest>(), false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             // The sample's second-try row never holds: charged at its price, the next try offered.
             int32_t chance = -1, product = 0;
             const std::vector<int32_t> price = OperationsCalculator::GetBrokenCardSaveCost(before, 1104, 1, chance, product);
             EXPECT_EQ(chance, 0);
             const auto& saved = As<ops::SaveCardResponse>(answer);
             // A failed try is an answer and not a refusal: the price is gone, no card is gained,
             // and the card stays savable. The level goes from 1 to 2, in the answer as well as in
             // the account, which sets the terms of the next try.
             EXPECT_FALSE(saved.success);
             EXPECT_EQ(saved.saveLevel, 2);
             EXPECT_EQ(Owned(after, 1104), Owned(before, 1104));
             EXPECT_EQ(after.saveCard, (std::vector<int32_t>{1104, 2}));
             for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Slot(after, slot), Slot(before, slot) - price.at(slot)) << slot;
             // Without this the slot comparison would also pass for a price of all zeros, and the
             // case would not show that a failed try is paid for.
             EXPECT_GT(price.at(OperationsCalculator::INDEX_ENERGY), 0);
         },
         true},
        {"a broken card saved without the price", [](AccountData& a, ServiceState&) {
             // Level 0 would succeed if it were paid for, so the empty purse is the only thing in
             // the way. The refusal must also keep the broken card waiting.
             a.saveCard = {1104, 0};
             a.cash = {0, 0, 0, 0, 0};
         },
         Make<ops::SaveCardRequest>(), true, {}},
        {"no broken card to save", {}, Make<ops::SaveCardRequest>(), true, {}},
        {"a save logged", {},
         Make<ops::LogSaveCardRequest>([](auto& r) {
             // The request describes a card and a purchase, yet grants and charges nothing; the
             // comparison of whole records shows that no field of the account follows it.
             r.cardId = 1104;
             r.cardRarity = 3;
             r.isPurchase = true;
         }),
         false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse&) {
             EXPECT_EQ(RecordOf(after), RecordOf(before));
         },
         true},
        {"copies in decks upgraded, the check skipped", {},
         Make<ops::UpgradeCardsRequest>([](auto& r) {
             r.cardId = 1001;
             r.count = 1;
             // Says that the check of cards used in decks is to be skipped. The case after the
             // next two lines of checks sends the same upgrade without it and is refused, because
             // the copies it would use up are in decks.
             r.cardsUseCheckIsSkipped = true;
         }),
         false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse&) {
             // One upgrade uses two copies of 1001 and gives one of 1002, the card next above it.
             EXPECT_EQ(Owned(after, 1001), Owned(before, 1001) - 2);
             EXPECT_EQ(Owned(after, 1002), Owned(before, 1002) + 1);
         },
         true},
        {"copies the decks need", {},
         Make<ops::UpgradeCardsRequest>([](auto& r) {
             r.cardId = 1001;
             r.count = 1;
         }),
         true, {}},
        {"more upgrades than copies", {},
         Make<ops::UpgradeCardsRequest>([](auto& r) {
             r.cardId = 1001;
             // Two upgrades would take four copies of 1001, more than the account has. The deck
             // check is skipped here so that it cannot be the reason for the refusal.
             r.count = 2;
             r.cardsUseCheckIsSkipped = true;
         }),
         true, {}},
        {"a copy disassembled for parts", {},
         Make<ops::DisassembleCardRequest>([](auto& r) {
             r.cardId = 1005;
             r.count = 1;
             r.cardsUseCheckIsSkipped = true;
         }),
         false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             const auto& parts = As<ops::DisassembleCardsResponse>(answer);
             EXPECT_EQ(parts.Amount, 1);
             // The expected reward comes from the same calculator the rules use, so this checks
             // that the service pays and reports that sum, not that the sum itself is right. The
             // line on parts below then ties the reported reward to the account.
             EXPECT_EQ(parts.RewardedCash, OperationsCalculator::GetDisassembleReward(1005, 1));
             EXPECT_EQ(Owned(after, 1005), Owned(before, 1005) - 1);
             EXPECT_EQ(Slot(after, OperationsCalculator::INDEX_PARTS),
                       Slot(before, OperationsCalculator::INDEX_PARTS) + parts.RewardedCash[OperationsCalculator::INDEX_PARTS]);
         }},
        {"a card not owned disassembled", {},
         Make<ops::DisassembleCardRequest>([](auto& r) {
             r.cardId = 1002;
             r.count = 1;
         }),
         true, {}},
        {"an unknown upgrade chosen", {}, Make<ops::SelectUpgradesRequest>([](auto& r) { r.upgradesIds = {999999}; }),
         true, {}},
    };
}

// Rows for purchases with cash and for real money. They separate two sources of a price: a row of
// the shop brings its own, while a purchase without a row, with shopResourceId -1, is accepted
// only at the price the rules give it.
std::vector<ServiceCase> PurchaseCases() {
    return {
        {"a shop item bought for credits", {},
         Make<ops::BuyRewardForCashRequest>([](auto& r) {
             r.price = {1, 0, 0, 0, 0};  // the shop's price counts, not the client's
             r.shopResourceId = 2;
             r.rewardId = 102;
         }),
         false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             const auto& bought = As<ops::BuyRewardForCashResponse>(answer);
             // The request offered 1 credit; the answer and the account both show the shop's 200.
             // Reward 102 is worth 20 parts, and the same figure appears again where waiting
             // rewards are claimed.
             EXPECT_EQ(bought.price, (std::vector<int32_t>{200, 0, 0, 0, 0}));
             EXPECT_EQ(Slot(after, OperationsCalculator::INDEX_CREDITS), Slot(before, OperationsCalculator::INDEX_CREDITS) - 200);
             EXPECT_EQ(Slot(after, OperationsCalculator::INDEX_PARTS), Slot(before, OperationsCalculator::INDEX_PARTS) + 20);
         },
         true},
        {"a shop item of the store", {},
         Make<ops::BuyRewardForCashRequest>([](auto& r) {
             // This shop row cannot be had through the cash request, and the service refuses it
             // before any reward is given. The reward asked for is left as the row's own, so that
             // the refusal comes from the kind of sale.
             r.shopResourceId = 3;
             r.rewardId = 104;
         }),
         true, {}},
        {"a shop item asked for another reward", {},
         Make<ops::BuyRewardForCashRequest>([](auto& r) {
             r.shopResourceId = 2;
             // Reward 101 exists, as the waiting rewards below show, but shop row 2 sells 102. The
             // row and the reward in a request have to belong together, or a client could name a
             // cheap row and ask for something dearer.
             r.rewardId = 101;
         }),
         true, {}},
        {"a deck slot bought for credits", {},
         Make<ops::BuyRewardForCashRequest>([](auto& r) {
             r.price = {1000, 0, 0, 0, 0};
             // No shop row stands behind a deck slot; -1 says so, and the reward id 666 marks what
             // is bought. The price in the request matters here and has to be the full 1000
             // credits.
             r.shopResourceId = -1;
             r.rewardId = 666;
         }),
         false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse&) {
             EXPECT_EQ(Slot(after, OperationsCalculator::INDEX_CREDITS), Slot(before, OperationsCalculator::INDEX_CREDITS) - 1000);
         }},
        {"a deck slot at a price of the client's", {},
         Make<ops::BuyRewardForCashRequest>([](auto& r) {
             // In contrast to the shop item above, whose wrong price is quietly replaced, a wrong
             // price without a shop row is refused.
             r.price = {1, 0, 0, 0, 0};
             r.shopResourceId = -1;
             r.rewardId = 666;
         }),
         true, {}},
        {"a deck slot without the credits", [](AccountData& a, ServiceState&) { a.cash[0] = 999; },
         Make<ops::BuyRewardForCashRequest>([](auto& r) {
             r.price = {1000, 0, 0, 0, 0};
             r.shopResourceId = -1;
             r.rewardId = 666;
         }),
         true, {}},
        {"an in-app product bought for real money", {},
         Make<ops::PurchaseCashRequest>([](auto& r) { r.selectedProduct = 8; }), false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             const auto& paid = As<ops::PaidOperationResponse>(answer);
             // No real payment stands behind the answer, and the three flags say so to the client:
             // a test purchase, seen for the first time and already complete. The product's 1000
             // credits are granted at once.
             EXPECT_TRUE(paid.isTestPurchase);
             EXPECT_FALSE(paid.alreadyProcessed);
             EXPECT_FALSE(paid.isPendingPurchase);
             EXPECT_EQ(Slot(after, OperationsCalculator::INDEX_CREDITS), Slot(before, OperationsCalculator::INDEX_CREDITS) + 1000);
         },
         true},
        {"the premium pass bought for real money", {},
         Make<ops::PurchaseCashRequest>([](auto& r) { r.selectedProduct = 7600; }), false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse&) {
             // The pass runs to the last day of the current season, not for a fixed number of days
             // from the purchase. The season ends on day 739675, which is 739669 + 6; bought on
             // that last day, the pass would end the same day. No points come with this product.
             EXPECT_EQ(state.battlePass.premiumLastDay, kToday + 6);
             EXPECT_EQ(state.battlePass.points, 0);
         }},
        {"the premium pass with ten levels bought at level 3", [](AccountData&, ServiceState& s) { s.battlePass.points = 300; },
         Make<ops::PurchaseCashRequest>([](auto& r) { r.selectedProduct = 7601; }), false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse&) {
             // The pass lasts as long as without the extra levels. A level is worth 100 points, so
             // 300 is level 3 and ten more levels would make 1300; only 700 are added.
             EXPECT_EQ(state.battlePass.premiumLastDay, kToday + 6);
             // Ten levels from level 3 pass the highest: the points missing to its 1000.
             EXPECT_EQ(state.battlePass.points, 1000);
         }},
        {"an in-app product the table does not hold", {},
         Make<ops::PurchaseCashRequest>([](auto& r) { r.selectedProduct = 99; }), true, {}},
        {"a conversion pack", {},
         Make<ops::ConvertCashRequest>([](auto& r) { r.conversionPack = ops::ConvertCashRequest::CashConversionPack::BoosterPack1; }),
         false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse&) {
             std::vector<int32_t> expected = before.cash;
             const std::vector<int32_t> pack =
                 OperationsCalculator::GetCashConversionPackCost(ops::ConvertCashRequest::CashConversionPack::BoosterPack1);
             // The pack's cost is taken away slot by slot, so a positive entry is paid and a
             // negative one is gained. It needs an entry for each slot of the account's cash,
             // since the loop runs over the account's slots.
             for (size_t i = 0; i < expected.size(); ++i) expected[i] -= pack[i];
             EXPECT_EQ(after.cash, expected);
         }},
    };
}

// Rows for claims: waiting rewards, daily tasks, battle-pass levels and the daily login. The state
// decides what may be claimed, and each claim leaves a mark there that stops a second one; the
// refused rows each break one of the conditions and keep the others.
std::vector<ServiceCase> RewardCases() {
    return {
        {"the waiting rewards claimed", [](AccountData&, ServiceState& s) { s.pendingRewards = {101, 102}; },
         Make<ops::GetPendingRewardsRequest>([](auto& r) { r.claimRewards = true; }), false,
         [](const AccountData& before, const AccountData& after, const ServiceState& state, const AbstractResponse& answer) {
             const auto& claimed = As<ops::GetPendingRewardsResponse>(answer);
             // Guards the size check below, since the list is optional in the answer. Rewards 101
             // and 102 pay 100 credits and 20 parts, and the waiting list must be empty afterwards
             // or the next claim would pay them again.
             ASSERT_TRUE(claimed.rewards);
             EXPECT_EQ(claimed.rewards->size(), 2u);
             EXPECT_EQ(Slot(after, 0), Slot(before, 0) + 100);
             EXPECT_EQ(Slot(after, 1), Slot(before, 1) + 20);
             EXPECT_TRUE(state.pendingRewards.empty());
         },
         true},
        {"a claim with nothing waiting", {}, Make<ops::GetPendingRewardsRequest>([](auto& r) { r.claimRewards = true; }),
         false,
         [](const AccountData& before, const AccountData& after, const ServiceState& state, const AbstractResponse& answer) {
             const auto& claimed = As<ops::GetPendingRewardsResponse>(answer);
             EXPECT_FALSE(claimed.hasPendingRewards);
             // An absent list and an empty one mean the same to a client, so either is accepted.
             // Claiming with nothing waiting is answered, not refused.
             EXPECT_TRUE(!claimed.rewards || claimed.rewards->empty());
             EXPECT_EQ(RecordOf(after), RecordOf(before));
             EXPECT_TRUE(state.pendingRewards.empty());
         }},
        {"the waiting rewards only looked at", [](AccountData&, ServiceState& s) { s.pendingRewards = {101}; },
         Make<ops::GetPendingRewardsRequest>(), false,
         [](const AccountData& before, const AccountData& after, const ServiceState& state, const AbstractResponse& answer) {
             // claimRewards is left at its default here, and the request then only reports. The
             // reward is still waiting afterwards and the account is unchanged, so a client may
             // ask as often as it likes.
             EXPECT_TRUE(As<ops::GetPendingRewardsResponse>(answer).hasPendingRewards);
             EXPECT_EQ(RecordOf(after), RecordOf(before));
             EXPECT_EQ(state.pendingRewards, std::vector<int32_t>{101});
         }},
        {"a finished daily task's reward", [](AccountData&, ServiceState& s) { s.dailyTasks = TaskToday(3000, false); },
         Make<ops::ClaimDailyTaskRewardRequest>([](auto& r) { r.taskId = 1; }), false,
         [](const AccountData& before, const AccountData& after, const ServiceState& state, const AbstractResponse&) {
             // Task 1 is complete at 3000 points. Its claim pays 120 credits, marks the task as
             // taken and also adds 50 points to the battle pass, so one request changes both the
             // account and the state.
             EXPECT_EQ(Slot(after, 0), Slot(before, 0) + 120);
             EXPECT_TRUE(state.dailyTasks.tasks[0].rewardTaken);
             EXPECT_EQ(state.battlePass.points, 50);
         }},
        {"an unfinished daily task", [](AccountData&, ServiceState& s) { s.dailyTasks = TaskToday(2999, false); },
         Make<ops::ClaimDailyTaskRewardRequest>([](auto& r) { r.taskId = 1; }), true, {}},
        {"a daily task's reward taken twice", [](AccountData&, ServiceState& s) { s.dailyTasks = TaskToday(3000, true); },
         Make<ops::ClaimDailyTaskRewardRequest>([](auto& r) { r.taskId = 1; }), true, {}},
        {"a daily task of yesterday",
         [](AccountData&, ServiceState& s) {
             s.dailyTasks = TaskToday(3000, false);
             // The task is finished and its reward not taken, so only the day, 739668 in place of
             // 739669, is wrong. An unclaimed reward is lost when its day has passed.
             --s.dailyTasks.day;
         },
         Make<ops::ClaimDailyTaskRewardRequest>([](auto& r) { r.taskId = 1; }), true, {}},
        {"a battle-pass level reached", [](AccountData&, ServiceState& s) { s.battlePass.points = 150; },
         Make<ops::ClaimBattlePassRewardRequest>([](auto& r) { r.level = 1; }), false,
         [](const AccountData& before, const AccountData& after, const ServiceState& state, const AbstractResponse&) {
             // 150 points are enough for level 1, at 100, and not for level 2, at 200, which a
             // later case asks for and is refused. The claim pays 150 credits and notes the level
             // among the common ones; the points themselves are not spent.
             EXPECT_EQ(Slot(after, 0), Slot(before, 0) + 150);
             EXPECT_EQ(state.battlePass.commonClaimed, std::vector<int32_t>{1});
         }},
        {"a battle-pass level claimed before", [](AccountData&, ServiceState& s) {
             s.battlePass.points = 150;
             s.battlePass.commonClaimed = {1};
         },
         Make<ops::ClaimBattlePassRewardRequest>([](auto& r) { r.level = 1; }), true, {}},
        {"a premium level with the premium pass", [](AccountData&, ServiceState& s) {
             s.battlePass.points = 450;
             // The pass ends today, and today still counts: the last day is included. Its 450
             // points reach level 4, so level 3 is clear of the limit and the pass is what this
             // case tests.
             s.battlePass.premiumLastDay = kToday;
         },
         Make<ops::ClaimBattlePassRewardRequest>([](auto& r) {
             r.level = 3;
             r.isPremium = true;
         }),
         false,
         [](const AccountData& before, const AccountData& after, const ServiceState& state, const AbstractResponse&) {
             EXPECT_EQ(Slot(after, 1), Slot(before, 1) + 100);
             // Premium claims are kept in a list apart from the common ones, so the same level can
             // be claimed once on each track.
             EXPECT_EQ(state.battlePass.premiumClaimed, std::vector<int32_t>{3});
         }},
        {"a battle-pass level not reached", [](AccountData&, ServiceState& s) { s.battlePass.points = 150; },
         Make<ops::ClaimBattlePassRewardRequest>([](auto& r) { r.level = 2; }), true, {}},
        {"a premium level without the premium pass", [](AccountData&, ServiceState& s) { s.battlePass.points = 150; },
         Make<ops::ClaimBattlePassRewardRequest>([](auto& r) {
             // The points are enough for level 1, which the common track would pay; the missing
             // pass alone makes the service refuse.
             r.level = 1;
             r.isPremium = true;
         }),
         true, {}},
        {"no daily login reward due", {}, Make<ops::GetDailyRewardRequest>(), false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             // typeid on a reference to a polymorphic object gives its real type, so this demands
             // the plain base answer and not some response derived from it. A dynamic_cast could
             // not tell the two apart.
             EXPECT_EQ(typeid(answer), typeid(AbstractResponse));
             EXPECT_EQ(RecordOf(after), RecordOf(before));
         }},
    };
}

// Rows for levels, daily tasks, counters and ratings. Note that a level-up without the money is
// answered with a state that says so, while a purchase without the money is refused; both leave
// the account as it was.
std::vector<ServiceCase> ProgressionCases() {
    return {
        {"an armour's level raised", {}, Make<KorvaneServer::GameOperations::LevelUpRequest>(), false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             const auto& level = As<ops::LevelUpResponse>(answer);
             EXPECT_EQ(level.state, ops::LevelUpState::SUCCESS);
             // The request is left at its defaults and so raises the level at index 0. The exact
             // price is not fixed here, only that credits were taken.
             EXPECT_EQ(level.newLevel, before.armorLevels[0] + 1);
             EXPECT_EQ(after.armorLevels[0], before.armorLevels[0] + 1);
             EXPECT_LT(Slot(after, 0), Slot(before, 0));
         },
         true},
        {"an armour's level without the price", [](AccountData& a, ServiceState&) { a.cash[0] = 0; },
         Make<KorvaneServer::GameOperations::LevelUpRequest>(), false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             // The client is told the reason through the answer's state, so refused is false for
             // this row although nothing happens. The record comparison shows that neither the
             // level nor the cash moved.
             EXPECT_EQ(As<ops::LevelUpResponse>(answer).state, ops::LevelUpState::NOT_ENOUGH_MONEY);
             EXPECT_EQ(RecordOf(after), RecordOf(before));
         }},
        {"a mate's level raised", {}, Make<ops::UpgradeMateRequest>(), false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             const auto& mate = As<ops::UpgradeMateResponse>(answer);
             EXPECT_EQ(mate.levelUpState, ops::LevelUpState::SUCCESS);
             // The default request is for the first mate. The answer and the account must agree on
             // the new level, one above the level in the copy taken before.
             EXPECT_EQ(mate.level, before.matesData[0].level + 1);
             EXPECT_EQ(after.matesData[0].level, before.matesData[0].level + 1);
         }},
        {"an armour unlocked twice", {}, Make<ops::UnlockArmorRequest>(), true, {}},
        {"the day's tasks given", {}, Make<ops::DailyTasksRequest>(), false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse& answer) {
             // One of each ordinary type of the sample (missions, combat, shop); the premium one needs premium.
             EXPECT_EQ(As<ops::DailyTaskResponse>(answer).DailyTasks.size(), 3u);
             // The list is stored with the day it was given, which is what later lets a claim tell
             // today's tasks from yesterday's.
             EXPECT_EQ(state.dailyTasks.day, kToday);
             EXPECT_EQ(state.dailyTasks.tasks.size(), 3u);
         }},
        {"an event counter moved, and the task it scores",
         [](AccountData&, ServiceState& s) { s.dailyTasks = TaskToday(0, false); },
         Make<ops::UpdateEventsCounterRequest>([](auto& r) {
             // Counter 73 is the one task 1 is scored by, so the same 500 arrive twice: in the
             // account's counter and in the task's points, which started at 0. The task needs 3000
             // and stays unfinished.
             r.CounterId = 73;
             r.DeltaValue = 500;
         }),
         false,
         [](const AccountData&, const AccountData& after, const ServiceState& state, const AbstractResponse& answer) {
             EXPECT_EQ(As<ops::UpdateEventsCounterResponse>(answer).Value, 500);
             EXPECT_EQ(after.eventsCounters[73], 500);
             EXPECT_EQ(state.dailyTasks.tasks[0].points, 500);
         }},
        {"an event counter's kept value and the delta summed",
         [](AccountData& a, ServiceState&) { a.eventsCounters[9] = 40; },
         Make<ops::UpdateEventsCounterRequest>([](auto& r) {
             r.CounterId = 9;
             r.DeltaValue = 5;
         }),
         false,
         [](const AccountData&, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             const auto& moved = As<ops::UpdateEventsCounterResponse>(answer);
             EXPECT_EQ(moved.CounterId, 9);
             // The answer gives the new total, 40 + 5, and not the delta that was sent. Counter 9
             // brings no points for the hero path.
             EXPECT_EQ(moved.Value, 45);
             EXPECT_EQ(moved.PointsForHeroPath, 0);
             EXPECT_EQ(after.eventsCounters[9], 45);
         }},
        {"an unknown event counter", {},
         Make<ops::UpdateEventsCounterRequest>([](auto& r) { r.DeltaValue = 1; }), true, {}},
        {"a rating counter raised", {},
         Make<ops::IncrementRatingCounterRequest>([](auto& r) {
             // The request holds a list of increments, so several counters can be raised at once;
             // here it is one, raised by 2 from the sample's 0.
             KorvaneServer::Rating::RatingCounterIncrement increment;
             increment.counterId = static_cast<int32_t>(AccountData::PlayerRating::PvEMatches);
             increment.delta = 2;
             r.increments.push_back(increment);
         }),
         false,
         [](const AccountData&, const AccountData& after, const ServiceState&, const AbstractResponse&) {
             EXPECT_EQ(after.ratings[static_cast<size_t>(AccountData::PlayerRating::PvEMatches)], 2);
         }},
        {"a rating that is not for sale", {},
         Make<ops::PurchaseRatingCounterRequest>([](auto& r) { r.rating = AccountData::PlayerRating::Skulls; }), true,
         {}},
        {"the battle-pass progress", [](AccountData&, ServiceState& s) { s.battlePass.points = 120; },
         Make<ops::GetAccountBattlePassProgressRequest>(), false,
         [](const AccountData&, const AccountData&, const ServiceState&, const AbstractResponse& answer) {
             // The points are read from the service's state, not from the account, which has no
             // battle-pass progress to compare here.
             EXPECT_EQ(As<ops::GetAccountBattlePassProgressResponse>(answer).battlePassPoints, 120);
         }},
    };
}

// Rows for what the lobby shows: the ladder place and the battle-pass season. The requests ask for
// data, but the season one may also renew the stored progress when a new season has begun.
std::vector<ServiceCase> LobbyDataCases() {
    return {
        {"the ladder place the account holds", [](AccountData& a, ServiceState&) { a.legendaryLadderPlace = 17; },
         Make<ops::UpdateLegendaryPlaceRequest>(), false,
         [](const AccountData&, const AccountData&, const ServiceState&, const AbstractResponse& answer) {
             EXPECT_EQ(As<ops::UpdateLegendaryPlaceResponse>(answer).legendaryPlace, 17);
         }},
        // Seasons of 28 days: the case's day is the 22nd of season 26417.
        {"the running season with the account's progress", [](AccountData&, ServiceState& s) { s.battlePass.points = 120; },
         Make<ops::GetCurrentBattlePassDataRequest>(), false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse& answer) {
             const auto& season = As<ops::GetCurrentBattlePassDataResponse>(answer);
             // 739669 / 28 is 26416 with a remainder of 21, and seasons are numbered from 1, so
             // this is 26417. It began on day 739648 and its last day is 739648 + 27 = 739675, six
             // days from the case's day.
             EXPECT_EQ(season.battlePassData.seasonNumber, kToday / 28 + 1);
             EXPECT_EQ(season.battlePassData.lastDay, kToday + 6);
             // The dictionary type is borrowed from the decks: here the key is a level and the
             // value a reward id, not a card and its count.
             const Cards common{{1, 201}, {2, 202}, {3, 203}, {4, 7611}, {5, 7613}};
             const Cards premium{{1, 211}, {2, 7610}, {3, 213}, {4, 7612}, {5, 215}};
             EXPECT_EQ(season.battlePassData.commonRewardsByLevel, common);
             EXPECT_EQ(season.battlePassData.premiumRewardsByLevel, premium);
             EXPECT_EQ(season.battlePassData.startSeasonPosterBgKey, "BP_sample_season");
             EXPECT_EQ(season.battlePassData.startSeasonPosterTextKey, "battle_pass_poster_text_sample");
             // The poster shows reward 215, the premium reward of level 5 in the table above.
             EXPECT_EQ(season.battlePassData.startSeasonPosterRewardId, 215);
             ASSERT_TRUE(season.battlePassAccountData);
             EXPECT_EQ(season.battlePassAccountData->currentBattlePassPoints, 120);
             // The start sets the points alone. They are kept, and the state comes out stamped
             // with the running season, so that the next season can be told from this one.
             EXPECT_EQ(state.battlePass.season, kToday / 28 + 1);
         }},
        {"a season's progress on the next season's first day", [](AccountData&, ServiceState& s) {
             // The progress belongs to season 26416: 450 points, a pass up to that season's last
             // day, 739669 - 22 = 739647, and claimed levels on both tracks. A reset that forgot
             // one of these would show in the comparison with the fresh value below.
             s.battlePass = {450, kToday - 22, {1, 2}, {1}, kToday / 28};
         },
         Make<ops::GetCurrentBattlePassDataRequest>(), false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse& answer) {
             const auto& season = As<ops::GetCurrentBattlePassDataResponse>(answer);
             ASSERT_TRUE(season.battlePassAccountData);
             EXPECT_EQ(season.battlePassAccountData->currentBattlePassPoints, 0);
             EXPECT_TRUE(season.battlePassAccountData->commonRewardClaimedLevels.empty());
             // Everything starts again at zero, the premium pass included, and only the season
             // number is set. Comparing the whole value also covers the pass and the premium
             // claims, which the answer's checks do not look at.
             const ServiceState::BattlePass fresh{0, 0, {}, {}, kToday / 28 + 1};
             EXPECT_EQ(state.battlePass, fresh);
         }},
    };
}

// The sample's hero path: a week long; slot 1 (row 0) costs 10 points and pays reward 7701 (100 credits),
// slot 3 (row 0) 15 points, slot 4 (row 1) is reached from 1 or 2. A day of grace after its end.
constexpr int64_t kWeekMillis = 604800LL * 1000;
// The time after a run's end during which it is still shown and not replaced. The two cases on
// either side of this limit differ by a single millisecond.
constexpr int64_t kGraceMillis = 86400LL * 1000;

// A run with id 4 of tournament 1. The id is above 1 on purpose: a run begun in its place gets 5,
// so a replaced run can be told from a kept one and from the very first.
ServiceState::PersonalTournament HeroPathRun(int64_t endTime, int32_t points, std::vector<int32_t> claimed = {}) {
    return {4, 1, endTime, points, 0, std::move(claimed)};
}

// Replaces the whole list, so the case starts with exactly this run. The run is captured by copy
// because the returned function is called long after the argument has gone.
std::function<void(AccountData&, ServiceState&)> WithRun(ServiceState::PersonalTournament run) {
    return [run](AccountData&, ServiceState& s) { s.personalTournaments = {run}; };
}

std::function<std::shared_ptr<AbstractOperation>()> OpenSlot(int32_t slotId) {
    return Make<ops::OpenHeroPathSlotRequest>([slotId](auto& r) { r.slotId = slotId; });
}

// A slot the service does not open: the answer says so and nothing changes.
void ExpectNotOpened(const AccountData& before, const AccountData& after, const ServiceState& state,
                     const AbstractResponse& answer, const ServiceState::PersonalTournament& run) {
    EXPECT_FALSE(As<ops::OpenHeroPathSlotResponse>(answer).IsSuccess);
    EXPECT_FALSE(As<ops::OpenHeroPathSlotResponse>(answer).Rewards);
    // The complete list is compared, so a refused slot may neither cost points nor mark itself as
    // taken, nor cause another run to begin. The request itself is answered, with IsSuccess false
    // and no rewards.
    EXPECT_EQ(state.personalTournaments, std::vector<ServiceState::PersonalTournament>{run});
    EXPECT_EQ(RecordOf(after), RecordOf(before));
}

// Rows for the hero path. The runs are chosen so that one rule decides each slot: whether it is
// within reach, whether it can be paid for, and whether it was taken before. Opening a slot spends
// the points it costs.
std::vector<ServiceCase> HeroPathCases() {
    // Running for years: the loopback server answers at its own clock.
    const auto running = HeroPathRun(kCaseTime + 3650 * 86400000LL, 12);
    // Turns a run into a check function that expects the same run afterwards. The copy it keeps
    // must equal the one given to WithRun in the same row, or the comparison fails for a reason of
    // the table's own.
    const auto notOpened = [](ServiceState::PersonalTournament run) {
        return [run](const AccountData& before, const AccountData& after, const ServiceState& state,
                     const AbstractResponse& answer) { ExpectNotOpened(before, after, state, answer, run); };
    };
    return {
        {"a personal tournament begun", {}, Make<ops::GetPersonalTournamentsRequest>(), false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse& answer) {
             const auto& states = As<ops::GetPersonalTournamentsResponse>(answer).PersonalTournamentStates;
             ASSERT_TRUE(states);
             ASSERT_EQ(states->size(), 1u);
             // The first run of an account gets id 1. Asking for the list is what begins it, so
             // its week is counted from the request and ends at the case's time plus 604800000
             // milliseconds.
             EXPECT_EQ(states->front().Id, 1);
             EXPECT_EQ(states->front().TournamentDataId, 1);
             EXPECT_EQ(states->front().EndTime, kCaseTime + kWeekMillis);
             ASSERT_EQ(state.personalTournaments.size(), 1u);
             EXPECT_EQ(state.personalTournaments[0].endTime, kCaseTime + kWeekMillis);
         }},
        {"an ended run kept through its grace", WithRun(HeroPathRun(kCaseTime - kGraceMillis, 7, {1})),
         Make<ops::GetPersonalTournamentsRequest>(), false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse& answer) {
             const auto& states = *As<ops::GetPersonalTournamentsResponse>(answer).PersonalTournamentStates;
             ASSERT_EQ(states.size(), 1u);
             // The end lies exactly one day back, the last moment of the grace. The run keeps its
             // id, its 7 points and its claimed slot, so an ended run can still be shown.
             EXPECT_EQ(states[0].Id, 4);
             EXPECT_EQ(states[0].Points, 7);
             EXPECT_EQ(states[0].ClaimedRewardSlots, (korv::List<int32_t>{1}));
             EXPECT_EQ(state.personalTournaments[0].id, 4);
         }},
        {"a run replaced after its grace", WithRun(HeroPathRun(kCaseTime - kGraceMillis - 1, 7, {1})),
         Make<ops::GetPersonalTournamentsRequest>(), false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse& answer) {
             const auto& states = *As<ops::GetPersonalTournamentsResponse>(answer).PersonalTournamentStates;
             ASSERT_EQ(states.size(), 1u);
             // One millisecond later the same request drops the run and begins another. The id
             // goes on from 4 to 5, and points and claimed slots do not carry over; the new end is
             // a week from now.
             EXPECT_EQ(states[0].Id, 5);
             EXPECT_EQ(states[0].Points, 0);
             EXPECT_TRUE(states[0].ClaimedRewardSlots.empty());
             EXPECT_EQ(state.personalTournaments,
                       (std::vector<ServiceState::PersonalTournament>{{5, 1, kCaseTime + kWeekMillis, 0, 0, {}}}));
         }},
        {"a slot opened and its reward paid", WithRun(running), OpenSlot(1), false,
         [](const AccountData& before, const AccountData& after, const ServiceState& state, const AbstractResponse& answer) {
             const auto& opened = As<ops::OpenHeroPathSlotResponse>(answer);
             EXPECT_TRUE(opened.IsSuccess);
             EXPECT_EQ(opened.SlotId, 1);
             ASSERT_TRUE(opened.Rewards);
             ASSERT_TRUE(opened.Rewards->cash);
             EXPECT_EQ(opened.Rewards->cash->at(0), 100);
             EXPECT_EQ(Slot(after, 0), Slot(before, 0) + 100);
             // The slot costs 10 of the 12 points, leaving 2, and is noted as claimed. The
             // reward's 100 credits go to the account at the same time.
             EXPECT_EQ(state.personalTournaments[0].points, 2);
             EXPECT_EQ(state.personalTournaments[0].claimedSlots, std::vector<int32_t>{1});
         },
         true},
        {"a slot not reachable yet", WithRun(running), OpenSlot(4), false, notOpened(running), true},
        {"a slot short of points", WithRun(running), OpenSlot(3), false, notOpened(running), true},
        {"a slot taken before", WithRun(HeroPathRun(kCaseTime + 1000, 30, {1})), OpenSlot(1), false,
         notOpened(HeroPathRun(kCaseTime + 1000, 30, {1}))},
        {"a slot reached from a taken one", WithRun(HeroPathRun(kCaseTime + 1000, 30, {1})), OpenSlot(4), false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse& answer) {
             EXPECT_TRUE(As<ops::OpenHeroPathSlotResponse>(answer).IsSuccess);
             // Slot 1 is taken, which opens the way to slot 4 in the next row. The slot costs 20,
             // so 30 points become 10. In the case before, the same run has points enough for slot
             // 1 and fails only because that slot is already taken.
             EXPECT_EQ(state.personalTournaments[0].points, 10);
         }},
        {"the hero path's points of a scoring counter", WithRun(running),
         Make<ops::UpdateEventsCounterRequest>([](auto& r) {
             r.CounterId = 119;  // completed missions of chapter one, 5 points each
             r.DeltaValue = 2;
         }),
         false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse& answer) {
             // Two missions at 5 points make 10. The answer gives the points just earned, while
             // the run holds the sum with its earlier 12.
             EXPECT_EQ(As<ops::UpdateEventsCounterResponse>(answer).PointsForHeroPath, 10);
             EXPECT_EQ(state.personalTournaments[0].points, 22);
         }},
    };
}

// The request for one watched video. The same request with its default action only asks how many
// are left, as the first row of the ads shows.
std::function<std::shared_ptr<AbstractOperation>()> VideoWatched() {
    return Make<ops::RewardedVideoRequest>(
        [](auto& r) { r.action = ops::RewardedVideoRequest::Action::NotifyOneVideoWatched; });
}

std::function<std::shared_ptr<AbstractOperation>()> AddCash(std::vector<int32_t> cash) {
    return Make<ops::AddCashRequest>([cash](auto& r) { r.cash = cash; });
}

// Builds a full cash vector with credits in slot 0 and zeros elsewhere. Its length has to be
// CASH_TYPES, because the service refuses cash of any other shape that the last row shows: a
// vector of a single slot.
std::vector<int32_t> CreditsOf(int32_t credits) {
    std::vector<int32_t> cash(static_cast<size_t>(OperationsCalculator::CASH_TYPES), 0);
    cash[0] = credits;
    return cash;
}

std::vector<ServiceCase> AdsCases() {
    return {
        {"the rewarded videos of a new account", {}, Make<ops::RewardedVideoRequest>(), false,
         [](const AccountData& before, const AccountData& after, const ServiceState& state, const AbstractResponse& answer) {
             const auto& videos = As<ops::RewardedVideoResponse>(answer);
             // Asking is enough to give a new account its 3 videos, and the number is then kept in
             // the state. Nothing is paid, so the answer has no cash at all, not a vector of
             // zeros.
             EXPECT_EQ(videos.videosAvailableToWatch, 3);
             EXPECT_FALSE(videos.cash);
             EXPECT_EQ(state.rewardedVideosLeft, 3);
             EXPECT_EQ(RecordOf(after), RecordOf(before));
         }},
        {"a watched rewarded video", {}, VideoWatched(), false,
         [](const AccountData& before, const AccountData& after, const ServiceState& state, const AbstractResponse& answer) {
             const auto& videos = As<ops::RewardedVideoResponse>(answer);
             // The account starts with no count stored, yet the first watched video already leaves
             // 2: the allowance of 3 is given first and then reduced. No earlier request for the
             // count is needed.
             EXPECT_EQ(videos.videosAvailableToWatch, 2);
             EXPECT_EQ(state.rewardedVideosLeft, 2);
             ASSERT_TRUE(videos.cash);
             EXPECT_EQ(*videos.cash, CreditsOf(50)) << "the rewarded-video reward's 50 credits";
             EXPECT_EQ(Slot(after, 0), Slot(before, 0) + 50);
         },
         true},
        {"a watched video with none left", [](AccountData&, ServiceState& s) { s.rewardedVideosLeft = 0; },
         VideoWatched(), true, {}},
        {"offer-wall cash added and echoed", {}, AddCash(CreditsOf(25)), false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             // The answer repeats the cash that was added, not the new balance; the balance is
             // checked in the account. The two rows after this one refuse an amount below zero and
             // a vector of the wrong length.
             EXPECT_EQ(As<ops::AddCashResponse>(answer).cash, CreditsOf(25));
             EXPECT_EQ(Slot(after, 0), Slot(before, 0) + 25);
         },
         true},
        {"negative cash to add", {}, AddCash(CreditsOf(-3)), true, {}},
        {"cash of too few slots", {}, AddCash({25}), true, {}},
    };
}

// The sample's alternative reward group 7800: row 7800 pays 60 credits, row 7801 8 parts.
std::vector<ServiceCase> AltRewardCases() {
    // The state a battle leaves behind: group 7800 is on offer. The rows that use it differ in
    // what they ask for, and the rows without it show an account with nothing on offer.
    const auto offered = [](AccountData&, ServiceState& s) { s.altRewardGroups = {7800}; };
    return {
        {"the last battle's groups offered row by row", offered, Make<ops::GetAlterRewardRequest>(), false,
         [](const AccountData& before, const AccountData& after, const ServiceState& state, const AbstractResponse& answer) {
             const auto& offers = As<ops::GetAlterRewardsResponse>(answer);
             ASSERT_EQ(offers.AltRewards.size(), 1u);
             const auto* rows = offers.AltRewards.Find(7800);
             ASSERT_NE(rows, nullptr);
             ASSERT_EQ(rows->size(), 2u);
             EXPECT_EQ((*rows)[0].id, 7800);
             // An offered row has an id and a reward item id that happen to be equal in the
             // sample. Choosing goes by the row's id, as choosenId 7801 does below.
             EXPECT_EQ((*rows)[0].rewardItemId, 7800);
             EXPECT_EQ((*rows)[0].challengeId, 0);
             EXPECT_EQ((*rows)[1].id, 7801);
             EXPECT_EQ((*rows)[1].rewardItemId, 7801);
             EXPECT_EQ(RecordOf(after), RecordOf(before));
             // Looking at the offer does not use it up; the group stays until a row is chosen.
             EXPECT_EQ(state.altRewardGroups, std::vector<int32_t>{7800});
         },
         true},
        {"no battle's groups: nothing offered", {}, Make<ops::GetAlterRewardRequest>(), false,
         [](const AccountData&, const AccountData&, const ServiceState&, const AbstractResponse& answer) {
             EXPECT_TRUE(As<ops::GetAlterRewardsResponse>(answer).AltRewards.empty());
         }},
        {"the chosen row granted and its group no longer offered", offered,
         Make<ops::ChooseAlterRewardRequest>([](auto& r) { r.choosenId = 7801; }), false,
         [](const AccountData& before, const AccountData& after, const ServiceState& state, const AbstractResponse& answer) {
             const auto& chosen = As<ops::ChooseAlterRewardResponse>(answer);
             ASSERT_TRUE(chosen.reward);
             // Row 7801 pays 8 parts and the credits stay put, which shows that the other row of
             // the group, worth 60 credits, was not paid as well. The group then leaves the state
             // whole, so its second row can no longer be chosen.
             EXPECT_EQ(Slot(after, 1), Slot(before, 1) + 8);
             EXPECT_EQ(Slot(after, 0), Slot(before, 0));
             EXPECT_TRUE(state.altRewardGroups.empty());
         },
         true},
        {"a row of no group on offer", offered, Make<ops::ChooseAlterRewardRequest>([](auto& r) { r.choosenId = 101; }),
         true, {}},
        {"a choice after the group's one choice", {}, Make<ops::ChooseAlterRewardRequest>([](auto& r) { r.choosenId = 7800; }),
         true, {}},
        {"no completed challenge's reward waits", offered, Make<ops::CheckAlterRewardRequest>(), false,
         [](const AccountData& before, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             EXPECT_FALSE(As<ops::CheckAlterRewardResponse>(answer).reward);
             EXPECT_EQ(RecordOf(after), RecordOf(before));
         }},
    };
}

}  // namespace

// The sample's lootbox 1 rolls reward group 401 at 100, 150 and (from step 3) 250 credits.
std::vector<ServiceCase> LootboxCases() {
    // Held boxes are counted in the account; boxes already opened but not yet rolled are counted
    // in the state. The cases below move one box from the first count to the second, and then use
    // it up with a roll.
    const auto holdTwo = [](AccountData& account, ServiceState&) { account.lootboxes[1] = 2; };
    // A roll is bought like any other reward, with the reward group 401 in place of a reward id.
    // The -1 values say that no shop row and no offer is behind it, so the service has to find the
    // box and judge the price itself.
    const auto buyRoll = [](std::vector<int32_t> price) {
        return Make<ops::BuyRewardForCashRequest>([price](auto& r) {
            r.price = price;
            r.rewardId = 401;
            r.shopResourceId = -1;
            r.offerId = -1;
            r.offerVariantId = -1;
        });
    };
    // Builds the check for a roll that cost the given credits. What the roll pays is random, so
    // the sum is taken from the answer and the account is compared with it: 150 paid and 200 won,
    // for instance, must leave 50 more credits than before.
    const auto rolled = [](int32_t paid) {
        return [paid](const AccountData& before, const AccountData& after, const ServiceState& state,
                      const AbstractResponse& answer) {
            const auto& bought = As<ops::BuyRewardForCashResponse>(answer);
            EXPECT_EQ(bought.price, (std::vector<int32_t>{paid, 0, 0, 0, 0}));
            ASSERT_TRUE(bought.reward.cash);
            const int32_t won = bought.reward.cash->at(OperationsCalculator::INDEX_CREDITS);
            EXPECT_EQ(Slot(after, OperationsCalculator::INDEX_CREDITS),
                      Slot(before, OperationsCalculator::INDEX_CREDITS) - paid + won);
            // Holds for both uses: a free roll has used up its opened box, and a paid one never
            // had any.
            EXPECT_TRUE(state.openedLootboxes.empty());
        };
    };
    return {
        {"a held box opened", holdTwo, Make<ops::OpenPendingLootboxRequest>([](auto& r) { r.lootboxId = 1; }), false,
         [](const AccountData&, const AccountData& after, const ServiceState& state, const AbstractResponse& answer) {
             const auto& opened = As<ops::OpenPendingLootboxResponse>(answer);
             EXPECT_TRUE(opened.isSuccess);
             EXPECT_EQ(opened.lootboxId, 1);
             EXPECT_EQ(opened.owned, 1);
             EXPECT_EQ(after.lootboxes.GetValueOrDefault(1), 1);
             // One of the two boxes is left, and one opened box is noted in the state. That note
             // is what pays for the next roll at price zero; the opening itself gives no reward.
             EXPECT_EQ(state.openedLootboxes.GetValueOrDefault(1), 1);
         },
         true},
        {"no held box to open", {}, Make<ops::OpenPendingLootboxRequest>([](auto& r) { r.lootboxId = 1; }), false,
         [](const AccountData&, const AccountData& after, const ServiceState& state, const AbstractResponse& answer) {
             const auto& opened = As<ops::OpenPendingLootboxResponse>(answer);
             // Opening a box the account does not hold is answered with isSuccess false and is no
             // refusal. No opened box may be noted, or it would give a free roll.
             EXPECT_FALSE(opened.isSuccess);
             EXPECT_EQ(opened.owned, 0);
             EXPECT_EQ(after.lootboxes.GetValueOrDefault(1), 0);
             EXPECT_TRUE(state.openedLootboxes.empty());
         }},
        {"an opened box's roll at price zero",
         [](AccountData&, ServiceState& state) { state.openedLootboxes[1] = 1; }, buyRoll({0, 0, 0, 0, 0}), false,
         rolled(0)},
        {"a roll at price zero without an opened box", holdTwo, buyRoll({0, 0, 0, 0, 0}), true, {}},
        {"a box bought at its step-1 price", {}, buyRoll({150, 0, 0, 0, 0}), false, rolled(150)},
        {"a box at a price none of its steps has", {}, buyRoll({120, 0, 0, 0, 0}), true, {}},
    };
}

// The sample's piggybank 1 (level 1, filled by counter 1 at 100 %) is followed by piggybank 2 (level 2).
std::vector<ServiceCase> PiggybankCases() {
    using Piggy = AccountData::AccountPiggybankData;
    // Starts with piggybank 1 active and counter 1 at 400. The filling is the counter's growth
    // since the activation, so the activation value is set back by the amount earned: 260 earned
    // means activated at 140, and 0 means activated just now.
    const auto activeOne = [](int32_t earned) {
        return [earned](AccountData& account, ServiceState&) {
            account.eventsCounters.at(1) = 400;
            account.accountPiggybanks.push_back(Piggy{});
            account.accountPiggybanks.back().piggyId = 1;
            account.accountPiggybanks.back().eventCounterValueOnActivation = 400 - earned;
        };
    };
    // Lists the active piggybanks in their stored order. The checks that use it capture it by
    // copy, because they run after this function has returned.
    const auto ids = [](const AccountData& account) {
        std::vector<int32_t> active;
        for (const Piggy& p : account.accountPiggybanks) active.push_back(p.piggyId);
        return active;
    };
    // Asks for up to two piggybanks. Only one comes back in the first case, since the amount is a
    // limit and does not bring in a higher level.
    const auto activate = Make<ops::ActivateAppropriatePiggyIdsRequest>([](auto& r) { r.piggiesAmount = 2; });
    return {
        {"the level-1 piggybanks opened, counting from the counter now",
         [](AccountData& account, ServiceState&) { account.eventsCounters.at(1) = 5'000'000'000LL; }, activate, false,
         [ids](const AccountData&, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             EXPECT_EQ(As<ops::ActivateAppropriatePiggiesResponse>(answer).appropriatePiggyIds, std::vector<int32_t>{1});
             EXPECT_EQ(ids(after), std::vector<int32_t>{1}) << "level 2 waits for a purchase";
             // The counter is 64 bits wide and the stored activation value 32. Five billion does
             // not fit, and is kept as 2147483647; a plain cut to 32 bits would leave 705032704,
             // far from the counter's value.
             EXPECT_EQ(after.accountPiggybanks[0].eventCounterValueOnActivation, INT32_MAX) << "kept, not wrapped";
             // Zero stands for no life timer. Opening does not start one; that takes the request
             // tested further down.
             EXPECT_EQ(after.accountPiggybanks[0].endTime, 0);
         }},
        {"none opened when active or gone",
         [](AccountData& account, ServiceState&) { account.boughtOrShownPiggybanks.Set(1, false); }, activate, false,
         [](const AccountData&, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             // The start stores false for piggybank 1, yet it is still passed over: having an
             // entry is what counts, whether the piggybank was bought or only shown.
             EXPECT_TRUE(As<ops::ActivateAppropriatePiggiesResponse>(answer).appropriatePiggyIds.empty());
             EXPECT_TRUE(after.accountPiggybanks.empty());
         }},
        {"a life timer ends its life time from now", activeOne(0),
         Make<ops::SetPiggybankEndTimeRequest>([](auto& r) {
             r.piggyId = 1;
             r.piggyLifeTime = 259200;
         }),
         false,
         [](const AccountData&, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             const auto& timed = As<ops::SetPiggybankEndTimeResponse>(answer);
             EXPECT_EQ(timed.piggyId, 1);
             // The end is counted in seconds, while the case's time is in milliseconds, hence the
             // division by 1000. With the three days of 259200 seconds the end is 63907704000.
             EXPECT_EQ(timed.endTime, kCaseTime / 1000 + 259200);
             EXPECT_EQ(after.accountPiggybanks[0].endTime, timed.endTime);
         }},
        {"a life timer of a piggybank not active", {},
         Make<ops::SetPiggybankEndTimeRequest>([](auto& r) {
             r.piggyId = 1;
             r.piggyLifeTime = 60;
         }),
         true, {}},
        {"the filling from the counters, above the maximum capped", activeOne(260),
         Make<ops::UpdatePiggybankFillingRequest>([](auto& r) {
             r.piggyId = 1;
             r.multiplier = 2;
         }),
         false,
         [](const AccountData&, const AccountData&, const ServiceState&, const AbstractResponse& answer) {
             const auto& filling = As<ops::UpdatePiggybankFillingResponse>(answer);
             // The counter has grown by 260 since the activation, and the filling stops at the
             // maximum of 200. The multiplier comes back as it was sent.
             EXPECT_EQ(filling.currentFilling, 200);
             EXPECT_EQ(filling.multiplier, 2);
         }},
        {"a purchase opens the next level", activeOne(120),
         Make<ops::BuyPiggybankRequest>([](auto& r) { r.PiggiesIds = {1}; }), false,
         [ids](const AccountData&, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             EXPECT_EQ(As<ops::BuyPiggybankResponse>(answer).NextLevelPiggies, std::vector<int32_t>{2});
             EXPECT_EQ(ids(after), std::vector<int32_t>{2});
             // The new piggybank starts empty: its activation value is the counter as it stands,
             // 400. The 120 earned for the first one do not move over.
             EXPECT_EQ(after.accountPiggybanks[0].eventCounterValueOnActivation, 400);
             // Now true, which tells a bought piggybank from one only shown, and keeps it from
             // being opened again.
             EXPECT_TRUE(after.boughtOrShownPiggybanks.GetValueOrDefault(1));
         },
         true},
        {"a purchase of a piggybank not active", {}, Make<ops::BuyPiggybankRequest>([](auto& r) { r.PiggiesIds = {1}; }),
         true, {}},
    };
}

// The sample's tournaments: row 1 (weekly arena, 24 hours before it begins, 72 running, 24 after) and
// row 2 (the forge tournament: no wait, 168 hours running, 24 after), groups 1 and 2 for leagues 0-6.
// The forge tournament's points: crafted cards (counter 26) at 10, rare crafted cards (29) at 2.5,
// counted as 2; its group rewards 7720 at 10 points and 7721 at 50, its local first place 7722 (500
// credits) and its global places 1-100 7723.
constexpr int64_t kTicksPerHour = 3600LL * 1000 * 10000;
// Midnight of the case's day in ticks of 100 nanoseconds, twelve hours before the case's time.
// Runs begin here and not at the moment of the request.
constexpr int64_t kDayStartTicks = static_cast<int64_t>(kToday) * 86400000LL * 10000;
// A run's id is its first day times 100 plus the table row: 739669 * 100 + 2 = 73966902. That
// leaves room for rows up to 99 and still fits in 32 bits.
constexpr int32_t kForgeRunId = kToday * 100 + 2;

// The forge tournament's run begun `hoursAgo` hours before the case's time, with the rewards paid.
ServiceState::Tournament ForgeRun(int64_t hoursAgo, std::vector<int32_t> earned = {}) {
    // The id is the same however long ago the run began, so the requests below can name it; the
    // age is in the begin time alone. At 2 hours the run is on, at 170 it is over but not closed,
    // and at 216 it is past its closing at 192.
    return {kForgeRunId, 2, 2, kCaseTime * 10000 - hoursAgo * kTicksPerHour, std::move(earned)};
}

// The run, with 3 crafted cards of which 7 rare (3 * 10 + 7 * 2 = 44 points).
std::function<void(AccountData&, ServiceState&)> WithForgeRun(ServiceState::Tournament run) {
    // Sets the counters behind the points as well as the run. The total of 44 lies between the two
    // group rewards at 10 and 50, so one can be claimed and the other cannot. The list of runs is
    // replaced, and the arena is not in it.
    return [run](AccountData& a, ServiceState& s) {
        a.eventsCounters[26] = 3;
        a.eventsCounters[29] = 7;
        s.tournaments = {run};
    };
}

std::function<std::shared_ptr<AbstractOperation>()> PointsRewardOf(int32_t rewardId) {
    return Make<ops::GetPointsTournamentRewardRequest>([rewardId](auto& r) {
        r.rewardId = rewardId;
        r.tournamentId = kForgeRunId;
    });
}

std::function<std::shared_ptr<AbstractOperation>()> PlaceRewardOf(int32_t rewardId, bool global) {
    return Make<ops::GetPlaceTournamentRewardRequest>([rewardId, global](auto& r) {
        r.rewardId = rewardId;
        // Two ids that are easy to mix up: currentTournamentId names the account's run,
        // tournamentId the row of the table. The points reward above uses tournamentId for the
        // run.
        r.currentTournamentId = kForgeRunId;
        r.tournamentId = 2;
        r.groupId = 2;
        r.isGlobal = global;
    });
}

// A reward paid: its credits granted and the id kept with the run.
std::function<void(const AccountData&, const AccountData&, const ServiceState&, const AbstractResponse&)> PaidCredits(
    int32_t credits, std::vector<int32_t> earned) {
    return [credits, earned](const AccountData& before, const AccountData& after, const ServiceState& state,
                             const AbstractResponse& answer) {
        // Serves both kinds of tournament reward. The first cast may fail without harm; if the
        // answer is not the other type either, As throws. Both branches yield the same reward
        // type, so the reference binds to the answer's own field without a copy.
        const auto* points = dynamic_cast<const ops::GetPointsTournamentRewardResponse*>(&answer);
        const auto& reward = points ? points->reward : As<ops::GetPlaceTournamentRewardResponse>(answer).reward;
        ASSERT_TRUE(reward.cash);
        EXPECT_EQ(reward.cash->at(0), credits);
        EXPECT_EQ(Slot(after, 0), Slot(before, 0) + credits);
        // Claiming does not begin the missing arena run, unlike a request for the current
        // tournaments, so exactly the one run is expected.
        ASSERT_EQ(state.tournaments.size(), 1u);
        EXPECT_EQ(state.tournaments[0].earnedRewards, earned);
    };
}

std::vector<ServiceCase> TournamentCases() {
    return {
        {"the tournaments begun at the day's start", {}, Make<ops::GetCurrentTournamentsRequest>(), false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse& answer) {
             const auto& current = As<ops::GetCurrentTournamentsResponse>(answer);
             ASSERT_EQ(current.accountCurrentTournaments.size(), 2u);
             const auto& arena = current.accountCurrentTournaments[0];
             EXPECT_EQ(arena.Id, kToday * 100 + 1);
             EXPECT_EQ(arena.DateShow, kDayStartTicks);
             // The arena is shown from midnight, begins a day later, runs 72 hours to hour 96 and
             // closes at hour 120. At noon of the first day it can be seen but has not begun.
             EXPECT_EQ(arena.DateBegin, kDayStartTicks + 24 * kTicksPerHour);
             EXPECT_EQ(arena.DateEnd, kDayStartTicks + 96 * kTicksPerHour);
             EXPECT_EQ(arena.DateClose, kDayStartTicks + 120 * kTicksPerHour);
             EXPECT_EQ(arena.Status, KorvaneServer::GameData::TournamentStatus::VISIBLE);
             const auto& forge = current.accountCurrentTournaments[1];
             EXPECT_EQ(forge.Id, kForgeRunId);
             // With no wait the forge tournament begins at midnight, so at noon it is already
             // active, while the arena shown at the same moment is not.
             EXPECT_EQ(forge.DateBegin, kDayStartTicks);
             EXPECT_EQ(forge.Status, KorvaneServer::GameData::TournamentStatus::ACTIVE);
             ASSERT_TRUE(forge.Data);
             EXPECT_EQ(forge.Data->tournamentName, "forge_tournament");
             ASSERT_EQ(current.accountTournamentGroupsData.size(), 2u);
             EXPECT_EQ(current.accountTournamentGroupsData[1].tournamentId, kForgeRunId);
             EXPECT_EQ(current.accountTournamentGroupsData[1].groupId, 2);
             EXPECT_EQ(current.accountTournamentGroupsData[1].subgroup, 0);
             ASSERT_EQ(state.tournaments.size(), 2u);
             EXPECT_EQ(state.tournaments[1], (ServiceState::Tournament{kForgeRunId, 2, 2, kDayStartTicks, {}}));
         }},
        {"a closed run replaced by one begun today", WithForgeRun(ForgeRun(24 * 9, {7720})),
         Make<ops::GetCurrentTournamentsRequest>(), false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse&) {
             ASSERT_EQ(state.tournaments.size(), 2u);
             // The begin time and the empty rewards tell the new run from the old: its id is the
             // same, since the start gave the old run today's id. The new run comes second because
             // the closed one was taken out and the runs are given in the table's order.
             EXPECT_EQ(state.tournaments[1], (ServiceState::Tournament{kForgeRunId, 2, 2, kDayStartTicks, {}}));
         }},
        {"an ended run kept until it closes", WithForgeRun(ForgeRun(170, {7720})), Make<ops::GetCurrentTournamentsRequest>(),
         false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse& answer) {
             const auto& current = As<ops::GetCurrentTournamentsResponse>(answer);
             ASSERT_EQ(current.accountCurrentTournaments.size(), 2u);
             // Begun 170 hours ago, the run ended at 168 and closes at 192. It stays first in the
             // list and keeps its paid reward, and the arena is added after it.
             EXPECT_EQ(current.accountCurrentTournaments[0].Status, KorvaneServer::GameData::TournamentStatus::ENDED);
             EXPECT_EQ(state.tournaments[0].earnedRewards, std::vector<int32_t>{7720});
         }},
        {"the subgroup's rating at the rules' points", WithForgeRun(ForgeRun(2)),
         Make<ops::LocalTournamentRatingRequest>([](auto& r) {
             r.tournamentId = kForgeRunId;
             r.groupId = 2;
         }),
         false,
         [](const AccountData&, const AccountData& after, const ServiceState&, const AbstractResponse& answer) {
             const auto& rating = As<ops::LocalTournamentRatingResponse>(answer).ratingTable;
             // The account is the only one in the rating, and so it also holds the first place
             // that the place rewards below depend on.
             ASSERT_EQ(rating.size(), 1u);
             EXPECT_EQ(rating[0].accountId, after.id);
             EXPECT_EQ(rating[0].points, 44);
         }},
        {"the rating of another group", WithForgeRun(ForgeRun(2)), Make<ops::LocalTournamentRatingRequest>([](auto& r) {
             r.tournamentId = kForgeRunId;
             // The run was entered in group 2. A group that exists in the table is still refused
             // when the account's run is not in it.
             r.groupId = 1;
         }),
         true, {}},
        {"the global rating", WithForgeRun(ForgeRun(2)), Make<ops::GlobalTournamentRatingRequest>([](auto& r) {
             r.tournamentId = 2;
             r.currentTournamentId = kForgeRunId;
         }),
         false,
         [](const AccountData&, const AccountData&, const ServiceState&, const AbstractResponse& answer) {
             const auto& rating = As<ops::GlobalTournamentRatingResponse>(answer).ratingTable;
             ASSERT_EQ(rating.size(), 1u);
             // The same 44 points as in the subgroup's rating; the two ratings differ in who is
             // compared, not in how points are counted.
             EXPECT_EQ(rating[0].points, 44);
         }},
        {"a group reward reached and paid", WithForgeRun(ForgeRun(2)), PointsRewardOf(7720), false,
         PaidCredits(150, {7720}), true},
        {"a group reward paid before", WithForgeRun(ForgeRun(2, {7720})), PointsRewardOf(7720), true, {}},
        {"a group reward not reached", WithForgeRun(ForgeRun(2)), PointsRewardOf(7721), true, {}},
        {"a reward of another group", WithForgeRun(ForgeRun(2)), PointsRewardOf(101), true, {}},
        {"the first place's reward of an ended run", WithForgeRun(ForgeRun(170)), PlaceRewardOf(7722, false), false,
         PaidCredits(500, {7722})},
        {"a place reward before the run ends", WithForgeRun(ForgeRun(2)), PlaceRewardOf(7722, false), true, {}},
        {"the local reward asked of the global rating", WithForgeRun(ForgeRun(170)), PlaceRewardOf(7722, true), true, {}},
        {"the earned rewards of a run", WithForgeRun(ForgeRun(2, {7720, 7722})),
         Make<ops::GetEarnedTournamentRewardsRequest>([](auto& r) { r.tournamentId = kForgeRunId; }), false,
         [](const AccountData&, const AccountData&, const ServiceState&, const AbstractResponse& answer) {
             // The list is given as stored, in order, and holds group and place rewards together.
             // The state starts with both ids, so no claim has to come first.
             EXPECT_EQ(As<ops::GetEarnedTournamentRewardsResponse>(answer).earnedRewards,
                       (korv::List<int32_t>{7720, 7722}));
         }},
        {"the earned rewards of a run the account is not in", {},
         Make<ops::GetEarnedTournamentRewardsRequest>([](auto& r) { r.tournamentId = kForgeRunId; }), true, {}},
    };
}

// The sample's subscription offers: 1 for 300 credits (a day's lifetime, three steps an hour
// apart, rebuyable) and 2 of in-app row 9 (untimed, five steps a day apart, not rebuyable).
std::vector<ServiceCase> SubscriptionCases() {
    using Bought = ServiceState::SubsOffers::Bought;
    constexpr int64_t minute = 60000;
    // Puts the given offers on show since this very moment, with 1000 credits in hand and offers
    // enabled. Enabling matters: without it the service lists nothing, as the first case shows. A
    // bought entry is the offer's id, the last step received and when it was received.
    const auto offering = [](std::vector<int32_t> shownIds, std::vector<Bought> bought = {}) {
        return [shownIds, bought](AccountData& account, ServiceState& state) {
            account.cash[OperationsCalculator::INDEX_CREDITS] = 1000;
            state.subscriptionOffers.enabled = true;
            for (int32_t id : shownIds) state.subscriptionOffers.shown.Set(id, kCaseTime);
            state.subscriptionOffers.bought = bought;
        };
    };
    const auto list = Make<ops::GetAccountSubsOffersRequest>();
    // The request names the cash the client means to pay. The service compares it with the offer's
    // whole price and does not charge whatever is sent.
    const auto buy = [](int32_t id, std::vector<int32_t> cash) {
        return Make<ops::BuySubsOfferRequest>([id, cash](auto& r) {
            r.SubsOfferId = id;
            r.Cash = cash;
        });
    };
    const auto claim = [](int32_t id) {
        return Make<ops::RecieveNextSubsOfferRewardRequest>([id](auto& r) { r.SubsOfferId = id; });
    };
    const auto availableIds = [](const AbstractResponse& answer) {
        std::vector<int32_t> ids;
        for (const auto& offer : As<ops::GetAccountSubsOffersResponse>(answer).AvailableSubsOffers) ids.push_back(offer.Id);
        return ids;
    };
    return {
        {"no offers unless enabled", {}, list, false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse& answer) {
             const auto& offers = As<ops::GetAccountSubsOffersResponse>(answer);
             EXPECT_TRUE(offers.ActiveSubsOffers.empty());
             EXPECT_TRUE(offers.AvailableSubsOffers.empty());
             // While offers are disabled they are not noted as shown either, so their lifetime
             // does not start to run unseen.
             EXPECT_TRUE(state.subscriptionOffers.shown.empty());
         }},
        {"the table's offers, first shown now, and the bought ones", offering({}, {{2, 1, kCaseTime - minute}}), list,
         false,
         [availableIds](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse& answer) {
             const auto& offers = As<ops::GetAccountSubsOffersResponse>(answer);
             // Offer 2 has been bought and so is active, not available. Offer 1 was never shown
             // before; listing it starts its day of life, and the state keeps the moment so that
             // later requests do not start it again.
             EXPECT_EQ(availableIds(answer), (std::vector<int32_t>{1}));
             EXPECT_EQ(offers.AvailableSubsOffers.at(0).ShowDate, kCaseTime);
             ASSERT_EQ(offers.ActiveSubsOffers.size(), 1u);
             EXPECT_EQ(offers.ActiveSubsOffers[0].Id, 2);
             EXPECT_EQ(offers.ActiveSubsOffers[0].LastRecievedStep, 1);
             EXPECT_EQ(offers.ActiveSubsOffers[0].LastRecievedStepDate, kCaseTime - minute);
             EXPECT_EQ(state.subscriptionOffers.shown.GetValueOrDefault(1), kCaseTime);
         }},
        {"a timed offer past its lifetime is not offered",
         [offering](AccountData& account, ServiceState& state) {
             // Calls the common start first and then adds offer 1 with an older date, which
             // offering cannot do since it gives all shown offers the same moment.
             offering({2})(account, state);
             state.subscriptionOffers.shown.Set(1, kCaseTime - 1440 * minute);
         },
         list, false,
         [availableIds](const AccountData&, const AccountData&, const ServiceState&, const AbstractResponse& answer) {
             // Shown exactly 1440 minutes ago, offer 1 has used up its day; the limit itself is
             // already too late. Offer 2 has no lifetime and stays.
             EXPECT_EQ(availableIds(answer), (std::vector<int32_t>{2}));
         }},
        {"bought for its whole price, the discount only shown", offering({1, 2}), buy(1, {300, 0, 0, 0, 0}), false,
         [](const AccountData& before, const AccountData& after, const ServiceState& state, const AbstractResponse& answer) {
             EXPECT_EQ(As<ops::BuySubsOfferResponse>(answer).Cash, (std::vector<int32_t>{300, 0, 0, 0, 0}));
             EXPECT_EQ(Slot(after, 0), Slot(before, 0) - 300);
             // Step 0 with no date: bought, nothing received yet. That is why the first step can
             // be claimed at once. The offer leaves the shown ones in the same request, so it is
             // not listed twice.
             EXPECT_EQ(state.subscriptionOffers.bought, (std::vector<Bought>{{1, 0, 0}}));
             EXPECT_FALSE(state.subscriptionOffers.shown.ContainsKey(1));
         }},
        {"bought at the discounted price", offering({1}), buy(1, {210, 0, 0, 0, 0}), true, {}},
        {"bought without the cash",
         [offering](AccountData& account, ServiceState& state) {
             offering({1})(account, state);
             // One credit below the price, changed after the common start has set 1000.
             account.cash[OperationsCalculator::INDEX_CREDITS] = 299;
         },
         buy(1, {300, 0, 0, 0, 0}), true, {}},
        {"bought when not on offer", offering({}), buy(1, {300, 0, 0, 0, 0}), true, {}},
        {"a store offer's purchase recorded with no cash", offering({2}), buy(2, {0, 0, 0, 0, 0}), false,
         [](const AccountData& before, const AccountData& after, const ServiceState& state, const AbstractResponse&) {
             // Offer 2 is paid through the store, so the request carries zeros and the cash must
             // stay untouched. The service only notes the purchase; sent for an offer with a price
             // in credits, the same zeros would not match it.
             EXPECT_EQ(after.cash, before.cash);
             EXPECT_EQ(state.subscriptionOffers.bought, (std::vector<Bought>{{2, 0, 0}}));
         },
         true},
        {"the first step claimed at once", offering({}, {{1, 0, 0}}), claim(1), false,
         [](const AccountData& before, const AccountData& after, const ServiceState& state, const AbstractResponse& answer) {
             const auto& step = As<ops::RecieveNextSubsOfferRewardResponse>(answer);
             EXPECT_EQ(step.ActiveSubsOfferData.Id, 1);
             // The step goes from 0 to 1 without a wait, because there is no earlier step to wait
             // from. The next wait is counted from the date written here.
             EXPECT_EQ(step.ActiveSubsOfferData.LastRecievedStep, 1);
             EXPECT_EQ(step.ActiveSubsOfferData.LastRecievedStepDate, kCaseTime);
             EXPECT_FALSE(step.IsLastStep);
             EXPECT_TRUE(step.IsRebuyable);
             EXPECT_EQ(Slot(after, 0), Slot(before, 0) + 150);
             EXPECT_EQ(state.subscriptionOffers.bought, (std::vector<Bought>{{1, 1, kCaseTime}}));
         }},
        {"a step before its wait is over", offering({}, {{1, 1, kCaseTime - 10 * minute}}), claim(1), true, {}},
        {"the last step of a rebuyable offer, offered again", offering({}, {{1, 2, kCaseTime - 60 * minute}}), claim(1),
         false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse& answer) {
             const auto& step = As<ops::RecieveNextSubsOfferRewardResponse>(answer);
             EXPECT_TRUE(step.IsLastStep);
             EXPECT_TRUE(step.IsRebuyable);
             // Step 3 is the last. A rebuyable offer is removed from the bought ones and not put
             // among the finished, so nothing in the state keeps it from being offered again.
             EXPECT_TRUE(state.subscriptionOffers.bought.empty());
             EXPECT_TRUE(state.subscriptionOffers.finished.empty());
         }},
        {"the last step of an offer not rebuyable, finished", offering({}, {{2, 4, kCaseTime - 1440 * minute}}), claim(2),
         false,
         [](const AccountData&, const AccountData&, const ServiceState& state, const AbstractResponse& answer) {
             const auto& step = As<ops::RecieveNextSubsOfferRewardResponse>(answer);
             EXPECT_TRUE(step.IsLastStep);
             EXPECT_FALSE(step.IsRebuyable);
             EXPECT_TRUE(state.subscriptionOffers.bought.empty());
             // Step 5 comes a full day after step 4 and is the last. This offer may not be bought
             // again, and the finished list is what keeps it out of later offers.
             EXPECT_EQ(state.subscriptionOffers.finished, (std::vector<int32_t>{2}));
         }},
        {"a claim of an offer not bought", offering({1}), claim(1), true, {}},
        {"the returning player of the lobby's offers fixture is offered both",
         [](AccountData&, ServiceState& state) {
             const korv::Bytes file = korv::ReadAllBytes(std::string(KORVANE_SOURCE_DIR) +
                                                         "/tests/fixtures/lobby/subscription/service_state.json");
             // Takes only the subscription part of the saved state. The account data in the file
             // would not match the sample account, and PrepareFolder fills that part in afterwards
             // from the account itself.
             state.subscriptionOffers =
                 ServiceState::FromJson(std::string(file.begin(), file.end()), "subscription fixture").subscriptionOffers;
         },
         list, false,
         [availableIds](const AccountData&, const AccountData&, const ServiceState&, const AbstractResponse& answer) {
             EXPECT_EQ(availableIds(answer), (std::vector<int32_t>{1, 2}));
         }},
    };
}

// The one list the tests run through; a new table of cases is tested only once it is added here.
// The names appear in the trace of a failure, next to the case's own name. The tables are built
// anew at each call.
std::vector<ServiceFamily> Families() {
    return {{"decks", DeckCases()},         {"cards and crafting", CardCases()}, {"purchases", PurchaseCases()},
            {"rewards and claims", RewardCases()}, {"progression", ProgressionCases()},
            {"lobby data", LobbyDataCases()}, {"ads", AdsCases()}, {"hero path", HeroPathCases()},
            {"lootboxes", LootboxCases()}, {"subscription offers", SubscriptionCases()},
            {"alternative rewards", AltRewardCases()}, {"tournaments", TournamentCases()},
            {"piggybanks", PiggybankCases()}};
}

int64_t CaseTime() { return kCaseTime; }

// The ASSERT leaves only this function, but a fatal failure during SetUp makes GoogleTest skip the
// test body, so no case runs without the sample content. The root has to be set before the tables
// are loaded, since they are looked for under it.
void UseSampleData() {
    ASSERT_TRUE(std::filesystem::exists(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data"))
        << "build the sample content first";
    korv::Files::SetResourcesRoot(KORVANE_BINARY_DIR);
    GameDataManager::CheckDataIsLoaded();
}

// Reads the file again at each call, so the caller owns an account that no other case has changed.
// The binary folder must hold the built sample content, which UseSampleData checks first.
std::unique_ptr<AccountData> SampleAccount() {
    MemoryStream stream(ReadAllBytes(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data"));
    return std::make_unique<AccountData>(stream);
}

// The account's serialized bytes, used to compare two accounts. Equal bytes cover every field that
// is written to the file, including those a case did not think of.
Bytes RecordOf(const AccountData& account) {
    MemoryStream stream;
    account.Write(stream);
    return stream.ToArray();
}

// Writes the two files a service starts from. The case may change both the account and the state
// before they are written, and a case without a start leaves them as the sample has them.
void PrepareFolder(const std::filesystem::path& folder, const ServiceCase& c) {
    std::unique_ptr<AccountData> account = SampleAccount();
    ServiceState state;
    if (c.before) c.before(*account, state);
    // Must come after the case's change: this part of the state is derived from the account, and
    // taken earlier it would describe the sample and not the account written beside it.
    state.account = ServiceState::AccountExtras::Of(*account);
    std::filesystem::create_directories(folder);
    WriteAllBytes((folder / KorvaneServer::Service::GameService::ACCOUNT_FILE_NAME).string(), RecordOf(*account));
    const std::string text = state.ToJson();
    // The state's text is written as raw bytes with its own length and no terminating zero. The
    // span only points into text, which therefore has to be a named variable that lives until the
    // call is done.
    WriteAllBytes((folder / ServiceState::FILE_NAME).string(),
                  std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Compares the files with the given account and state, so a test sees whether the service saved
// what it holds in memory. After a refusal it is called with the copies made before the request.
void ExpectFolderHolds(const std::filesystem::path& folder, const AccountData& account, const ServiceState& state) {
    EXPECT_EQ(ReadAllBytes((folder / KorvaneServer::Service::GameService::ACCOUNT_FILE_NAME).string()), RecordOf(account));
    const Bytes text = ReadAllBytes((folder / ServiceState::FILE_NAME).string());
    // The state is read back and compared as a value, not as text, so spacing or the order of
    // fields in the file does not matter. The account is compared byte for byte.
    EXPECT_EQ(ServiceState::FromJson(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), "state"),
              state);
}

}  // namespace korv::service_test
