// The account's binary record: the written layout, round trips, the versions'
// gates and malformed records.

#include <gtest/gtest.h>

#include <string>

#include "account/AccountData.h"
#include "account/AccountRecordParts.h"
#include "account/BattlePassAccountData.h"
#include "core/Exceptions.h"

namespace {

using namespace accounttest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::BoostTypes;
using KorvaneServer::GameData::ChallengeStatus;
using A = AccountData;

// Covers only what the record stores. Each field has its own EXPECT, so one run names all fields
// that differ. A field added to the record should be added here, or a loss in the round trip would
// show only through the byte comparison.
void ExpectRecordFieldsEqual(const A& a, const A& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.selectedArmor, b.selectedArmor);
    EXPECT_EQ(a.isVexiteAddonPurchased, b.isVexiteAddonPurchased);
    EXPECT_EQ(a.cash, b.cash);
    EXPECT_EQ(a.matesData, b.matesData);
    EXPECT_EQ(a.completedChallenges, b.completedChallenges);
    EXPECT_EQ(a.upgrades, b.upgrades);
    EXPECT_EQ(a.cardsOwned, b.cardsOwned);
    EXPECT_EQ(a.selectedMates, b.selectedMates);
    EXPECT_EQ(a.randomMissions, b.randomMissions);
    EXPECT_EQ(a.prefs, b.prefs);
    EXPECT_EQ(a.craftGroups, b.craftGroups);
    EXPECT_EQ(a.legendaryLadderPlace, b.legendaryLadderPlace);
    EXPECT_EQ(a.pvpRating, b.pvpRating);
    EXPECT_EQ(a.completedChallengesData, b.completedChallengesData);
    EXPECT_EQ(a.daysLeftForDelete, b.daysLeftForDelete);
    EXPECT_EQ(a.customDecks, b.customDecks);
    EXPECT_EQ(a.currentDecks, b.currentDecks);
    EXPECT_EQ(a.armorLevels, b.armorLevels);
    EXPECT_EQ(a.maxEnergy, b.maxEnergy);
    EXPECT_EQ(a.nextFillEnergyTime, b.nextFillEnergyTime);
    EXPECT_EQ(a.league, b.league);
    EXPECT_EQ(a.cachedLeague, b.cachedLeague);
    EXPECT_EQ(a.rank, b.rank);
    EXPECT_EQ(a.cachedRank, b.cachedRank);
    EXPECT_EQ(a.seasonPvpMatchesAmount, b.seasonPvpMatchesAmount);
    EXPECT_EQ(a.maxTokens, b.maxTokens);
    EXPECT_EQ(a.nextFillTokensTime, b.nextFillTokensTime);
    EXPECT_EQ(a.cachedLeagueRank, b.cachedLeagueRank);
    EXPECT_EQ(a.tempBoosts, b.tempBoosts);
    EXPECT_EQ(a.shards, b.shards);
    EXPECT_EQ(a.runes, b.runes);
}

// The fields are compared as well as the bytes, because a field that the writer leaves out would
// give equal bytes both times and be missed by the byte check alone.
TEST(AccountRecord, RoundTripKeepsEveryRecordFieldAndRewritesTheSameBytes) {
    const auto original = FilledAccount();
    const korv::Bytes bytes = WriteAccount(*original);
    const auto read = ReadAccount(bytes);
    ExpectRecordFieldsEqual(*read, *original);
    EXPECT_EQ(WriteAccount(*read), bytes);

    // Fields outside the record come back with their defaults.
    const A fresh;
    EXPECT_EQ(read->ratings, fresh.ratings);
    EXPECT_EQ(read->eventsCounters, fresh.eventsCounters);
    EXPECT_TRUE(read->lootboxes.empty());
    EXPECT_TRUE(read->accountPiggybanks.empty());
    EXPECT_EQ(read->savedMissionId, 0);
    EXPECT_EQ(read->leagueRank, 0);
    // The default here is -1, not 0, and the filled account had 20.
    EXPECT_EQ(read->pvpSeasonWins, -1);
    EXPECT_TRUE(read->login.empty());
    // An ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(read->battlePass, nullptr);
    EXPECT_EQ(read->battlePass->currentBattlePassPoints, 0);
}

