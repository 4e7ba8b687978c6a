// Generic-table sources of every column kind, built through the export
// interface and dumped back.

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"
#include "tools/data/GenericTableFile.h"

using korv::Bytes;
using korv::dataexport::BuildGenericTable;
using korv::dataexport::DumpGenericTable;
using korv::dataexport::EmptyGenericTable;
using korv::dataexport::Json;

namespace {

// A row with a column of each kind a row record holds.
class SampleRow : public KorvaneServer::GameData::AbstractData {
public:
    int32_t count = 0;
    std::string title;
    bool active = false;
    std::vector<int32_t> rewards;
    float weight = 0;
    korv::DateTime start;

    KORV_SERIALIZABLE(SampleRow)
};

// Ties each member to a number and to the column name that a source uses: `active` is read from
// "is_active" and `start` from "start_time". The id column is not listed because it comes from the
// AbstractData base.
const korv::ClassInfo& SampleRow::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<SampleRow, KorvaneServer::GameData::AbstractData>("SampleRow", "Tests.SampleRow")
            .Field<&SampleRow::count>("count", 1, "count")
            .Field<&SampleRow::title>("title", 2, "title")
            .Field<&SampleRow::active>("active", 3, "is_active")
            .Field<&SampleRow::rewards>("rewards", 4, "rewards")
            .Field<&SampleRow::weight>("weight", 5, "weight")
            .Field<&SampleRow::start>("start", 6, "start_time")
            .Build();
    return info;
}

class SamplesDB : public KorvaneServer::GameData::AbstractDB<SamplesDB, SampleRow> {
public:
    static constexpr std::string_view CLASS_NAME = "SamplesDB";
    static constexpr std::string_view NAMESPACE = "Tests";
    std::string GetTableName() override { return "samples"; }
    // Must agree with the 4 in kEntry, the first byte of the empty file and the version error text
    // below.
    int32_t GetVersion() override { return 4; }
};

KorvaneServer::GameData::IDatabase* Samples() { return &SamplesDB::Instance(); }
int32_t SampleCount() { return SamplesDB::Count(); }

// Holds the addresses of the accessors, not their results, so building this constant does not
// touch the table. The names and version repeat those of SamplesDB and change with them.
const DataTableEntry kEntry{1, "SamplesDB", "samples", "SamplesDB", 4, &Samples, &SampleRow::StaticClassInfo,
                            &SampleCount};

// A view, not a copy: the string has to outlive the span. Build meets this, as its parameter lives
// until BuildGenericTable returns.
std::span<const uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The last argument is the source name that starts the error messages, as in "SamplesDB.json: row
// 1"; the content comes from the span.
Bytes Build(const std::string& source) { return BuildGenericTable(&kEntry, AsBytes(source), "SamplesDB.json"); }

// The values sit at the edges of their kinds: a negative and the largest 32-bit integer, an empty
// text and an empty array, 0.1 which a float cannot hold exactly, a whole number for a float
// column, and year 1 for a date. Id 7 comes before id 2, so sorting the rows by id would show.
const char* const kRows = R"([
  {"id": 7, "count": -3, "title": "Sergeant", "is_active": true, "rewards": [1, 2, 3],
   "weight": 0.1, "start_time": "2031-02-28 23:59:01"},
  {"id": 2, "count": 2147483647, "title": "", "is_active": false, "rewards": [],
   "weight": 12, "start_time": "0001-01-01 00:00:00"}
])";

TEST(GenericTableFileTest, DumpOfABuiltTableReproducesEveryKindOfColumn) {
    Bytes file = Build(kRows);
    EXPECT_EQ(SamplesDB::Count(), 0) << "the tool leaves the table empty";

    Json rows = DumpGenericTable(&kEntry, file, "SamplesDB");
    // Parsing both sides drops differences in spacing and key order, while the order of the rows
    // still counts. A whole number and a float of equal value compare equal, so 12 matches 12.0.
    EXPECT_EQ(nlohmann::json::parse(rows.dump()), nlohmann::json::parse(kRows));
    // Floats print in their shortest form, not as the nearest double.
    EXPECT_NE(rows.dump().find("\"weight\":0.1,"), std::string::npos) << rows.dump();
    // The file is the table's own: it loads with the table's version and keeps the source order.
    korv::MemoryStream stream(file);
    // Build and dump could make matching mistakes that cancel out, so the same bytes also go
    // through the table's own parser.
    auto parsed = SamplesDB::ParseFile(stream);
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0]->id, 7);
    EXPECT_EQ(parsed[0]->rewards, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(parsed[0]->start, korv::DateTime::FromParts(2031, 2, 28, 23, 59, 1));
    EXPECT_FLOAT_EQ(parsed[1]->weight, 12.0f);
}

