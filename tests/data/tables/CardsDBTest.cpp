/*
 * Checks the cards table through its lookups, its file format and its link checks, then the card
 * queries that need no table. Rows built by CardRow, TriggerCardRow and Linked go in through
 * FillTable or AddItem, and results come back as cards looked up by id, as raw file bytes or as
 * exception text. The cards are reached through static calls, so a test can fill the table through
 * table_ and ask CardsDB directly. AddItem and AddCard accept a card whose links are broken; Link
 * and Load are where such chains are refused, and several tests rely on that gap.
 */
#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using korv::Bytes;
using korv::testing::CardRow;
using korv::testing::FillTable;
using korv::testing::LoadTable;
using korv::testing::SaveToBytes;
using korv::testing::TriggerCardRow;

namespace {

// A card row with a level link in each direction.
ValuesMap Linked(int32_t id, int32_t lesser, int32_t greater) {
    // Zero in either link means there is no neighbour on that side, so a lone card is Linked(id,
    // 0, 0) and a pair is Linked(1, 0, 2) with Linked(2, 1, 0).
    ValuesMap row = CardRow(id);
    row.Set("lesser_card_id", lesser);
    row.Set("greater_card_id", greater);
    return row;
}

class CardsDBTest : public korv::testing::CardTablesTest {
protected:
    CardsDB table_;