// The expected bytes come from Compose and not from the writer, so a mistake made alike in reading
// and writing cannot cancel out. It works because the default parts are already in the form the
// writer uses: no legacy decks, decks grouped by armour, and a current deck pair for each of the
// four armours in order.
TEST(AccountRecord, WriterReproducesAComposedRecordByteForByte) {
    const korv::Bytes composed = Compose(RecordParts{});
    EXPECT_EQ(WriteAccount(*ReadAccount(composed)), composed);
}

// Head is 4 + 4 bytes for version and id, one length byte for the empty name, one byte each for
// armour and flag, and five counts of 4 bytes: 31 in all. Numbers are little-endian, so version 14
// starts with the byte 14. The legacy part is 4 + 4 + 4 + 1 + 4 = 17 bytes.
TEST(AccountRecord, WrittenLayoutAroundTheLegacyItems) {
    A account;
    account.selectedArmor = A::ArmorType::Scout;
    account.selectedMates = {A::PlayerUnits::Mate6};
    const korv::Bytes bytes = WriteAccount(account);
    // version, id, empty name, armour, add-on flag, then five empty counts.
    const korv::Bytes head = {14, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Four legacy decks, none present; one selected mate; the reserved int32.
    const korv::Bytes legacy = {4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0};
    // Stops the test before the iterators below could run past the end of a short record.
    ASSERT_GT(bytes.size(), head.size() + legacy.size());
    EXPECT_EQ(korv::Bytes(bytes.begin(), bytes.begin() + head.size()), head);
    EXPECT_EQ(korv::Bytes(bytes.begin() + head.size(), bytes.begin() + head.size() + legacy.size()), legacy);
}

// Armour and mates take one byte each in the record. The values 0 to 14 fit unchanged, but -1 is
// stored as 0xFF and read back as 255, and -2 as 254. None and ForcedMate therefore do not compare
// equal to themselves after a round trip.
TEST(AccountRecord, OneByteSquadValuesRoundTripFrom0To14AndNegativesComeBackAsBytes) {
    for (int32_t v = 0; v <= 14; ++v) {
        A account;
        account.selectedArmor = static_cast<A::ArmorType>(v);
        account.selectedMates = {static_cast<A::PlayerUnits>(v)};
        const auto read = ReadAccount(WriteAccount(account));
        EXPECT_EQ(static_cast<int32_t>(read->selectedArmor), v);
        EXPECT_EQ(read->selectedMates, account.selectedMates);
    }
    A account;
    account.selectedMates = {A::PlayerUnits::None, A::PlayerUnits::ForcedMate};
    const auto read = ReadAccount(WriteAccount(account));
    ASSERT_EQ(read->selectedMates.size(), 2u);
    EXPECT_EQ(static_cast<int32_t>(read->selectedMates[0]), 255);
    EXPECT_EQ(static_cast<int32_t>(read->selectedMates[1]), 254);
}

// Reading keeps any byte for the armour and the mates, so each place that uses the value has to
// cope with one that no enum member has. Deck and model lookups answer with null or -1, while the
// upgrade and target lookups throw.
TEST(AccountRecord, SquadBytesOutsideTheEnumsAreReadAndCheckedWhereUsed) {
    RecordParts parts;
    parts.armor = 200;
    parts.selectedMates = {255, 15};
    const auto read = ReadAccount(Compose(parts));
    EXPECT_EQ(static_cast<int32_t>(read->selectedArmor), 200);
    ASSERT_EQ(read->selectedMates.size(), 2u);
    EXPECT_EQ(static_cast<int32_t>(read->selectedMates[1]), 15);

    // Used as an index, the values give no deck, no model, or a clear error.
    EXPECT_EQ(read->GetActiveDeck(), nullptr);
    // The hero's model depends on the selected armour, and 200 lies outside the four armours.
    EXPECT_EQ(read->GetPlayerUnitDataId(A::PlayerUnits::Hero), -1);
    EXPECT_EQ(read->GetPlayerUnitDataId(read->selectedMates[0]), -1);
    EXPECT_FALSE(A::IsMateType(read->selectedMates[1]));
    try {
        read->GetArmorUpgradeType();
        ADD_FAILURE() << "armour 200 has an upgrade type";
    } catch (const korv::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unhandled armor type: 200");
    }
    // The byte 255 is not turned back into None, so the message carries the number and not the
    // name.
    try {
        A::GetUnitTargetType(read->selectedMates[0]);
        ADD_FAILURE() << "squad value 255 has a target type";
    } catch (const korv::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unhandled player unit type: 255");
    }
}

// Zero bytes mean that there is no record yet and give the defaults without an error. A stream
// with even one byte has to hold a complete record, as TruncatedRecordIsRefused shows.
TEST(AccountRecord, EmptyStreamGivesTheDefaultAccount) {
    const auto read = ReadAccount({});
    EXPECT_TRUE(read->cash.empty());
    EXPECT_TRUE(read->matesData.empty());
    EXPECT_EQ(read->prefs, std::vector<uint8_t>(48, 0));
    EXPECT_EQ(read->craftGroups, korv::List<int32_t>{0});
    EXPECT_EQ(read->daysLeftForDelete, -1);
    EXPECT_EQ(read->maxEnergy, 100);
    EXPECT_FALSE(read->DailyTasks().has_value());
    EXPECT_FALSE(read->PersonalTournaments());
}

// ---- older versions ----

TEST(AccountRecord, Version7EndsAfterTheRandomMissions) {
    // Compose still takes its values from the full parts but stops before the preferences, so a
    // rating of 0 instead of 1500 or an energy limit of 100 instead of 120 proves that the default
    // was kept. The ladder place and the deletion days default to -1.
    RecordParts parts;
    parts.version = 7;
    const auto read = ReadAccount(Compose(parts));
    EXPECT_EQ(read->randomMissions, (korv::List<int32_t>{77, 78}));
    EXPECT_EQ(read->cardsOwned.Count(), 2u);
    EXPECT_EQ(read->prefs, std::vector<uint8_t>(48, 0));
    EXPECT_EQ(read->craftGroups, korv::List<int32_t>{0});
    EXPECT_EQ(read->legendaryLadderPlace, -1);
    EXPECT_EQ(read->pvpRating, 0);
    EXPECT_EQ(read->maxEnergy, 100);
    EXPECT_EQ(read->maxTokens, 100);
    EXPECT_EQ(read->daysLeftForDelete, -1);
}

// Every id adds one copy, so {5, 5, 9} becomes two of card 5 and one of card 9. The legacy deck's
// entries are indexes into those three ids, all within 0 to 2; they are read to get past them and
// create no custom deck.
TEST(AccountRecord, Version6CardIdsAddOneCopyEachAndLegacyDecksAreDropped) {
    RecordParts parts;
    parts.version = 6;
    parts.cardIds = {5, 5, 9};
    parts.legacyDecks = {LegacyDeck{"old", {0, 1, 2, 0}}, std::nullopt};
    const auto read = ReadAccount(Compose(parts));
    ASSERT_EQ(read->cardsOwned.Count(), 2u);
    EXPECT_EQ(read->cardsOwned.At(5), A::AccountCard(5, 2));
    EXPECT_EQ(read->cardsOwned.At(9), A::AccountCard(9, 1));
    EXPECT_EQ(read->cardsOwned.Keys(), (std::vector<int32_t>{5, 9}));
    EXPECT_TRUE(read->customDecks.empty());
    EXPECT_EQ(read->selectedMates, (std::vector<A::PlayerUnits>{A::PlayerUnits::Mate1, A::PlayerUnits::Scout}));
}

// Pairs overwrite and do not add up: card 5 ends with 7 copies, not 2 + 7 = 9. Its key stays in
// first place, which matters because the order of the keys is part of what is checked. The legacy
// deck's four numbers are two pairs here.
TEST(AccountRecord, Version7LaterCardPairReplacesTheEarlierInItsPlace) {
    RecordParts parts;
    parts.version = 7;
    parts.cards = {{5, 2}, {9, 1}, {5, 7}};
    parts.legacyDecks = {LegacyDeck{"old", {5, 2, 9, 1}}};
    const auto read = ReadAccount(Compose(parts));
    EXPECT_EQ(read->cardsOwned.Keys(), (std::vector<int32_t>{5, 9}));
    EXPECT_EQ(read->cardsOwned.At(5).count, 7);
}

// The deletion days are the last item of version 11, so getting 9 shows that all before them was
// read at the right place. The lists per armour stay at four zeros.
TEST(AccountRecord, Version11StopsAfterTheDeletionDays) {
    RecordParts parts;
    parts.version = 11;
    const auto read = ReadAccount(Compose(parts));
    EXPECT_EQ(read->daysLeftForDelete, 9);
    EXPECT_EQ(read->pvpRating, 1500);
    EXPECT_EQ(read->completedChallengesData.size(), 2u);
    EXPECT_TRUE(read->customDecks.empty());
    EXPECT_EQ(read->currentDecks, std::vector<int32_t>(4, 0));
    EXPECT_EQ(read->armorLevels, std::vector<int32_t>(4, 0));
    EXPECT_EQ(read->maxEnergy, 100);
}

// cachedLeagueRank is the last item of version 12, so its value 8 would be wrong if any earlier
// item had the wrong width. Count gives 2 because it counts armours: the three decks belong to
// armours 0 and 2.
TEST(AccountRecord, Version12HoldsEverythingButTheBoosts) {
    RecordParts parts;
    parts.version = 12;
    const auto read = ReadAccount(Compose(parts));
    EXPECT_EQ(read->cachedLeagueRank, 8);
    EXPECT_EQ(read->maxTokens, 90);
    EXPECT_EQ(read->armorLevels, (std::vector<int32_t>{3, 0, 7, 1}));
    EXPECT_EQ(read->customDecks.Count(), 2u);
    EXPECT_TRUE(read->tempBoosts.empty());
}

// The status takes four bytes in the record but only the lowest one counts: 0x101 has the low byte
// 1, which is ByMoney. The boosts are the last item of version 13, so shards and runes stay empty.
TEST(AccountRecord, Version13ReadsTheBoostsAndTheChallengeStatusByte) {
    RecordParts parts;
    parts.version = 13;
    parts.challengeData = {{38, 0x101, 5}};
    const auto read = ReadAccount(Compose(parts));
    EXPECT_EQ(read->tempBoosts, (korv::List<A::TempBoostData>{{BoostTypes::ENERGY_MAX, 20, 738000},
                                                              {BoostTypes::PVP_TOKENS_FILL_TIME, 60, 738001}}));
    ASSERT_EQ(read->completedChallengesData.size(), 1u);
    EXPECT_EQ(read->completedChallengesData[0].buyStatus, ChallengeStatus::ByMoney);
    EXPECT_TRUE(read->shards.empty());
    EXPECT_TRUE(read->runes.empty());
}

// Id 1101 ends with 9, the later value, and keeps its place before 1005.
TEST(AccountRecord, Version14ReadsTheShardsAndRunesALaterPairOfAnIdReplacingTheEarlier) {
    RecordParts parts;
    parts.shards = {{1101, 7}, {1005, 25}, {1101, 9}};
    const auto read = ReadAccount(Compose(parts));
    EXPECT_EQ(read->shards.Keys(), (std::vector<int32_t>{1101, 1005}));
    EXPECT_EQ(*read->shards.Find(1101), 9);
    EXPECT_EQ(*read->runes.Find(1), 2);
}

// An empty stored list does not clear the default, so the account has group 0. A list with entries
// replaces the default and is not appended to it.
TEST(AccountRecord, CraftGroupsKeepTheDefaultForAnEmptyList) {
    struct Case {
        std::vector<int32_t> stored;
        korv::List<int32_t> expected;
    };
    const std::vector<Case> cases = {{{}, {0}}, {{3, 4}, {3, 4}}};
    for (const Case& c : cases) {
        RecordParts parts;
        parts.craftGroups = c.stored;
        EXPECT_EQ(ReadAccount(Compose(parts))->craftGroups, c.expected);
    }
}

// The stored id is kept if the same armour has that deck. In the third row deck 77 exists, but
// under armour 1, so armour 2 falls back to its first deck, 10. Without decks there is nothing to
// fall back to and the stored 77 stays.
TEST(AccountRecord, CurrentDeckFallsBackToTheArmoursFirstDeck) {
    struct Case {
        const char* what;
        std::vector<RecordDeck> decks;
        int32_t storedDeck;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"a deck of the armour", {{2, 10, "x", {}}, {2, 11, "y", {}}}, 11, 11},
        {"an unknown deck", {{2, 10, "x", {}}, {2, 11, "y", {}}}, 77, 10},
        {"a deck of another armour", {{1, 77, "z", {}}, {2, 10, "x", {}}}, 77, 10},
        {"an armour without decks", {{1, 10, "x", {}}}, 77, 77},
    };
    for (const Case& c : cases) {
        RecordParts parts;
        parts.decks = c.decks;
        parts.currentDecks = {{2, c.storedDeck}};
        EXPECT_EQ(ReadAccount(Compose(parts))->currentDecks[2], c.expected) << c.what;
    }
}

