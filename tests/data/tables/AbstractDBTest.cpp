/*
 * Checks the behaviour that tables inherit from AbstractDB: loading and saving the binary file,
 * lookups by id, row order, hooks and refusals. LanguagesDB stands for a plain table, and
 * NamedLanguagesDB adds an index kept up to date by the hooks. Both are reached through Instance()
 * and static methods, so their rows are shared by all tests in the process and the fixture empties
 * them before and after each one. Most tests build a file in memory, load it, and then look at the
 * rows or at the bytes saved again.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/Exceptions.h"
#include "data/serialization/BinaryWriter.h"
#include "data/serialization/Serializer.h"
#include "data/tables/DataFolderFixture.h"
#include "data/tables/LanguagesDB.h"

using KorvaneServer::GameData::AbstractDB;
using KorvaneServer::GameData::LanguageData;
using KorvaneServer::GameData::LanguagesDB;
using korv::Bytes;
using korv::testing::LanguagesFile;

namespace {

// A table that indexes its rows by name through the hooks.
class NamedLanguagesDB : public AbstractDB<NamedLanguagesDB, LanguageData> {
public:
    static constexpr std::string_view CLASS_NAME = "NamedLanguagesDB";
    std::string GetTableName() override { return "named_languages"; }
    int32_t GetVersion() override { return 3; }

    // The pointers refer to rows that the table owns, so an entry must not be used after the table
    // is cleared.
    static inline std::map<std::string, const LanguageData*> byName;
    static inline int clears = 0;

protected:
    // The key is the name, not the id. A row that repeats an id under a new name therefore adds an
    // entry and leaves the old one in place.
    void ItemAdded(LanguageData& item) override { byName[item.name] = &item; }
    // The index has to be emptied together with the rows, or it would keep pointers to rows that
    // are gone. The counter lets a test see how often the hook ran.
    void OnClear() override {
        byName.clear();
        ++clears;
    }
};

class AbstractDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        LanguagesDB::Instance().Clear();
        NamedLanguagesDB::Instance().Clear();
        // This must follow the Clear above, which runs OnClear and so raises the counter.
        NamedLanguagesDB::clears = 0;
    }
    void TearDown() override {
        LanguagesDB::Instance().Clear();
        NamedLanguagesDB::Instance().Clear();
    }

    // Loading doesn't clear the table first; a test that loads twice gets the rows of both files.
    static void Load(KorvaneServer::GameData::IDatabase& db, const Bytes& bytes) {
        korv::MemoryStream stream(bytes);
        db.Load(stream);
    }
    static Bytes Save(KorvaneServer::GameData::IDatabase& db) {
        korv::MemoryStream stream;
        db.Save(stream);
        return stream.ToArray();
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const LanguageData* row : LanguagesDB::Iterator()) names.push_back(row->name);
        return names;
    }
};

TEST_F(AbstractDBTest, EmptyVersionOneTableIsTwelveBytes) {
    // Three int32 values, lowest byte first: version 1, then no columns in the table record, then
    // no rows.
    EXPECT_EQ(Save(LanguagesDB::Instance()), (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(AbstractDBTest, AFileOfNoRowsLoadsAnEmptyTable) {
    Load(LanguagesDB::Instance(), Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(LanguagesDB::Count(), 0);
}

TEST_F(AbstractDBTest, LanguageRowRecordHasOwnColumnsFirstThenTheId) {
    LanguageData row;
    row.id = 1;
    row.name = "English";
    row.localizedName = "English";
    korv::MemoryStream stream;
    korv::BinaryWriter writer(stream);
    row.Save(writer);
    // A column is its name with a length byte, a type byte (1 for text, 0 for int32) and the
    // value. The sizes add up as 4 for the count, 14 for name, 24 for localized_name and 8 for id,
    // which makes 50.
    const Bytes expected = {0x03, 0x00, 0x00, 0x00,                                                  // three columns
                            0x04, 'n', 'a', 'm', 'e', 0x01, 0x07, 'E', 'n', 'g', 'l', 'i', 's', 'h',  // name
                            0x0E, 'l', 'o', 'c', 'a', 'l', 'i', 'z', 'e', 'd', '_', 'n', 'a', 'm', 'e',
                            0x01, 0x07, 'E', 'n', 'g', 'l', 'i', 's', 'h',                            // localized_name
                            0x02, 'i', 'd', 0x00, 0x01, 0x00, 0x00, 0x00};                            // id
    EXPECT_EQ(stream.ToArray(), expected);
    EXPECT_EQ(expected.size(), 50u);
}

TEST_F(AbstractDBTest, LoadKeepsFileOrderAndSaveWritesItBack) {
    // The ids 5, 1, 3 are deliberately out of order, so a table that sorted its rows by id would
    // fail both the order check and the byte comparison.
    Bytes file = LanguagesFile({{5, "Russian", "Russkij"}, {1, "English", "English"}, {3, "German", "Deutsch"}});
    Load(LanguagesDB::Instance(), file);

    EXPECT_EQ(Names(), (std::vector<std::string>{"Russian", "English", "German"}));
    EXPECT_EQ(LanguagesDB::Count(), 3);
    EXPECT_EQ(LanguagesDB::Get(3)->localizedName, "Deutsch");
    EXPECT_EQ(Save(LanguagesDB::Instance()), file);
}

TEST_F(AbstractDBTest, RepeatedIdKeepsTheLastRowInTheFirstPlace) {
    // The version argument 3 has to match NamedLanguagesDB::GetVersion(), or the load would be
    // refused.
    Load(NamedLanguagesDB::Instance(),
         LanguagesFile({{1, "English", "a"}, {2, "German", "b"}, {1, "French", "c"}}, 3));

    std::vector<std::string> names;
    for (const LanguageData* row : NamedLanguagesDB::Iterator()) names.push_back(row->name);
    // Id 1 comes first in the file and keeps that place, while its content is that of the third
    // row.
    EXPECT_EQ(names, (std::vector<std::string>{"French", "German"}));
    EXPECT_EQ(NamedLanguagesDB::Count(), 2);
    // Every row reached the hook, and the replaced one is still readable through the index.
    ASSERT_EQ(NamedLanguagesDB::byName.size(), 3u);
    EXPECT_EQ(NamedLanguagesDB::byName.at("English")->localizedName, "a");
    // The same address, not just equal content: the hook is given the row that the table goes on
    // to keep.
    EXPECT_EQ(NamedLanguagesDB::byName.at("French"), NamedLanguagesDB::Get(1));
}

TEST_F(AbstractDBTest, LoadAddsToTheRowsAlreadyThere) {
    Load(LanguagesDB::Instance(), LanguagesFile({{1, "English", "English"}}));
    Load(LanguagesDB::Instance(), LanguagesFile({{2, "German", "Deutsch"}}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"English", "German"}));
}

TEST_F(AbstractDBTest, ClearEmptiesAndCallsTheHook) {
    Load(NamedLanguagesDB::Instance(), LanguagesFile({{1, "English", "a"}}, 3));
    NamedLanguagesDB::Instance().Clear();
    EXPECT_EQ(NamedLanguagesDB::Count(), 0);
    EXPECT_TRUE(NamedLanguagesDB::byName.empty());
    // SetUp set the counter to 0 after its own Clear, so 1 means that this Clear ran the hook once
    // and that Load didn't run it.
    EXPECT_EQ(NamedLanguagesDB::clears, 1);
    EXPECT_EQ(NamedLanguagesDB::TryGet(1), nullptr);
}

TEST_F(AbstractDBTest, LookupsOfPresentAndAbsentIds) {
    Load(LanguagesDB::Instance(), LanguagesFile({{4, "English", "English"}}));
    EXPECT_TRUE(LanguagesDB::Contains(4));
    EXPECT_TRUE(LanguagesDB::IsItemExists(4));
    EXPECT_FALSE(LanguagesDB::Contains(7));
    EXPECT_EQ(LanguagesDB::TryGet(7), nullptr);
    EXPECT_EQ(LanguagesDB::TryGet(4), LanguagesDB::Get(4));
    try {
        // Get throws for an absent id where TryGet returns nullptr. The message names the row
        // type, not the table.
        LanguagesDB::Get(7);
        FAIL() << "no exception";
    } catch (const korv::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "KorvaneServer.GameData.LanguageData not found in DB with id=7");
    }
}

TEST_F(AbstractDBTest, NamesOfTheTable) {
    EXPECT_EQ(LanguagesDB::GetFile(), "LanguagesDB");
    EXPECT_EQ(LanguagesDB::Instance().GetFileName(), "LanguagesDB");
    EXPECT_EQ(LanguagesDB::Instance().GetTableName(), "languages");
    EXPECT_EQ(LanguagesDB::Instance().GetVersion(), 1);
    EXPECT_EQ(&LanguagesDB::Instance(), &LanguagesDB::Instance());
}

TEST_F(AbstractDBTest, WrongVersionThrowsTheTablesMessage) {
    try {
        // The file says version 2 while LanguagesDB expects 1. The empty table checked afterwards
        // shows that the refusal leaves no row behind.
        Load(LanguagesDB::Instance(), LanguagesFile({{1, "English", "English"}}, 2));
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "KorvaneServer.GameData.LanguagesDB: data file has wrong version(2), expected: 1");
    }
    EXPECT_EQ(LanguagesDB::Count(), 0);
}

TEST_F(AbstractDBTest, ColumnsOfTheTableRecordAreDropped) {
    korv::MemoryStream stream;
    korv::BinaryWriter writer(stream);
    // The file is written by hand to put a column into the table record: version 1, one column
    // named "comment" with its value, then the row count 1 and the row. The loader must read past
    // the column's value correctly, or it would take the wrong bytes for the row count.
    writer.Write(int32_t{1});
    writer.Write(int32_t{1});
    writer.Write(std::string("comment"));
    KorvaneServer::Utils::Serializer::WriteValue(writer, korv::RowValue(std::string("ignored")));
    writer.Write(int32_t{1});
    LanguageData row;
    row.id = 9;
    row.name = "English";
    row.Save(writer);

    Load(LanguagesDB::Instance(), stream.ToArray());
    EXPECT_EQ(Names(), (std::vector<std::string>{"English"}));
}

TEST_F(AbstractDBTest, BadCountsAndTruncatedFilesFailCleanly) {
    Bytes good = LanguagesFile({{1, "English", "English"}});
    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes hugeRows = LanguagesFile({});
    // Bytes 8 to 11 hold the row count, lowest byte first, so this makes it 0x7FFFFFFF, or
    // 2147483647. Setting just the top byte to 0x80 below gives the lowest negative int32.
    hugeRows[8] = 0xFF, hugeRows[9] = 0xFF, hugeRows[10] = 0xFF, hugeRows[11] = 0x7F;
    Bytes negativeRows = LanguagesFile({});
    negativeRows[11] = 0x80;
    Bytes hugeRecord = LanguagesFile({});
    // Bytes 4 to 7 hold the column count of the table record; this claims 268435455 columns in a
    // file of twelve bytes.
    hugeRecord[4] = 0xFF, hugeRecord[5] = 0xFF, hugeRecord[6] = 0xFF, hugeRecord[7] = 0x0F;
    // The last case cuts three bytes off the id, the last column written, so the fault shows only
    // after most of the row has been read.
    std::vector<Case> cases = {
        {"empty file", {}},
        {"huge row count", hugeRows},
        {"negative row count", negativeRows},
        {"huge table record", hugeRecord},
        {"truncated row", Bytes(good.begin(), good.end() - 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The type matters: a count trusted before the data is there could end in an allocation
        // error from the standard library, which isn't a korv::Exception.
        EXPECT_THROW(Load(LanguagesDB::Instance(), c.bytes), korv::Exception);
    }
}

TEST_F(AbstractDBTest, AddItemFillsARowFromNamedValues) {
    ValuesMap map;
    map.Set("name", korv::RowValue(std::string("Italian")));
    map.Set("localized_name", korv::RowValue(std::string("Italiano")));
    map.Set("id", korv::RowValue(int32_t{6}));
    LanguagesDB::Instance().AddItem(map);
    ASSERT_TRUE(LanguagesDB::Contains(6));
    EXPECT_EQ(LanguagesDB::Get(6)->localizedName, "Italiano");

    ValuesMap missing;
    // Only the id is given. A missing column must throw, and the half-filled row must not become
    // reachable under its id.
    missing.Set("id", korv::RowValue(int32_t{7}));
    EXPECT_THROW(LanguagesDB::Instance().AddItem(missing), korv::Exception);
    EXPECT_FALSE(LanguagesDB::Contains(7));
}

TEST_F(AbstractDBTest, GetAllAndParseFileLeaveOrderAndTableAlone) {
    Bytes file = LanguagesFile({{2, "German", "Deutsch"}, {1, "English", "English"}});
    korv::MemoryStream stream(file);
    // ParseFile hands the rows to the caller and adds none to the table, which is why the count
    // below is still 0.
    auto parsed = LanguagesDB::ParseFile(stream);
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0]->name, "German");
    EXPECT_EQ(LanguagesDB::Count(), 0);

    Load(LanguagesDB::Instance(), file);
    auto all = LanguagesDB::Instance().GetAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->name, "English");
}

TEST_F(AbstractDBTest, GetLanguageDataMatchesExactlyAndTakesTheFirst) {
    // Rows 1 and 3 have the same name and differ in localizedName, which tells which of them was
    // found. Row 2 differs from them only in case.
    Load(LanguagesDB::Instance(), LanguagesFile({{1, "English", "first"}, {2, "english", "lower"}, {3, "English", "second"}}));
    ASSERT_NE(LanguagesDB::GetLanguageData("English"), nullptr);
    EXPECT_EQ(LanguagesDB::GetLanguageData("English")->localizedName, "first");
    EXPECT_EQ(LanguagesDB::GetLanguageData("english")->id, 2);
    EXPECT_EQ(LanguagesDB::GetLanguageData("ENGLISH"), nullptr);
}

}  // namespace
