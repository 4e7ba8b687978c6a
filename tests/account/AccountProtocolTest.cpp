// The account's protocol table: every keyed field goes out under its key and
// comes back; optional keys may be missing, required ones may not.

#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "account/AccountRecordParts.h"
#include "account/BattlePassAccountData.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/serialization/Serializer.h"

namespace {

using namespace accounttest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::Utils::Serializer;
using A = AccountData;

// Turns an absent table into an exception, so a test stops with a clear message and never
// dereferences an empty optional.
korv::DataTable TableOf(const A& account) {
    std::optional<korv::DataTable> table = Serializer::ToData(account);
    if (!table) throw korv::InvalidOperationException("the account gave no table");
    return *table;
}

// Fills an account, sends it through its table into a fresh one and compares field by field, so
// that a failure names the field that was lost. Fields without a key are checked against their
// defaults instead.
TEST(AccountProtocol, FilledAccountRoundTripsThroughItsTable) {
    CapturingLogSink log;
    const auto original = FilledAccount();
    const korv::DataTable table = TableOf(*original);
    A copy;
    Serializer::FromData(table, copy);
    // A value the record refuses is logged and skipped, not thrown, so an empty error log is what
    // shows that every field was really taken.
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());

    EXPECT_EQ(copy.id, original->id);
    EXPECT_EQ(copy.name, original->name);
    EXPECT_EQ(copy.isVexiteAddonPurchased, original->isVexiteAddonPurchased);
    EXPECT_EQ(copy.savedMissionId, original->savedMissionId);
    EXPECT_EQ(copy.cash, original->cash);
    EXPECT_EQ(copy.matesData, original->matesData);
    EXPECT_EQ(copy.completedChallenges, original->completedChallenges);
    EXPECT_EQ(copy.upgrades, original->upgrades);
    EXPECT_EQ(copy.cardsOwned, original->cardsOwned);
    EXPECT_EQ(copy.randomMissions, original->randomMissions);
    EXPECT_EQ(copy.prefs, original->prefs);
    EXPECT_EQ(copy.selectedMates, original->selectedMates);
    EXPECT_EQ(copy.selectedArmor, original->selectedArmor);
    EXPECT_EQ(copy.facebookVisited, original->facebookVisited);
    EXPECT_EQ(copy.twitterVisited, original->twitterVisited);
    EXPECT_EQ(copy.daysInGame, original->daysInGame);
    EXPECT_EQ(copy.lastVisit, original->lastVisit);
    EXPECT_EQ(copy.pvpRating, original->pvpRating);
    EXPECT_EQ(copy.registrationDate, original->registrationDate);
    EXPECT_EQ(copy.extraMates, original->extraMates);
    EXPECT_EQ(copy.ratings, original->ratings);
    EXPECT_EQ(copy.paymentsCount, original->paymentsCount);
    EXPECT_EQ(copy.isTesterAccount, original->isTesterAccount);
    EXPECT_EQ(copy.saveCard, original->saveCard);
    EXPECT_EQ(copy.canSaveCards, original->canSaveCards);
    EXPECT_EQ(copy.shopCounters, original->shopCounters);
    EXPECT_EQ(copy.lootboxes, original->lootboxes);
    EXPECT_EQ(copy.appRate, original->appRate);
    // The size is asserted first because the next lines index the list. A fatal check stops the
    // test here, where an ordinary one would go on and read past the end.
    ASSERT_EQ(copy.accountPiggybanks.size(), 1u);
    EXPECT_EQ(copy.accountPiggybanks[0].piggyId, 3);
    EXPECT_EQ(copy.accountPiggybanks[0].eventCounterValueOnActivation, 40);
    EXPECT_EQ(copy.accountPiggybanks[0].endTime, 123456789);
    EXPECT_EQ(copy.accountPiggybanks[0].lastCurrentFilling, -1);
    EXPECT_EQ(copy.eventsCounters, original->eventsCounters);
    EXPECT_EQ(copy.selectedDuelUnit, original->selectedDuelUnit);
    EXPECT_EQ(copy.boughtOrShownPiggybanks, original->boughtOrShownPiggybanks);
    EXPECT_EQ(copy.completedChallengesData, original->completedChallengesData);
    EXPECT_EQ(copy.shards, original->shards);
    EXPECT_EQ(copy.runes, original->runes);
    EXPECT_EQ(copy.lastCraftedCard, original->lastCraftedCard);
    EXPECT_EQ(copy.daysLeftForDelete, original->daysLeftForDelete);
    EXPECT_EQ(copy.customDecks, original->customDecks);
    EXPECT_EQ(copy.currentDecks, original->currentDecks);
    EXPECT_EQ(copy.armorLevels, original->armorLevels);
    EXPECT_EQ(copy.maxEnergy, original->maxEnergy);
    EXPECT_EQ(copy.nextFillEnergyTime, original->nextFillEnergyTime);
    EXPECT_EQ(copy.league, original->league);
    EXPECT_EQ(copy.rank, original->rank);
    EXPECT_EQ(copy.maxTokens, original->maxTokens);
    EXPECT_EQ(copy.nextFillTokensTime, original->nextFillTokensTime);
    // The battle pass is held by pointer and may be null, so this must be fatal before its members
    // are read.
    ASSERT_NE(copy.battlePass, nullptr);
    EXPECT_EQ(copy.battlePass->currentBattlePassPoints, 250);
    EXPECT_EQ(copy.battlePass->premiumBattlePassLastDay, 738500);
    EXPECT_EQ(copy.battlePass->commonRewardClaimedLevels, (korv::List<int32_t>{1, 2}));
    EXPECT_EQ(copy.battlePass->premiumRewardClaimedLevels, korv::List<int32_t>{1});
    EXPECT_EQ(copy.tempBoosts, original->tempBoosts);