// Armour 0 keeps its stored 10, armours 1 and 3 have no decks and stay 0, and armour 2 gets 20,
// the first of its two. The account then differs from the bytes it came from, so stability is
// checked from the first rewrite on: reading and writing that again must change nothing.
TEST(AccountRecord, ArmourWithDecksThatTheCurrentDecksItemLeavesOutGetsItsFirstDeckAndStaysStable) {
    RecordParts parts;
    parts.currentDecks = {{0, 10}};  // armour 2 has decks 20 and 21 but no pair
    const auto read = ReadAccount(Compose(parts));
    EXPECT_EQ(read->currentDecks, (std::vector<int32_t>{10, 0, 20, 0}));
    const korv::Bytes written = WriteAccount(*read);
    EXPECT_EQ(WriteAccount(*ReadAccount(written)), written);
}

// Armours are keyed in the order in which they first appear, so 3 comes before 0. The third deck
// joins the existing entry of armour 3 behind deck 1 and does not replace it.
TEST(AccountRecord, DecksKeepRecordOrderPerArmour) {
    RecordParts parts;
    parts.decks = {{3, 1, "a", {}}, {0, 2, "b", {{7, 1}}}, {3, 3, "c", {}}};
    const auto read = ReadAccount(Compose(parts));
    EXPECT_EQ(read->customDecks.Keys(), (std::vector<A::ArmorType>{A::ArmorType::Skyleader, A::ArmorType::PowerArmor}));
    const auto& sky = read->customDecks.At(A::ArmorType::Skyleader);
    ASSERT_EQ(sky.size(), 2u);
    EXPECT_EQ(sky[0].id, 1);
    EXPECT_EQ(sky[1].id, 3);
    EXPECT_EQ(read->customDecks.At(A::ArmorType::PowerArmor)[0].cards, (korv::List<A::DeckCard>{{7, 1}}));
}

