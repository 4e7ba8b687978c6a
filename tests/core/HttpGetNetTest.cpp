/*
 * Sends real HTTPS GET requests through CurlHttpClient to a loopback server whose certificate
 * comes from a test authority. The fixture makes the certificates, starts the server with them and
 * names the authority's file in HttpSettings; Get then starts a request and Wait polls it to its
 * end. HttpSettings is shared by the whole process, so the fixture resets it after each test. The
 * last test needs no network: it puts a recording client in place of the current one and completes
 * its requests by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "core/HttpGet.h"
#include "core/HttpSettings.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

namespace {

using namespace std::chrono_literals;
using korv::HttpClient;
using korv::HttpGetResult;

// Gives up after 10 seconds, so a request that never finishes fails the test instead of hanging
// it. The expectation is not fatal: Result() is read even then.
HttpGetResult Wait(korv::IHttpGetRequest& request) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!request.IsDone() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(request.IsDone());
    return request.Result();
}

class HttpGetNetTest : public ::testing::Test {
protected:
    HttpGetNetTest()
        : certificates(korv::test::TestCertificates::Make(folder.Path().string(), {"localhost"})),
          server(certificates) {
        korv::HttpSettings::SetCaFile(certificates.caFile);
    }
    ~HttpGetNetTest() override { korv::HttpSettings::ResetForTests(); }
    HttpGetResult Get(const std::string& url, double timeout = 2) {
        auto request = korv::CurlHttpClient().Get(url, timeout);
        return Wait(*request);
    }

    // Order matters: members are built from the top down and destroyed in reverse, so the folder
    // exists before the certificates are written into it and outlives the server.
    korv::test::TempDir folder;
    korv::test::TestCertificates certificates;
    korv::test::LoopbackServer server;
};

TEST_F(HttpGetNetTest, GetsABodyOverVerifiedHttps) {
    server.Serve("/external/api/ip2country", korv::Bytes{'D', 'E'});
    HttpGetResult result = Get(server.Url("/external/api/ip2country?ip=1.2.3.4"));
    EXPECT_FALSE(result.failed) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "DE");
    EXPECT_EQ(server.RequestCount("/external/api/ip2country"), 1);
}

TEST_F(HttpGetNetTest, FailuresAreReportedNeverAsBodies) {
    // A name the certificate does not hold, an authority not trusted, an HTTP
    // error, a redirect (not followed), and a server slower than the time-out.
    EXPECT_TRUE(Get(server.UrlByAddress("/hello")).failed);
    server.RedirectTo("/moved", server.Url("/hello"));
    const HttpGetResult missing = Get(server.Url("/missing"));
    EXPECT_TRUE(missing.failed);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, "HTTP error 404");
    EXPECT_NE(Get(server.Url("/moved")).body, "hello world");
    const auto start = std::chrono::steady_clock::now();
    // The request's own 0.3 second time-out must end it; the 3 second bound leaves room for a busy
    // machine yet stays below the 10 seconds of Wait.
    const HttpGetResult slow = Get(server.Url("/slow"), 0.3);
    EXPECT_TRUE(slow.failed);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    korv::HttpSettings::SetCaFile("");  // the system's store does not know the test authority
    EXPECT_TRUE(Get(server.Url("/hello")).failed);
}

TEST_F(HttpGetNetTest, BodiesAboveTheLimitFail) {
    korv::HttpSettings::SetMaxBodyBytes(1000);
    const HttpGetResult big = Get(server.Url("/big"));
    EXPECT_TRUE(big.failed);
    EXPECT_EQ(big.error, "the body is larger than 1000 bytes");
}

TEST(HttpClientTest, EscapesQueryValuesAndRecords) {
    EXPECT_EQ(HttpClient::EscapeQueryValue("1.2.3.4"), "1.2.3.4");
    EXPECT_EQ(HttpClient::EscapeQueryValue("fe80::1%eth0 &x=y"), "fe80%3A%3A1%25eth0%20%26x%3Dy");
    korv::RecordingHttpClient recording;
    // One queued answer for two calls: the first request gets FR, the second finds none left and
    // fails.
    recording.results.push_back({false, 200, "", "FR"});
    recording.completeAtOnce = false;
    korv::IHttpClient* previous = HttpClient::SetCurrent(&recording);
    auto first = HttpClient::Current().Get("https://lookup.invalid/a", 2);
    auto second = HttpClient::Current().Get("https://lookup.invalid/b", 2);
    EXPECT_FALSE(first->IsDone());
    recording.Complete();
    EXPECT_EQ(first->Result().body, "FR");
    EXPECT_TRUE(second->Result().failed);
    ASSERT_EQ(recording.calls.size(), 2u);
    EXPECT_EQ(recording.calls[1].url, "https://lookup.invalid/b");
    EXPECT_EQ(recording.calls[1].timeoutSeconds, 2);
    HttpClient::SetCurrent(previous);
}

}  // namespace
