// The index a check fills: the check refuses what it refuses without one, the
// index lists every table with its entries, and a read through it gives what a
// read without it gives; an index of other bytes is not used. The index the
// writer fills of its own bytes lists what a check of them lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/serialization/Serializer.h"
#include "data/serialization/SerializerTestClasses.h"
#include "data/serialization/TableIndex.h"
#include "support/ScopedClassBinding.h"

namespace korvane_table_index_test {
using KorvaneServer::Utils::Serializer;
using korv::BinaryReader;
using korv::Bytes;
using korv::DataTable;
using korv::ObjectArray;
using korv::Value;
namespace wire = korv::wire;
using namespace sertest;

constexpr int kCircleId = 1;

// The check's refusal, or "" when it accepts the bytes whole.
std::string Refusal(const Bytes& bytes, wire::TableIndex* index) {
    BinaryReader reader{std::span<const uint8_t>(bytes)};
    wire::ElementBudget budget;
    try {
        if (index) wire::SkipValue(reader, budget, *index);
        else wire::SkipValue(reader, budget);
    } catch (const wire::WireFormatException& e) {
        return e.what();
    }
    return reader.Remaining() == 0 ? "" : "bytes after the value";
}

Value NestedTables() {
    DataTable inner{{0, Value(int32_t{7})}, {3, Value(std::string("x"))}};
    DataTable middle{{5, Value(inner)}, {1, Value(ObjectArray{Value(DataTable{}), Value(inner), Value()})}};
    return Value(DataTable{{9, Value(middle)}, {2, Value(std::vector<int32_t>{1, 2})}, {4, Value(inner)}});
}

// Links ten tables deep below the chain.
void LinkTenDeep(Chain& chain) {
    Chain* link = &chain;
    for (int i = 0; i < 10; ++i) {
        link->next = std::make_unique<Chain>();
        link = link->next.get();
        link->link = i + 1;
    }
}

TEST(TableIndex, TheCheckRefusesWhatItRefusesWithoutAnIndex) {
    const Bytes whole = wire::EncodeValue(NestedTables());
    std::vector<Bytes> inputs;
    for (size_t length = 0; length <= whole.size(); ++length)
        inputs.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    inputs.push_back({17, 2, 1, 0, 1, 0});        // a repeated key
    inputs.push_back({17, 1, 0, 17, 1, 0, 19});   // an unknown tag inside a nested table
    inputs.push_back({17, 1, 0, 0, 0});           // a byte after the value
    for (const Bytes& input : inputs) {
        SCOPED_TRACE(input.size());
        wire::TableIndex index;
        const std::string refusal = Refusal(input, &index);
        EXPECT_EQ(refusal, Refusal(input, nullptr));
        // Only an accepted whole input is described.
        EXPECT_EQ(index.Describes(input), refusal.empty());
    }
    EXPECT_EQ(Refusal(whole, nullptr), "");
}

// The check's refusal and where it left the reader, with an index or without,
// of a whole value or of a table without its tag.
struct CheckOutcome {
    std::string refusal;
    size_t left = 0;
    bool operator==(const CheckOutcome&) const = default;
};

CheckOutcome Checked(const Bytes& bytes, bool indexed, bool table, size_t budgetElements) {
    BinaryReader reader{std::span<const uint8_t>(bytes)};
    wire::ElementBudget budget(budgetElements);
    wire::TableIndex index;
    CheckOutcome outcome;
    try {
        if (table && indexed) wire::SkipTableAt(reader, budget, index);
        else if (table) wire::SkipTableAt(reader, 1, budget);
        else if (indexed) wire::SkipValue(reader, budget, index);
        else wire::SkipValue(reader, budget);
    } catch (const wire::WireFormatException& e) {
        outcome.refusal = e.what();
    }
    outcome.left = reader.Remaining();
    return outcome;
}

// A table holding every kind of value: scalars, texts, typed arrays, an array
// of more elements than a one-byte count holds, a dictionary and nested tables.
Value EveryKind() {
    ObjectArray many;
    for (int i = 0; i < 130; ++i) many.push_back(Value(static_cast<uint8_t>(i)));
    korv::ValueDictionary dictionary;
    dictionary.entries.emplace_back(Value(int32_t{1}), Value(std::string("one")));
    dictionary.entries.emplace_back(Value(std::string("two")), Value());
    DataTable table{{0, Value()},
                    {1, Value(true)},
                    {2, Value(uint8_t{9})},
                    {3, Value(int16_t{-3})},
                    {4, Value(int32_t{70000})},
                    {5, Value(int64_t{1} << 40)},
                    {6, Value(1.5f)},
                    {7, Value(2.25)},
                    {8, Value(std::string("text"))},
                    {9, Value(std::vector<bool>{true, false})},
                    {10, Value(std::vector<uint8_t>{1, 2})},
                    {11, Value(std::vector<int16_t>{3})},
                    {12, Value(std::vector<int32_t>{4, 5})},
                    {13, Value(std::vector<int64_t>{6})},
                    {14, Value(std::vector<float>{7.f})},
                    {15, Value(std::vector<double>{8.0})},
                    {16, Value(std::move(many))},
                    {17, NestedTables()},
                    {18, Value(std::move(dictionary))}};
    return Value(std::move(table));
}

// The check through a cursor refuses every fault as the reader's check does,
// with the same text, and leaves the reader where it stops: every shortening of
// the input, every byte replaced by a tag or count that breaks it, a budget too
// small, and nesting too deep.
TEST(TableIndex, TheIndexedCheckRefusesEveryFaultAsThePlainCheckDoes) {
    const Bytes whole = wire::EncodeValue(EveryKind());
    std::vector<Bytes> inputs;
    for (size_t length = 0; length <= whole.size(); ++length)
        inputs.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    for (size_t at = 0; at < whole.size(); ++at)
        for (uint8_t replaced : {0x00, 0x01, 0x02, 0x11, 0x13, 0x7F, 0x80, 0xFF}) {
            Bytes input = whole;
            input[at] = replaced;
            inputs.push_back(std::move(input));
        }
    Bytes deep;
    for (int i = 0; i < 70; ++i) deep.insert(deep.end(), {17, 1, 0});
    deep.push_back(0);
    inputs.push_back(deep);
    int accepted = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        const Bytes& input = inputs[i];
        for (size_t budget : {wire::kDefaultMaxElements, size_t{40}}) {
            const CheckOutcome plain = Checked(input, false, false, budget);
            EXPECT_EQ(Checked(input, true, false, budget), plain);
            accepted += plain.refusal.empty() ? 1 : 0;
            // The same bytes after their tag, as a table's content.
            if (input.empty()) continue;
            const Bytes content(input.begin() + 1, input.end());
            EXPECT_EQ(Checked(content, true, true, budget), Checked(content, false, true, budget));
        }
    }
    // The whole input and the replacements that keep it well formed are accepted.
    EXPECT_GT(accepted, 1);
    EXPECT_EQ(Checked(whole, true, false, wire::kDefaultMaxElements), (CheckOutcome{"", 0}));
    EXPECT_NE(Checked(whole, true, false, 40).refusal, "");
    EXPECT_NE(Checked(deep, true, false, wire::kDefaultMaxElements).refusal, "");
}