// The three stored mates keep their places, the last being {4, 2000}, and the other eleven are
// filled up to 14 with level 1 and no rested value.
TEST(AccountRecord, MissingMatesGetLevelOne) {
    RecordParts parts;
    parts.mates = RecordParts::DefaultMates(3);
    const auto read = ReadAccount(Compose(parts));
    ASSERT_EQ(read->matesData.size(), 14u);
    EXPECT_EQ(read->matesData[2], A::MateConfig(4, 2000));
    for (size_t i = 3; i < 14; ++i) EXPECT_EQ(read->matesData[i], A::MateConfig(1, 0)) << i;
}

// Fewer entries than the fixed size are accepted and the rest stay zero. More than the fixed size
// is refused, see MalformedValuesAreRefused.
TEST(AccountRecord, ShortCashAndPrefsFillFromTheStart) {
    RecordParts parts;
    parts.cash = {9, 8};
    parts.prefs = {1, 2, 3};
    const auto read = ReadAccount(Compose(parts));
    EXPECT_EQ(read->cash, (std::vector<int32_t>{9, 8, 0, 0, 0}));
    std::vector<uint8_t> prefs(48, 0);
    prefs[0] = 1;
    prefs[1] = 2;
    prefs[2] = 3;
    EXPECT_EQ(read->prefs, prefs);
}

