/*
 * Pins the enumeration order of Dictionary and HashSet: entries come out in slot order, and an
 * insert takes the most recently freed slot before a new one is appended. The tests compare whole
 * key lists after adds and removals, so a change in how slots are reused shows up as a different
 * order. A large case checks lookups against a separate record of which keys should be present.
 */
#include "core/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korv {
namespace {

// Walks the iterators instead of calling Keys(), so the order compared is the one a range-for
// sees.
std::vector<std::string> KeysOf(const Dictionary<std::string, int>& d) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    return keys;
}

template <class T>
std::vector<T> ItemsOf(const HashSet<T>& s) {
    return std::vector<T>(s.begin(), s.end());
}

struct OrderCase {
    const char* name;
    std::vector<std::string> remove;
    std::vector<std::string> add;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class DictionaryOrderTest : public ::testing::TestWithParam<OrderCase> {};

// The four starting keys fill slots 0 to 3. The added keys get the value 2, but the keys alone are
// compared.
TEST_P(DictionaryOrderTest, RemovedSlotsAreReusedLastFreedFirst) {
    const OrderCase& c = GetParam();
    Dictionary<std::string, int> d;
    for (const char* k : {"a", "b", "c", "d"}) d.Add(k, 1);
    for (const auto& k : c.remove) EXPECT_TRUE(d.Remove(k));
    for (const auto& k : c.add) d.Add(k, 2);
    EXPECT_EQ(KeysOf(d), c.expected);
    EXPECT_EQ(d.Count(), c.expected.size());
}

// Removing b and then d frees slots 1 and 3; e takes slot 3, freed last, and f takes slot 1,
// giving a, f, c, e. Once no slot is free, inserts go to the end. The case names become part of
// the test names, so they need to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryOrderTest,
    ::testing::Values(
        OrderCase{"NoRemoval", {}, {"e"}, {"a", "b", "c", "d", "e"}},
        OrderCase{"OneRemovalThenInsert", {"b"}, {"e"}, {"a", "e", "c", "d"}},
        OrderCase{"TwoRemovalsLastFreedFirst", {"b", "d"}, {"e", "f"}, {"a", "f", "c", "e"}},
        OrderCase{"MoreInsertsThanFreeSlots", {"a"}, {"e", "f"}, {"e", "b", "c", "d", "f"}},
        OrderCase{"RemovedKeyAddedBack", {"a", "c"}, {"a"}, {"b", "a", "d"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Overwriting through Set or the index operator keeps the slot, unlike removing and adding again,
// which may move the key.
TEST(DictionaryTest, ReplacedKeyKeepsItsPlace) {
    Dictionary<std::string, int> d{{"x", 1}, {"y", 2}, {"z", 3}};
    d.Set("x", 10);
    d["y"] = 20;
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(d.At("x"), 10);
    EXPECT_EQ(d.At("y"), 20);
}

TEST(DictionaryTest, AddOfPresentKeyAndAtOfAbsentKeyThrow) {
    Dictionary<int, int> d{{1, 1}};
    EXPECT_THROW(d.Add(1, 2), ArgumentException);
    EXPECT_THROW(d.At(2), KeyNotFoundException);
    EXPECT_EQ(d.Find(2), nullptr);
    EXPECT_EQ(d.GetValueOrDefault(2, 7), 7);
}

TEST(DictionaryTest, ClearStartsOverWithoutFreeSlots) {
    Dictionary<std::string, int> d{{"a", 1}, {"b", 2}};
    // Frees a slot first, so that Clear has a free list to drop.
    d.Remove("a");
    d.Clear();
    d.Add("c", 3);
    d.Add("d", 4);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"c", "d"}));
}

TEST(DictionaryTest, CopyKeepsOrderAndFreeList) {
    Dictionary<std::string, int> d{{"a", 1}, {"b", 2}, {"c", 3}};
    d.Remove("b");
    Dictionary<std::string, int> copy = d;
    copy.Add("e", 5);
    // The copy reuses the slot b left, so free slots are copied along with the entries; the source
    // keeps its own and doesn't change.
    EXPECT_EQ(KeysOf(copy), (std::vector<std::string>{"a", "e", "c"}));
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "c"}));
}

// Past the size searched slot by slot, lookups go through the hash index:
// keys that count up, keys sharing their low bits, and removals in between
// must all stay findable, and order keeps following the slots.
TEST(DictionaryTest, LargeDictionaryFindsEveryKeyAfterRemovals) {
    // The last two strides give keys whose low 10 and 19 bits are all zero. The largest key, 2999
    // * 2^19 = 1572339712, still fits an int.
    for (const int stride : {1, 7, 1024, 1 << 19}) {
        Dictionary<int, int> d;
        std::vector<bool> present(3000, false);
        for (int i = 0; i < 3000; ++i) {
            d.Add(i * stride, i);
            present[i] = true;
        }
        // Removes 1000 keys in ascending order, so the slot of index 2997 is the last one freed.
        for (int i = 0; i < 3000; i += 3) {
            EXPECT_TRUE(d.Remove(i * stride));
            present[i] = false;
        }
        for (int i = 0; i < 3000; i += 9) {
            // Adds back 334 of the removed keys, with negated values, so a lookup that finds a
            // stale entry is told apart from one that finds the new entry.
            d.Add(i * stride, -i);
            present[i] = true;
        }
        size_t expected = 0;
        for (int i = 0; i < 3000; ++i) {
            expected += present[i];
            const int* value = d.Find(i * stride);
            ASSERT_EQ(value != nullptr, present[i]) << "stride " << stride << ", key " << i * stride;
            if (value) {
                EXPECT_EQ(*value, i % 9 == 0 ? -i : i);
            }
        }
        EXPECT_EQ(d.Count(), expected);
        // The first key added again took the slot freed last.
        const std::vector<int> keys = d.Keys();
        // Key 0 went into slot 2997, ahead of the keys of indexes 2998 and 2999, which never
        // moved.
        EXPECT_EQ(std::vector<int>(keys.end() - 3, keys.end()), (std::vector<int>{0, 2998 * stride, 2999 * stride}));
    }
}

TEST(HashSetTest, OrderAfterRemovalAndInsert) {
    HashSet<int> s{5, 6, 7, 8};
    EXPECT_FALSE(s.Add(6));
    EXPECT_TRUE(s.Remove(6));
    EXPECT_TRUE(s.Remove(8));
    // A failed removal must not free the slot a second time, or two later inserts could be given
    // the same one.
    EXPECT_FALSE(s.Remove(8));
    s.Add(1);
    s.Add(2);
    s.Add(3);
    // 6 left slot 1 and 8 left slot 3. 1 takes slot 3, 2 takes slot 1, and 3 finds no free slot
    // and is appended.
    EXPECT_EQ(ItemsOf(s), (std::vector<int>{5, 2, 7, 1, 3}));
    EXPECT_TRUE(s.Contains(2));
    EXPECT_FALSE(s.Contains(6));
}

}  // namespace
}  // namespace korv
