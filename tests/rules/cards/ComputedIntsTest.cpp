// The computed ints of an action or a card use: every length in place and on the heap, each
// way of setting them across the border between the two; and the array travels, copies and
// prints exactly as the std::vector<int32_t> field it stands for.

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "data/serialization/KeyedCopy.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/TableIndex.h"
#include "data/serialization/ValueWire.h"
#include "rules/cards/ComputedInts.h"

namespace korvane_computed_ints_test {

using KorvaneServer::Actions::ComputedInts;
using KorvaneServer::Utils::Serializer;

constexpr size_t kInPlace = ComputedInts::IN_PLACE;

std::vector<int32_t> Held(const ComputedInts& ints) { return std::vector<int32_t>(ints.begin(), ints.end()); }

// count ints from first on, counting down.
std::vector<int32_t> Ints(size_t count, int32_t first = 100) {
    std::vector<int32_t> out(count);
    for (size_t k = 0; k < count; ++k) out[k] = first - static_cast<int32_t>(k);
    return out;
}

// Lengths on both sides of the room in place, a longer one after a shorter one and back.
const std::vector<size_t> kLengths = {0, 1, 4, kInPlace - 1, kInPlace, kInPlace + 1, 40, 3, kInPlace + 5, 0, kInPlace};

TEST(ComputedIntsTest, HoldsEveryArrayItIsSetTo) {
    ComputedInts ints;
    ComputedInts refilled;  // filled again at each length, across the border both ways
    for (size_t length : kLengths) {
        const std::vector<int32_t> want = Ints(length);
        ints.assign(want.data(), want.data() + want.size());
        EXPECT_EQ(Held(ints), want) << "assigned " << length;
        EXPECT_EQ(ints.size(), length);
        EXPECT_EQ(ints.empty(), length == 0);
        EXPECT_TRUE(ints == want);
        EXPECT_EQ(Held(ComputedInts(want)), want) << "made of " << length;

        ComputedInts filled;
        filled.assign(length, -7);
        EXPECT_EQ(Held(filled), std::vector<int32_t>(length, -7)) << "filled " << length;
        const auto fill = static_cast<int32_t>(length) - 50;
        refilled.assign(length, fill);
        EXPECT_EQ(Held(refilled), std::vector<int32_t>(length, fill)) << "filled again " << length;
        // Growing after a fill zeroes the new ints, and a push adds just the one.
        ComputedInts grown;
        grown.assign(length, fill);
        grown.resize(length + 2);
        std::vector<int32_t> wantGrown(length, fill);
        wantGrown.resize(length + 2, 0);
        EXPECT_EQ(Held(grown), wantGrown) << "grown after a fill of " << length;
        grown.push_back(3);
        wantGrown.push_back(3);
        EXPECT_EQ(Held(grown), wantGrown) << "pushed after a fill of " << length;

        ComputedInts pushed;
        for (int32_t value : want) pushed.push_back(value);
        EXPECT_EQ(Held(pushed), want) << "pushed " << length;

        // Copies and moves keep the ints and leave the source as it should be.
        ComputedInts copy(ints);
        EXPECT_EQ(Held(copy), want);
        EXPECT_TRUE(copy == ints);
        ComputedInts assigned;
        assigned.assign(size_t{kInPlace + 3}, 1);
        assigned = ints;
        EXPECT_EQ(Held(assigned), want);
        ComputedInts moved(std::move(copy));
        EXPECT_EQ(Held(moved), want);
        EXPECT_TRUE(copy.empty());
        ComputedInts moveAssigned;
        moveAssigned.assign(size_t{2}, 9);
        moveAssigned = std::move(moved);
        EXPECT_EQ(Held(moveAssigned), want);
        EXPECT_TRUE(moved.empty());
        // Each holds ints of its own: a change to one leaves the others.
        if (length > 0) {
            ComputedInts changed(ints);
            changed[length - 1] += 1;
            moveAssigned[0] += 2;
            EXPECT_EQ(Held(ints), want);
            EXPECT_EQ(changed[length - 1], want[length - 1] + 1);
            EXPECT_EQ(moveAssigned[0], want[0] + 2);
            moved.push_back(5);
            EXPECT_EQ(Held(moved), std::vector<int32_t>{5});
        }
    }
    ints.assign(size_t{3}, 0);
    ints[1] = 20;
    EXPECT_EQ(Held(ints), (std::vector<int32_t>{0, 20, 0}));
    EXPECT_EQ(ints.at(1), 20);
    EXPECT_THROW(ints.at(3), std::out_of_range);
    ints.clear();
    EXPECT_TRUE(ints.empty());
}

TEST(ComputedIntsTest, ResizesKeepTheIntsBeforeAndZeroTheNewOnes) {
    // From every length to every length: what stays is kept, what is new is zero.
    for (size_t from : kLengths)
        for (size_t to : kLengths) {
            const std::vector<int32_t> before = Ints(from);
            ComputedInts ints(before);
            ints.resize(to);
            std::vector<int32_t> want = before;
            want.resize(to, 0);
            EXPECT_EQ(Held(ints), want) << from << " to " << to;
        }
}

// The same field held as a std::vector<int32_t> and as the computed ints.
struct VectorHolder : korv::Serializable {
    std::vector<int32_t> ints;
    int32_t after = 0;
    KORV_SERIALIZABLE(VectorHolder)
};
const korv::ClassInfo& VectorHolder::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<VectorHolder>("IntsHolder", "Tests.IntsHolder", korv::SendableMarker::Own)
            .Field<&VectorHolder::ints>("ints", 0)
            .Field<&VectorHolder::after>("after", 1)
            .Build();
    return info;
}
struct InPlaceHolder : korv::Serializable {
    ComputedInts ints;
    int32_t after = 0;
    KORV_SERIALIZABLE(InPlaceHolder)
};
const korv::ClassInfo& InPlaceHolder::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<InPlaceHolder>("IntsHolder", "Tests.IntsHolder", korv::SendableMarker::Own)
            .Field<&InPlaceHolder::ints>("ints", 0)
            .Field<&InPlaceHolder::after>("after", 1)
            .Build();
    return info;
}