// Version 9 ends with the craft groups, and the stream must stand exactly there afterwards. The
// stream is made here and not through ReadAccount because the test needs its position.
TEST(AccountRecord, BytesAfterTheVersionsLastItemAreNotRead) {
    RecordParts parts;
    parts.version = 9;
    korv::Bytes bytes = Compose(parts);
    const size_t end = bytes.size();
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    korv::MemoryStream stream(bytes);
    A read(stream);
    EXPECT_EQ(stream.Position(), end);
    EXPECT_EQ(read.craftGroups, (korv::List<int32_t>{3, 4}));
}

// ---- malformed records ----

TEST(AccountRecord, TruncatedRecordIsRefused) {
    // Cutting starts at 1 because an empty stream is valid. A cut that falls exactly between two
    // items must fail too: the version says 14, so all items up to the runes are required and none
    // is optional at the end.
    const korv::Bytes bytes = Compose(RecordParts{});
    for (size_t cut = 1; cut < bytes.size(); ++cut) {
        korv::Bytes part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(ReadAccount(part), korv::EndOfStreamException) << "cut at " << cut;
    }
}

// Three ways to fail at different depths: the last three bytes missing, a negative count early in
// the record, and a huge count near its end, after most items were read. ReadAccount throws before
// the assignment takes place, so held still has the id 7001 and its two boosts.
TEST(AccountRecord, FailedReadLeavesTheHeldAccountAlone) {
    const korv::Bytes bytes = Compose(RecordParts{});
    RecordParts negative;
    negative.countOverrides.Set("upgrades", -1);
    RecordParts tooMany;
    tooMany.countOverrides.Set("tempBoosts", 1000000);
    for (const korv::Bytes& bad : {korv::Bytes(bytes.begin(), bytes.end() - 3), Compose(negative), Compose(tooMany)}) {
        auto held = FilledAccount();
        try {
            held = ReadAccount(bad);
            ADD_FAILURE() << "a bad record gave an account";
        } catch (const korv::Exception&) {
        }
        EXPECT_EQ(held->id, 7001);
        EXPECT_EQ(held->tempBoosts.size(), 2u);
    }
}