    // Fields without a key stay at the defaults of the fresh account.
    EXPECT_TRUE(copy.login.empty());
    EXPECT_EQ(copy.legendaryLadderPlace, -1);
    EXPECT_EQ(copy.craftGroups, korv::List<int32_t>{0});
    EXPECT_EQ(copy.cachedLeague, 0);
    EXPECT_EQ(copy.pvpSeasonWins, -1);

    // The copy sends the same table again.
    EXPECT_EQ(TableOf(copy), table);
}

TEST(AccountProtocol, KeysAreTheFieldTable) {
    const korv::DataTable table = TableOf(*FilledAccount());
    std::vector<uint8_t> keys;
    // The keys are compared as a sequence, so the table must also hand them out in ascending
    // order. The range 0 to 48 without 9 makes 48 keys.
    for (const auto& [key, value] : table) keys.push_back(key);
    std::vector<uint8_t> expected;
    for (uint8_t k = 0; k <= 48; ++k)
        if (k != 9) expected.push_back(k);
    EXPECT_EQ(keys, expected);
    // An enum field travels as its plain integer. The cash list under key 4 goes out as one array,
    // with its balances in order.
    EXPECT_EQ(*table.Find(13), korv::Value(int32_t{3}));  // Skyleader
    EXPECT_EQ(*table.Find(4), korv::Value(std::vector<int32_t>{1000, 200, 30, 4, 55}));
}

// Keys 30 to 48 may be missing. Reading then overwrites their fields with zero, null or an empty
// container, so whatever the constructor had put there does not survive. Fields whose keys are
// present, such as the id, are read as usual.
TEST(AccountProtocol, AbsentOptionalKeysLeaveZeroNotTheConstructorDefault) {
    korv::DataTable table = TableOf(*FilledAccount());
    for (uint8_t key = 30; key <= 48; ++key) table.Remove(key);
    A copy;
    Serializer::FromData(table, copy);
    EXPECT_EQ(copy.daysLeftForDelete, 0);
    EXPECT_EQ(copy.maxEnergy, 0);
    EXPECT_EQ(copy.maxTokens, 0);
    EXPECT_EQ(copy.battlePass, nullptr);
    EXPECT_TRUE(copy.eventsCounters.empty());
    EXPECT_TRUE(copy.currentDecks.empty());
    EXPECT_TRUE(copy.customDecks.empty());
    EXPECT_EQ(copy.id, 7001);
}