TEST(TableIndex, ListsEveryTableWithItsEntriesInInputOrder) {
    const Bytes bytes = wire::EncodeValue(NestedTables());
    wire::TableIndex index;
    ASSERT_EQ(Refusal(bytes, &index), "");
    ASSERT_TRUE(index.Describes(bytes));
    // Each table found by where its count starts holds the keys and values a reader of its bytes finds.
    int tables = 0;
    for (size_t at = 0; at < bytes.size(); ++at) {
        const wire::TableIndex::Table* table = index.TableAt(bytes.data() + at);
        if (!table) continue;
        ++tables;
        ASSERT_EQ(bytes[at - 1], static_cast<uint8_t>(Value::Kind::Table)) << at;
        BinaryReader reader{std::span<const uint8_t>(bytes).subspan(at)};
        const DataTable read = wire::ReadTable(reader);
        EXPECT_EQ(table->end - table->at, bytes.size() - at - reader.Remaining()) << at;
        ASSERT_EQ(table->count, read.Count()) << at;
        const wire::TableIndex::Entry* entries = index.EntriesOf(*table);
        for (uint32_t i = 0; i < table->count; ++i) {
            BinaryReader value{std::span<const uint8_t>(bytes).subspan(entries[i].offset)};
            EXPECT_EQ(wire::ReadCheckedValue(value), read.At(entries[i].key)) << at << " key " << +entries[i].key;
        }
    }
    // The outer table, the middle one, the three inner ones and the empty one.
    EXPECT_EQ(tables, 6);
    EXPECT_EQ(index.TableAt(bytes.data() + bytes.size()), nullptr);
}

