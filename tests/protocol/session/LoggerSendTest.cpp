// Uploading the play log: the gzip stream in Base64 cut into "PlayLog" events.

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "core/Base64.h"
#include "protocol/messages/operations/LogEventRequest.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"

using KorvaneServer::Logger;
using KorvaneServer::ServerRequest;
using KorvaneServer::Operations::LogEventRequest;

namespace {

std::string Gunzip(const korv::Bytes& bytes) {
    z_stream stream{};
    EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
    std::string out(1 << 20, '\0');
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

// Printable text that compresses badly, the same for a length every time.
std::string NoisyText(size_t length) {
    std::string text;
    uint32_t state = 12345;
    for (size_t i = 0; i < length; ++i) {
        state = state * 1103515245u + 12345u;
        text += static_cast<char>(' ' + (state >> 16) % 95);
    }
    return text;
}

size_t EncodedLength(const std::string& log) {
    const std::string text = std::string(Logger::HEADER) + "/" + log;
    return korv::Base64::Encode(Logger::Compress({reinterpret_cast<const uint8_t*>(text.data()), text.size()})).size();
}

// The shortest noisy log whose upload text has the length.
std::string LogEncodedTo(size_t length) {
    for (size_t n = 1; n < 4000; ++n)
        if (EncodedLength(NoisyText(n)) == length) return NoisyText(n);
    ADD_FAILURE() << "no log encodes to " << length;
    return "";
}

class LoggerSendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServerRequest::ResetForTests();
        Logger::ResetForTests();
    }
    void TearDown() override {
        ServerRequest::ResetForTests();
        Logger::ResetForTests();
    }

    // The parked log events as (part, msg).
    static std::vector<std::pair<std::string, std::string>> Sent() {
        std::vector<std::pair<std::string, std::string>> sent;
        for (const auto& entry : ServerRequest::DelayedRequests()) {
            auto* request = dynamic_cast<const LogEventRequest*>(entry.request.get());
            EXPECT_NE(request, nullptr);
            if (!request) continue;
            EXPECT_EQ(request->eventName, "PlayLog");
            EXPECT_EQ(request->parameters->Keys(), (std::vector<std::string>{"part", "msg"}));
            sent.emplace_back(request->parameters->At("part"), request->parameters->At("msg"));
        }
        return sent;
    }
};

TEST_F(LoggerSendTest, PartsDecodedJoinedAndGunzippedGiveTheHeaderAndTheLog) {
    const std::string log = NoisyText(3000) + "[Start],Lvl=m1,fSave=0/\xC3\xA9";
    Logger::Add(log);
    Logger::Send();
    const auto sent = Sent();
    ASSERT_GE(sent.size(), 3u);
    std::string joined;
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].first, std::to_string(i + 1) + "/" + std::to_string(sent.size()));
        if (i + 1 < sent.size()) {
            EXPECT_EQ(sent[i].second.size(), 1024u);
        }
        EXPECT_EQ(sent[i].second.find('\n'), std::string::npos);
        joined += sent[i].second;
    }
    EXPECT_EQ(Gunzip(korv::Base64::Decode(joined)), "Log ver.2020-02-12/" + log);
    EXPECT_EQ(Logger::Get(), log);  // left as it was
}

TEST_F(LoggerSendTest, ExactlyOnePartAtTheLimitTwoJustPastIt) {
    Logger::Add(LogEncodedTo(1024));
    Logger::Send();
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "1/1");
    EXPECT_EQ(sent[0].second.size(), 1024u);

    ServerRequest::ResetForTests();
    Logger::Clear();
    Logger::Add(LogEncodedTo(1028));
    Logger::Send();
    sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, "1/2");
    EXPECT_EQ(sent[0].second.size(), 1024u);
    EXPECT_EQ(sent[1].first, "2/2");
    EXPECT_EQ(sent[1].second.size(), 4u);
}

TEST_F(LoggerSendTest, CuttingKeepsTheRestInTheLastPart) {
    EXPECT_EQ(Logger::CutIntoParts(std::string(1024, 'A')), std::vector<std::string>{std::string(1024, 'A')});
    EXPECT_EQ(Logger::CutIntoParts(std::string(1024, 'A') + "B"),
              (std::vector<std::string>{std::string(1024, 'A'), "B"}));
    EXPECT_TRUE(Logger::CutIntoParts("").empty());
}

TEST_F(LoggerSendTest, OffOrEmptyLogSendsNothing) {
    Logger::Send();
    EXPECT_TRUE(ServerRequest::DelayedRequests().empty());
    Logger::Add("[Start]");
    Logger::Off();
    Logger::Add("more");
    Logger::CR();
    Logger::Send();
    EXPECT_TRUE(ServerRequest::DelayedRequests().empty());
    EXPECT_EQ(Logger::Get(), "[Start]");
    Logger::Clear();
    EXPECT_EQ(Logger::Get(), "");
}

TEST_F(LoggerSendTest, CompressGivesOneGzipStream) {
    const std::string text = "Log ver.2020-02-12/[Start]/";
    const korv::Bytes gz = Logger::Compress({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    ASSERT_GE(gz.size(), 18u);
    EXPECT_EQ(gz[0], 0x1F);
    EXPECT_EQ(gz[1], 0x8B);
    EXPECT_EQ(Gunzip(gz), text);
    EXPECT_EQ(Gunzip(Logger::Compress({})), "");
}

}  // namespace
