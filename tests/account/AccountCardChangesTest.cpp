// Card and deck changes of AccountUtils: the per-deck copy limit, deck
// rewrites, removing and upgrading cards with their deck changes, and the
// checks that an armour can still fill a deck.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountUtils.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"

namespace {

using namespace KorvaneServer::GameData;
using Armor = AccountData::ArmorType;
using Slots = std::vector<AccountData::DeckCard>;

constexpr int32_t DECK = 10;
constexpr int32_t OTHER_DECK = 11;

// Chain 1 -> 2 -> 3 (3 copies a deck each), 4 undisassemblable, 5 to 9 plain;
// every card suits armours 0 to 2 but not 3.
class AccountCardChangesTest : public korv::testing::CardTablesTest {
protected:
    void SetUp() override {
        CardTablesTest::SetUp();
        std::vector<ValuesMap> rows;
        for (int32_t id = 1; id <= 9; ++id) {
            ValuesMap row = korv::testing::CardRow(id);
            // Links cards 1 to 3 into a chain, with 0 marking either end: card 1 gets 0 and 2,
            // card 2 gets 1 and 3, card 3 gets 2 and 0.
            if (id <= 3) {
                row.Set("lesser_card_id", id == 1 ? 0 : id - 1);
                row.Set("greater_card_id", id == 3 ? 0 : id + 1);
            }
            if (id == 4) row.Set("custom_tags", static_cast<int32_t>(CardData::CustomTag::UndisassemblableCard));
            rows.push_back(row);
        }
        korv::testing::FillTable(cards_, rows);
        // The deck size is shared by the whole process, so it is saved here and put back in
        // TearDown; otherwise later tests would run with 6.
        savedMaxDeckSize_ = GameParameters::maxDeckSize;
        // At three copies a card, two different cards are enough to fill a deck of 6, which keeps
        // the cases small.
        GameParameters::maxDeckSize = 6;
        // An entry in customDecks is what makes an armour count as unlocked. Slot 0 of
        // currentDecks then names the deck that the armour-based calls work on.
        account.customDecks.Add(Armor::PowerArmor, {AccountData::AccountDeck(DECK, "main")});
        account.currentDecks[0] = DECK;
    }

    void TearDown() override {
        GameParameters::maxDeckSize = savedMaxDeckSize_;
        CardTablesTest::TearDown();
    }

    // Looks the deck up again on each call, so no reference is held while a test adds decks to the
    // list. The id must exist, as the result is dereferenced unchecked.
    AccountData::AccountDeck& Deck(int32_t id = DECK) { return *account.GetDeck(id); }
    // Replaces the record instead of adding to it, so a test can reset a count halfway through.
    void Own(int32_t cardId, int32_t count) { account.cardsOwned.Set(cardId, {cardId, count}); }
    int32_t Owned(int32_t cardId) const { return account.cardsOwned.At(cardId).count; }
    int32_t savedMaxDeckSize_ = 0;