TEST(GenericTableFileTest, EmptyFileIsVersionEmptyRecordAndNoRows) {
    // The first four bytes are version 4 with the low byte first. The zeros after them cover the
    // empty record and the row count.
    EXPECT_EQ(EmptyGenericTable(kEntry), (Bytes{4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Build("[]"), EmptyGenericTable(kEntry));
}

TEST(GenericTableFileTest, DumpReadsTheFileAsTheTableDoes) {
    Bytes file = EmptyGenericTable(kEntry);
    // The version's low byte comes first, so this turns version 4 into 3 and leaves the rest of
    // the file as it was.
    file[0] = 3;
    try {
        DumpGenericTable(&kEntry, file, "SamplesDB");
        FAIL() << "no error";
    } catch (const korv::InvalidDataException& e) {
        EXPECT_STREQ(e.what(), "Tests.SamplesDB: data file has wrong version(3), expected: 4");
    }
}

// `message` is looked for anywhere in the exception text, so a case may leave out the file and row
// at its start.
struct SourceErrorCase {
    const char* what;
    std::string source;
    std::string message;
};

// A source of one row: the first five columns, then the members given.
std::string OneRow(const std::string& members) {
    // The text given follows a comma, so it must hold at least one member: an empty one would
    // leave a trailing comma, which is not valid JSON.
    return R"([{"id": 1, "count": 1, "title": "t", "is_active": true, "rewards": [1],)" + members + "}]";
}
const std::string kRest = R"("weight": 1.5, "start_time": "2030-01-01 00:00:00")";

TEST(GenericTableFileTest, SourceErrorsNameTheRowAndTheColumn) {
    const std::string good = R"({"id": 1, "count": 1, "title": "t", "is_active": true, "rewards": [1], )" + kRest + "}";
    // Rows and array elements are counted from 1 by position, not by id. 2147483648 is the largest
    // 32-bit integer plus 1, and 1e39 exceeds the float maximum of about 3.4e38. In the last case
    // the text "[{" ends after two characters, so the error is at column 3.
    const std::vector<SourceErrorCase> cases = {
        {"bad date text", OneRow(R"("weight": 1.5, "start_time": "2030-02-30 00:00:00")"),
         R"(SamplesDB.json: row 1, column "start_time": bad date-time text "2030-02-30 00:00:00", expected "yyyy-MM-dd HH:mm:ss")"},
        {"date of another pattern", OneRow(R"("weight": 1.5, "start_time": "2030-01-01T00:00:00")"),
         R"(column "start_time": bad date-time text "2030-01-01T00:00:00")"},
        {"date as a number", OneRow(R"("weight": 1.5, "start_time": 20300101)"),
         R"(column "start_time": expected a "yyyy-MM-dd HH:mm:ss" text, found an integer)"},
        {"missing column", "[" + good + R"(, {"id": 2, "count": 1, "title": "t", "rewards": [], )" + kRest + "}]",
         R"(SamplesDB.json: row 2: missing column "is_active")"},
        {"unknown column", OneRow(kRest + R"(, "colour": 3)"), R"(SamplesDB.json: row 1: unknown column "colour")"},
        {"string for an integer", R"([{"id": "1", "count": 1, "title": "t", "is_active": true, "rewards": [1], )" +
                                      kRest + "}]",
         R"(SamplesDB.json: row 1, column "id": expected an integer, found a string)"},
        {"fraction for an integer", R"([{"id": 1.5, "count": 1, "title": "t", "is_active": true, "rewards": [1], )" +
                                        kRest + "}]",
         R"(column "id": expected an integer, found a fractional number)"},
        {"integer out of range", R"([{"id": 1, "count": 2147483648, "title": "t", "is_active": true, "rewards": [], )" +
                                     kRest + "}]",
         R"(column "count": integer 2147483648 is out of the 32-bit range)"},
        {"number for a bool", R"([{"id": 1, "count": 1, "title": "t", "is_active": 1, "rewards": [1], )" + kRest + "}]",
         R"(column "is_active": expected a boolean, found an integer)"},
        {"bad array element", R"([{"id": 1, "count": 1, "title": "t", "is_active": true, "rewards": [1, "2"], )" +
                                  kRest + "}]",
         R"(column "rewards": element 2: expected an integer, found a string)"},
        {"text for a float", OneRow(R"("weight": "1.5", "start_time": "2030-01-01 00:00:00")"),
         R"(column "weight": expected a number, found a string)"},
        {"float out of range", OneRow(R"("weight": 1e39, "start_time": "2030-01-01 00:00:00")"),
         R"(column "weight": number 1e+39 is out of the float range)"},
        {"null value", OneRow(R"("weight": null, "start_time": "2030-01-01 00:00:00")"),
         R"(column "weight": expected a number, found null)"},
        {"repeated id", "[" + good + ", " + good + "]", "SamplesDB.json: row 2: id 1 repeats row 1"},
        {"repeated column", OneRow(kRest + R"(, "count": 2)"), R"(SamplesDB.json: key "count" repeated in one object)"},
        {"row not an object", "[[1]]", "SamplesDB.json: row 1: expected an object, found an array"},
        {"not an array", "{}", "SamplesDB.json: expected an array of rows, found an object"},
        {"not JSON", "[{", "SamplesDB.json: line 1, column 3: not valid JSON: "},
    };
    for (const SourceErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Build(c.source);
            ADD_FAILURE() << "no error";
        } catch (const korv::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A refused source must leave no rows behind either, since the next case builds through
        // the same shared table.
        EXPECT_EQ(SamplesDB::Count(), 0);
    }
}

}  // namespace
