// The mission-script block: written in the newest version, read in every
// version with its gates, and refused when cut or malformed.

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "rules/mission/MissionBlocks.h"
#include "rules/mission/QuestEventManager.h"

namespace korv::testing {
namespace {

using namespace KorvaneServer::QuestEvents;
using Kind = QuestEventManager::CalculatedRewardsType;

// Works without a board. Exceptions from Load pass through to the caller, which the tests of
// malformed blocks depend on. Bytes left over after the block are not checked.
std::unique_ptr<QuestEventManager> Read(const Bytes& bytes) {
    auto manager = std::make_unique<QuestEventManager>(nullptr, nullptr);
    MemoryStream in(bytes);
    manager->Load(in);
    return manager;
}

Bytes Write(const QuestEventManager& manager) {
    MemoryStream out;
    manager.Save(out);
    return out.ToArray();
}

// What must come out of a block of the given version: the stored value where that version has the
// field, the default where it does not.
struct GateCase {
    uint8_t version;
    bool active, hasChallenge, hasTextIds, inverse, complete;
    int32_t activationTurn;
    bool reusable;
    float delay;
    // Expected sizes. The block holds at most one entry of each kind, so they are 0 or 1.
    size_t globals, completions, challengeRows, cardActionRows;
};

class BlockVersions : public ::testing::TestWithParam<GateCase> {};

// Complete and reusable are set to true because their defaults are false; otherwise a field that
// was skipped would look the same as one that was read. The activation turn has the same contrast,
// 4 when stored and 1 when not.
TEST_P(BlockVersions, ReadsOnlyTheFieldsItsVersionStores) {
    const GateCase c = GetParam();
    MissionBlock block;
    block.version = c.version;
    block.complete = true;
    block.reusable = true;
    auto manager = Read(block.Build());
    ASSERT_EQ(manager->GetEvents().size(), 1u);
    const QuestEvent& event = *manager->GetEvents()[0];
    // Version 5 has one extra byte before the name, so the name and id come out right only if the
    // reader steps over it.
    EXPECT_EQ(event.name, "Kill them");
    EXPECT_EQ(event.GetId(), 42);
    EXPECT_EQ(event.isActive(), c.active);
    EXPECT_EQ(event.challengeId, c.hasChallenge ? 7 : 0);
    EXPECT_EQ(event.GetTextId(), c.hasTextIds ? "event_text" : "");
    EXPECT_EQ(event.IsComplete(), c.complete);
    EXPECT_EQ(event.GetActivationTurn(), c.activationTurn);
    EXPECT_EQ(event.IsReusable(), c.reusable);
    const QuestCondition& condition = *event.GetConditions()[0];
    EXPECT_EQ(condition.inverse, c.inverse);
    // The type's defaults stay for the keys the record doesn't store.
    EXPECT_EQ(condition.Param(QuestCondition::KEY_COUNT), 3);
    // The record stores only the count, so the team keeps its default of -1.
    EXPECT_EQ(condition.Param(QuestCondition::KEY_TEAM), -1);
    EXPECT_EQ(event.GetEffects()[0]->delay(), c.delay);
    EXPECT_EQ(event.GetEffects()[0]->Int(QuestEffect::KEY_VALUE), 5);
    EXPECT_EQ(manager->GetGlobalParameters().size(), c.globals);
    EXPECT_EQ(manager->GetOrderedCompletedEvents().size(), c.completions);
    // The builder writes the first table under key 5 and the second under key 6, both for account
    // 77, so each lookup must find its row in its own table.
    EXPECT_EQ(manager->GetCalculatedRewardsForUserAndKey(77, 5, Kind::Challenges).size(), c.challengeRows);
    EXPECT_EQ(manager->GetCalculatedRewardsForUserAndKey(77, 6, Kind::CardAction).size(), c.cardActionRows);
}

// Version 1 has no active flag and reads as inactive. Version 12 has the completion flag but not
// yet the activation turn, so it reads turn 1, and version 14 reads 4. From 15 to 18 each version
// adds one thing: completions, reusable, challenge rows, card action rows.
INSTANTIATE_TEST_SUITE_P(
    Gates, BlockVersions,
    ::testing::Values(GateCase{1, false, false, false, false, false, 1, false, 0, 0, 0, 0, 0},
                      GateCase{5, true, false, true, false, false, 1, false, 0, 0, 0, 0, 0},
                      GateCase{12, true, true, true, true, true, 1, false, 1.5f, 1, 0, 0, 0},
                      GateCase{14, true, true, true, true, true, 4, false, 1.5f, 1, 0, 0, 0},
                      GateCase{15, true, true, true, true, true, 4, false, 1.5f, 1, 1, 0, 0},
                      GateCase{16, true, true, true, true, true, 4, true, 1.5f, 1, 1, 0, 0},
                      GateCase{17, true, true, true, true, true, 4, true, 1.5f, 1, 1, 1, 0},
                      GateCase{18, true, true, true, true, true, 4, true, 1.5f, 1, 1, 1, 1}));

// The comparison starts from the first written block, not the built one: reading puts a type's
// defaults beside the stored keys, so a saved record may hold more pairs than the built one.
TEST(QuestEventFile, OurBlockRoundTripsByteForByte) {
    MissionBlock block;
    const Bytes first = Write(*Read(block.Build()));
    EXPECT_EQ(first[0], QuestEventManager::VERSION);
    EXPECT_EQ(Write(*Read(first)), first);
}

// The rows are stored under keys 9, 4, 9. Reading gives the keys 9, 4 with two rows under 9, and
// another write and read must keep that key order.
TEST(QuestEventFile, RewardRowsComeBackGroupedByKeyInOrderOfFirstAppearance) {
    MemoryStream out;
    BinaryWriter w(out);
    w.Write(uint8_t{18});
    w.Write(int32_t{0});  // no events
    w.Write(int32_t{0});  // no parameters
    w.Write(int32_t{0});  // no completions
    w.Write(int32_t{1});
    w.Write(int32_t{77});
    w.Write(int32_t{3});
    for (int32_t key : {9, 4, 9}) {
        w.Write(key);
        KorvaneServer::GameData::RewardItemData row;
        row.value = key;
        row.Save(w);
    }
    // The second reward table, which version 18 also expects, with no accounts.
    w.Write(int32_t{0});
    auto manager = Read(out.ToArray());
    const auto& byKey = manager->CalculatedRewards(Kind::Challenges).At(77);
    EXPECT_EQ(byKey.Keys(), (std::vector<int32_t>{9, 4}));
    EXPECT_EQ(byKey.At(9).size(), 2u);
    auto again = Read(Write(*manager));
    EXPECT_EQ(again->CalculatedRewards(Kind::Challenges).At(77).Keys(), (std::vector<int32_t>{9, 4}));
}

// The stored pair is dropped but its bytes are still consumed. What remains is the value key,
// which the block did not store in this case and which comes from the effect type's defaults.
TEST(QuestEventFile, EffectPairsUnderKeysThreeAndFifteenAreDropped) {
    for (int32_t key : {3, 15}) {
        MissionBlock block;
        block.effectExtraKey = key;
        auto manager = Read(block.Build());
        const QuestEffect& effect = *manager->GetEvents()[0]->GetEffects()[0];
        EXPECT_FALSE(effect.parameters.ContainsKey(key)) << key;
        EXPECT_EQ(effect.parameters.Keys(), (std::vector<int32_t>{QuestEffect::KEY_VALUE})) << key;
    }
}

// Gives the same turn as a version that does not store the field.
TEST(QuestEventFile, AStoredActivationTurnOfZeroReadsAsOne) {
    MissionBlock block;
    block.activationTurn = 0;
    EXPECT_EQ(Read(block.Build())->GetEvents()[0]->GetActivationTurn(), 1);
}

// The file stores key 20 first and the turn delay second. The default turn delay is already there
// when the pairs are read, so its key stays in front and only its value is replaced, by 2.
TEST(QuestEventFile, ConditionDefaultsComeFirstThenTheFileKeys) {
    MemoryStream out;
    BinaryWriter w(out);
    w.Write(uint8_t{6});  // NewTurn: default KEY_TURN_DELAY
    w.Write(int32_t{2});
    w.Write(int32_t{20});
    w.Write(int32_t{1});
    w.Write(int32_t{QuestCondition::KEY_TURN_DELAY});
    w.Write(int32_t{2});
    // The text id, then the inverse and complete flags, which version 18 reads after the pairs.
    w.Write(std::string());
    w.Write(false);
    w.Write(false);
    MemoryStream in(out.ToArray());
    BinaryReader reader(in);
    QuestCondition condition(reader, 18);
    EXPECT_EQ(condition.parameters.Keys(), (std::vector<int32_t>{QuestCondition::KEY_TURN_DELAY, 20}));
    EXPECT_EQ(condition.Param(QuestCondition::KEY_TURN_DELAY), 2);
}

// The version, event count, flag and challenge id take the first 10 bytes. The name needs at least
// 10 more with its length, so 20 bytes end no later than the name and the event id can't be read.
TEST(QuestEventFile, ACutBlockFailsWithTheEndOfStream) {
    Bytes bytes = MissionBlock().Build();
    bytes.resize(20);
    EXPECT_THROW(Read(bytes), korv::EndOfStreamException);
}

// A count of 1 << 30 is over a billion events, far more than the bytes left could hold. Both bad
// counts must raise an exception that names the list, not run into the end of the stream.
TEST(QuestEventFile, NegativeOrOversizedCountsAreRefusedNamingTheRecord) {
    Bytes bytes = MissionBlock().Build();
    // The event count follows the version byte.
    for (int32_t count : {-1, 1 << 30}) {
        // Overwrites the same four bytes each time, so the rest of the block stays well formed.
        std::memcpy(bytes.data() + 1, &count, 4);
        try {
            Read(bytes);
            ADD_FAILURE() << count;
        } catch (const korv::Exception& e) {
            EXPECT_NE(std::string(e.what()).find("quest events"), std::string::npos) << e.what();
        }
    }
}

// Version 17 stores a single reward table, so the block ends after its two accounts. Both have id
// 77 and no rows: the repeated id alone is enough to fail.
TEST(QuestEventFile, ARepeatedAccountIdFailsTheReader) {
    MemoryStream out;
    BinaryWriter w(out);
    w.Write(uint8_t{17});
    w.Write(int32_t{0});
    w.Write(int32_t{0});
    w.Write(int32_t{0});
    w.Write(int32_t{2});
    for (int i = 0; i < 2; ++i) {
        w.Write(int32_t{77});
        w.Write(int32_t{0});
    }
    EXPECT_THROW(Read(out.ToArray()), korv::ArgumentException);
}

// The id goes from 5 to 1, the challenge from 3 to 0 and completion is cleared. The effect's event
// id becomes -1 instead of 4, because it refers to an event of the script the copy was taken from.
TEST(QuestEventFile, TemplateCopiesResetEventPositionsAndCompletion) {
    QuestEvent event("E", 5, nullptr);
    event.challengeId = 3;
    event._isComplete = true;
    auto effect = std::make_unique<QuestEffect>();
    effect->SetType(QuestEffect::Type::ActivateQuestEvent);
    effect->parameters.Set(QuestEffect::KEY_EVENT_ID, 4);
    event.AddEffect(std::move(effect));
    auto copy = event.TemplateClone();
    EXPECT_EQ(copy->GetId(), 1);
    EXPECT_EQ(copy->challengeId, 0);
    EXPECT_FALSE(copy->IsComplete());
    EXPECT_EQ(copy->GetEffects()[0]->Int(QuestEffect::KEY_EVENT_ID), -1);
}

// The text is built from the condition's own parameters, current count before wanted count, so no
// board is needed. Changing the type of the same condition to one without a text gives the
// fallback.
TEST(QuestEventFile, KillCountTexts) {
    QuestCondition condition;
    condition.SetType(QuestCondition::Type::KillUnitWithQuestObjectId);
    condition.parameters.Set(QuestCondition::KEY_CURRENT_COUNT, 2);
    condition.parameters.Set(QuestCondition::KEY_COUNT, 5);
    EXPECT_EQ(condition.ToString(), "Abyss Brinewarden killed: 2/5");
    condition.SetType(QuestCondition::Type::NewTurn);
    EXPECT_EQ(condition.ToString(), "Unknown condition");
}

}  // namespace
}  // namespace korv::testing
