/*
 * Checks the wire form of Value from both sides: values are encoded and decoded back, and
 * hand-written bytes are decoded or refused. The round-trip tests show only that encoder and
 * decoder agree with each other, while the golden bytes and the malformed inputs fix the format
 * itself. Refusals are expected as WireFormatException, and most tests of refused bytes go through
 * RefusalOf to compare the message. The limits on nesting and on elements are tried at their exact
 * edge, where the last allowed size passes and the next one is refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "protocol/net/ValueCodec.h"

namespace korv::net {
namespace {

using Kind = Value::Kind;

// Wraps the int 1 in one more single-element array on each pass, so Nested(0) is the bare int and
// Nested(2) is [[1]]. NestedBytes must build the encoding of the same value, because the nesting
// test compares the two.
Value Nested(int levels) {
    Value value(int32_t{1});
    for (int i = 0; i < levels; ++i) value = Value(ObjectArray{std::move(value)});
    return value;
}

// Bytes of an array nested `levels` deep around an int.
Bytes NestedBytes(int levels) {
    Bytes bytes;
    // Each level is the array tag 16 and a count of 1, and the innermost int is tag 4 with four
    // little-endian bytes. NestedBytes(2) is therefore 16 1 16 1 4 1 0 0 0. Building the bytes by
    // hand lets a test go past the depth that EncodeValue accepts.
    for (int i = 0; i < levels; ++i) bytes.insert(bytes.end(), {16, 1});
    bytes.insert(bytes.end(), {4, 1, 0, 0, 0});
    return bytes;
}

std::string RefusalOf(const Bytes& bytes) {
    try {
        DecodeValue(bytes);
    } catch (const WireFormatException& e) {
        return e.what();
    }
    return "";
}

TEST(ValueCodec, EachKindRoundTripsAsTheSameAlternative) {
    DataTable table;
    table.Add(0, Value(int32_t{5}));
    table.Add(250, Value(int64_t{-3}));
    table.Add(7, Value());
    ValueDictionary dictionary;
    dictionary.entries.emplace_back(Value(int32_t{1}), Value(std::string("one")));
    dictionary.entries.emplace_back(Value(std::string("k")), Value());
    // A NaN is not equal to itself under floating-point comparison, so this dictionary is checked
    // by its encoded bytes in the loop below, not by comparing values.
    dictionary.entries.emplace_back(Value(std::numeric_limits<double>::quiet_NaN()), Value(true));
    const std::vector<Value> cases = {
        Value(),
        Value(true),
        Value(false),
        Value(uint8_t{255}),
        Value(int16_t{-32768}),
        Value(std::numeric_limits<int32_t>::min()),
        Value(std::numeric_limits<int64_t>::min()),
        Value(-0.0f),
        Value(std::bit_cast<float>(uint32_t{0x7FC12345})),
        Value(-0.0),
        Value(std::bit_cast<double>(uint64_t{0xFFF8000000000123})),
        Value(std::string("")),
        Value(std::string("Grüße, 世界 🃏")),
        Value(std::vector<bool>{true, false, true}),
        Value(std::vector<uint8_t>{}),
        Value(std::vector<uint8_t>{0, 255}),
        Value(std::vector<int16_t>{-1, 2}),
        Value(std::vector<int32_t>{}),
        Value(std::vector<int32_t>{std::numeric_limits<int32_t>::min(), 7}),
        Value(std::vector<int64_t>{std::numeric_limits<int64_t>::max()}),
        Value(std::vector<float>{-0.0f, 1.5f}),
        Value(std::vector<double>{std::numeric_limits<double>::infinity()}),
        Value(ObjectArray{}),
        Value(ObjectArray{Value(), Value(int32_t{1}), Value(ObjectArray{Value(std::string("x"))})}),
        Value(DataTable()),
        Value(table),
        Value(ValueDictionary()),
        Value(dictionary),
        Nested(kMaxValueDepth),
    };
    for (const Value& value : cases) {
        SCOPED_TRACE(value.TypeName());
        const Bytes bytes = EncodeValue(value);
        // The first byte of an encoding is the number of the Kind enumerator, so renumbering Kind
        // changes the wire format.
        EXPECT_EQ(bytes[0], static_cast<uint8_t>(value.GetKind()));
        const Value back = DecodeValue(bytes);
        EXPECT_EQ(back.GetKind(), value.GetKind());
        // Bit for bit: NaN payloads and the sign of zero survive.
        EXPECT_EQ(EncodeValue(back), bytes);
    }
    EXPECT_EQ(DecodeValue(EncodeValue(Value(table))), Value(table));
    EXPECT_EQ(*DecodeValue(EncodeValue(Value(std::string("Grüße")))).As<std::string>(), "Grüße");
}

// Numbers are little-endian, and a string's length counts bytes, so "é" has length 2. Lengths are
// varints with the low seven bits first: 200 is 72 + 128, which gives 0xC8 and then 0x01. Elements
// of a typed array carry no tag of their own, as in 12 1 1 0 0 0, while each element of an
// ObjectArray does, as in 16 1 0. A table entry is a key byte followed by a tagged value.
TEST(ValueCodec, GoldenBytes) {
    DataTable table;
    table.Add(3, Value(true));
    ValueDictionary dictionary;
    dictionary.entries.emplace_back(Value(uint8_t{1}), Value());
    const std::vector<std::pair<Value, Bytes>> cases = {
        {Value(), {0}},
        {Value(true), {1, 1}},
        {Value(int16_t{-2}), {3, 0xFE, 0xFF}},
        {Value(int32_t{0x01020304}), {4, 4, 3, 2, 1}},
        {Value(int64_t{-1}), {5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {Value(1.0f), {6, 0, 0, 0x80, 0x3F}},
        {Value(std::string("é")), {8, 2, 0xC3, 0xA9}},
        {Value(std::string(200, 'a')), [] {
             Bytes b = {8, 0xC8, 0x01};
             b.insert(b.end(), 200, 'a');
             return b;
         }()},
        {Value(std::vector<int32_t>{1}), {12, 1, 1, 0, 0, 0}},
        {Value(ObjectArray{Value()}), {16, 1, 0}},
        {Value(table), {17, 1, 3, 1, 1}},
        {Value(dictionary), {18, 1, 2, 1, 0}},
    };
    for (const auto& [value, bytes] : cases) {
        SCOPED_TRACE(value.TypeName());
        EXPECT_EQ(EncodeValue(value), bytes);
    }
}

TEST(ValueCodec, EveryPrefixOfAnEncodingIsRefused) {
    DataTable table;
    table.Add(1, Value(std::string("text")));
    table.Add(2, Value(std::vector<double>{1.0, 2.0}));
    ValueDictionary dictionary;
    dictionary.entries.emplace_back(Value(int64_t{9}), Value(1.5f));
    table.Add(3, Value(dictionary));
    table.Add(4, Value(ObjectArray{Value(int16_t{1}), Value(std::vector<bool>{true})}));
    const Bytes bytes = EncodeValue(Value(table));
    // Starts with the empty input and stops one byte short of the whole encoding, which is valid.
    // The table nests a dictionary and arrays so that the cuts also fall inside inner counts, keys
    // and values.
    for (size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        const Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_NE(RefusalOf(prefix), "");
    }
}

TEST(ValueCodec, MalformedInputIsRefusedNamingTheFault) {
    // Most inputs break one rule. 12 3 1 0 0 0 announces three ints, or 12 bytes, with 4 left. The
    // count 80 80 80 80 08 is 8 shifted left by 28, which is 2^31 and one too many, and the next
    // case has a sixth varint byte. In 0 0 the first byte is a complete null, so the second is
    // left over.
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {{}, "truncated"},
        {{19}, "unknown value tag 19"},
        {{0xFF}, "unknown value tag 255"},
        {{4, 1, 2}, "truncated"},
        {{8, 5, 'a'}, "a string's length runs past the end"},
        {{12, 3, 1, 0, 0, 0}, "beyond the 4 bytes left"},
        {{16, 0x80, 0x80, 0x80, 0x80, 0x08}, "beyond 2^31-1"},
        {{16, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, "longer than 5 bytes"},
        {{17, 2, 1, 0, 1, 0}, "repeated key 1 in a table"},
        {{18, 2, 4, 1, 0, 0, 0, 0, 4, 1, 0, 0, 0, 0}, "repeated key in a dictionary"},
        {{18, 1, 0, 0, 0}, "dictionary key of kind null"},
        {{18, 1, 4, 1, 0, 0, 0, 16, 0}, "dictionary value of kind array"},
        {{1, 2}, "bool byte 2 is neither 0 nor 1"},
        {{9, 1, 7}, "bool byte 7"},
        {{0, 0}, "1 bytes after the value"},
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message);
        // The expected text is searched for inside the message, so wording around it may change
        // without breaking the test.
        EXPECT_NE(RefusalOf(bytes).find(message), std::string::npos) << RefusalOf(bytes);
    }
}

TEST(ValueCodec, NestingOf64LevelsTravelsAnd65IsRefused) {
    EXPECT_EQ(DecodeValue(NestedBytes(kMaxValueDepth)).GetKind(), Kind::Array);
    EXPECT_NE(RefusalOf(NestedBytes(kMaxValueDepth + 1)).find("nesting deeper than 64 levels"), std::string::npos);
    EXPECT_EQ(EncodeValue(Nested(kMaxValueDepth)), NestedBytes(kMaxValueDepth));
    EXPECT_THROW(EncodeValue(Nested(kMaxValueDepth + 1)), WireFormatException);
    // A table inside arrays counts as a level too.
    Value table(DataTable{});
    table.As<DataTable>()->Add(0, Nested(kMaxValueDepth - 1));
    EXPECT_THROW(EncodeValue(table), WireFormatException);
}

// Each array element, table entry and dictionary key and value of an input is
// taken from its element budget: an input holding one more than the budget is
// refused when the count is read, reading and skipping alike.
TEST(ValueCodec, AnInputHoldsAtMostItsElementBudget) {
    DataTable emptyTables;
    for (uint8_t key = 0; key < 5; ++key) emptyTables.Add(key, Value(DataTable()));
    ValueDictionary dictionary;
    dictionary.entries.emplace_back(Value(int32_t{1}), Value());
    dictionary.entries.emplace_back(Value(std::string("k")), Value(true));
    struct Case {
        const char* name;
        Value value;
        size_t elements;
    };
    // The third field is the exact cost of the value. For the nested arrays it is 2 outer elements
    // plus 3 and 2 inner ones, 7 in all. A dictionary pays for key and value separately, so two
    // entries cost 4. Typed arrays and strings cost nothing for their contents, so the last case
    // pays only for its 3 outer elements.
    const std::vector<Case> cases = {
        {"nulls", Value(ObjectArray(40)), 40},
        {"nested arrays", Value(ObjectArray{Value(ObjectArray(3)), Value(ObjectArray(2))}), 7},
        {"empty tables", Value(emptyTables), 5},
        {"a dictionary", Value(dictionary), 4},
        {"a typed array, a string and bytes",
         Value(ObjectArray{Value(std::vector<int32_t>(50)), Value(std::string(50, 'x')), Value(std::vector<bool>(9))}),
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = EncodeValue(c.value);
        EXPECT_EQ(DecodeValue(bytes, c.elements), c.value);
        try {
            DecodeValue(bytes, c.elements - 1);
            ADD_FAILURE() << "read beyond the budget";
        } catch (const WireFormatException& e) {
            // The message names the whole budget, not what is left of it. With a budget of 6 the
            // nested arrays fail at the last inner array, when 1 element remains and 2 are asked
            // for, yet the text says 6.
            EXPECT_NE(std::string(e.what()).find("beyond the budget of " + std::to_string(c.elements - 1) +
                                                  " elements of one input"),
                      std::string::npos)
                << e.what();
        }
        // Skipping gets its own reader and budget, so nothing consumed by the decoding above
        // affects it.
        BinaryReader skipped{std::span<const uint8_t>(bytes)};
        wire::ElementBudget budget(c.elements - 1);
        EXPECT_THROW(wire::SkipValue(skipped, budget), WireFormatException);
    }
}

// By default an input holds at most about half a million elements: an array of
// more nulls (one byte each) is refused before anything is made for them.
TEST(ValueCodec, TheDefaultBudgetRefusesHalfAMillionNullsAndOne) {
    Bytes bytes{static_cast<uint8_t>(Kind::Array)};
    WriteVarint(bytes, static_cast<uint32_t>(wire::kDefaultMaxElements + 1));
    // Every announced null is really present as a zero byte, so the input is refused for its
    // element count and not for being too short.
    bytes.resize(bytes.size() + wire::kDefaultMaxElements + 1, 0);
    EXPECT_NE(RefusalOf(bytes).find("an array of 524289 elements is beyond the budget of 524288"),
              std::string::npos)
        << RefusalOf(bytes);
}

TEST(ValueCodec, EncodingRefusesDictionariesThatCannotTravel) {
    ValueDictionary repeated;
    repeated.entries.emplace_back(Value(std::string("a")), Value());
    // The two entries share a key but differ in value, which shows that the key alone makes a
    // repetition.
    repeated.entries.emplace_back(Value(std::string("a")), Value(int32_t{1}));
    ValueDictionary arrayKey;
    arrayKey.entries.emplace_back(Value(std::vector<int32_t>{1}), Value());
    ValueDictionary tableValue;
    tableValue.entries.emplace_back(Value(int32_t{1}), Value(DataTable{}));
    for (const ValueDictionary& dictionary : {repeated, arrayKey, tableValue})
        EXPECT_THROW(EncodeValue(Value(dictionary)), WireFormatException);
    // Keys that differ only in their bits are distinct.
    ValueDictionary zeros;
    zeros.entries.emplace_back(Value(0.0), Value());
    zeros.entries.emplace_back(Value(-0.0), Value());
    EXPECT_EQ(DecodeValue(EncodeValue(Value(zeros))).As<ValueDictionary>()->entries.size(), 2u);
}

TEST(ValueCodec, LargeDictionariesFindRepeatedKeys) {
    ValueDictionary dictionary;
    for (int32_t i = 0; i < 100; ++i) dictionary.entries.emplace_back(Value(i), Value(i));
    const Bytes good = EncodeValue(Value(dictionary));
    EXPECT_EQ(DecodeValue(good), Value(dictionary));
    // The second 42 comes 58 entries after the first and has a different value, so a check of
    // neighbouring entries or of whole entries would miss it.
    dictionary.entries.emplace_back(Value(int32_t{42}), Value());
    EXPECT_THROW(EncodeValue(Value(dictionary)), WireFormatException);
}

}  // namespace
}  // namespace korv::net