// A negative count is invalid data, while 1000000000 is a possible number that the remaining bytes
// cannot hold, so it counts as a short record. That holds for "cash" too, although six values
// would be refused as invalid. The names must match those in Compose: a misspelt one overrides
// nothing, the read succeeds and the test fails.
TEST(AccountRecord, BadCountsAreRefusedNamingTheItem) {
    const std::vector<std::string> items = {"cash",
                                            "matesData",
                                            "completedChallenges",
                                            "upgrades",
                                            "cardsOwned",
                                            "legacy armour decks",
                                            "selectedMates",
                                            "randomMissions",
                                            "prefs",
                                            "craftGroups",
                                            "completedChallengesData",
                                            "customDecks",
                                            "deck cards",
                                            "currentDecks",
                                            "tempBoosts"};
    for (const std::string& item : items) {
        for (int32_t count : {-1, 1000000000}) {
            RecordParts parts;
            parts.countOverrides.Set(item, count);
            try {
                ReadAccount(Compose(parts));
                ADD_FAILURE() << item << " count " << count << " was accepted";
            } catch (const korv::Exception& e) {
                if (count < 0) EXPECT_STREQ(e.TypeName(), "InvalidDataException") << item;
                else EXPECT_STREQ(e.TypeName(), "EndOfStreamException") << item;
                // Only the item's name is required in the message, not its exact wording.
                EXPECT_NE(std::string(e.what()).find(item), std::string::npos) << e.what();
            }
        }
    }
}

