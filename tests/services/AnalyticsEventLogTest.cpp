// The analytics event log: one typed object a line in call order, lines that
// reach the file whole, a cut last line skipped by the reader, the rotation of
// a large log, and the progress service's lines kept until a send or the quit.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "services/AnalyticsTestSupport.h"

namespace {

using namespace analytics_test;
using korv::analytics::AnalyticsEventLog;
using korv::analytics::AnalyticsProperties;
using korv::analytics::AnalyticsProviders;
namespace fs = std::filesystem;

using AnalyticsEventLogTest = AnalyticsTest;

// Properties keep the order in which they were given, zeta before alpha, so the lines can be
// compared as whole texts. FloatValue makes 0.99f come out as 0.99; widened to a double it would
// read 0.9900000095367432.
TEST_F(AnalyticsEventLogTest, EachCallIsOneLineOfTypedValuesInTheOrderTheyWereGiven) {
    AnalyticsProviders::Product().LogEvent(
        "Deck", AnalyticsProperties{{"zeta", int64_t{3}}, {"alpha", korv::analytics::FloatValue(0.99f)},
                                    {"mid", true}, {"text", std::string("a \"b\"")}});
    AnalyticsProviders::Attribution().TrackEvent("af_x", {{"af_b", "1"}, {"af_a", "2"}});
    EXPECT_EQ(korv::test::ReadTextFile(persistent.File(kLog)),
              R"({"time":1704067200000,"service":"product","call":"event","args":{"name":"Deck",)"
              R"("properties":{"zeta":3,"alpha":0.99,"mid":true,"text":"a \"b\""}}})"
              "\n"
              R"({"time":1704067200000,"service":"attribution","call":"event","args":{"name":"af_x",)"
              R"("values":{"af_b":"1","af_a":"2"}}})"
              "\n");
}

TEST_F(AnalyticsEventLogTest, TheReaderSkipsACutLastLineAndLinesThatAreNoEvents) {
    // Five lines: two events, one that is no JSON, one that is JSON but an array, and a last one
    // cut off before its end. Warnings count lines from 1, so the two bad ones are 2 and 3.
    korv::test::WriteTextFile(persistent.File(kLog), "{\"call\":\"a\"}\nnot json\n[1]\n{\"call\":\"b\"}\n{\"call\":\"c");
    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["call"], "a");
    EXPECT_EQ(lines[1]["call"], "b");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, persistent.File(kLog) + ":2: not an analytics event, skipped"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, persistent.File(kLog) + ":3: not an analytics event, skipped"));
    EXPECT_TRUE(AnalyticsEventLog::Read(persistent.File("missing.jsonl")).empty());
}

TEST_F(AnalyticsEventLogTest, ALogOverSixteenMebibytesIsMovedAsideAtTheFirstWriteOfAProcess) {
    korv::test::WriteTextFile(persistent.File(kLog), "{}\n");
    // Growing the file sets its size to one byte over the limit without writing that much text.
    fs::resize_file(persistent.File(kLog), AnalyticsEventLog::ROTATE_BYTES + 1);
    AnalyticsProviders::Product().LogEvent("First");
    // The first write moved the big file away and began a new one, which is now made too large as
    // well. The second write must still append to it.
    fs::resize_file(persistent.File(kLog), AnalyticsEventLog::ROTATE_BYTES + 1);
    AnalyticsProviders::Product().LogEvent("Second");
    EXPECT_EQ(fs::file_size(persistent.File(AnalyticsEventLog::ROTATED_FILE_NAME)), AnalyticsEventLog::ROTATE_BYTES + 1);
    EXPECT_GT(fs::file_size(persistent.File(kLog)), AnalyticsEventLog::ROTATE_BYTES) << "checked once a process";
    // Plays the start of a new process, so the size is checked again and the file with "Second" is
    // moved aside too, leaving "Third" alone.
    AnalyticsEventLog::ResetForTests();
    AnalyticsProviders::Product().LogEvent("Third");
    EXPECT_EQ(EventNames("product"), std::vector<std::string>{"Third"});
}

TEST_F(AnalyticsEventLogTest, ALogThatCannotBeWrittenLosesItsLinesWithAWarning) {
    // A directory in the log's place makes opening it for writing fail.
    fs::create_directories(persistent.File(kLog));
    AnalyticsProviders::Product().LogEvent("Lost");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "analytics event log: cannot open " + persistent.File(kLog)));
}

TEST_F(AnalyticsEventLogTest, TheProgressServiceWritesItsLinesAtASendAndAtTheQuitNotice) {
    AnalyticsProviders::Progress().CustomEvent("One");
    AnalyticsProviders::Progress().TutorialStep(3);
    // Both calls are still held in memory, so the file has no lines yet.
    EXPECT_TRUE(Lines().empty());
    AnalyticsProviders::Progress().SendEventsImmediately();
    std::vector<std::string> calls;
    for (const Json& line : Lines("progress")) calls.push_back(line["call"]);
    EXPECT_EQ(calls, (std::vector<std::string>{"event", "tutorialStep", "send"}));
    AnalyticsProviders::Progress().CustomEvent("Two");
    ProductAnalyticsHelper::Instance();
    // No send follows "Two", so the quit has to write it. EventNames leaves out the tutorial step
    // and the send.
    shell.world.ApplicationQuit();
    EXPECT_EQ(EventNames("progress"), (std::vector<std::string>{"One", "Two"}));
}

}  // namespace
