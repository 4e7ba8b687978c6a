// The tables' own row checks (Validate) and the data tool's use of them: a
// build refuses such a source, and a check reports such a file.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/Exceptions.h"
#include "core/Stream.h"
#include "data/economy/DailyRewardsDB.h"
#include "data/economy/EligibilityRules.h"
#include "data/tables/AbstractDB.h"
#include "support/TableFixtures.h"
#include "support/TempDir.h"
#include "tools/data/DataBuild.h"
#include "tools/data/DataCheck.h"
#include "tools/data/GenericTableFile.h"

using KorvaneServer::GameData::AbstractData;
using KorvaneServer::GameData::AbstractDB;
using KorvaneServer::GameData::DailyRewardsDB;
using KorvaneServer::GameData::EligibilityRules;

namespace {

// A row with a date window, checked as the economy rows check theirs.
class DatedRow : public AbstractData {
public:
    // Dates are kept as text here, so a malformed one can sit in the table until Validate runs.
    std::string startDate;
    std::string endDate;

    // Runs for the rows when the table's Validate is called, which adds the table name and row id
    // to the message. The first bad text throws, so with two bad dates start_date is the one
    // reported. Empty texts pass.
    void Validate() const {
        EligibilityRules::CheckDateText(startDate, "start_date");
        EligibilityRules::CheckDateText(endDate, "end_date");
    }

    KORV_SERIALIZABLE(DatedRow)
};

const korv::ClassInfo& DatedRow::StaticClassInfo() {
    static const korv::ClassInfo info = korv::ClassBuilder<DatedRow, AbstractData>("DatedRow", "Tests.DatedRow")
                                            .Field<&DatedRow::startDate>("startDate", 1, "start_date")
                                            .Field<&DatedRow::endDate>("endDate", 2, "end_date")
                                            .Build();
    return info;
}

class DatedRowsDB : public AbstractDB<DatedRowsDB, DatedRow> {
public:
    static constexpr std::string_view CLASS_NAME = "DatedRowsDB";
    std::string GetTableName() override { return "dated_rows"; }
    int32_t GetVersion() override { return 1; }
};

ValuesMap Dated(int32_t id, const std::string& start, const std::string& end) {
    return ValuesMap{{"id", id}, {"start_date", start}, {"end_date", end}};
}

// The lambdas capture nothing, so they convert to plain function pointers. The table name and
// version repeat what DatedRowsDB returns and must change with it.
const DataTableEntry kDatedEntry = {
    99, "DatedRowsDB", "dated_rows", "DatedRowsDB", 1,
    []() -> KorvaneServer::GameData::IDatabase* { return &DatedRowsDB::Instance(); },
    []() -> const korv::ClassInfo& { return DatedRow::StaticClassInfo(); },
    []() { return DatedRowsDB::Count(); },
};

korv::Bytes Text(const std::string& text) { return korv::Bytes(text.begin(), text.end()); }

class RowValidationTest : public ::testing::Test {
protected:
    // Both tables are shared instances that outlive a test, and TearDown also runs after a failed
    // assertion, so rows with bad values do not reach a later test.
    void TearDown() override {
        DatedRowsDB::Instance().Clear();
        DailyRewardsDB::Instance().Clear();
    }
};

TEST_F(RowValidationTest, ATableNamesItselfAndTheRowAroundTheRowsMessage) {
    // Row 1 has empty dates and passes. Row 4 fails because its end date has no time part; its id
    // differs from its position, so the message shows that the id is what gets named.
    korv::testing::FillTable<DatedRowsDB>({Dated(1, "", ""), Dated(4, "2024-01-01 00:00:00", "2024-01-01")});
    try {
        DatedRowsDB::Instance().Validate();
        FAIL() << "no exception";
    } catch (const korv::InvalidDataException& e) {
        EXPECT_STREQ(e.what(),
                     "dated_rows: row id=4: column \"end_date\": String '2024-01-01' was not recognized as a valid "
                     "DateTime. Expected \"yyyy-MM-dd HH:mm:ss\" or an empty text.");
    }
    // This fill has to replace the earlier rows: were they kept, row 4 would fail again.
    korv::testing::FillTable<DatedRowsDB>({Dated(1, "", ""), Dated(2, "2024-01-01 00:00:00", "2030-12-31 23:59:59")});
    EXPECT_NO_THROW(DatedRowsDB::Instance().Validate());
}

TEST_F(RowValidationTest, TheBuildRefusesARowThatFailsItsCheck) {
    const std::string good = R"([{"id": 1, "start_date": "2024-05-01 10:00:00", "end_date": ""}])";
    const korv::Bytes built = korv::dataexport::BuildGenericTable(&kDatedEntry, Text(good), "DatedRowsDB.json");
    korv::MemoryStream file(built);
    DatedRowsDB::Instance().Load(file);
    EXPECT_EQ(DatedRowsDB::Get(1)->startDate, "2024-05-01 10:00:00");

    const std::string bad = R"([{"id": 1, "start_date": "", "end_date": ""},
                                {"id": 2, "start_date": "2024-05-01 25:00:00", "end_date": ""}])";
    try {
        korv::dataexport::BuildGenericTable(&kDatedEntry, Text(bad), "DatedRowsDB.json");
        FAIL() << "no exception";
    } catch (const korv::InvalidDataException& e) {
        const std::string message = e.what();
        // rfind with position 0 matches at the start or not at all, so this is a prefix test. The
        // message grows from the inside out: the row's check names the column, the table's name
        // and the row id stand before it, and the source name comes first.
        EXPECT_EQ(message.rfind("DatedRowsDB.json: dated_rows: row id=2: column \"start_date\": ", 0), 0u) << message;
    }
}