    CardsDB cards_;
    AccountData account;
};

TEST_F(AccountCardChangesTest, CopiesADeckMayTakeCoverTheWholeChain) {
    struct Case {
        const char* name;
        Slots deck;
        AccountUtils::CardsMap tempAdded;
        int32_t cardId;
        Armor armor;
        int32_t expected;
    };
    // Cards 1 to 3 share one limit of 3 copies. With two of card 1 in the deck and one of card 2
    // planned, 2 + 1 leaves 0; without the planned copy 1 is left. Planned cards also count
    // towards the deck size: 3 + 2 + 1 fills all 6 places.
    const std::vector<Case> cases = {
        {"chain copies planned", {{1, 2}}, {{2, 1}}, 2, Armor::PowerArmor, 0},
        {"chain copies in the deck", {{1, 2}}, {}, 2, Armor::PowerArmor, 1},
        {"other cards only", {{5, 3}}, {{6, 1}}, 3, Armor::PowerArmor, 3},
        {"deck full with planned cards", {{5, 3}, {6, 2}}, {{7, 1}}, 8, Armor::PowerArmor, 0},
        {"deck full", {{5, 3}, {6, 3}}, {}, 8, Armor::PowerArmor, 0},
        {"unknown card", {}, {}, 99, Armor::PowerArmor, 0},
        {"incompatible armour", {}, {}, 5, Armor::Skyleader, 0},
    };
    for (const Case& c : cases) {
        Deck().cards = c.deck;
        EXPECT_EQ(AccountUtils::HowManyCardCanBeAddedToDeck(account, c.armor, c.cardId, c.tempAdded, DECK), c.expected)
            << c.name;
    }
}

TEST_F(AccountCardChangesTest, RewriteReusesSlotsInMapOrderAndAppendsTheRest) {
    struct Case {
        const char* name;
        AccountUtils::CardsMap cards;
        std::string newName;
        Slots slots;
        Slots changed;
        Slots appended;
        bool hookCalled;
    };
    // With fewer cards, slot 0 already holds {5, 2} and is not reported, slot 1 turns from 6 into
    // 8, and the surplus slot 2 keeps card 7 with a count of 0. Slots are never erased, so in the
    // last case card 6 ends up in two of them.
    const std::vector<Case> cases = {
        {"fewer cards", {{5, 2}, {8, 1}}, "", {{5, 2}, {8, 1}, {7, 0}}, {{8, 1}, {7, 0}}, {}, true},
        {"more cards", {{5, 2}, {6, 1}, {7, 1}, {9, 1}}, "", {{5, 2}, {6, 1}, {7, 1}, {9, 1}}, {}, {{9, 1}}, true},
        {"same cards", {{5, 2}, {6, 1}, {7, 1}}, "", {{5, 2}, {6, 1}, {7, 1}}, {}, {}, false},
        {"same cards, new name", {{5, 2}, {6, 1}, {7, 1}}, "renamed", {{5, 2}, {6, 1}, {7, 1}}, {}, {}, true},
        {"zero counts are written", {{6, 0}}, "", {{6, 0}, {6, 0}, {7, 0}}, {{6, 0}, {6, 0}, {7, 0}}, {}, true},
    };
    for (const Case& c : cases) {
        // A new deck for each case, since the rewrite changes it in place.
        AccountData::AccountDeck deck(DECK, "main");
        deck.cards = {{5, 2}, {6, 1}, {7, 1}};
        bool called = false;
        // The hook gets pointers to slots, so their values are copied while it runs. It is skipped
        // when no slot changes and the new name is empty.
        AccountUtils::ModifySpecifiedDeck(deck, c.newName, c.cards,
                                          [&](const AccountData::AccountDeck& d, const std::string& name,
                                              const std::vector<AccountData::DeckCard*>& appended,
                                              const std::vector<AccountData::DeckCard*>& changed) {
                                              called = true;
                                              EXPECT_EQ(&d, &deck);
                                              EXPECT_EQ(name, c.newName);
                                              Slots a, ch;
                                              for (auto* s : appended) a.push_back(*s);
                                              for (auto* s : changed) ch.push_back(*s);
                                              EXPECT_EQ(a, c.appended) << c.name;
                                              EXPECT_EQ(ch, c.changed) << c.name;
                                          });
        EXPECT_EQ(deck.cards, c.slots) << c.name;
        // An empty new name means that the deck keeps its old one.
        EXPECT_EQ(deck.name, c.newName.empty() ? "main" : c.newName) << c.name;
        EXPECT_EQ(called, c.hookCalled) << c.name;
    }
}

TEST_F(AccountCardChangesTest, ModifyDeckFormsRewriteTheCurrentOrTheNamedDeck) {
    account.customDecks.At(Armor::PowerArmor).emplace_back(OTHER_DECK, "second");
    // This form finds the deck through the armour's current deck; the next one names it by id and
    // leaves DECK alone. An unknown id throws.
    AccountUtils::ModifyDeck(account, Armor::PowerArmor, {{5, 1}});
    AccountUtils::ModifyDeck(account, OTHER_DECK, {{6, 2}}, "");
    EXPECT_EQ(Deck().cards, (Slots{{5, 1}}));
    EXPECT_EQ(Deck(OTHER_DECK).cards, (Slots{{6, 2}}));
    EXPECT_EQ(Deck(OTHER_DECK).name, "second");
    EXPECT_THROW(AccountUtils::ModifyDeck(account, 77, {{6, 2}}, "x"), korv::KeyNotFoundException);
}

TEST_F(AccountCardChangesTest, EditingADeckStaysWithinOwnedCopiesAndTheArmour) {
    // Two copies owned and one in the deck set the bounds: adding 2 would make 3, above the owned
    // 2, and taking 2 would make -1. The last case adds 1 and lands exactly on the owned count.
    Own(5, 2);
    Deck().cards = {{5, 1}};
    account.customDecks.Add(Armor::Skyleader, {AccountData::AccountDeck(OTHER_DECK, "sky")});
    struct Case {
        int32_t cardId;
        int32_t change;
        Armor armor;
        int32_t deckId;
        bool ok;
        std::string error;
    };
    const std::vector<Case> cases = {
        {5, 2, Armor::PowerArmor, DECK, false, "Insufficiently cards! (Owned [2], in deck [1], modify[2])"},
        {5, -2, Armor::PowerArmor, DECK, false, "Insufficiently cards! (Owned [2], in deck [1], modify[-2])"},
        {5, 1, Armor::Skyleader, OTHER_DECK, false, "Card is not compatible armor type! (Card [Id]=5, Armor type 'Skyleader')"},
        {5, -1, Armor::PowerArmor, OTHER_DECK, false, ""},  // not in the deck
        {5, 1, Armor::PowerArmor, DECK, true, ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the exact comparison below sees just that case's messages.
        // Taking out a card that the deck does not hold is refused without any message.
        log_->Clear();
        EXPECT_EQ(AccountUtils::EditCardsInDeck(account, c.cardId, c.change, c.armor, c.deckId), c.ok) << c.error;
        EXPECT_EQ(log_->Messages(LogLevel::Error),
                  c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
    }
    // A count of 2 shows that the refused edits left the deck at 1 before the last case raised it.
    EXPECT_EQ(Deck().cards, (Slots{{5, 2}}));
    EXPECT_TRUE(Deck(OTHER_DECK).cards.empty());
}

TEST_F(AccountCardChangesTest, RemovingCardsRespectsDecksAndTheUndisassemblableTag) {
    Own(4, 3);
    // The tag wins even with the last argument set to true: nothing is removed and the result is
    // 0, not an error.
    EXPECT_EQ(AccountUtils::RemoveAccountCards(account, 4, 2, true), 0);
    EXPECT_EQ(Owned(4), 3);

    Own(5, 3);
    Deck().cards = {{5, 2}};
    try {
        // Without that argument, copies in decks are off limits: 3 owned less 2 in the deck leaves
        // 1 unused, fewer than the 2 asked for. The check comes before any change, so the count
        // stays 3.
        AccountUtils::RemoveAccountCards(account, 5, 2);
        FAIL() << "no error";
    } catch (const korv::Exception& e) {
        EXPECT_STREQ(e.what(), "Not enough unused cards!");
    }
    EXPECT_EQ(Owned(5), 3);

    std::vector<AccountData::AccountCard> reported;
    auto hook = [&](const AccountData::AccountCard& card) { reported.push_back(card); };
    // With the argument set, the copies are taken from the account and the deck is left as it was:
    // it still lists 2 while 1 is owned.
    EXPECT_EQ(AccountUtils::RemoveAccountCards(account, 5, 2, hook, true), 2);
    EXPECT_EQ(Owned(5), 1);
    EXPECT_EQ(Deck().cards, (Slots{{5, 2}}));
    // Asking for more than is owned removes what there is, and the return value gives the number
    // really removed, here 1 of 4.
    EXPECT_EQ(AccountUtils::RemoveAccountCards(account, 5, 4, hook, true), 1);
    EXPECT_EQ(Owned(5), 0);  // the record stays
    // The hook sees the record after the change, which gives counts of 1 and then 0.
    EXPECT_EQ(reported, (std::vector<AccountData::AccountCard>{{5, 1}, {5, 0}}));
}

TEST_F(AccountCardChangesTest, RemovingCardsTakesThemOutOfTheDecksThatNeedIt) {
    Own(5, 4);
    account.customDecks.At(Armor::PowerArmor).emplace_back(OTHER_DECK, "second");
    Deck().cards = {{5, 3}};
    Deck(OTHER_DECK).cards = {{5, 2}};
    // Removing 2 of 4 copies leaves 2, and no deck may hold more than that. The first deck goes
    // from 3 to 2; the second already fits. The returned decks carry differences in their counts,
    // not contents.
    const std::vector<AccountData::AccountDeck> changes = AccountUtils::RemoveAccountCards2(account, 5, 2);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].id, DECK);
    EXPECT_EQ(changes[0].cards, (Slots{{5, -1}}));
    EXPECT_EQ(changes[1].id, OTHER_DECK);  // holds exactly what is left: listed with 0
    EXPECT_EQ(changes[1].cards, (Slots{{5, 0}}));
    EXPECT_EQ(Deck().cards, (Slots{{5, 2}}));
    EXPECT_EQ(Owned(5), 2);

    try {
        // This form does not cut the request down to what is owned: 3 of 2 is an error, and the
        // account keeps both copies.
        AccountUtils::RemoveAccountCards2(account, 5, 3);
        FAIL() << "no error";
    } catch (const korv::Exception& e) {
        EXPECT_STREQ(e.what(), "Not enough cards! card count = 2, count = 3");
    }
    EXPECT_EQ(Owned(5), 2);
}

TEST_F(AccountCardChangesTest, UpgradeMovesTheNextCardIntoTheDecksItLeft) {
    Own(1, 2);
    Deck().cards = {{1, 2}, {6, 1}};
    std::vector<std::string> hooks;
    // One upgrade uses up two copies of card 1 and yields one of card 2. The deck held both
    // copies, so it loses 2 and receives the new card in their place.
    const std::vector<AccountData::AccountDeck> changes = AccountUtils::UpgradeCard2(
        account, 1, 1, [&](const AccountData::AccountCard& c) { hooks.push_back("modify " + std::to_string(c.cardId)); },
        [&](const AccountData::AccountCard& c) { hooks.push_back("add " + std::to_string(c.cardId)); }, nullptr);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].id, DECK);
    EXPECT_EQ(changes[0].cards, (Slots{{1, -2}, {2, 1}}));
    // The emptied slot stays with a count of 0 and the new card goes into a slot at the end, so
    // the positions of the other cards do not shift.
    EXPECT_EQ(Deck().cards, (Slots{{1, 0}, {6, 1}, {2, 1}}));
    EXPECT_EQ(Owned(1), 0);
    EXPECT_EQ(Owned(2), 1);
    // The used card is reported before the new one. Card 2 goes to the add hook because the
    // account had no record of it.
    EXPECT_EQ(hooks, (std::vector<std::string>{"modify 1", "add 2"}));
    EXPECT_TRUE(log_->Contains(LogLevel::Info, "Card added: account: 0; card_id: 2; count: 1; operation: UpgradeCards"));
}