// An object's value read through the index of its check, and through an index
// of the same bytes kept elsewhere (not used: the read walks the tables itself).
TEST(TableIndex, AReadThroughTheIndexGivesWhatAReadWithoutItGives) {
    const korv::testing::ScopedClassBinding circle(kCircleId, Circle::StaticClassInfo());
    const Inbox inbox = FullInbox();
    Chain chain;
    LinkTenDeep(chain);
    const std::vector<const korv::Serializable*> objects = {&inbox, &chain};
    for (const korv::Serializable* object : objects) {
        SCOPED_TRACE(object->GetClassInfo().name);
        const Bytes bytes = wire::EncodeValue(Serializer::SerializeValue(*object));
        const Bytes elsewhere = bytes;
        wire::TableIndex index;
        ASSERT_EQ(Refusal(bytes, &index), "");
        const auto plain = Serializer::DeserializeValueWire(object->GetClassInfo(), bytes);
        const auto indexed = korv::serialization::DeserializeValueWire(object->GetClassInfo(), bytes, index);
        const auto other = korv::serialization::DeserializeValueWire(object->GetClassInfo(), elsewhere, index);
        ASSERT_TRUE(plain && indexed && other);
        EXPECT_EQ(Serializer::ToData(*plain), Serializer::ToData(*object));
        EXPECT_EQ(Serializer::ToData(*indexed), Serializer::ToData(*object));
        EXPECT_EQ(Serializer::ToData(*other), Serializer::ToData(*object));
        EXPECT_FALSE(index.Describes(elsewhere));
    }
}

// Whether two indexes of the same bytes list the table whose count starts at
// the offset alike: both not, or both with the same end and entries.
::testing::AssertionResult ListAlike(const wire::TableIndex& a, const wire::TableIndex& b, const Bytes& bytes,
                                     size_t at) {
    const wire::TableIndex::Table* x = a.TableAt(bytes.data() + at);
    const wire::TableIndex::Table* y = b.TableAt(bytes.data() + at);
    if (!x || !y) {
        if (x == y) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "only one index lists the table at " << at;
    }
    if (x->end != y->end || x->count != y->count)
        return ::testing::AssertionFailure() << "the table at " << at << " differs in its end or count";
    for (uint32_t i = 0; i < x->count; ++i) {
        const wire::TableIndex::Entry& e = a.EntriesOf(*x)[i];
        const wire::TableIndex::Entry& f = b.EntriesOf(*y)[i];
        if (e.key != f.key || e.offset != f.offset)
            return ::testing::AssertionFailure() << "entry " << i << " of the table at " << at << " differs";
    }
    return ::testing::AssertionSuccess();
}

// The writer's index of its own bytes lists every table as a check of those
// bytes lists it; the bytes are those it writes without an index, and a read
// through its index gives the object.
TEST(TableIndex, TheWriterListsTheTablesACheckOfItsBytesLists) {
    const korv::testing::ScopedClassBinding circle(kCircleId, Circle::StaticClassInfo());
    const Inbox inbox = FullInbox();
    Chain chain;
    LinkTenDeep(chain);
    HeldByValue held;  // an element with nothing to send travels as null: its table is not listed
    held.signals.resize(2);
    held.shapes.resize(1);
    const std::vector<const korv::Serializable*> objects = {&inbox, &chain, &held};
    for (const korv::Serializable* object : objects) {
        SCOPED_TRACE(object->GetClassInfo().name);
        Bytes plain;
        ASSERT_TRUE(Serializer::WriteValueWire(plain, *object));
        Bytes bytes;
        wire::TableIndex written;
        ASSERT_TRUE(korv::serialization::WriteValueWire(bytes, *object, written));
        EXPECT_EQ(bytes, plain);
        ASSERT_TRUE(written.Describes(bytes));
        wire::TableIndex checked;
        ASSERT_EQ(Refusal(bytes, &checked), "");
        for (size_t at = 0; at <= bytes.size(); ++at) EXPECT_TRUE(ListAlike(written, checked, bytes, at));
        const auto read = korv::serialization::DeserializeValueWire(object->GetClassInfo(), bytes, written);
        ASSERT_TRUE(read);
        EXPECT_EQ(Serializer::ToData(*read), Serializer::ToData(*object));
    }
}

// Bytes the writer did not write whole are not described: a class only the
// value tables serve, and bytes that were there before.
TEST(TableIndex, TheWriterDescribesOnlyBytesItWroteWhole) {
    Unmarked unmarked;
    Bytes bytes;
    wire::TableIndex written;
    EXPECT_FALSE(korv::serialization::WriteValueWire(bytes, unmarked, written));
    EXPECT_FALSE(written.Describes(bytes));
    Chain chain;
    chain.link = 1;
    Bytes prefixed{0};
    EXPECT_TRUE(korv::serialization::WriteValueWire(prefixed, chain, written));
    EXPECT_FALSE(written.Describes(prefixed));
    EXPECT_FALSE(written.Describes(std::span<const uint8_t>(prefixed).subspan(1)));
}

}  // namespace korvane_table_index_test
