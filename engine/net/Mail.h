#pragma once
// Plain-text letters over SMTP: one synchronous send per letter to
// "smtp://HOST:PORT", upgraded to TLS (STARTTLS) before the login, the
// server's certificate and host name checked against the CA store of
// HttpSettings. The mail account is a setting (read from the environment
// unless set), never built in, shown or logged; a failure's description
// never holds the password.

#include <cstdint>
#include <string>
#include <string_view>

namespace korv::engine {

struct MailAccount {
    static constexpr const char* HOST_VARIABLE = "VELMORA_ZANDREL_SMTP_HOST";
    static constexpr const char* PORT_VARIABLE = "VELMORA_ZANDREL_SMTP_PORT";
    static constexpr const char* EMAIL_VARIABLE = "VELMORA_ZANDREL_EMAIL";
    static constexpr const char* PASSWORD_VARIABLE = "VELMORA_ZANDREL_PASSWORD";
    static constexpr int DEFAULT_PORT = 25;

    std::string host;
    int port = DEFAULT_PORT;
    std::string email;     // the sender of every letter and the login name
    std::string password;

    // Host and sender set.
    bool IsConfigured() const { return !host.empty() && !email.empty(); }
    // The four variables; the port is 25 when unset or not a port number.
    static MailAccount FromEnvironment();
};

class MailSettings {
public:
    // The account set, or (until one is set) the environment's.
    static MailAccount Account();
    static void SetAccount(MailAccount account);
    // Seconds a whole send may take (30 unless set).
    static double TimeoutSeconds();
    static void SetTimeoutSeconds(double seconds);
    static void ResetForTests();
};

struct MailLetter {
    std::string to;
    std::string subject;  // UTF-8
    std::string body;     // UTF-8 plain text
};

struct MailResult {
    enum class Status { Sent, BadAddress, Failed };
    Status status = Status::Failed;
    // Empty when sent; else what went wrong, without the password.
    std::string description;

    bool sent() const { return status == Status::Sent; }
};

// A recipient the mail layer takes: exactly one "@" between non-empty parts,
// no blank, comma or control character anywhere, at most 254 bytes; so
// nothing but the address reaches a header or the RCPT command.
bool IsValidEmailAddress(std::string_view address);

// A header value as RFC 2047 encoded words ("=?UTF-8?B?...?=", each at most
// 75 characters, never splitting a character) when it is not plain printable
// ASCII; control characters become blanks first.
std::string EncodeMailHeaderText(std::string_view text);

// The whole message: From, To, Subject, Date, Message-ID, MIME-Version,
// Content-Type and Content-Transfer-Encoding (base64 of the UTF-8 body, lines
// of 76), with CRLF line ends. unixSeconds gives the Date; the Message-ID
// takes the id and the sender's domain.
std::string BuildMailMessage(const std::string& from, const MailLetter& letter, int64_t unixSeconds,
                             const std::string& messageId);

// Sends one letter with the account, waiting until the server took it or the
// attempt failed (at most MailSettings::TimeoutSeconds()). An invalid
// recipient is BadAddress and nothing is sent; an account without host or
// sender fails with "mail account not configured".
MailResult SendMail(const MailAccount& account, const MailLetter& letter);
// The same with MailSettings::Account().
MailResult SendMail(const MailLetter& letter);

}  // namespace korv::engine