TEST_F(AccountCardChangesTest, RefusedUpgradeLeavesTheAccountUnchanged) {
    Own(1, 3);
    Deck().cards = {{1, 2}};
    // An upgrade needs two unused copies, and of the 3 owned 2 are in the deck. The refusal must
    // come before any change, so no record for card 2 may appear.
    EXPECT_THROW(AccountUtils::UpgradeCard(account, 1, 1), korv::InvalidOperationException);
    EXPECT_EQ(Owned(1), 3);
    EXPECT_FALSE(account.cardsOwned.ContainsKey(2));

    // The extra argument lets the upgrade use copies that are in a deck: 3 less 2 leaves 1, and
    // one card 2 is gained.
    AccountUtils::UpgradeCard(account, 1, 1, true);
    EXPECT_EQ(Owned(1), 1);
    EXPECT_EQ(Owned(2), 1);

    Own(3, 2);  // the top of the chain has nothing to become
    EXPECT_THROW(AccountUtils::UpgradeCard(account, 3, 1), korv::InvalidOperationException);
    EXPECT_THROW(AccountUtils::UpgradeCard2(account, 3, 1), korv::InvalidOperationException);
    EXPECT_EQ(Owned(3), 2);
    // Card 3 has 0 as its greater id; carrying on with it would have created a record for card 0.
    EXPECT_FALSE(account.cardsOwned.ContainsKey(0));

    // A negative count would hand out copies.
    EXPECT_THROW(AccountUtils::UpgradeCard2(account, 1, -1), korv::ArgumentOutOfRangeException);
    EXPECT_THROW(AccountUtils::UpgradeCard(account, 1, -1), korv::ArgumentOutOfRangeException);
    EXPECT_THROW(AccountUtils::RemoveAccountCards2(account, 1, -2), korv::ArgumentOutOfRangeException);
    // The counts are still those of the one successful upgrade, so the three refused negative
    // calls changed nothing.
    EXPECT_EQ(Owned(1), 1);
    EXPECT_EQ(Owned(2), 1);
}

