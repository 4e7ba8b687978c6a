// The account side of the armor deck editor's changes to a deck that is not
// open, answered by the offline session's game service, and the deck slot's
// price and its paid mark.

#include "decks/ArmorDeckChanges.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "core/UtilitesFiles.h"
#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/Stream.h"
#include "data/economy/PriceType.h"
#include "data/tables/CardsDB.h"
#include "data/tables/Constants.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/responses/AddDeckResponse.h"
#include "protocol/messages/responses/RemoveDeckResponse.h"
#include "protocol/session/LocalGameService.h"
#include "protocol/session/ServerRequest.h"
#include "support/TempDir.h"

namespace armor_deck_changes_test {

using KorvaneCommon::UI::ArmorDeckChanges;
using KorvaneCommon::UI::DeckSlotPurchase;
using KorvaneServer::LocalGameService;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::DeckSlotData;
using KorvaneServer::GameData::PriceType;
using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Operations::AddDeckResponse;
using KorvaneServer::Operations::RemoveDeckResponse;
using Cards = AccountUtils::CardsMap;

// Id of the deck the fixture adds itself. The tests about a deck the account lacks use 6899, so
// the two ids must stay different.
constexpr int32_t kSpareDeckId = 6801;

// Three copies of the account take part: the session's, the game service's and the one in the
// account file. SessionDeck, ServiceDeck and FileDeck each read the spare deck from one of them,
// so a test can tell a change that was only stored from one that was also sent or written.
class ArmorDeckChangesTest : public ::testing::Test {
protected:
    // The order matters: the file roots and tables come first, because the search for a card reads
    // CardsDB, and the account must be set before Account() is used. The temporary directory
    // already exists here, since members are built before the constructor's body.
    ArmorDeckChangesTest() {
        korv::Files::SetResourcesRoot(KORVANE_BINARY_DIR);
        korv::Files::SetPersistentDataPath(dir.Path().string());
        GameDataManager::CheckDataIsLoaded();
        ServerRequest::ResetForTests();
        Constants::IS_OFFLINE_BUILD = true;  // the offline build writes the account file
        korv::MemoryStream stream(korv::ReadAllBytes(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data"));
        ServerRequest::SetAccount(std::make_unique<AccountData>(stream));
        // A power armour deck holding one copy of an owned card the armour fits, of which two more are owned.
        for (const auto& [id, owned] : Account().cardsOwned) {
            const auto* card = CardsDB::TryGet(id);
            // Three owned copies and a limit of at least three leave room for one more beside the
            // two the deck starts with.
            if (card && owned.count >= 3 && card->amountRestriction >= 3 &&
                card->IsCompatibleArmorType(AccountData::ArmorType::PowerArmor)) {
                cardId = id;
                break;
            }
        }
        Account().AddNewDeck(AccountData::ArmorType::PowerArmor, kSpareDeckId, "SPARE");
        AccountUtils::ModifyDeck(Account(), kSpareDeckId, Cards{{cardId, 2}}, "");
        // The game service starts from this account, as the player's local file.
        LocalGameService::Drop();
        // Written after the spare deck was filled, so the service and the file both start with two
        // copies of the card, the same as the session.
        korv::WriteAllBytes(dir.File(UtilitesFiles::ACCOUNT_FILE_NAME), Record());
    }
    // The session, service, tables and parameters are shared by the whole process, so they are put
    // back for the next test. The directory outlives these calls, since members are destroyed
    // after the destructor's body.
    ~ArmorDeckChangesTest() override {
        Constants::IS_OFFLINE_BUILD = false;
        ServerRequest::ResetForTests();
        LocalGameService::Drop();
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        AccountData::ResetForTests();
        korv::Files::ResetForTests();
    }
    AccountData& Account() { return *ServerRequest::account(); }
    // The whole account as bytes, made by the same Write for the file and for comparing: two equal
    // records mean that nothing stored in the account changed between them.
    std::vector<uint8_t> Record() {
        korv::MemoryStream record;
        Account().Write(record);
        return record.ToArray();
    }
    // Frames enough for the offline session's answers.
    void Answer() {
        // Four steps of 0.05 add up to 0.2 of session time. The service's answers arrive while
        // these updates run, so checks made before Answer() see what the call itself did.
        for (int i = 0; i < 4; ++i) ServerRequest::LocalUpdate(0.05f);
    }
    // The deck's cards that have copies (an emptied entry stays in the account at 0).
    static Cards Held(const AccountData& account) {
        // Skipping the zero entries lets a deck whose last copy went compare equal to Cards{}. The
        // deck must exist in the account, as GetDeck's result is used at once.
        Cards held;
        for (const auto& [id, count] : account.GetDeck(kSpareDeckId)->ToCardsDictionary())
            if (count != 0) held.Add(id, count);
        return held;
    }
    Cards SessionDeck() { return Held(Account()); }
    Cards ServiceDeck() { return Held(LocalGameService::Get()->Account()); }
    Cards FileDeck() {
        korv::MemoryStream stream(korv::ReadAllBytes(dir.File(UtilitesFiles::ACCOUNT_FILE_NAME)));
        return Held(AccountData(stream));
    }

    korv::test::TempDir dir;
    int32_t cardId = 0;
};

TEST_F(ArmorDeckChangesTest, AnAddedCopyIsStoredSentToTheServiceAndWrittenToTheAccountFile) {
    ASSERT_NE(cardId, 0) << "the sample account owns no card to add";
    ASSERT_EQ(ServiceDeck(), (Cards{{cardId, 2}}));
    EXPECT_TRUE(ArmorDeckChanges::AddCopy(Account(), kSpareDeckId, cardId));
    EXPECT_EQ(SessionDeck(), (Cards{{cardId, 3}}));
    // Checked before Answer(), so the file must have been written by AddCopy itself and not on the
    // service's reply.
    EXPECT_EQ(FileDeck(), (Cards{{cardId, 3}}));
    Answer();
    EXPECT_EQ(ServiceDeck(), (Cards{{cardId, 3}}));
    EXPECT_EQ(LocalGameService::Get()->Account().GetDeck(kSpareDeckId)->name, "SPARE") << "sent without a name";
}

TEST_F(ArmorDeckChangesTest, RemovedCopiesDropTheEntryBelowOneAndLeaveTheAccountFile) {
    ASSERT_NE(cardId, 0);
    struct Case {
        int32_t amount;
        Cards left;
    };
    // From two copies, taking 1 leaves 1, taking 2 leaves none, and taking 5 also leaves none
    // rather than a count of -3.
    for (const Case& c : {Case{1, Cards{{cardId, 1}}}, Case{2, Cards{}}, Case{5, Cards{}}}) {
        SCOPED_TRACE(c.amount);
        AccountUtils::ModifyDeck(Account(), kSpareDeckId, Cards{{cardId, 2}}, "");
        EXPECT_TRUE(ArmorDeckChanges::RemoveCopies(Account(), kSpareDeckId, cardId, c.amount));
        EXPECT_EQ(SessionDeck(), c.left);
        Answer();
        EXPECT_EQ(ServiceDeck(), c.left);
    }
    // The file still has the two copies from the fixture although the session's deck ended empty,
    // so a write by the last removal would show here.
    EXPECT_EQ(FileDeck(), (Cards{{cardId, 2}})) << "the account file is not written";
}

TEST_F(ArmorDeckChangesTest, ADeckTheAccountLacksChangesAndSendsNothing) {
    const std::vector<uint8_t> before = Record();
    EXPECT_FALSE(ArmorDeckChanges::AddCopy(Account(), 6899, cardId));
    EXPECT_FALSE(ArmorDeckChanges::RemoveCopies(Account(), 6899, cardId, 1));
    // No Answer() has run, so a request sent by either call would still be counted as pending.
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 0u);
    EXPECT_EQ(Record(), before);
}

// A tap's save sends the cards without a name, a rename's with it; both select the deck's armour.
TEST_F(ArmorDeckChangesTest, ASaveStoresSendsAndSelectsTheArmourTheNameOnlyWhenGiven) {
    ASSERT_NE(cardId, 0);
    struct Case {
        const char* name;
        Cards cards;
        std::string newName, storedName;
    };
    // The cases run in this order on one account with no reset between them: the last one expects
    // MY DECK because the rename before it is still in force.
    const Case cases[] = {{"a card change", Cards{{cardId, 1}}, "", "SPARE"},
                          {"a rename", Cards{{cardId, 1}}, "MY DECK", "MY DECK"},
                          {"an emptied deck", Cards{}, "", "MY DECK"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moved to another armour first, so that finding PowerArmor afterwards proves that
        // SaveDeck selected it.
        Account().selectedArmor = AccountData::ArmorType::Scout;
        ArmorDeckChanges::SaveDeck(Account(), AccountData::ArmorType::PowerArmor, kSpareDeckId, c.cards, c.newName);
        EXPECT_EQ(Account().selectedArmor, AccountData::ArmorType::PowerArmor);
        // The cards replace the deck's contents and are not added to them: in the first case the
        // deck goes from the fixture's two copies to one.
        EXPECT_EQ(SessionDeck(), c.cards);
        EXPECT_EQ(FileDeck(), c.cards);
        Answer();
        EXPECT_EQ(ServiceDeck(), c.cards);
        EXPECT_EQ(LocalGameService::Get()->Account().GetDeck(kSpareDeckId)->name, c.storedName);
        EXPECT_EQ(Account().GetDeck(kSpareDeckId)->name, c.storedName);
    }
}

TEST_F(ArmorDeckChangesTest, TheCountIsPlainOnlyAtTheDeckSize) {
    korv::LocalizationStore::SetCurrent("English", {{"deck_count", "cards {0}/{1}"}});
    GameParameters::maxDeckSize = 24;
    EXPECT_EQ(ArmorDeckChanges::CountText("deck_count", 24), "CARDS 24/24");
    EXPECT_EQ(ArmorDeckChanges::CountText("deck_count", 23), "<color=#FF0000>CARDS 23/24</color>");
    EXPECT_EQ(ArmorDeckChanges::CountText("deck_count", 25), "<color=#FF0000>CARDS 25/24</color>");
    korv::LocalizationStore::ResetForTests();
}

// The service's answers to RemoveDeck and AddDeck, applied to the session's account.
TEST_F(ArmorDeckChangesTest, TheServicesDeckRemovalAndAdditionAnswersReachTheAccount) {
    // With -1 no deck limit applies, so the AddDeck at the end of the test is not refused for the
    // number of decks.
    GameParameters::maxDecksAmount = -1;
    // Makes the request with a listener that keeps the response, then runs the updates before
    // returning. The listener writes to a local by reference, so the answer has to arrive within
    // Answer(); with no answer the result is null.
    auto send = [this](auto request) {
        std::shared_ptr<AbstractResponse> got;
        request([&](std::shared_ptr<AbstractResponse> r) { got = std::move(r); });
        Answer();
        return got;
    };
    const AccountData::ArmorType power = AccountData::ArmorType::PowerArmor;
    std::shared_ptr<AbstractResponse> refused =
        send([](auto listener) { ServerRequest::RemoveDeck(6899, std::move(listener)); });
    EXPECT_EQ(ArmorDeckChanges::ApplyDeckRemoval(Account(), power, refused.get(), "Editor"),
              "Editor: deck hasn't been removed by RemoveDeckRequest");
    // A response made by hand stands for a service that did remove a deck the session's account
    // does not have, which gives a different message from the service's own refusal.
    RemoveDeckResponse unknownHere;
    unknownHere.deckId = 6899;
    EXPECT_EQ(ArmorDeckChanges::ApplyDeckRemoval(Account(), power, &unknownHere, "Editor"),
              "Editor: deck hasn't been removed by client AccountData");
    AddDeckResponse otherKind;
    EXPECT_EQ(ArmorDeckChanges::ApplyDeckRemoval(Account(), power, &otherKind, "Editor"),
              "Editor: wrong response recieved");
    EXPECT_EQ(ArmorDeckChanges::ApplyDeckRemoval(Account(), power, nullptr, "Editor"), "Editor: wrong response recieved");
    ASSERT_NE(Account().GetDeck(kSpareDeckId), nullptr) << "no refusal removed the deck";

    std::shared_ptr<AbstractResponse> removed =
        send([](auto listener) { ServerRequest::RemoveDeck(kSpareDeckId, std::move(listener)); });
    EXPECT_EQ(ArmorDeckChanges::ApplyDeckRemoval(Account(), power, removed.get(), "Editor"), "");
    EXPECT_EQ(Account().GetDeck(kSpareDeckId), nullptr);
    EXPECT_EQ(LocalGameService::Get()->Account().GetDeck(kSpareDeckId), nullptr);

    EXPECT_EQ(ArmorDeckChanges::ApplyDeckAddition(Account(), &unknownHere), nullptr);
    std::shared_ptr<AbstractResponse> added =
        send([](auto listener) { ServerRequest::AddDeck("New deck", AccountData::ArmorType::PowerArmor, std::move(listener)); });
    AccountData::AccountDeck* deck = ArmorDeckChanges::ApplyDeckAddition(Account(), added.get());
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->name, "New deck") << "as typed";
    EXPECT_EQ(deck->GetCardsCount(), 0);
    ASSERT_NE(LocalGameService::Get()->Account().GetDeck(deck->id), nullptr) << "the service's fresh id";
    // Compares addresses, not contents: the result is the deck inside the session's account, so
    // changes through it reach the account.
    EXPECT_EQ(Account().GetDeck(deck->id), deck);
}

TEST(ArmorDeckSlotTest, CreditsPartsAndBoostersPayFromTheirCashSlotsTheOthersHaveNoPrice) {
    struct Case {
        PriceType type;
        std::optional<std::vector<int32_t>> price;
    };
    // The 500 goes into the entry of a five-entry price that belongs to the type: index 0 for
    // credits, 1 for parts, 4 for boosters. nullopt means there is no cash to charge, and the cast
    // 9 is handled the same way.
    const Case cases[] = {{PriceType::CREDITS, std::vector<int32_t>{500, 0, 0, 0, 0}},
                          {PriceType::PARTS, std::vector<int32_t>{0, 500, 0, 0, 0}},
                          {PriceType::BOOSTERS, std::vector<int32_t>{0, 0, 0, 0, 500}},
                          {PriceType::INAPP, std::nullopt},
                          {PriceType::ADS, std::nullopt},
                          {PriceType::FREE, std::nullopt},
                          {static_cast<PriceType>(9), std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        DeckSlotData slot;
        slot.priceType = static_cast<int32_t>(c.type);
        slot.priceValue = 500;
        EXPECT_EQ(ArmorDeckChanges::SlotPrice(slot), c.price);
    }
}

TEST(ArmorDeckSlotTest, TheBuyButtonsOfferNamesTheProductOfAnInAppSlotAndThePriceOfTheOthers) {
    DeckSlotData slot;
    // The same field is read in two ways: as product id 8 for an in-app slot and, further down, as
    // the price text 1500 for parts.
    slot.priceValue = 8;
    slot.priceType = static_cast<int32_t>(PriceType::INAPP);
    const OfferData inApp = ArmorDeckChanges::SlotOffer(slot);
    EXPECT_EQ(inApp.PriceType, PriceType::INAPP);
    EXPECT_EQ(inApp.ProductID, 8);
    EXPECT_EQ(inApp.Price, "");
    slot.priceType = static_cast<int32_t>(PriceType::PARTS);
    slot.priceValue = 1500;
    const OfferData parts = ArmorDeckChanges::SlotOffer(slot);
    EXPECT_EQ(parts.PriceType, PriceType::PARTS);
    EXPECT_EQ(parts.ProductID, 0);
    EXPECT_EQ(parts.Price, "1500");
}

// A slot whose deck was not added stays paid, for that slot only, until its deck is added.
TEST(ArmorDeckSlotTest, APaidSlotStaysPaidUntilItsDeckIsAdded) {
    DeckSlotData second, third;
    second.deckSlotNumber = 2;
    third.deckSlotNumber = 3;
    DeckSlotPurchase purchase;
    purchase.Choose(second);
    EXPECT_FALSE(purchase.IsPaid());
    purchase.SetPaid();
    // Choosing the same slot again must not clear the mark, or the retry would charge the player
    // twice.
    purchase.Choose(second);
    EXPECT_TRUE(purchase.IsPaid()) << "the retry after a failed AddDeck";
    // The mark belongs to slot 2, so with slot 3 chosen the answer is false.
    purchase.Choose(third);
    EXPECT_FALSE(purchase.IsPaid());
    purchase.Choose(second);
    purchase.SetDeckAdded();
    EXPECT_FALSE(purchase.IsPaid());
}

}  // namespace armor_deck_changes_test
