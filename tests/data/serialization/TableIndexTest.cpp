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

// An object with nested objects held by pointer (with a class id) and by value.
Inbox FilledInbox() {
    Inbox inbox;
    inbox.number = 12;
    inbox.names.Add(1, "one");
    auto shape = std::make_unique<Circle>();
    shape->id = 4;
    shape->radius = 2.5f;
    inbox.shape = std::move(shape);
    inbox.list = {5, 6};
    inbox.inner.id = 8;
    return inbox;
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
    Inbox inbox = FilledInbox();
    inbox.tail = 3;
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
    const Inbox inbox = FilledInbox();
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