korv::Bytes TableBytes(const korv::Serializable& object) {
    korv::Bytes bytes;
    Serializer::WriteWireTable(bytes, object);
    return bytes;
}
// The table's wire bytes, checked, read into target.
void ReadTable(const korv::Bytes& table, korv::Serializable& target) {
    korv::BinaryReader check{std::span<const uint8_t>(table)};
    korv::wire::ElementBudget budget;
    korv::wire::TableIndex index;
    korv::wire::SkipTableAt(check, budget, index);
    if (table.front() != 0) korv::serialization::FromCheckedWireTable(table, target, index);
}

TEST(ComputedIntsTest, TravelsCopiesAndPrintsAsAnIntVector) {
    for (size_t length : kLengths) {
        VectorHolder vector;
        vector.ints = Ints(length, 7);
        vector.after = 3;
        InPlaceHolder inPlace;
        inPlace.ints = ComputedInts(vector.ints);
        inPlace.after = 3;

        // The same bytes, the same table, the same text.
        const korv::Bytes bytes = TableBytes(vector);
        EXPECT_EQ(TableBytes(inPlace), bytes) << length;
        const std::optional<korv::DataTable> table = Serializer::ToData(vector);
        const std::optional<korv::DataTable> inPlaceTable = Serializer::ToData(inPlace);
        ASSERT_TRUE(table && inPlaceTable);
        EXPECT_EQ(Serializer::DataToString(&*inPlaceTable), Serializer::DataToString(&*table)) << length;
        EXPECT_EQ(Serializer::SerializableObjectToString(&inPlace, 0), Serializer::SerializableObjectToString(&vector, 0));

        // Read back from the bytes, from the table and by a keyed copy, over ints set before.
        InPlaceHolder fromBytes;
        fromBytes.ints.assign(size_t{kInPlace + 2}, 5);
        ReadTable(bytes, fromBytes);
        EXPECT_EQ(Held(fromBytes.ints), vector.ints) << length;
        EXPECT_EQ(fromBytes.after, 3);
        InPlaceHolder fromTable;
        fromTable.ints.assign(size_t{2}, 5);
        Serializer::FromData(*table, fromTable);
        EXPECT_EQ(Held(fromTable.ints), vector.ints) << length;
        InPlaceHolder copied;
        ASSERT_TRUE(korv::serialization::CopyTableKeyed(inPlace, copied));
        EXPECT_EQ(Held(copied.ints), vector.ints) << length;
        EXPECT_EQ(copied.after, 3);
    }
}

}  // namespace korvane_computed_ints_test
