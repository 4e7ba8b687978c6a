// Row records: the byte layout, loading by column name, and the value kinds.

#include <gtest/gtest.h>

#include "core/Stream.h"
#include "data/serialization/Serializer.h"
#include "data/serialization/SerializerTestClasses.h"

namespace {
using KorvaneServer::Utils::Serializer;
using korv::Bytes;
using korv::DateTime;
using korv::RowValue;
using namespace sertest;

Bytes SaveRow(const korv::Serializable& row) {
    korv::MemoryStream stream;
    korv::BinaryWriter writer(stream);
    Serializer::Save(row, writer);
    return stream.ToArray();
}

void LoadRow(korv::Serializable& row, const Bytes& bytes) {
    korv::BinaryReader reader{std::span<const uint8_t>(bytes)};
    Serializer::Load(row, reader);
}

// A record written entry by entry.
Bytes Record(const std::vector<std::pair<std::string, RowValue>>& entries) {
    korv::MemoryStream stream;
    korv::BinaryWriter writer(stream);
    writer.Write(static_cast<int32_t>(entries.size()));
    for (const auto& [name, value] : entries) {
        writer.Write(name);
        Serializer::WriteValue(writer, value);
    }
    return stream.ToArray();
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(RowRecord, LanguageDataRecordByteForByte) {
    TestLanguageData row;
    row.id = 1;
    row.name = "English";
    row.localizedName = "English";
    const Bytes expected = Concat({{0x03, 0x00, 0x00, 0x00},
                                   {0x04}, Text("name"), {0x01, 0x07}, Text("English"),
                                   {0x0E}, Text("localized_name"), {0x01, 0x07}, Text("English"),
                                   {0x02}, Text("id"), {0x00, 0x01, 0x00, 0x00, 0x00}});
    ASSERT_EQ(expected.size(), 50u);
    EXPECT_EQ(SaveRow(row), expected);

    TestLanguageData loaded;
    LoadRow(loaded, expected);
    EXPECT_EQ(loaded.id, 1);
    EXPECT_EQ(loaded.name, "English");
    EXPECT_EQ(loaded.localizedName, "English");
}

TEST(RowRecord, LoadMatchesColumnsByName) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, RowValue>> entries;
        std::string error;  // empty: loads
        std::string name;
    };
    const std::vector<Case> cases = {
        {"columns in another order",
         {{"id", 2}, {"localized_name", std::string("Deutsch")}, {"name", std::string("German")}}, "", "German"},
        {"an extra column is ignored",
         {{"name", std::string("German")}, {"extra", 5}, {"localized_name", std::string("Deutsch")}, {"id", 2}},
         "",
         "German"},
        {"a repeated column keeps the last value",
         {{"name", std::string("first")}, {"localized_name", std::string("Deutsch")}, {"id", 2},
          {"name", std::string("German")}},
         "",
         "German"},
        {"a missing column fails",
         {{"name", std::string("German")}, {"id", 2}},
         "Serializer.SetData(): Not found value for: localized_name, class: Tests.TestLanguageData",
         ""},
        {"a value of another kind fails",
         {{"name", 7}, {"localized_name", std::string("Deutsch")}, {"id", 2}},
         "Serializer.SetData(): field name of class Tests.TestLanguageData takes String, the record holds Integer",
         ""},
    };
    for (const Case& c : cases) {
        TestLanguageData row;
        if (c.error.empty()) {
            LoadRow(row, Record(c.entries));
            EXPECT_EQ(row.id, 2) << c.what;
            EXPECT_EQ(row.name, c.name) << c.what;
            EXPECT_EQ(row.localizedName, "Deutsch") << c.what;
        } else {
            try {
                LoadRow(row, Record(c.entries));
                ADD_FAILURE() << c.what << ": no exception";
            } catch (const korv::Exception& e) {
                EXPECT_EQ(std::string(e.what()), c.error) << c.what;
            }
        }
    }
}

