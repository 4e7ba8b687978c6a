// The deck autofill: each owned card's group and power, the share of the
// deck each group gets (a group the player cannot fill passing its share on),
// and the cards chosen within the families' copy limits, attacks that match
// the chosen weapons' ammunition first.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"
#include "data/tables/PowerConfigRarityDB.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/DeckAutoFiller.h"
#include "decks/DeckAutofillCardInfo.h"
#include "decks/DeckCardsFixture.h"
#include "support/TableFiles.h"

namespace korvane_deck_autofiller_test {

using namespace decks_test;
using KorvaneClient::ArmorsDeckEditorConfig;
using KorvaneClient::DeckAutofillCardInfo;
using KorvaneClient::DeckAutoFiller;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::PowerConfigRarityDB;
using Group = DeckAutofillCardInfo::AutofillGroupType;
using GroupCount = ArmorsDeckEditorConfig::AutofillGroupCount;
using Type = CardData::Type;
using Range = WeaponData::AttackRange;
using Entries = std::vector<std::pair<int32_t, int32_t>>;

// Power is 10 x (level + 1): no rarity multipliers.
struct AutofillWorld {
    // The power multiplier is a global shared by the whole test program. The member multiplier
    // reads its old value in its default initializer, which runs before this body, so the
    // destructor has the value from before the world to put back. Setting the global in an earlier
    // member's initializer would make it save 10 instead.
    AutofillWorld() { GameParameters::cardLevelPowerMultiplier = 10; }
    ~AutofillWorld() { GameParameters::cardLevelPowerMultiplier = multiplier; }

    // Replaces the whole target list, then runs the same filler, so one world can be asked for
    // several decks in turn. Owned cards are handed over in the order the test lists them, which
    // lets a test give them out of order and check the filler's own ordering.
    AccountData::AccountDeck Fill(std::vector<GroupCount> targets, const Entries& owned,
                                  AccountData::ArmorType armor = AccountData::ArmorType::PowerArmor) {
        config._autofillDeckGroupsCounts = std::move(targets);
        std::vector<AccountData::AccountCard> cards;
        for (const auto& [id, count] : owned) cards.emplace_back(id, count);
        return filler.GetAutoDeck(armor, cards);
    }

