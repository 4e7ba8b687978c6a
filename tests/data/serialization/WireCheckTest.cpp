// The check of wire values (SkipValue) refuses what the reader (DecodeValue)
// refuses, with the same text for the same fault, and takes what it takes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/serialization/ValueWire.h"

namespace korvane_wire_check_test {
using korv::BinaryReader;
using korv::Bytes;
namespace wire = korv::wire;

// Turns the outcome of decoding into text that can be compared: the message of the refusal, or an
// empty string when the value was taken. The decoded value itself is dropped. Only
// WireFormatException is caught, so an exception of another type leaves the helper and fails the
// test.
std::string ReaderRefusal(const Bytes& bytes) {
    try {
        wire::DecodeValue(bytes);
    } catch (const wire::WireFormatException& e) {
        return e.what();
    }
    return "";
}

std::string CheckRefusal(const Bytes& bytes) {
    BinaryReader reader{std::span<const uint8_t>(bytes)};
    // A new budget for each call, so elements counted for one input can't cause the refusal of the
    // next.
    wire::ElementBudget budget;
    try {
        wire::SkipValue(reader, budget);
    } catch (const wire::WireFormatException& e) {
        return e.what();
    }
    // SkipValue may stop before the end without throwing, so leftover bytes are reported as a
    // refusal here. The wording matters, because the tests compare it with the reader's own text.
    return reader.Remaining() == 0 ? "" : std::to_string(reader.Remaining()) + " bytes after the value";
}

// A dictionary's wire form from its keys and values, each a tagged value.
Bytes Dictionary(const std::vector<Bytes>& parts) {
    // The count is in pairs, not parts: the sixteen parts of the first case below give a count of
    // 8.
    Bytes bytes = {18, static_cast<uint8_t>(parts.size() / 2)};
    for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

TEST(WireCheck, ADictionaryIsRefusedAsTheReaderRefusesIt) {
    // The first byte is the tag: 4 is followed by an int in four bytes, lowest first, and 8 by a
    // length and the characters.
    const Bytes null = {0}, one = {4, 1, 0, 0, 0}, byteOne = {2, 1}, text = {8, 1, 'a'};
    const Bytes zero = {6, 0, 0, 0, 0}, minusZero = {6, 0, 0, 0, 0x80}, nan = {6, 0, 0, 0xC0, 0x7F};
    Bytes longText = {8, 40};
    longText.insert(longText.end(), 40, 'k');
    struct Case {
        std::string what;
        Bytes bytes;
        bool taken;
    };
    // The cases pin down when two keys are equal. The tag counts, so byte 1 and int 1 differ; 0.0
    // and -0.0 differ although == calls them equal, and a NaN repeats itself although == denies
    // it. Text is compared after its length is read: 0x81 0x00 is also length 1.
    const std::vector<Case> cases = {
        {"distinct keys of every kind",
         Dictionary({{1, 1}, null, byteOne, one, one, text, {3, 1, 0}, null, {5, 1, 0, 0, 0, 0, 0, 0, 0}, text, zero,
                     null, text, one, longText, {7, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}}),
         true},
        {"one number as a byte and as an int", Dictionary({byteOne, null, one, null}), true},
        {"0.0 and -0.0", Dictionary({zero, null, minusZero, null}), true},
        {"a repeated NaN", Dictionary({nan, null, nan, null}), false},
        {"a repeated int", Dictionary({one, null, text, null, one, byteOne}), false},
        {"a repeated text, its length written longer", Dictionary({text, null, {8, 0x81, 0x00, 'a'}, null}), false},
        {"a repeated long text", Dictionary({longText, null, longText, one}), false},
        {"a repeated bool", Dictionary({{1, 0}, null, {1, 0}, one}), false},
        {"a bool key of 2", Dictionary({{1, 2}, null}), false},
        {"a null key", Dictionary({null, one}), false},
        {"an array key", Dictionary({{16, 1, 0}, one}), false},
        {"an array key with a fault inside", Dictionary({{16, 1, 19}, one}), false},
        {"a table value", Dictionary({one, {17, 0}}), false},
        {"a dictionary value", Dictionary({one, {18, 0}}), false},
        {"an unknown value tag", Dictionary({one, {19}}), false},
        {"a truncated key", Dictionary({{4, 1, 0}}), false},
        {"a truncated text key", Dictionary({{8, 3, 'a'}}), false},
        {"no value", Dictionary({one}), false},
        {"a fault after a repeated key", Dictionary({one, null, one, null, {19}, null}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string refusal = ReaderRefusal(c.bytes);
        EXPECT_EQ(CheckRefusal(c.bytes), refusal);
        // Equal texts alone would also pass if both sides were wrong together, so the expected
        // outcome is stated separately.
        EXPECT_EQ(refusal.empty(), c.taken) << refusal;
    }
}

// The same inside a table and an array, and for a dictionary of more keys than
// are compared pairwise.
TEST(WireCheck, NestedAndLargeDictionariesAreRefusedAsTheReaderRefusesThem) {
    Bytes many = {18, 20};
    for (uint8_t i = 0; i < 20; ++i) many.insert(many.end(), {2, i, 0});
    Bytes manyRepeated = many;
    // Each entry is three bytes (tag, key, null), so the second byte from the end is the last key.
    // Changing it from 19 to 3 repeats the fourth key.
    manyRepeated[manyRepeated.size() - 2] = 3;
    const Bytes repeated = Dictionary({{2, 7}, {0}, {2, 7}, {0}});
    std::vector<Bytes> inputs = {many, manyRepeated};
    for (const Bytes& dictionary : {many, manyRepeated, repeated}) {
        Bytes inTable = {17, 1, 4};
        inTable.insert(inTable.end(), dictionary.begin(), dictionary.end());
        // An array of two elements, a null and then the dictionary, so the check has to step over
        // one element before it meets the keys.
        Bytes inArray = {16, 2, 0};
        inArray.insert(inArray.end(), dictionary.begin(), dictionary.end());
        inputs.push_back(inTable);
        inputs.push_back(inArray);
    }
    for (size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CheckRefusal(inputs[i]), ReaderRefusal(inputs[i]));
    }
    EXPECT_EQ(ReaderRefusal(many), "");
    EXPECT_NE(ReaderRefusal(manyRepeated), "");
}

}  // namespace korvane_wire_check_test