TEST(RowRecord, WriteValueEncodesEachKind) {
    struct Case {
        const char* what;
        RowValue value;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"int", -2, {0x00, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"string", std::string("ab"), {0x01, 0x02, 'a', 'b'}},
        {"bool", true, {0x02, 0x01}},
        {"empty int array is the count alone", std::vector<int32_t>{}, {0x03, 0x00, 0x00, 0x00, 0x00}},
        {"int array is count then elements",
         std::vector<int32_t>{1, -1},
         {0x03, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"float", 0.5f, {0x04, 0x00, 0x00, 0x00, 0x3F}},
        {"date-time as text", DateTime::FromParts(2024, 2, 29, 13, 5, 9),
         Concat({{0x05, 0x13}, Text("2024-02-29 13:05:09")})},
    };
    for (const Case& c : cases) {
        korv::MemoryStream stream;
        korv::BinaryWriter writer(stream);
        Serializer::WriteValue(writer, c.value);
        EXPECT_EQ(stream.ToArray(), c.bytes) << c.what;

        korv::BinaryReader reader{std::span<const uint8_t>(c.bytes)};
        EXPECT_EQ(Serializer::ReadValue(reader), c.value) << c.what;
        EXPECT_TRUE(reader.AtEnd()) << c.what;
    }
}

TEST(RowRecord, BadInputFailsWithAClearError) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"type byte 6", {0x06}, "Unexpected data type: 6"},
        {"type byte 255", {0xFF}, "Unexpected data type: 255"},
        {"int array count beyond the input", {0x03, 0xFF, 0xFF, 0xFF, 0x7F}, "exceeds"},
        {"negative int array count", {0x03, 0xFF, 0xFF, 0xFF, 0xFF}, "Negative count"},
        {"truncated int", {0x00, 0x01}, "Unable to read beyond the end of the stream."},
        {"date-time text of another pattern", Concat({{0x05, 0x0A}, Text("2024-02-29")}),
         "was not recognized as a valid DateTime"},
    };
    for (const Case& c : cases) {
        korv::BinaryReader reader{std::span<const uint8_t>(c.bytes)};
        try {
            Serializer::ReadValue(reader);
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const korv::Exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(RowRecord, UnexpectedTypeIsInvalidData) {
    const Bytes bytes{0x06};
    korv::BinaryReader reader{std::span<const uint8_t>(bytes)};
    EXPECT_THROW(Serializer::ReadValue(reader), korv::InvalidDataException);
}

TEST(RowRecord, RecordCountBeyondTheInputFails) {
    TestLanguageData row;
    EXPECT_THROW(LoadRow(row, Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0x00}), korv::EndOfStreamException);
}

TEST(RowRecord, EveryKindRoundTripsThroughARow) {
    TestEventRow row;
    row.id = 12;
    row.start = DateTime::FromParts(2023, 12, 31, 23, 59, 58);
    row.rewards = {3, 0, -7};
    row.weight = 33.25f;
    row.enabled = true;
    row.color = Color::Blue;
    row.protocolOnly = 5;

    ValuesMap map = Serializer::GetData(row);
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"start", "rewards", "weight", "enabled", "color", "id"}));
    EXPECT_EQ(map.At("color"), RowValue(2));

    TestEventRow loaded;
    LoadRow(loaded, SaveRow(row));
    EXPECT_EQ(loaded.id, 12);
    EXPECT_EQ(loaded.start, row.start);
    EXPECT_EQ(loaded.rewards, row.rewards);
    EXPECT_EQ(loaded.weight, 33.25f);
    EXPECT_TRUE(loaded.enabled);
    EXPECT_EQ(loaded.color, Color::Blue);
    EXPECT_EQ(loaded.protocolOnly, 0);
}

TEST(RowRecord, FieldOfAKindRowsCannotHoldIsRefused) {
    EXPECT_THROW(Serializer::GetData(BadRow{}), korv::NotSupportedException);
}

}  // namespace

