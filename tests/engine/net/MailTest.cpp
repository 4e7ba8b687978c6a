/*
 * Sends letters through SendMail to an SMTP server on the loopback interface and checks what
 * arrived there: the login, the envelope, the headers and the decoded body. The fixture makes a
 * certificate for localhost, has the client trust its authority and sets a short timeout; these
 * settings are shared by the process and are reset after each test. A table of faults then checks
 * that a failed delivery is reported without the password. The remaining tests cover header
 * encoding, the address rule and the account read from environment variables.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Base64.h"
#include "core/HttpSettings.h"
#include "core/Log.h"
#include "engine/net/Mail.h"
#include "support/SmtpLoopbackServer.h"
#include "support/TempDir.h"

namespace korv::engine::mail_test {
namespace {

using korv::test::SmtpLoopbackOptions;
using korv::test::SmtpLoopbackServer;
using korv::test::TestCertificates;

// The fault tests search the result text and the log for this exact string, so it must not turn up
// there by chance.
constexpr const char* kPassword = "s3cret-Pa55word";

class MailTest : public ::testing::Test {
protected:
    // The certificate names only localhost, so a connection by any other name must fail. The
    // two-second timeout also bounds the test whose server never answers.
    void SetUp() override {
        certificates = TestCertificates::Make(dir.Path().string(), {"localhost"});
        HttpSettings::SetCaFile(certificates.caFile);
        MailSettings::SetTimeoutSeconds(2.0);
    }
    // Both settings are static and would otherwise carry over into the next test in the process.
    void TearDown() override {
        HttpSettings::ResetForTests();
        MailSettings::ResetForTests();
    }
    // The host is a parameter so that a test can reach the same server by a name the certificate
    // does not hold.
    MailAccount AccountFor(const SmtpLoopbackServer& server, const std::string& host = "localhost") const {
        return MailAccount{host, server.port(), "sender@example.org", kPassword};
    }

    korv::test::TempDir dir;
    TestCertificates certificates;
};

TEST_F(MailTest, DeliversTheLetterOverTlsAfterTheLogin) {
    SmtpLoopbackServer server(certificates);
    // The text has bare \n line ends and a line that starts with a dot, which SMTP treats
    // specially; both are checked in the decoded body below.
    const MailLetter letter{"player@example.com", "Your code", "Line one\nCode: 0042\n.dot line"};
    const MailResult result = SendMail(AccountFor(server), letter);
    ASSERT_TRUE(result.sent()) << result.description;
    const auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    const auto& mail = mails[0];
    EXPECT_TRUE(mail.overTls);
    EXPECT_EQ(mail.login, "sender@example.org");
    EXPECT_EQ(mail.password, kPassword);
    EXPECT_EQ(mail.mailFrom, "sender@example.org");
    EXPECT_EQ(mail.recipients, std::vector<std::string>{"player@example.com"});
    EXPECT_EQ(mail.Header("From"), "<sender@example.org>");
    EXPECT_EQ(mail.Header("To"), "<player@example.com>");
    EXPECT_EQ(mail.Header("Subject"), "Your code");
    EXPECT_EQ(mail.Header("MIME-Version"), "1.0");
    EXPECT_EQ(mail.Header("Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(mail.Header("Content-Transfer-Encoding"), "base64");
    EXPECT_NE(mail.Header("Date").find("+0000"), std::string::npos);
    EXPECT_NE(mail.Header("Message-ID").find("@example.org>"), std::string::npos);
    // Line ends arrive as \r\n. The leading dot survives, since the body travels as base64, whose
    // alphabet has no dot.
    EXPECT_EQ(mail.DecodedBody(), "Line one\r\nCode: 0042\r\n.dot line");
    // No STARTTLS-less login: the AUTH line came only after the upgrade.
    const auto commands = server.Commands();
    const auto startTls = std::find(commands.begin(), commands.end(), "STARTTLS");
    ASSERT_NE(startTls, commands.end());
    // rfind with position 0 matches only at the start of the command, so this tests for a prefix.
    for (auto it = commands.begin(); it != startTls; ++it) EXPECT_EQ(it->rfind("AUTH", 0), std::string::npos) << *it;
}

TEST_F(MailTest, OnlyTheListedHeadersGoOut) {
    SmtpLoopbackServer server(certificates);
    ASSERT_TRUE(SendMail(AccountFor(server), {"a@b.c", "s", "b"}).sent());
    const std::string data = server.Mails().at(0).data;
    std::vector<std::string> names;
    // Walks the header lines up to the empty line that ends them. The subject is short enough not
    // to be folded; a continuation line would show up here as a name of its own.
    for (size_t begin = 0; begin < data.size();) {
        const size_t end = data.find("\r\n", begin);
        const std::string line = data.substr(begin, end - begin);
        if (line.empty()) break;
        names.push_back(line.substr(0, line.find(':')));
        begin = end + 2;
    }
    // Compares the order as well as the names, so a header added or moved in the sender must be
    // changed here too.
    EXPECT_EQ(names, (std::vector<std::string>{"From", "To", "Subject", "Date", "Message-ID", "MIME-Version",
                                               "Content-Type", "Content-Transfer-Encoding"}));
}

TEST_F(MailTest, ANonAsciiSubjectGoesAsEncodedWords) {
    SmtpLoopbackServer server(certificates);
    // The subject is 99 bytes in UTF-8, thus 132 characters in base64. An encoded word has room
    // for 63 of them beside its 12 characters of framing, so the subject has to be split into
    // several words.
    const std::string subject = "Код удаления аккаунта — подтверждение вашего запроса";
    ASSERT_TRUE(SendMail(AccountFor(server), {"a@b.c", subject, "Привет"}).sent());
    const auto mail = server.Mails().at(0);
    const std::string encoded = mail.Header("Subject");
    EXPECT_EQ(encoded.rfind("=?UTF-8?B?", 0), 0u) << encoded;
    // Decoding every word gives the subject back, each word whole characters.
    std::string decoded;
    // The opening mark is 10 characters long, hence the offsets of 10 below; the payload runs from
    // there to the closing mark.
    for (size_t at = encoded.find("=?UTF-8?B?"); at != std::string::npos; at = encoded.find("=?UTF-8?B?", at + 1)) {
        const size_t end = encoded.find("?=", at + 10);
        // An encoded word may be at most 75 characters long, counting its opening and closing
        // marks.
        ASSERT_LE(end + 2 - at, 75u);
        const Bytes bytes = korv::Base64::Decode(encoded.substr(at + 10, end - at - 10));
        // A byte of the form 10xxxxxx continues a UTF-8 character. A word that began with one
        // would have cut a character in two.
        ASSERT_NE(bytes.front() & 0xC0, 0x80);
        decoded.append(bytes.begin(), bytes.end());
    }
    EXPECT_EQ(decoded, subject);
    EXPECT_EQ(mail.DecodedBody(), "Привет");
}

TEST(MailHeaderTest, ControlCharactersNeverReachAHeader) {
    // The \r and the \n each become a space, hence the two spaces. The rest stays within the same
    // header value instead of starting a Bcc header.
    EXPECT_EQ(EncodeMailHeaderText("a\r\nBcc: x@y"), "a  Bcc: x@y");
    EXPECT_EQ(EncodeMailHeaderText("plain"), "plain");
}

// With nothing but continuation bytes there is no character boundary to split at. The encoder must
// still come to an end and keep all 100 bytes.
TEST(MailHeaderTest, TextThatIsNotUtf8StillEncodesWhole) {
    const std::string broken(100, '\x80');  // continuation bytes only
    const std::string encoded = EncodeMailHeaderText(broken);
    std::string decoded;
    for (size_t at = encoded.find("=?UTF-8?B?"); at != std::string::npos; at = encoded.find("=?UTF-8?B?", at + 1)) {
        const size_t end = encoded.find("?=", at + 10);
        const Bytes bytes = korv::Base64::Decode(encoded.substr(at + 10, end - at - 10));
        decoded.append(bytes.begin(), bytes.end());
    }
    EXPECT_EQ(decoded, broken);
}

// One way for a delivery to fail: how the server behaves, the host name the client uses, and
// whether the client trusts a different authority from the one that signed the server's
// certificate.
struct FaultRow {
    const char* name;
    SmtpLoopbackOptions options;
    const char* host;
    bool untrustedAuthority;
};

class MailFaultTest : public MailTest, public ::testing::WithParamInterface<FaultRow> {};

TEST_P(MailFaultTest, FailsWithADescriptionFreeOfThePassword) {
    const FaultRow& row = GetParam();
    SmtpLoopbackServer server(certificates, row.options);
    korv::test::TempDir otherDir;
    // Replaces the authority set in SetUp after the server has its certificate, so the client
    // trusts an authority with the right host name but the wrong key.
    if (row.untrustedAuthority) {
        HttpSettings::SetCaFile(TestCertificates::Make(otherDir.Path().string(), {"localhost"}).caFile);
    }
    // Must exist before SendMail runs, or lines logged during the delivery would be missed.
    CapturingLogSink log;
    const MailResult result = SendMail(AccountFor(server, row.host), {"player@example.com", "s", "b"});
    EXPECT_EQ(result.status, MailResult::Status::Failed);
    EXPECT_FALSE(result.description.empty());
    EXPECT_EQ(result.description.find(kPassword), std::string::npos) << result.description;
    EXPECT_FALSE(log.Contains(kPassword));
    EXPECT_TRUE(server.Mails().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MailFaultTest,
    ::testing::Values(FaultRow{"NoStartTls", {.offerStartTls = false}, "localhost", false},
                      FaultRow{"CertificateForAnotherName", {}, "127.0.0.1", false},
                      FaultRow{"UntrustedAuthority", {}, "localhost", true},
                      FaultRow{"LoginRefused", {.refuseLogin = true}, "localhost", false},
                      FaultRow{"RecipientRefused", {.refuseRecipients = true}, "localhost", false},
                      FaultRow{"SilentServer", {.silent = true}, "localhost", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailTest, BadRecipientsAreRefusedBeforeAnyConnection) {
    SmtpLoopbackServer server(certificates);
    for (const char* to : {"a", "@b", "a@", "a b@c", "a@b\r\nBcc: c@d", "a@b,c@d", "a@b@c", ""}) {
        const MailResult result = SendMail(AccountFor(server), {to, "s", "b"});
        EXPECT_EQ(result.status, MailResult::Status::BadAddress) << to;
    }
    // No command reached the server for any of the addresses, so the refusal does not depend on
    // the server's answer.
    EXPECT_TRUE(server.Commands().empty());
}

TEST(MailAddressTest, TheRecipientRule) {
    struct Row {
        const char* address;
        bool valid;
    };
    // Letters outside ASCII are valid on both sides of the @, while white space, a comma or a
    // second @ is not.
    for (const Row& row : {Row{"a@b", true}, Row{"first.last+tag@sub.example.com", true}, Row{"имя@пример.рф", true},
                           Row{"a", false}, Row{"@b", false}, Row{"a@", false}, Row{"a b@c", false},
                           Row{"a@b\tc", false}, Row{"a@b\nc", false}, Row{"a@b,c@d", false}, Row{"a@@b", false}}) {
        EXPECT_EQ(IsValidEmailAddress(row.address), row.valid) << row.address;
    }
    // 250 letters and the 5 characters of the domain part make 255, which is over the accepted
    // length although the form is right.
    EXPECT_FALSE(IsValidEmailAddress(std::string(250, 'a') + "@b.cd"));
}

TEST_F(MailTest, AnAccountWithoutServerIsNotConfigured) {
    const MailResult result = SendMail(MailAccount{}, {"a@b.c", "s", "b"});
    EXPECT_EQ(result.status, MailResult::Status::Failed);
    EXPECT_EQ(result.description, "mail account not configured");
}

TEST(MailAccountTest, ReadFromTheEnvironmentWithPort25ByDefault) {
    MailSettings::ResetForTests();
    setenv(MailAccount::HOST_VARIABLE, "mail.example.org", 1);
    setenv(MailAccount::EMAIL_VARIABLE, "noreply@example.org", 1);
    setenv(MailAccount::PASSWORD_VARIABLE, "pw", 1);
    unsetenv(MailAccount::PORT_VARIABLE);
    MailAccount account = MailSettings::Account();
    EXPECT_EQ(account.host, "mail.example.org");
    EXPECT_EQ(account.port, 25);
    EXPECT_EQ(account.email, "noreply@example.org");
    EXPECT_EQ(account.password, "pw");
    setenv(MailAccount::PORT_VARIABLE, "587", 1);
    // The new port shows without a reset in between, so the environment is read again on each of
    // these calls.
    EXPECT_EQ(MailSettings::Account().port, 587);
    setenv(MailAccount::PORT_VARIABLE, "junk", 1);
    // A port that is not a number falls back to 25, the same as an unset one.
    EXPECT_EQ(MailSettings::Account().port, 25);
    // Environment variables belong to the whole process, so they are removed for later tests; the
    // check below also needs them gone.
    for (const char* name : {MailAccount::HOST_VARIABLE, MailAccount::EMAIL_VARIABLE, MailAccount::PASSWORD_VARIABLE,
                             MailAccount::PORT_VARIABLE}) {
        unsetenv(name);
    }
    EXPECT_FALSE(MailSettings::Account().IsConfigured());
}

}  // namespace
}  // namespace korv::engine::mail_test