// Key 21 holds the ratings and is required, so reading stops with an exception that gives both the
// field name and its code.
TEST(AccountProtocol, MissingRequiredKeyIsRefused) {
    korv::DataTable table = TableOf(*FilledAccount());
    table.Remove(21);
    A copy;
    try {
        Serializer::FromData(table, copy);
        FAIL() << "a table without ratings was accepted";
    } catch (const std::exception& e) {
        // Matched as a substring, so text around the message may change, but the quoted part has
        // to agree letter for letter.
        EXPECT_NE(std::string(e.what()).find("Recieved data does not contain required field: ratings(Code=21)"),
                  std::string::npos)
            << e.what();
    }
}

// A nested record is sent as a bare table with no type entry, so the reader has to know the type
// from the field that holds it. Mates, under key 5, are the example.
TEST(AccountProtocol, NestedRecordsTravelWithoutClassIds) {
    const korv::DataTable table = TableOf(*FilledAccount());
    const auto* mates = table.Find(5)->As<korv::ObjectArray>();
    // As gives null when the value holds another type, so both pointers are checked fatally before
    // use.
    ASSERT_NE(mates, nullptr);
    ASSERT_EQ(mates->size(), 14u);
    const auto* first = (*mates)[0].As<korv::DataTable>();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->ContainsKey(Serializer::KEY_TYPE));
    // Key 0 is a 32-bit number and key 1 a 64-bit one. The comparison includes the type, so a rest
    // time sent as 32 bits would fail even with the same number.
    EXPECT_EQ(*first->Find(0), korv::Value(int32_t{1}));
    EXPECT_EQ(*first->Find(1), korv::Value(int64_t{900000}));
}

}  // namespace

// A received account the record could not store (the 49-byte preferences and
// friends) keeps the refused field as it was, logged as any unusable value is.
TEST(AccountProtocol, ValuesTheRecordCannotStoreAreRefusedOnReceive) {
    struct Case {
        const char* field;
        // A plain function pointer is enough, since none of the lambdas captures anything.
        void (*spoil)(A&);
    };
    // Each case goes just one past what the record can store: 49 preference bytes for 48, 6
    // balances for 5, 15 mates for 14, 5 current decks for 4 armours, and a deck under armour 4
    // where the last is 3.
    const std::vector<Case> cases = {
        {"prefs", [](A& a) { a.prefs.assign(49, 1); }},
        {"cash", [](A& a) { a.cash.assign(6, 1); }},
        {"matesData", [](A& a) { a.matesData.resize(15); }},
        {"currentDecks", [](A& a) { a.currentDecks.assign(5, 1); }},
        {"customDecks", [](A& a) { a.customDecks.Set(static_cast<A::ArmorType>(4), {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto sent = FilledAccount();
        c.spoil(*sent);
        // Building the table does not refuse the oversized field, so the value does reach the
        // receiving side, where the limit is applied.
        const korv::Value table(TableOf(*sent));
        // Installed only once the table is built, so the errors counted below come from receiving
        // alone.
        CapturingLogSink log;
        std::unique_ptr<korv::Serializable> received = Serializer::DeserializeValue(A::StaticClassInfo(), table);
        ASSERT_TRUE(received);
        // The comma after the field name closes the match, so a longer name that merely starts the
        // same way cannot pass.
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Unable to set deserialized value: class=AccountData, "
                                                              "field=") + c.field + ","));
        // Exactly one error means that the refused field did not take any other field down with
        // it.
        EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);

        // What is held can be stored and read back.
        korv::MemoryStream record;
        // The object was created from the class info of A, which is what makes this cast valid.
        static_cast<const A&>(*received).Write(record);
        // Writing leaves the position at the end of the stream; without going back to the start,
        // the constructor would find nothing to read.
        record.SetPosition(0);
        // Reading the record back shows that the account still holds only values that fit, since
        // the spoiled one never replaced what was there.
        EXPECT_NO_THROW(A{record});
    }
}