// One reader over the records of a file expects each record's columns where the
// record before had them; a record in another order, with a column the class
// does not have, or with a column missing, is read as a lone record would be.
TEST(RowRecord, ReaderOfManyRecordsFollowsEveryRecordsOwnOrder) {
    using Entries = std::vector<std::pair<std::string, RowValue>>;
    const std::vector<Entries> records = {
        {{"name", std::string("A")}, {"localized_name", std::string("a")}, {"id", 1}},
        {{"name", std::string("B")}, {"localized_name", std::string("b")}, {"id", 2}},
        {{"id", 3}, {"name", std::string("C")}, {"localized_name", std::string("c")}},
        {{"id", 4}, {"extra", std::vector<int32_t>{1, 2}}, {"name", std::string("D")}, {"localized_name", std::string("d")}},
        {{"localized_name", std::string("e")}, {"id", 5}, {"name", std::string("E")}, {"name", std::string("E2")}},
        {{"name", std::string("F")}, {"localized_name", std::string("f")}, {"id", 6}},
    };
    Bytes file;
    for (const Entries& r : records) {
        Bytes one = Record(r);
        file.insert(file.end(), one.begin(), one.end());
    }
    korv::BinaryReader reader{std::span<const uint8_t>(file)};
    Serializer::RowReader rows;
    const std::vector<std::pair<std::string, std::string>> expected = {{"A", "a"}, {"B", "b"}, {"C", "c"},
                                                                       {"D", "d"}, {"E2", "e"}, {"F", "f"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        TestLanguageData row;
        rows.Load(row, reader);
        EXPECT_EQ(row.id, static_cast<int32_t>(i + 1));
        EXPECT_EQ(row.name, expected[i].first) << i;
        EXPECT_EQ(row.localizedName, expected[i].second) << i;
    }
    EXPECT_TRUE(reader.AtEnd());

    // After records that set the expectation, a missing column and a value of
    // another kind fail with the lone record's messages.
    const std::vector<std::pair<Entries, std::string>> bad = {
        {{{"name", std::string("G")}, {"id", 7}},
         "Serializer.SetData(): Not found value for: localized_name, class: Tests.TestLanguageData"},
        {{{"name", std::string("G")}, {"localized_name", 7}, {"id", 7}},
         "Serializer.SetData(): field localizedName of class Tests.TestLanguageData takes String, the record holds "
         "Integer"},
    };
    for (const auto& [entries, message] : bad) {
        Bytes two = Concat({Record(records[0]), Record(entries)});
        korv::BinaryReader badReader{std::span<const uint8_t>(two)};
        Serializer::RowReader badRows;
        TestLanguageData first, second;
        badRows.Load(first, badReader);
        try {
            badRows.Load(second, badReader);
            ADD_FAILURE() << message << ": no exception";
        } catch (const korv::Exception& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

// The same records read from a stream (no bytes in place) give the same rows.
TEST(RowRecord, ReaderOfAStreamMatchesTheReaderOfBytes) {
    TestLanguageData row;
    row.id = 9;
    row.name = std::string(300, 'n');
    row.localizedName = "x";
    const Bytes one = SaveRow(row);
    const Bytes file = Concat({one, one});

    class Trickle : public korv::Stream {
    public:
        explicit Trickle(const Bytes& bytes) : bytes_(bytes) {}
        size_t Read(uint8_t* buffer, size_t count) override {
            if (at_ >= bytes_.size() || count == 0) return 0;
            buffer[0] = bytes_[at_++];
            return 1;
        }

    private:
        const Bytes& bytes_;
        size_t at_ = 0;
    } stream(file);
    korv::BinaryReader reader(stream);
    Serializer::RowReader rows;
    for (int i = 0; i < 2; ++i) {
        TestLanguageData back;
        rows.Load(back, reader);
        EXPECT_EQ(back.id, 9);
        EXPECT_EQ(back.name, row.name);
        EXPECT_EQ(back.localizedName, "x");
    }
}