// The deck has to be present, since an absent one writes no card count that could be overridden.
// The default parts have only absent decks.
TEST(AccountRecord, LegacyDeckCountIsCheckedToo) {
    RecordParts parts;
    parts.legacyDecks = {LegacyDeck{"old", {5, 2}}};
    parts.countOverrides.Set("legacy deck cards", -3);
    EXPECT_THROW(ReadAccount(Compose(parts)), korv::InvalidDataException);
}

// The counts agree with the data here; what is wrong is a size above the fixed limit, an armour
// outside 0 to 3 or an index. In the last row there is one card id, so index 1 is already too far,
// and it is refused even though legacy decks are not kept.
TEST(AccountRecord, MalformedValuesAreRefused) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(RecordParts&);
    };
    const std::vector<Case> cases = {
        {"six cash values", [](RecordParts& p) { p.cash = {1, 2, 3, 4, 5, 6}; }},
        {"fifteen mates", [](RecordParts& p) { p.mates = RecordParts::DefaultMates(15); }},
        {"49 preference bytes", [](RecordParts& p) { p.prefs.assign(49, 1); }},
        {"current deck of armour 4", [](RecordParts& p) { p.currentDecks = {{4, 10}}; }},
        {"current deck of armour -1", [](RecordParts& p) { p.currentDecks = {{-1, 10}}; }},
        {"deck of armour 7", [](RecordParts& p) { p.decks = {{7, 1, "x", {}}}; }},
        {"legacy deck index past the card ids",
         [](RecordParts& p) {
             p.version = 6;
             p.cardIds = {5};
             p.legacyDecks = {LegacyDeck{"old", {1}}};
         }},
    };
    for (const Case& c : cases) {
        RecordParts parts;
        c.change(parts);
        EXPECT_THROW(ReadAccount(Compose(parts)), korv::InvalidDataException) << c.what;
    }
}

TEST(AccountRecord, StringLengthPastTheEndIsAShortRecord) {
    // Version and id take 4 bytes each, so the length of "Tester" is at index 8 and holds 6. The
    // ASSERT ends the test if that layout changes, before some other byte is overwritten.
    korv::Bytes bytes = Compose(RecordParts{});
    // The name's length byte follows the version and the id.
    ASSERT_EQ(bytes[8], 6);
    bytes[8] = 0x7F;
    EXPECT_THROW(ReadAccount(bytes), korv::EndOfStreamException);
}

TEST(AccountRecord, ReadsFromAStreamThatGivesFewBytesAtATime) {
    // Any stream works, not only a memory stream: the record is taken whole.
    class ChunkStream : public korv::Stream {
    public:
        explicit ChunkStream(korv::Bytes bytes) : bytes_(std::move(bytes)) {}
        size_t Read(uint8_t* buffer, size_t count) override {
            // At most 3 bytes are given per call, so even a single int32 needs two reads and a
            // reader that takes one short read for the end would fail. at_ grows only by what was
            // copied, so the subtraction cannot go below zero, and at the end n is 0.
            const size_t n = std::min<size_t>({count, 3, bytes_.size() - at_});
            std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), n, buffer);
            at_ += n;
            return n;
        }

    private:
        korv::Bytes bytes_;
        size_t at_ = 0;
    };
    const korv::Bytes bytes = Compose(RecordParts{});
    ChunkStream stream(bytes);
    A read(stream);
    EXPECT_EQ(WriteAccount(read), bytes);
    // The first 17 bytes hold version, id, the name with its length byte, armour and flag, so 20
    // bytes end inside the four-byte cash count.
    korv::Bytes truncated(bytes.begin(), bytes.begin() + 20);
    ChunkStream shortStream(truncated);
    EXPECT_THROW(A{shortStream}, korv::EndOfStreamException);
}

}  // namespace