    int32_t multiplier = GameParameters::cardLevelPowerMultiplier;
    korv::testing::ClearedTables cleared{&PowerConfigRarityDB::Instance()};
    ScopedCards cards;
    ArmorsDeckEditorConfig config;
    // The filler is given a pointer to the config above, so config must stay declared before it
    // and be destroyed after it. Targets that Fill writes later reach the filler through that
    // pointer.
    DeckAutoFiller filler{&config};
};

// Keeps the deck's own order, so a comparison with its result checks the order in which cards were
// chosen as well as their ids and counts.
Entries EntriesOf(const AccountData::AccountDeck& deck) {
    Entries entries;
    for (const auto& card : deck.cards) entries.emplace_back(card.cardId, card.count);
    return entries;
}

// Builds the info for each card directly from its table row with an amount of 2. The chain of
// cards 1 and 2 puts card 2 at level 1, so its power is 10 x 2 = 20 and its initial card is 1; the
// others checked are chains of one and are their own initial card.
TEST(DeckAutoFiller, EachCardsGroupPowerAndAmmunition) {
    AutofillWorld w;
    // The fixture keeps weapons in a deque, whose emplace_back leaves references to earlier
    // elements valid, so the three pointers hold while more weapons are added.
    const WeaponData* ranged = w.cards.Weapon(1, Range::Ranged);
    const WeaponData* melee = w.cards.Weapon(6, Range::Melee);
    const WeaponData* noRange = w.cards.Weapon(3, Range::None);
    CardData plainEquip = Card(7, Type::Equip);
    // Card 7 carries a weapon but no damage action. Its expected row, with no group, power 0 and
    // ammunition -1, shows that the weapon pointer alone does not make a weapon card.
    plainEquip.weapon = ranged;
    w.cards.Set({{Card(1, Type::Move), Card(2, Type::Move)},
                 {WeaponCard(3, Type::ActiveEquip, ranged)},
                 {WeaponCard(4, Type::Equip, melee)},
                 {WeaponCard(5, Type::Equip, noRange)},
                 {WeaponCard(6, Type::UseNoMove, melee)},
                 {plainEquip},
                 {WeaponCard(8, Type::EquipOnWeapon, ranged)},
                 {Card(9, Type::Use)}});
    struct Expected {
        int32_t id;
        Group group;
        int32_t power;
        int32_t ammo;
        int32_t initial;
    };
    // Ammunition is the weapon's own number for the grouped weapon cards, -1 for cards that do not
    // count as weapon cards, and -2 for card 5, whose weapon has no range. Card 5 still has power
    // 10 although its group is None, so group and power have to be checked separately.
    const std::vector<Expected> expected = {
        {2, Group::Move, 20, -1, 1},
        {3, Group::RangeWeaponEquip, 10, 1, 3},
        {4, Group::MeleeWeaponEquip, 10, 6, 4},
        {5, Group::None, 10, -2, 5},
        {6, Group::MeleeWeaponUse, 10, 6, 6},
        {7, Group::None, 0, -1, 7},
        {8, Group::None, 0, -1, 8},
        {9, Group::None, 0, -1, 9},
    };
    for (const Expected& e : expected) {
        const DeckAutofillCardInfo info(*CardsDB::Get(e.id), 2);
        EXPECT_EQ(info.DeckAutofillGroupType(), e.group) << "card " << e.id;
        EXPECT_EQ(info.Power(), e.power) << "card " << e.id;
        EXPECT_EQ(info.AmmoType(), e.ammo) << "card " << e.id;
        EXPECT_EQ(info.InitialCardData().id, e.initial) << "card " << e.id;
        EXPECT_EQ(info.Amount(), 2);
    }
}

struct CountCase {
    const char* name;
    std::vector<int32_t> available;
    std::vector<GroupCount> targets;
    std::vector<int32_t> counts;
};

// Counts are indexed by group number, with Move at 5 and SpecialUse at 6. In the second-pass case
// Move wants 5 and has 1, leaving 4: group 6 gives its 3 and group 2 the last 1, although neither
// has a target. With the short list of available counts, the missing groups count as having no
// cards, and only 2 of the 4 wanted are found.
TEST(DeckAutoFiller, EachGroupsShareOfTheDeck) {
    const std::vector<CountCase> cases = {
        {"a target the player cannot fill passes to the next lower group", {0, 0, 0, 0, 0, 14, 0},
         {{Group::SpecialUse, 2}, {Group::Move, 10}}, {0, 0, 0, 0, 0, 12, 0}},
        {"the shortage left after group 0 goes to the highest group with cards to spare, None too",
         {5, 0, 0, 0, 1, 2, 0}, {{Group::Move, 6}, {Group::RangeWeaponUse, 2}}, {5, 0, 0, 0, 1, 2, 0}},
        {"the leftover's second pass starts at group 6, targets or not", {0, 0, 4, 0, 0, 1, 3},
         {{Group::Move, 5}}, {0, 0, 1, 0, 0, 1, 3}},
        {"more available than asked", {9, 9, 9, 9, 9, 9, 9}, {{Group::Move, 6}, {Group::MeleeWeaponEquip, 1}},
         {0, 1, 0, 0, 0, 6, 0}},
        {"the first record of a group counts", {0, 0, 0, 0, 0, 9, 0}, {{Group::Move, 2}, {Group::Move, 7}},
         {0, 0, 0, 0, 0, 2, 0}},
        {"no targets", {3, 3, 3, 3, 3, 3, 3}, {}, {0, 0, 0, 0, 0, 0, 0}},
        {"a short list of available counts", {0, 2}, {{Group::Move, 4}}, {0, 2, 0, 0, 0, 0, 0}},
    };
    for (const CountCase& test : cases)
        EXPECT_EQ(DeckAutoFiller::CountGroupsCardsAmount(test.available, test.targets, 0), test.counts) << test.name;
}

TEST(DeckAutoFiller, MovesFillTheShareOfAMissingSpecialGroup) {
    AutofillWorld w;
    w.cards.Set({{Card(1, Type::Move)}, {Card(2, Type::Move)}, {Card(3, Type::Move)}, {Card(4, Type::Move)}, {Card(5, Type::Move)}});
    // Special cards are wanted but none are owned, so their 2 join the 10 moves. At equal power
    // the cards go in by id, three copies each, and 4 x 3 = 12 fills the deck before card 5 is
    // reached.
    const auto deck = w.Fill({{Group::SpecialUse, 2}, {Group::Move, 10}}, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 2}});
    EXPECT_EQ(EntriesOf(deck), (Entries{{1, 3}, {2, 3}, {3, 3}, {4, 3}})) << "14 moves owned, 12 taken";
    EXPECT_EQ(deck.GetCardsCount(), 12);
}