    // Gives one bare record, without the version byte and card count of a file, so that two cards
    // can be compared by size and content.
    static Bytes Record(const CardData& card) {
        korv::MemoryStream stream;
        korv::BinaryWriter writer(stream);
        card.WriteData(writer);
        return stream.ToArray();
    }
    // A cards file of these raw bytes after the version byte.
    static Bytes CardsFile(const Bytes& afterVersion, uint8_t version = 3) {
        // The default of 3 is the version byte that saved files start with; passing another value
        // exercises the version check.
        Bytes file{version};
        file.insert(file.end(), afterVersion.begin(), afterVersion.end());
        return file;
    }
    // Turns the outcome of a load into text, where an empty result means that nothing was thrown.
    // A version mismatch is logged instead of thrown, so a test for it has to look at the log.
    std::string LoadError(const Bytes& file) {
        try {
            LoadTable(table_, file);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
};

// Lays the number out low byte first, as counts stand in the file. For example, 100000 becomes A0
// 86 01 00, and -1 becomes four FF bytes, since each cast keeps just the low eight bits.
Bytes Int32(int32_t v) {
    return Bytes{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                 static_cast<uint8_t>(v >> 24)};
}

// The name becomes part of the generated test name, so it must be unique within the list and made
// of letters, digits and underscores.
struct RoundTripCase {
    const char* name;
    std::vector<ValuesMap> rows;
};

// CardsDBTest is already a gtest fixture, so the parameter is mixed in through WithParamInterface;
// TestWithParam would bring a second Test base.
class CardsRoundTripTest : public CardsDBTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CardsRoundTripTest, SavedFileLoadsBackByteIdentical) {
    // FillTable returns the file bytes as well as filling the table. The count is asserted first,
    // so a load that lost cards stops here with a clearer failure than a byte mismatch.
    Bytes saved = FillTable(table_, GetParam().rows);
    ASSERT_EQ(CardsDB::Count(), static_cast<int32_t>(GetParam().rows.size()));
    // Comparing whole files covers the written fields without naming them. A field that neither
    // the reader nor the writer handles would not show up here, so a new field needs its own
    // check.
    EXPECT_EQ(SaveToBytes(table_), saved);
    EXPECT_EQ(saved[0], 3);
}

// Rarity 200 has no name, so it must pass through as a plain number. Hand type 5 does have one,
// PairHanded, which puts a named value beside the others in the same row.
ValuesMap WithUnnamedValues() {
    ValuesMap row = CardRow(7);
    row.Set("type", int32_t{9});
    row.Set("hand_type", int32_t{5});
    row.Set("rarity", int32_t{200});
    row.Set("action_type", int32_t{77});
    return row;
}

// The linked cards 10 and 11 name each other, because a link to an absent card would fail the
// load. The two escaped bytes are one UTF-8 letter, so a text length counted in letters instead of
// bytes would break this case.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardsRoundTripTest,
    ::testing::Values(RoundTripCase{"no_cards", {}},
                      RoundTripCase{"plain_card", {CardRow(1, "Rifle")}},
                      RoundTripCase{"trigger_card", {TriggerCardRow(2, "Riposte")}},
                      RoundTripCase{"enum_values_without_names", {WithUnnamedValues()}},
                      RoundTripCase{"chain_and_text_of_other_scripts",
                                    {Linked(10, 0, 11), Linked(11, 10, 0),
                                     CardRow(12, "Flammenwerfer \xC3\xBC"), TriggerCardRow(13)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardsDBTest, EnumValuesAreKeptAsRead) {
    FillTable(table_, {WithUnnamedValues()});
    const CardData* card = CardsDB::Get(7);
    // The casts compare the stored number itself, so the check holds whether or not the enum has a
    // name for it.
    EXPECT_EQ(static_cast<int32_t>(card->type), 9);
    EXPECT_EQ(card->handType, CardData::HandType::PairHanded);
    EXPECT_EQ(static_cast<int32_t>(card->rarity), 200);
    EXPECT_EQ(static_cast<int32_t>(card->actionType), 77);
    // ToString falls back to the number when the rarity has no name; a named rarity is printed as
    // a word, as in the "rarity: Rare" messages further down.
    EXPECT_EQ(card->ToString(), "CardData(card_id: 7; name: 'Card'; rarity: 200;)");
}

TEST_F(CardsDBTest, TriggerCardRecordCarriesTheTriggerBlock) {
    // Both cards are named "Card" so that their records can differ only where the test expects it.
    FillTable(table_, {TriggerCardRow(2, "Card"), CardRow(3, "Card")});
    const CardData* trigger = CardsDB::Get(2);
    const CardData* plain = CardsDB::Get(3);

    ASSERT_TRUE(trigger->isTrigger);
    EXPECT_EQ(trigger->firstTriggerCondition, CardData::TriggerConditionType::IsAttack);
    EXPECT_EQ(trigger->firstTriggerCheckType, CardData::TriggerCheckWhenType::WhenUseOnUs);
    EXPECT_EQ(trigger->secondTriggerCondition, CardData::TriggerConditionType::AlwaysTrue);
    EXPECT_EQ(trigger->triggerTargetType, CardData::TargetType::Enemy);
    // The parameter arrays are optional values: filled for a trigger card, and empty for the plain
    // card checked below.
    EXPECT_EQ(trigger->triggerParameters, (std::array<int32_t, 4>{21, 22, 23, 24}));
    EXPECT_EQ(trigger->triggerActionParameters, (std::array<int32_t, 3>{2, 0, 0}));
    EXPECT_EQ(trigger->triggerActionVisualEffect, 9);
    EXPECT_EQ(trigger->triggerActionTargetType, CardData::AdditionActionTargetType::Targets);
    EXPECT_TRUE(trigger->isNotDroppableTrigger);

    EXPECT_FALSE(plain->isTrigger);
    EXPECT_FALSE(plain->triggerParameters.has_value());
    EXPECT_FALSE(plain->triggerActionParameters.has_value());
    EXPECT_EQ(plain->triggerActionVisualEffect, 0);

    // The same card without its trigger: the record loses the 43 bytes of the block.
    CardData same = *trigger;
    // Id and image name are taken from the plain card, and the trigger flag is cleared while the
    // other trigger fields stay filled. Equality with the plain record therefore shows that
    // WriteData goes by isTrigger and not by what those fields hold.
    same.id = 3;
    same.isTrigger = false;
    same.imageName = plain->imageName;
    EXPECT_EQ(Record(*trigger).size(), Record(same).size() + 43);
    EXPECT_EQ(Record(same), Record(*plain));
}

TEST_F(CardsDBTest, ImportOfACardWithoutTriggerNeedsNoTriggerParameterColumns) {
    ValuesMap row = CardRow(5);
    // Without this precondition the successful import below would prove nothing about absent
    // columns.
    ASSERT_FALSE(row.ContainsKey("trigger_action_type"));
    table_.AddItem(row);
    EXPECT_FALSE(CardsDB::Get(5)->isTrigger);
    // A trigger card does need them.
    ValuesMap trigger = TriggerCardRow(6);
    // Removing a single trigger column is enough, because a row marked as a trigger must supply
    // it.
    trigger.Remove("trigger_target_type");
    EXPECT_THROW(table_.AddItem(trigger), korv::KeyNotFoundException);
}

TEST_F(CardsDBTest, ArmourFlagsAreReadWhileTheirColumnsExist) {
    ValuesMap row = CardRow(5);
    // The last two columns go, which leaves flags 0 and 1 in place. The list then has two entries,
    // and asking for an armour type past its end, or for a negative one, answers false instead of
    // reading outside it.
    row.Remove("armor_type2_compatible");
    row.Remove("armor_type3_compatible");
    table_.AddItem(row);
    const CardData* card = CardsDB::Get(5);
    EXPECT_EQ(card->armorCompatibility, (std::vector<bool>{true, true}));
    EXPECT_TRUE(card->IsCompatibleArmorType(AccountData::ArmorType::Juggernaut));
    EXPECT_FALSE(card->IsCompatibleArmorType(AccountData::ArmorType::Scout));
    EXPECT_FALSE(card->IsCompatibleArmorType(static_cast<AccountData::ArmorType>(-1)));
}

// Each row breaks one rule and is compared by its full message, so the card's id, name and rarity
// in the text are checked too.
TEST_F(CardsDBTest, BrokenCardsThrowTheirChecksMessages) {
    struct Case {
        const char* what;
        ValuesMap row;
        std::string message;
    };
    ValuesMap noCopies = CardRow(5, "Axe");
    noCopies.Set("amount_restriction", int32_t{0});
    ValuesMap noArmour = CardRow(6, "Axe");
    // With all four columns gone the flag list is empty, which is refused: a card must have armour
    // data.
    for (int i = 0; i < 4; ++i) noArmour.Remove("armor_type" + std::to_string(i) + "_compatible");
    ValuesMap fiveArmours = CardRow(8);
    // Columns are read on while they exist, so a fifth one is picked up, and the list of five is
    // refused against the 4 armour types.
    fiveArmours.Set("armor_type4_compatible", true);
    std::vector<Case> cases = {
        {"no copies", noCopies,
         "Card CardData(card_id: 5; name: 'Axe'; rarity: Rare;) amountRestriction wrong params: 0"},
        {"no armour", noArmour, "Card CardData(card_id: 6; name: 'Axe'; rarity: Rare;) armorCompatibility wrong data"},
        {"armour outside the range", fiveArmours,
         "Cards: card #8 field armorCompatibility has 5 flags, more than the 4 armour types"},
    };
    // Another exception type is not caught here and fails the test, so the type is checked along
    // with the text.
    for (const Case& c : cases) {
        try {
            table_.AddItem(c.row);
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const korv::InvalidDataException& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
}

TEST_F(CardsDBTest, MalformedFilesGiveErrorsNamingTableAndField) {
    // The id 4 is what appears as "card #4" in the expected messages.
    Bytes card = Record(CardData(CardRow(4)));
    // The armour flag count sits 4 flags + trigger flag + 10 bytes before the record's end.
    const size_t armourCount = card.size() - 4 - 1 - 1 - 4 - 1 - 4 - 4;
    // The offset lies 19 bytes before the end: 4 for the count itself and 15 after it. Those 15
    // are the "bytes left" in the message for 100000. A field added to or removed from this tail
    // of the record changes both numbers.
    auto withArmourCount = [&](int32_t n) {
        Bytes copy = card;
        Bytes count = Int32(n);
        std::copy(count.begin(), count.end(), copy.begin() + static_cast<std::ptrdiff_t>(armourCount));
        // The file body is a card count of one followed by the patched record.
        Bytes file = Int32(1);
        file.insert(file.end(), copy.begin(), copy.end());
        return CardsFile(file);
    };
    // Writing the true count of 4 must leave a file that loads; otherwise the offset is off and
    // the cases below would be patching some other field.
    ASSERT_EQ(LoadError(withArmourCount(4)), "");

    struct Case {
        const char* what;
        Bytes file;
        std::string message;
    };
    // The checks run in order: sign, then bytes left, then armour range. A count of 6 fits in the
    // 15 bytes left, so it gets past the first two and is stopped by the limit of 4.
    std::vector<Case> cases = {
        {"negative card count", CardsFile(Int32(-1)), "Negative count -1 for Cards card count"},
        {"card count beyond the bytes", CardsFile(Int32(2)), "Count 2 for Cards card count exceeds the 0 bytes left"},
        {"negative armour count", withArmourCount(-3), "Negative count -3 for Cards: card #4 field armorCompatibility"},
        {"armour count beyond the bytes", withArmourCount(100000),
         "Count 100000 for Cards: card #4 field armorCompatibility exceeds the 15 bytes left"},
        {"armour index outside the range", withArmourCount(6),
         "Cards: card #4 field armorCompatibility has 6 flags, more than the 4 armour types"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadError(c.file), c.message) << c.what;
}

TEST_F(CardsDBTest, WrongVersionIsLoggedAndLeavesTheTableAsItWas) {
    FillTable(table_, {CardRow(1)});
    // This file declares zero cards, so a load that went ahead in spite of version 2 would empty
    // the table and the final count would not be 1.
    Bytes other = CardsFile(Int32(0), 2);
    korv::MemoryStream stream(other);
    table_.Load(stream);

    // Comparing the full list of errors also shows that nothing else was logged at that level.
    EXPECT_EQ(log_->Messages(LogLevel::Error),
              (std::vector<std::string>{"Reimport cards!\nCards data has wrong version: 2, expected: 3"}));
    EXPECT_EQ(CardsDB::Count(), 1);
}

// Id 0 stands for "no card" and gives null from both lookups. For another id that is absent,
// TryGet gives null while Get throws, so callers of Get need a null check just for 0.
TEST_F(CardsDBTest, LookupsOfZeroPresentAndAbsentIds) {
    FillTable(table_, {CardRow(4)});
    EXPECT_EQ(CardsDB::Get(0), nullptr);
    EXPECT_EQ(CardsDB::TryGet(0), nullptr);
    EXPECT_EQ(CardsDB::Get(4), CardsDB::TryGet(4));
    EXPECT_EQ(CardsDB::TryGet(9), nullptr);
    try {
        CardsDB::Get(9);
        FAIL() << "no exception";
    } catch (const korv::KeyNotFoundException& e) {
        // This compares the text; comparing the two char pointers would compare addresses.
        EXPECT_STREQ(e.what(), "Requested card does not exits: 9");
    }
}

TEST_F(CardsDBTest, AddCardReplacesInPlaceAndSetItemsStartsOver) {
    CardsDB::AddCard(CardData(CardRow(1, "a")));
    CardsDB::AddCard(CardData(CardRow(2, "b")));
    // Card 1 is added a second time. It takes over the old slot instead of moving to the end,
    // which is why the names come out as "c", "b".
    CardsDB::AddCard(CardData(CardRow(1, "c")));
    std::vector<std::string> names;
    for (const CardData* card : CardsDB::Iterator()) names.push_back(card->name);
    EXPECT_EQ(names, (std::vector<std::string>{"c", "b"}));

    // SetItems drops what was there before, so cards 1 and 2 are gone and one card remains.
    CardsDB::SetItems({CardData(CardRow(3))});
    EXPECT_EQ(CardsDB::Count(), 1);
    EXPECT_EQ(CardsDB::TryGet(1), nullptr);
}

// Levels count from 0 along the lesser links: card 3 goes to 2 and then to 1, two steps, so its
// level is 2. The maximum level is that of the chain's top card, so all three cards agree on 2.
TEST_F(CardsDBTest, LevelsAlongAChainOfThree) {
    FillTable(table_, {Linked(1, 0, 2), Linked(2, 1, 3), Linked(3, 2, 0), CardRow(9)});
    const CardData* a = CardsDB::Get(1);
    const CardData* b = CardsDB::Get(2);
    const CardData* c = CardsDB::Get(3);
    EXPECT_EQ(a->level(), 0);
    EXPECT_EQ(b->level(), 1);
    EXPECT_EQ(c->level(), 2);
    for (const CardData* card : {a, b, c}) EXPECT_EQ(card->maxLevel(), 2);
    // The question is whether two cards share a chain, in either direction and including the card
    // itself. It takes an id or a card; card 9 is in the table but unlinked, so the answer for it
    // is false.
    EXPECT_TRUE(b->IsOneOfLevelUpgrade(c->id));
    EXPECT_TRUE(c->IsOneOfLevelUpgrade(*a));
    EXPECT_TRUE(b->IsOneOfLevelUpgrade(*b));
    EXPECT_FALSE(b->IsOneOfLevelUpgrade(9));
    EXPECT_TRUE(a->IsUpgradable());
    EXPECT_FALSE(c->IsUpgradable());
    EXPECT_EQ(CardsDB::Get(9)->maxLevel(), 0);
}

// Levels learnt by the chain check hold only while the table is unchanged.
TEST_F(CardsDBTest, LevelsFollowCardsAddedAfterTheChainCheck) {
    FillTable(table_, {Linked(1, 0, 2), Linked(2, 1, 0)});
    // Asking for levels before the change matters: an answer remembered from the two-card chain
    // would now exist and could go stale.
    EXPECT_EQ(CardsDB::Get(2)->level(), 1);
    EXPECT_EQ(CardsDB::Get(1)->maxLevel(), 1);
    // Card 2 is replaced first and for a moment points at card 3, which is not there yet. AddCard
    // does not follow links, so this order works.
    CardsDB::AddCard(CardData(Linked(2, 1, 3)));
    CardsDB::AddCard(CardData(Linked(3, 2, 0)));
    EXPECT_EQ(CardsDB::Get(3)->level(), 2);
    EXPECT_EQ(CardsDB::Get(1)->maxLevel(), 2);
    EXPECT_TRUE(CardsDB::Get(1)->IsOneOfLevelUpgrade(3));
    // Running the check again must give the same levels as the answers worked out just before it.
    CardsDB::IntegrityCheck();
    EXPECT_EQ(CardsDB::Get(3)->level(), 2);
    EXPECT_EQ(CardsDB::Get(2)->maxLevel(), 2);
    // A card copied out of the table must still give its level.
    const CardData copy = *CardsDB::Get(3);
    EXPECT_EQ(copy.level(), 2);
}

TEST_F(CardsDBTest, AvailabilityFollowsTheFirstLevel) {
    ValuesMap first = Linked(1, 0, 2);
    // Just the first card is closed to players. Card 2 keeps the usual craft group, so its false
    // answer must come through its lesser link to card 1.
    first.Set("craft_group", int32_t{-1});
    FillTable(table_, {first, Linked(2, 1, 0), CardRow(3)});
    EXPECT_FALSE(CardsDB::Get(2)->IsAvailableToPlayer());
    EXPECT_TRUE(CardsDB::Get(3)->IsAvailableToPlayer());
}

struct CycleCase {
    const char* name;
    std::vector<ValuesMap> rows;
    std::string message;
};

class CardCycleTest : public CardsDBTest, public ::testing::WithParamInterface<CycleCase> {};

// The file is saved before Link runs, so both paths see the same broken rows and must give the
// same message. AddItem lets the rows in because it does not follow links.
TEST_P(CardCycleTest, LinkAndLoadThrowTheCycleMessage) {
    for (const ValuesMap& row : GetParam().rows) table_.AddItem(row);
    Bytes file = SaveToBytes(table_);
    try {
        CardsDB::Link();
        ADD_FAILURE() << "Link: no exception";
    } catch (const korv::Exception& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
    EXPECT_EQ(LoadError(file), GetParam().message);
}

// The message names the card where the walk began, not a card on the loop: 4 leads to 5, 6 and
// back to 5, yet card 4 is reported. Cards are checked in table order, so in the last case card 3
// passes and card 9 fails before card 2 and its absent neighbour are reached.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardCycleTest,
    ::testing::Values(
        CycleCase{"lesser_self_cycle",
                  {Linked(5, 5, 0)},
                  "Bad card config #5: detected cycle in lesser_card_id. Check table kv_data.cards for whole card #5 chain"},
        CycleCase{"lesser_two_card_cycle",
                  {Linked(5, 6, 0), Linked(6, 5, 0)},
                  "Bad card config #5: detected cycle in lesser_card_id. Check table kv_data.cards for whole card #5 chain"},
        CycleCase{"greater_two_card_cycle",
                  {Linked(7, 0, 8), Linked(8, 0, 7)},
                  "Bad card config #7: detected cycle in greater_card_id. Check table kv_data.cards for whole card #7 "
                  "chain"},
        CycleCase{"link_to_an_absent_card", {Linked(5, 0, 44)}, "Requested card does not exits: 44"},
        CycleCase{"a_chain_leading_into_a_cycle_fails_at_its_first_card",
                  {Linked(4, 5, 0), Linked(5, 6, 0), Linked(6, 5, 0)},
                  "Bad card config #4: detected cycle in lesser_card_id. Check table kv_data.cards for whole card #4 chain"},
        CycleCase{"the_first_card_in_table_order_fails_first",
                  {Linked(3, 0, 0), Linked(9, 0, 8), Linked(8, 0, 9), Linked(2, 1, 0)},
                  "Bad card config #9: detected cycle in greater_card_id. Check table kv_data.cards for whole card #9 "
                  "chain"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardsDBTest, WalksOfAnUncheckedTableStopAtACycle) {
    // Cards added without the chain check: the walks must not run forever.
    CardsDB::AddCard(CardData(Linked(5, 6, 6)));
    // Cards 5 and 6 now point at each other in both directions, so a walk up and a walk down each
    // meet a loop.
    CardsDB::AddCard(CardData(Linked(6, 5, 5)));
    const CardData* card = CardsDB::Get(5);
    const std::string lesser =
        "Bad card config #5: detected cycle in lesser_card_id. Check table kv_data.cards for whole card #5 chain";
    // The returns are all spelled as std::string because the lambda's return type is deduced and
    // they must agree.
    auto messageOf = [](auto&& walk) {
        try {
            walk();
        } catch (const korv::InvalidDataException& e) {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    // Level follows the lesser links and the maximum level the greater ones, so each error names
    // its own column.
    EXPECT_EQ(messageOf([&] { card->level(); }), lesser);
    EXPECT_EQ(messageOf([&] { card->maxLevel(); }),
              "Bad card config #5: detected cycle in greater_card_id. Check table kv_data.cards for whole card #5 chain");
    // Id 99 is not on the chain, so the search cannot end early on a match and has to run into the
    // loop.
    EXPECT_EQ(messageOf([&] { card->IsOneOfLevelUpgrade(99); }), lesser);

    CardsDB::AddCard(CardData(Linked(7, 7, 0)));
    // Availability has its own message for a card that names itself as its lesser card, different
    // from the chain message above.
    EXPECT_EQ(messageOf([&] { CardsDB::Get(7)->IsAvailableToPlayer(); }),
              "Bad card config. Card id:7. Wrong lesserCardId: 7 (the same as card id, cyclic link)");
}

// Up to 100 the number is the maximum and the minimum is 0. Above that, the last two digits are
// the minimum and the hundreds the maximum: 503 gives 3 to 5, and 1203 gives 3 to 12. The cases
// 100 and 101 pin the border.
TEST(CardDataTest, RangeDecoding) {
    struct Case {
        int32_t range, min, max;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {5, 0, 5}, {100, 0, 100}, {101, 1, 1}, {503, 3, 5}, {1203, 3, 12}}) {
        CardData card;
        card.range = c.range;
        EXPECT_EQ(card.MinRange(), c.min) << c.range;
        EXPECT_EQ(card.MaxRange(), c.max) << c.range;
    }
}

// The actions are tried in the order main, additional, trigger. Their third parameters are 1, 2
// and 3, so the duration shows which action was chosen; -1 means that none was.
TEST(CardDataTest, StatusDurationFromTheFirstActionThatAppliesAStatus) {
    using A = CardData::ActionType;
    struct Case {
        const char* what;
        A main, additional, trigger;
        bool isTrigger;
        int32_t duration;
        bool appliesStatus;
    };
    std::vector<Case> cases = {
        {"main", A::StatusUnitStartTurn, A::StatusUnitUseCard, A::StatusUnitUseCard, true, 1, true},
        {"additional", A::Damage, A::StatusUnitUseCard, A::StatusUnitStartTurn, true, 2, true},
        {"trigger only", A::Damage, A::None, A::StatusUnitStartTurn, true, 3, true},
        {"no status", A::Damage, A::Heal, A::Damage, true, -1, false},
        {"trigger action of a card without trigger", A::Damage, A::None, A::StatusUnitUseCard, false, -1, true},
    };
    for (const Case& c : cases) {
        CardData card;
        card.actionType = c.main;
        card.actionParameters = {0, 0, 1};
        card.additionalActionType = c.additional;
        card.additionalActionParameters = {0, 0, 2};
        card.triggerAction = c.trigger;
        card.isTrigger = c.isTrigger;
        // A plain card keeps its trigger parameters empty. The last case expects -1 for it, while
        // IsApplyStatus still answers true from the trigger action alone.
        if (c.isTrigger) card.triggerActionParameters = std::array<int32_t, 3>{0, 0, 3};
        EXPECT_EQ(card.GetStatusDuration(), c.duration) << c.what;
        EXPECT_EQ(card.IsApplyStatus(), c.appliesStatus) << c.what;
    }
}

// A trigger used from the hand must also be of type Use, while the equipment check accepts Use and
// the two Equip types here. WhenWeUseThis rules out both, and so does a card that is no trigger.
TEST(CardDataTest, TriggerUseFromHandAndEquipment) {
    using T = CardData::Type;
    using W = CardData::TriggerCheckWhenType;
    struct Case {
        bool isTrigger;
        T type;
        W checkWhen;
        bool fromHand, fromEquipment;
    };
    std::vector<Case> cases = {
        {true, T::Use, W::WhenUseOnUs, true, true},    {true, T::Equip, W::WhenWeUse, false, true},
        {true, T::EquipOnWeapon, W::WhenWeUse, false, true}, {true, T::Use, W::WhenWeUseThis, false, false},
        {false, T::Use, W::WhenWeUse, false, false},
    };
    for (const Case& c : cases) {
        CardData card;
        card.isTrigger = c.isTrigger;
        card.type = c.type;
        card.firstTriggerCheckType = c.checkWhen;
        EXPECT_EQ(card.TriggerCanBeUsedFromHand(), c.fromHand);
        EXPECT_EQ(card.TriggerCanBeUsedFromEquipment(), c.fromEquipment);
    }
}

TEST(CardDataTest, ActionValueTextAndParameterQueries) {
    using A = CardData::ActionType;
    struct Case {
        A action;
        std::array<int32_t, 3> params;
        std::string text;
        int32_t damage, defence, effort;
    };
    // The text drops the sign, so an effort of -2 reads "2", while GetEffortPoints keeps it. Heal
    // adds a percent sign when its second parameter is 1. Defence takes its amount from the second
    // parameter and counts as points when the first is 0, though the text shows the amount either
    // way.
    std::vector<Case> cases = {
        {A::Damage, {6, 40, 1}, "6", 6, 0, 0},
        {A::ChanceDamage, {3, 0, 0}, "3", 0, 0, 0},
        {A::Effort, {-2, 0, 0}, "2", 0, 0, -2},
        {A::AddActionPoints, {-1, 0, 0}, "1", 0, 0, 0},
        {A::Heal, {30, 1, 0}, "30%", 0, 0, 0},
        {A::Heal, {30, 0, 0}, "30", 0, 0, 0},
        {A::Defence, {0, 4, 0}, "4", 0, 4, 0},
        {A::Defence, {1, 4, 0}, "4", 0, 0, 0},
        {A::AddDefenceIfMoreCards, {0, 2, 0}, "", 0, 2, 0},
        {A::ModifyParam, {5, 0, 0}, "5", 0, 0, 0},
        {A::Jump, {5, 0, 0}, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        CardData card;
        card.actionType = c.action;
        card.actionParameters = c.params;
        // The list has one entry even for an action without a value, and that entry is then an
        // empty string.
        EXPECT_EQ(card.GetActionValueText(), std::vector<std::string>{c.text});
        EXPECT_EQ(card.GetDamage(), c.damage);
        EXPECT_EQ(card.GetDefencePoints(), c.defence);
        EXPECT_EQ(card.GetEffortPoints(), c.effort);
    }
    CardData ignore;
    ignore.actionType = A::Damage;
    // The third parameter of a Damage action is what makes it ignore defence here.
    ignore.actionParameters = {1, 0, 1};
    EXPECT_TRUE(ignore.IsIgnoreDefence());
    EXPECT_EQ(ignore.GetOverwatchPercent(), 0);
}

TEST(CardDataTest, TeleportHandsAndCustomTags) {
    CardData jump;
    jump.actionType = CardData::ActionType::Jump;
    jump.armorCompatibility = {true, false, false, false};
    EXPECT_FALSE(jump.IsTeleport());
    // Here flag 2 is set instead of flag 0, and the list has three entries, so the query must also
    // cope with a list shorter than four.
    jump.armorCompatibility = {false, false, true};
    EXPECT_TRUE(jump.IsTeleport());

    using H = CardData::HandType;
    // Hand type 8 is outside the named values and counts as no hands.
    for (auto [hand, count] : std::vector<std::pair<H, int32_t>>{
             {H::None, 0}, {H::OneHanded, 1}, {H::TwoHanded, 2}, {H::LeftHanded, 1}, {H::RightHanded, 1},
             {H::PairHanded, 2}, {static_cast<H>(8), 0}}) {
        jump.handType = hand;
        EXPECT_EQ(jump.GetHandsCount(), count);
    }

    // Custom tags are bits of one number, so two are set at once; the third tag asked for below
    // must stay false.
    jump._customTags = static_cast<int32_t>(CardData::CustomTag::PowerJump) |
                       static_cast<int32_t>(CardData::CustomTag::OverheatCard);
    EXPECT_TRUE(jump.IsPowerJump());
    EXPECT_TRUE(jump.HasCustomTag(CardData::CustomTag::OverheatCard));
    EXPECT_FALSE(jump.HasCustomTag(CardData::CustomTag::StunStatus));
}

}  // namespace