TEST_F(RowValidationTest, DailyRewardIndexesAboveTheLimitFailTheirCheck) {
    // The limit of 1000 is inclusive: 1000 passes for both day and season, and a day of 1001
    // fails.
    korv::testing::FillTable<DailyRewardsDB>(
        {ValuesMap{{"id", 3}, {"str_id", "d"}, {"reward_id", 1}, {"day", 1000}, {"season", 1000}}});
    EXPECT_NO_THROW(DailyRewardsDB::Instance().Validate());
    korv::testing::FillTable<DailyRewardsDB>(
        {ValuesMap{{"id", 3}, {"str_id", "d"}, {"reward_id", 1}, {"day", 1001}, {"season", 0}}});
    EXPECT_THROW(DailyRewardsDB::Instance().Validate(), korv::InvalidDataException);
}

TEST_F(RowValidationTest, TheCheckReportsAFileWhoseRowsFailTheirCheck) {
    korv::test::TempDir dir;
    const std::filesystem::path sources = dir.Path() / "src", data = dir.Path() / "data";
    std::filesystem::create_directories(sources);
    // With one language, one translation file is enough for the folder to pass.
    korv::test::WriteTextFile((sources / "LanguagesDB.json").string(),
                              R"([{"id": 1, "name": "English", "localized_name": "English"}])");
    korv::test::WriteTextFile((sources / "GameParameters.json").string(), "{}");
    korv::test::WriteTextFile((sources / "GameParametersStr.json").string(), "{}");
    korv::test::WriteTextFile((sources / "English.txt").string(), "hello = Hello\n");
    ASSERT_EQ(korv::dataexport::BuildDataFolder(sources.string(), data.string()), std::vector<std::string>{});

    std::ostringstream good;
    // The folder has to pass before the bad file goes in, or the failure further down would prove
    // nothing about the rows.
    EXPECT_TRUE(korv::dataexport::CheckDataFolder(data.string(), good)) << good.str();

    // A file the build would refuse, written by the table itself.
    korv::testing::FillTable<DailyRewardsDB>(
        {ValuesMap{{"id", 8}, {"str_id", "d"}, {"reward_id", 1}, {"day", 5000}, {"season", 0}}});
    korv::MemoryStream file;
    // Save writes the rows without refusing them, which is how day 5000 gets into a file.
    DailyRewardsDB::Instance().Save(file);
    korv::WriteAllBytes((data / "DailyRewardsDB").string(), file.ToArray());

    std::ostringstream bad;
    EXPECT_FALSE(korv::dataexport::CheckDataFolder(data.string(), bad));
    std::istringstream lines(bad.str());
    std::string line, dailyRewards;
    // The spaces in the search keep a longer name that contains DailyRewardsDB from matching. With
    // no matching line the text stays empty and the check below fails, printing the whole report.
    while (std::getline(lines, line))
        if (line.find(" DailyRewardsDB ") != std::string::npos) dailyRewards = line;
    // The report line goes by the file's name, DailyRewardsDB, while the message inside uses the
    // table name progressive_rewards.
    EXPECT_NE(dailyRewards.find("  error: InvalidDataException: progressive_rewards: row id=8: column \"day\": 5000 "
                                "is above the limit of 1000"),
              std::string::npos)
        << bad.str();
}

}  // namespace
