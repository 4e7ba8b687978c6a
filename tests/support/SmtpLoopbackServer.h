#pragma once
// A small SMTP server on a loopback port the system picks (127.0.0.1), run on
// its own thread while the object lives: it offers STARTTLS with a given
// certificate and, once upgraded, the PLAIN login, and keeps every letter it
// takes. Its faults are chosen by the options: no STARTTLS offered, every
// login or recipient refused, or silence after the connection is taken.

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/TestCertificates.h"

namespace korv::test {

struct SmtpLoopbackOptions {
    bool offerStartTls = true;
    bool refuseLogin = false;
    bool refuseRecipients = false;
    bool silent = false;  // takes connections and never answers
};

struct ReceivedMail {
    std::string login;     // the PLAIN login's user and password
    std::string password;
    std::string mailFrom;  // the MAIL FROM and RCPT TO addresses, without brackets
    std::vector<std::string> recipients;
    std::string data;      // the message as received, dots unstuffed, CRLF kept
    bool overTls = false;

    // A header's value ("" when absent) and the base64 body decoded.
    std::string Header(const std::string& name) const;
    std::string DecodedBody() const;
};

class SmtpLoopbackServer {
public:
    SmtpLoopbackServer(const TestCertificates& certificates, SmtpLoopbackOptions options = {});
    ~SmtpLoopbackServer();
    SmtpLoopbackServer(const SmtpLoopbackServer&) = delete;
    SmtpLoopbackServer& operator=(const SmtpLoopbackServer&) = delete;

    int port() const { return port_; }
    std::vector<ReceivedMail> Mails() const;
    // Every command line received, in order (the login's lines as sent).
    std::vector<std::string> Commands() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace korv::test
