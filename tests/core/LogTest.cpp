/*
 * Checks the exact text and level of log lines, and how sinks take over from one another. A
 * CapturingLogSink receives what Log writes from its construction until its destruction, so it has
 * to be made before the call under test. No other set-up is needed.
 */
#include "core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Exceptions.h"

namespace {

TEST(LogTest, LineFormats) {
    const korv::KeyNotFoundException keyError("Requested card does not exits: 7");
    const std::runtime_error plain("boom");
    struct Case {
        std::function<void()> log;
        LogLevel level;
        std::string line;
    };
    // Debug writes at level Info. An exception logged alone gets the server's prefix and its type
    // name, which is plain "Exception" for a standard one; logged with a message, its text follows
    // "::" and is repeated with the type on a second line. A null exception leaves the message
    // alone.
    const std::vector<Case> cases = {
        {[] { Log::Debug("hello"); }, LogLevel::Info, "hello"},
        {[] { Log::Warning("careful"); }, LogLevel::Warning, "careful"},
        {[] { Log::Error("bad"); }, LogLevel::Error, "bad"},
        {[&] { Log::Error(keyError); }, LogLevel::Error,
         "\nKorvaneServer: ERROR: KeyNotFoundException: Requested card does not exits: 7"},
        {[&] { Log::Error(plain); }, LogLevel::Error, "\nKorvaneServer: ERROR: Exception: boom"},
        {[] { Log::Error("only the message", nullptr); }, LogLevel::Error, "only the message"},
        {[&] { Log::Error("Load failed", &keyError); }, LogLevel::Error,
         "Load failed:: Requested card does not exits: 7\nKeyNotFoundException: Requested card does not exits: 7"},
    };
    for (const Case& c : cases) {
        CapturingLogSink sink;
        c.log();
        auto lines = sink.Lines();
        // Fatal, since lines[0] is read next. A message with line breaks inside still counts as
        // one line.
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0].level, c.level) << c.line;
        EXPECT_EQ(lines[0].message, c.line);
    }
}

TEST(LogTest, ExceptionText) {
    EXPECT_EQ(Log::ToString(korv::FormatException("x")), "FormatException: x");
    EXPECT_EQ(Log::ToString(korv::EndOfStreamException("end")), "EndOfStreamException: end");
}

// While the inner sink lives it takes the lines and the outer one gets none; its destructor puts
// the outer one back, so sinks must end in the reverse order of their making.
TEST(LogTest, CapturingSinksNestAndRestore) {
    CapturingLogSink outer;
    {
        CapturingLogSink inner;
        Log::Error("inner line");
        EXPECT_TRUE(inner.Contains(LogLevel::Error, "inner"));
    }
    Log::Debug("outer line");
    EXPECT_FALSE(outer.Contains("inner line"));
    EXPECT_EQ(outer.Messages(LogLevel::Info), std::vector<std::string>{"outer line"});
}

}  // namespace