TEST_F(AccountCardChangesTest, UpgradeAndDisassemblyMustLeaveEveryUnlockedArmourAFullDeck) {
    // maxDeckSize 6; restriction 3 per card.
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> owned;
        int32_t cardId;
        int32_t count;
        bool canUpgrade;
        bool canDisassemble;
    };
    // In the second case card 6 counts for 3 of its 5 copies; even with the 1 or 2 copies left of
    // card 5 that is at most 5 of the 6 needed. In the third, two upgrades need 4 copies and 3 are
    // owned, while for disassembly cards 6 and 7 alone fill the deck.
    const std::vector<Case> cases = {
        {"plenty", {{5, 5}, {6, 3}, {7, 3}}, 5, 1, true, true},
        {"only the others count to their limit", {{5, 3}, {6, 5}}, 5, 1, false, false},
        {"upgrade needs two copies each", {{5, 3}, {6, 3}, {7, 3}}, 5, 2, false, true},
        {"no copy to disassemble", {{5, 0}, {6, 3}, {7, 3}}, 5, 1, false, false},
    };
    for (const Case& c : cases) {
        account.cardsOwned.Clear();
        for (auto [id, n] : c.owned) Own(id, n);
        EXPECT_EQ(AccountUtils::CanUpgradeCard(account, c.cardId, c.count), c.canUpgrade) << c.name;
        EXPECT_EQ(AccountUtils::CanDisassembleCard(account, c.cardId, c.count), c.canDisassemble) << c.name;
    }
    log_->Clear();
    account.cardsOwned.Clear();
    Own(5, 3);
    // Two upgrades at two copies each need 4, the number named in the message, and 3 are owned.
    EXPECT_FALSE(AccountUtils::CanUpgradeCard(account, 5, 2));
    EXPECT_EQ(log_->Messages(LogLevel::Error), (std::vector<std::string>{"Amount of cards is less than 4! [Id]=5"}));

    // Only unlocked armours are tested: Skyleader, which no card suits, once unlocked fails every check.
    Own(6, 3);
    Own(7, 3);
    EXPECT_TRUE(AccountUtils::CanDisassembleCard(account, 5, 1));
    // Nothing about the cards changes here: adding a deck list for the Skyleader is enough to turn
    // the result above around.
    account.customDecks.Add(Armor::Skyleader, {AccountData::AccountDeck(OTHER_DECK, "sky")});
    EXPECT_FALSE(AccountUtils::CanDisassembleCard(account, 5, 1));
}

