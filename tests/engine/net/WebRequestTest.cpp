/*
 * Runs WebRequest against loopback servers and checks the code, error text and body it ends with.
 * A request does nothing by itself: Send starts it, and then either repeated Poll calls or the
 * frames of a World carry it to its end. Most tests go through RunToEnd, while the progress test
 * polls by itself to look at the state in between. Limits and the trusted authority are settings
 * for the whole process, which the fixture resets after each test.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "core/HttpSettings.h"
#include "engine/World.h"
#include "engine/net/WebRequest.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

namespace korv::engine::test {
namespace {

using korv::test::LoopbackServer;
using korv::test::TestCertificates;

// Polls until the request ends, for at most a few seconds.
void RunToEnd(WebRequest& request) {
    request.Send();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!request.isDone() && std::chrono::steady_clock::now() < until) {
        request.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_TRUE(request.isDone()) << request.url();
}

class WebRequestTest : public ::testing::Test {
protected:
    void TearDown() override { HttpSettings::ResetForTests(); }
    LoopbackServer server;
};

// One GET and how it must end. The code is 0 when no response came at all.
struct GetRow {
    const char* name;
    const char* path;
    double timeoutSeconds;
    long code;
    const char* error;  // a part of the error text; "" for none
    const char* body;
};

// A connection cut in the middle of the body keeps its code 200, since the headers had arrived,
// but the partial body is dropped. Past the redirect limit the code is that of the last redirect,
// 302.
const GetRow kGetRows[] = {
    {"Body", "/hello", 5, 200, "", "hello world"},
    {"NotFound", "/missing", 5, 404, "HTTP error 404", "gone"},
    {"Timeout", "/slow", 0.3, 0, "Timeout", ""},
    {"ClosedMidBody", "/cut", 5, 200, "closed", ""},
    {"TooManyRedirects", "/loop/0", 5, 302, "redirects", ""},
    {"FiveRedirects", "/r1", 5, 200, "", "hello world"},
};

TEST_F(WebRequestTest, GetAnswersTable) {
    // Links /r1 to /r5 in four steps; with the one from /r5 to /hello that makes exactly five
    // redirects, the most that are followed.
    for (int i = 1; i < 5; ++i) server.RedirectTo("/r" + std::to_string(i), "/r" + std::to_string(i + 1));
    server.RedirectTo("/r5", "/hello");
    for (const GetRow& row : kGetRows) {
        SCOPED_TRACE(row.name);
        auto request = WebRequest::Get(server.Url(row.path));
        request->timeoutSeconds = row.timeoutSeconds;
        RunToEnd(*request);
        EXPECT_EQ(request->responseCode(), row.code);
        if (*row.error)
            EXPECT_NE(request->error().find(row.error), std::string::npos) << request->error();
        else
            EXPECT_EQ(request->error(), "");
        EXPECT_EQ(request->text(), row.body);
    }
    // Starting at /loop/0, the fifth redirect leads to /loop/5. That one is still requested, but
    // its own redirect is not followed.
    EXPECT_EQ(server.RequestCount("/loop/5"), 1);
    EXPECT_EQ(server.RequestCount("/loop/6"), 0);
}

TEST_F(WebRequestTest, ProgressRisesToOneWithTheBody) {
    auto request = WebRequest::Get(server.Url("/big"));
    int completions = 0;
    // Counts the calls, since the event must fire once and not on every poll after the end.
    request->completed.Add([&](WebRequest&) { ++completions; });
    request->Send();
    float last = 0;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!request->isDone() && std::chrono::steady_clock::now() < until) {
        request->Poll();
        EXPECT_GE(request->progress(), last);
        last = request->progress();
        // Progress may reach one only together with isDone, so a caller can't take a full bar for
        // a finished request too early.
        if (!request->isDone()) {
            EXPECT_LT(last, 1.0f);
        }
    }
    EXPECT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(request->body().size(), 200000u);
    EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestTest, PostSendsEncodedFormFields) {
    auto request = WebRequest::Post(server.Url("/post"), {{"a", "1"}, {"b", "x y&z"}});
    RunToEnd(*request);
    EXPECT_EQ(request->error(), "");
    // A space goes as %20 and not as a plus sign, and the & inside the value is escaped so that it
    // does not start a new field.
    EXPECT_EQ(request->text(), "a=1&b=x%20y%26z");
}

TEST_F(WebRequestTest, BodyPastTheSizeLimitIsAnError) {
    // The body is 200000 bytes, far over this limit. It is dropped whole rather than cut to 1000
    // bytes.
    HttpSettings::SetMaxBodyBytes(1000);
    auto request = WebRequest::Get(server.Url("/big"));
    RunToEnd(*request);
    EXPECT_NE(request->error().find("larger than the 1000 bytes"), std::string::npos) << request->error();
    EXPECT_TRUE(request->body().empty());
}

TEST_F(WebRequestTest, FileAddressesOnlyWhereAllowed) {
    korv::test::TempDir dir;
    korv::test::WriteTextFile(dir.File("local.txt"), "on disk");
    struct Row {
        const char* name;
        std::string file;
        bool allow;
        const char* error;
        const char* body;
    } rows[] = {
        {"Present", dir.File("local.txt"), true, "", "on disk"},
        {"Missing", dir.File("absent.txt"), true, "file", ""},
        {"NotAllowed", dir.File("local.txt"), false, "not allowed", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto request = WebRequest::Get("file://" + row.file);
        // Has to be set before the request is sent. The NotAllowed row names a file that exists,
        // so only this flag can make it fail.
        request->allowFileUrls = row.allow;
        RunToEnd(*request);
        if (*row.error)
            EXPECT_NE(request->error().find(row.error), std::string::npos) << request->error();
        else
            EXPECT_EQ(request->error(), "");
        EXPECT_EQ(request->text(), row.body);
    }
}

TEST_F(WebRequestTest, HttpsChecksTheCertificateAndTheHostName) {
    korv::test::TempDir dir;
    TestCertificates certificates = TestCertificates::Make(dir.Path().string(), {"localhost"});
    // A second server that speaks TLS, beside the fixture's plain one. Each counts its own
    // requests.
    LoopbackServer secure(certificates);
    secure.RedirectTo("/to-http", server.Url("/hello"));

    // Must run before SetCaFile below, which makes the authority trusted for every later request.
    auto untrusted = WebRequest::Get(secure.Url("/hello"));
    RunToEnd(*untrusted);
    EXPECT_NE(untrusted->error(), "") << "the test authority is not trusted by default";

    HttpSettings::SetCaFile(certificates.caFile);
    auto trusted = WebRequest::Get(secure.Url("/hello"));
    RunToEnd(*trusted);
    EXPECT_EQ(trusted->error(), "");
    EXPECT_EQ(trusted->text(), "hello world");

    // The authority is trusted by now, but the certificate names only localhost, so the same
    // server reached by its address must be refused.
    auto wrongName = WebRequest::Get(secure.UrlByAddress("/hello"));
    RunToEnd(*wrongName);
    EXPECT_NE(wrongName->error(), "");
    EXPECT_EQ(wrongName->text(), "");

    auto downgraded = WebRequest::Get(secure.Url("/to-http"));
    RunToEnd(*downgraded);
    EXPECT_NE(downgraded->error(), "");
    EXPECT_EQ(downgraded->text(), "");
    // The plain server was never asked, so the redirect from https to http was refused before a
    // request went out.
    EXPECT_EQ(server.RequestCount("/hello"), 0);
}

// Nothing here calls Poll: stepping the World is enough to finish a request that has been sent.
TEST_F(WebRequestTest, WorldFramesAdvanceSentRequests) {
    World world;
    auto request = WebRequest::Get(server.Url("/hello"));
    request->Send();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!request->isDone() && std::chrono::steady_clock::now() < until) world.Step(0.01f);
    EXPECT_EQ(request->text(), "hello world");
}

}  // namespace
}  // namespace korv::engine::test