// The limit of 2 belongs to the chain of cards 1 and 2 together, not to each level. Five copies of
// that family are owned, yet it supplies two cards, and card 5 supplies the other two of the
// target of 4.
TEST(DeckAutoFiller, AFamilysLevelsShareItsLimit) {
    AutofillWorld w;
    w.cards.Set({{Card(1, Type::Move, CardData::Rarity::Common, 2), Card(2, Type::Move, CardData::Rarity::Common, 2)},
                 {Card(5, Type::Move, CardData::Rarity::Common, 2)},
                 {Card(6, Type::Move, CardData::Rarity::Common, 0)}});
    // Level 1 (power 20) takes the family's two places; level 0 gets none; card 6 (limit 0) is never chosen.
    EXPECT_EQ(EntriesOf(w.Fill({{Group::Move, 4}}, {{6, 3}, {1, 3}, {2, 2}, {5, 2}})), (Entries{{2, 2}, {5, 2}}));
}

// An attack's place depends on the weapons already chosen, so the equip group has to be settled
// before the use group. Both attacks fit the target of 2 in either fill, which leaves their order
// as the thing that tells the two rules apart.
TEST(DeckAutoFiller, AttacksMatchingTheChosenWeaponsAmmunitionComeFirst) {
    AutofillWorld w;
    const WeaponData* blade = w.cards.Weapon(6, Range::Melee);
    const WeaponData* hammer = w.cards.Weapon(7, Range::Melee);
    w.cards.Set({{WeaponCard(1, Type::ActiveEquip, blade)},
                 {WeaponCard(2, Type::Use, blade)},
                 {WeaponCard(3, Type::Use, hammer), WeaponCard(4, Type::Use, hammer), WeaponCard(5, Type::Use, hammer)}});
    const std::vector<GroupCount> targets = {{Group::MeleeWeaponEquip, 1}, {Group::MeleeWeaponUse, 2}};
    // The blade's attack (power 10) before the hammer's third level (power 30).
    EXPECT_EQ(EntriesOf(w.Fill(targets, {{5, 1}, {2, 1}, {1, 1}})), (Entries{{1, 1}, {2, 1}, {5, 1}}));
    // Without the blade chosen the stronger attack leads.
    EXPECT_EQ(EntriesOf(w.Fill({{Group::MeleeWeaponUse, 2}}, {{5, 1}, {2, 1}, {1, 1}})), (Entries{{5, 1}, {2, 1}}));
}

TEST(DeckAutoFiller, EqualPowerTakesTheLowerIdAndASecondRunGivesTheSameDeck) {
    AutofillWorld w;
    w.cards.Set({{Card(8, Type::Move)}, {Card(4, Type::Move)}, {Card(6, Type::Move)}});
    // Listed from the highest id down, so that the expected order, card 4 and then one copy of
    // card 6, cannot come from simply keeping the order of the owned list.
    const Entries owned = {{8, 3}, {6, 3}, {4, 3}};
    const auto first = w.Fill({{Group::Move, 4}}, owned);
    EXPECT_EQ(EntriesOf(first), (Entries{{4, 3}, {6, 1}}));
    EXPECT_EQ(w.Fill({{Group::Move, 4}}, owned), first) << "the working counts start empty again";
}

TEST(DeckAutoFiller, OnlyCardsOfTheArmorAndAnEmptyTargetListGiveWhatTheyShould) {
    AutofillWorld w;
    CardData scoutOnly = Card(2, Type::Move);
    // The flags are indexed by armor, and the third one is the Scout's. The same owned cards are
    // filled for two armors below, and card 2 appears for the Scout alone.
    scoutOnly.armorCompatibility = {false, false, true, false};
    w.cards.Set({{Card(1, Type::Move)}, {scoutOnly}});
    // Three copies fit where six are wanted: the deck stays short rather than going past the copy
    // limit or taking a card the armor cannot use.
    EXPECT_EQ(EntriesOf(w.Fill({{Group::Move, 6}}, {{2, 3}, {1, 3}})), (Entries{{1, 3}}));
    EXPECT_EQ(EntriesOf(w.Fill({{Group::Move, 6}}, {{2, 3}, {1, 3}}, AccountData::ArmorType::Scout)), (Entries{{1, 3}, {2, 3}}));
    EXPECT_TRUE(w.Fill({}, {{1, 3}}).cards.empty());
    // An owned id with no row in the cards table throws instead of being skipped, so a caller must
    // have the table loaded before it fills a deck.
    EXPECT_THROW(w.Fill({{Group::Move, 6}}, {{99, 1}}), korv::KeyNotFoundException);
}

}  // namespace korvane_deck_autofiller_test