TEST_F(AccountCardChangesTest, AddingCardsAndShardsReportsNewAndChangedRecords) {
    Own(5, 1);
    std::vector<AccountData::AccountCard> added, changed;
    // The whole batch is reported in one call, split into new and changed records. Card 5 was
    // owned once, so it is reported as changed with its new total, 1 + 3 = 4. New records keep the
    // order of the input.
    AccountUtils::AddAccountCards(account, {{6, 2}, {5, 3}, {7, 1}},
                                  [&](const std::vector<AccountData::AccountCard*>& a,
                                      const std::vector<AccountData::AccountCard*>& c) {
                                      for (auto* r : a) added.push_back(*r);
                                      for (auto* r : c) changed.push_back(*r);
                                  });
    EXPECT_EQ(added, (std::vector<AccountData::AccountCard>{{6, 2}, {7, 1}}));
    EXPECT_EQ(changed, (std::vector<AccountData::AccountCard>{{5, 4}}));

    std::vector<std::string> hooks;
    // Builds a hook with its own prefix. The inner lambda copies what, because the parameter is
    // gone by the time the hook runs, but refers to hooks, which outlives it.
    auto record = [&](const char* what) {
        return [&hooks, what](int32_t id, int32_t n) { hooks.push_back(std::string(what) + std::to_string(id) + "x" + std::to_string(n)); };
    };
    AccountUtils::AddAccountShards(account, 5, 2, record("modify "), record("add "), CashOperationType::Booster);
    AccountUtils::AddAccountShards(account, 5, 3, record("modify "), record("add "));
    EXPECT_EQ(account.shards.At(5), 5);
    // The first call creates the shard entry and the second finds it. The hooks receive the amount
    // added, 3, and not the new total of 5.
    EXPECT_EQ(hooks, (std::vector<std::string>{"add 5x2", "modify 5x3"}));
    // Just the call that names an operation is logged; the exact list shows that neither the
    // second call nor adding the cards above wrote an Info message.
    EXPECT_EQ(log_->Messages(LogLevel::Info),
              (std::vector<std::string>{"Shard added: account: 0; card_id: 5; count: 2; operation: Booster"}));
}

}  // namespace
