/*
 * Plays a small SMTP server on loopback and keeps the commands and mails it receives for a test to
 * read. One thread runs the io_context; an accept coroutine starts a separate coroutine for each
 * connection, so several can be open at once. A connection begins in plain text, may move to TLS
 * by STARTTLS, and only then is offered a login. The recorded lists are shared with the test's
 * thread under the lock, while the options are set before the thread starts and only read
 * afterwards.
 */
#include "support/SmtpLoopbackServer.h"

#include <coroutine>
// Asio finds the standard coroutines by itself with GCC; with clang it is told.
#if defined(__clang__) && !defined(ASIO_HAS_CO_AWAIT)
#define ASIO_HAS_CO_AWAIT 1
#define ASIO_HAS_STD_COROUTINE 1
#endif
#include <asio.hpp>
#include <asio/ssl.hpp>

#include "core/Base64.h"

namespace korv::test {

namespace {

using asio::ip::tcp;

std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Only the text is raised to upper case, so head must already be upper case: "quit" matches
// "QUIT".
bool StartsWith(const std::string& text, const std::string& head) { return Upper(text).rfind(head, 0) == 0; }

// The address between the brackets of "MAIL FROM:<a>" or "RCPT TO:<a>".
std::string BracketedAddress(const std::string& line) {
    const size_t open = line.find('<');
    const size_t close = line.find('>', open);
    if (open == std::string::npos || close == std::string::npos) return "";
    // In "RCPT TO:<a>" the brackets are at 8 and 10, so one character from 9 is taken. Parameters
    // after ">" are ignored, and "<>" gives an empty address, as a line without brackets does.
    return line.substr(open + 1, close - open - 1);
}

}  // namespace

// Walks the header lines and returns the first match, ignoring the case of the name, which is
// given without its colon. An absent header and an empty one both give "".
std::string ReceivedMail::Header(const std::string& name) const {
    const std::string head = Upper(name) + ":";
    size_t begin = 0;
    while (begin < data.size()) {
        const size_t end = data.find("\r\n", begin);
        const std::string line = data.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (line.empty()) break;  // the end of the headers
        if (StartsWith(line, head)) {
            std::string value = line.substr(head.size());
            // Folded lines continue the value.
            size_t next = end + 2;
            // end is tested first because npos + 2 wraps round to 1, which would otherwise pass as
            // a position in the data.
            while (end != std::string::npos && next < data.size() && (data[next] == ' ' || data[next] == '\t')) {
                const size_t nextEnd = data.find("\r\n", next);
                // Only the line break is dropped, not the white space after it: "Subject: one"
                // folded before " two" reads "one two".
                value += data.substr(next, nextEnd - next);
                next = nextEnd + 2;
            }
            while (!value.empty() && value.front() == ' ') value.erase(0, 1);
            return value;
        }
        if (end == std::string::npos) break;
        begin = end + 2;
    }
    return "";
}

std::string ReceivedMail::DecodedBody() const {
    // The first empty line ends the headers; the 4 skipped below are its two line breaks. All that
    // follows is decoded as one Base64 text, which suits a mail of a single part.
    const size_t split = data.find("\r\n\r\n");
    if (split == std::string::npos) return "";
    const Bytes bytes = korv::Base64::Decode(data.substr(split + 4));
    return std::string(bytes.begin(), bytes.end());
}

struct SmtpLoopbackServer::Impl {
    // Declared before the acceptor, which is built on it and must be destroyed first.
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    tcp::acceptor acceptor{io};
    SmtpLoopbackOptions options;
    mutable std::mutex lock;
    std::vector<ReceivedMail> mails;
    std::vector<std::string> commands;

    asio::awaitable<void> Accept() {
        for (;;) {
            tcp::socket socket = co_await acceptor.async_accept(asio::use_awaitable);
            // Detached, so accepting goes on at once; Serve catches its own exceptions, and a
            // client that leaves ends only its own connection.
            asio::co_spawn(io, Serve(std::move(socket)), asio::detached);
        }
    }

    // One connection: the plain part up to STARTTLS, then the rest over TLS.
    asio::awaitable<void> Serve(tcp::socket socket) {
        try {
            if (options.silent) {
                char byte;
                // No greeting is sent. Reading on lets the server notice the client closing, since
                // the read then throws and ends the loop.
                for (;;) co_await socket.async_read_some(asio::buffer(&byte, 1), asio::use_awaitable);
            }
            // Wraps the socket by reference, so plain and TLS traffic use the same connection;
            // nothing is sent through it before the handshake.
            asio::ssl::stream<tcp::socket&> secure(socket, tls);
            bool overTls = false;
            std::string buffer;
            ReceivedMail mail;
            // The reply is taken by value so that it lives in the coroutine's frame until the
            // write is done.
            auto write = [&](std::string reply) -> asio::awaitable<void> {
                if (overTls) {
                    co_await asio::async_write(secure, asio::buffer(reply), asio::use_awaitable);
                } else {
                    co_await asio::async_write(socket, asio::buffer(reply), asio::use_awaitable);
                }
            };
            auto readLine = [&]() -> asio::awaitable<std::string> {
                // A read may bring in more than one line; the surplus stays in buffer for the next
                // call. n includes the line break: for "QUIT" it is 6, so 4 characters are
                // returned and 6 erased.
                size_t n = overTls ? co_await asio::async_read_until(secure, asio::dynamic_buffer(buffer), "\r\n", asio::use_awaitable)
                                   : co_await asio::async_read_until(socket, asio::dynamic_buffer(buffer), "\r\n", asio::use_awaitable);
                std::string line = buffer.substr(0, n - 2);
                buffer.erase(0, n);
                co_return line;
            };
            co_await write("220 localhost ESMTP loopback\r\n");
            for (;;) {
                const std::string line = co_await readLine();
                {
                    // The inner block releases the lock before the next co_await, so it is not
                    // held while the coroutine is suspended. Lines read elsewhere, the mail text
                    // and a login sent after "334", are not recorded as commands.
                    std::lock_guard guard(lock);
                    commands.push_back(line);
                }
                if (StartsWith(line, "EHLO") || StartsWith(line, "HELO")) {
                    if (overTls) {
                        // "250-" marks a line with more to follow and "250 " the last. AUTH is
                        // announced only here, so a client has to greet again after the handshake
                        // to see it.
                        co_await write("250-localhost\r\n250 AUTH PLAIN\r\n");
                    } else {
                        co_await write(options.offerStartTls ? "250-localhost\r\n250 STARTTLS\r\n" : "250 localhost\r\n");
                    }
                } else if (StartsWith(line, "STARTTLS") && options.offerStartTls && !overTls) {
                    // Must go out in plain text, as the client starts its handshake only after
                    // reading it. overTls changes once the handshake is done, switching both
                    // helpers to the TLS stream.
                    co_await write("220 go ahead\r\n");
                    co_await secure.async_handshake(asio::ssl::stream_base::server, asio::use_awaitable);
                    overTls = true;
                    mail.overTls = true;
                } else if (StartsWith(line, "AUTH PLAIN") && overTls) {
                    // "AUTH PLAIN" and a space make 11 characters; what follows is the response.
                    // Without one, the "334" asks the client to send it on a line of its own.
                    std::string response = line.size() > 11 ? line.substr(11) : "";
                    if (response.empty()) {
                        co_await write("334 \r\n");
                        response = co_await readLine();
                    }
                    const Bytes decoded = korv::Base64::Decode(response);
                    const std::string plain(decoded.begin(), decoded.end());
                    // The decoded text is an optional identity, the login and the password, parted
                    // by zero bytes. With an empty identity, login "me" and password "pw", the
                    // zeros are at 0 and 3, giving 2 characters from 1 and the rest from 4.
                    const size_t first = plain.find('\0');
                    const size_t second = plain.find('\0', first + 1);
                    if (first != std::string::npos && second != std::string::npos) {
                        mail.login = plain.substr(first + 1, second - first - 1);
                        mail.password = plain.substr(second + 1);
                    }
                    // The verdict depends on the option alone; the login and password are recorded
                    // either way.
                    co_await write(options.refuseLogin ? "535 5.7.8 authentication failed\r\n" : "235 2.7.0 accepted\r\n");
                } else if (StartsWith(line, "MAIL FROM:")) {
                    mail.mailFrom = BracketedAddress(line);
                    co_await write("250 ok\r\n");
                } else if (StartsWith(line, "RCPT TO:")) {
                    if (options.refuseRecipients) {
                        co_await write("550 5.1.1 no such user\r\n");
                    } else {
                        mail.recipients.push_back(BracketedAddress(line));
                        co_await write("250 ok\r\n");
                    }
                } else if (StartsWith(line, "DATA")) {
                    co_await write("354 end with a dot\r\n");
                    std::string data;
                    for (;;) {
                        std::string dataLine = co_await readLine();
                        // Tested before the dot is removed, or the end mark would turn into an
                        // empty line. Senders double a leading dot, so "..x" is stored as ".x".
                        if (dataLine == ".") break;
                        if (!dataLine.empty() && dataLine.front() == '.') dataLine.erase(0, 1);
                        // readLine cut the line break off; Header and DecodedBody rely on it being
                        // put back.
                        data += dataLine + "\r\n";
                    }
                    mail.data = data;
                    {
                        std::lock_guard guard(lock);
                        // Stored before the reply, so a client that has read "250 queued" will
                        // find its mail in Mails().
                        mails.push_back(mail);
                    }
                    co_await write("250 queued\r\n");
                } else if (StartsWith(line, "QUIT")) {
                    co_await write("221 bye\r\n");
                    co_return;
                } else if (StartsWith(line, "RSET") || StartsWith(line, "NOOP")) {
                    co_await write("250 ok\r\n");
                } else {
                    // Also the answer to STARTTLS when it is not offered or already done, and to
                    // AUTH PLAIN before TLS.
                    co_await write("502 not here\r\n");
                }
            }
        } catch (const std::exception&) {
            // The client went away or the handshake failed: the connection ends.
        }
    }
};

SmtpLoopbackServer::SmtpLoopbackServer(const TestCertificates& certificates, SmtpLoopbackOptions options)
    : impl_(std::make_unique<Impl>()) {
    impl_->options = options;
    // This and the key's loading throw on a bad file, before the thread exists.
    impl_->tls.use_certificate_chain_file(certificates.certFile);
    impl_->tls.use_private_key_file(certificates.keyFile, asio::ssl::context::pem);
    // Port 0 lets the system choose, so the real port is read back after the bind.
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    port_ = impl_->acceptor.local_endpoint().port();
    // Queued before the thread starts, because run() returns at once when it has no work.
    asio::co_spawn(impl_->io, impl_->Accept(), asio::detached);
    thread_ = std::thread([this] { impl_->io.run(); });
}

SmtpLoopbackServer::~SmtpLoopbackServer() {
    // Makes run() return without waiting for open connections, so a silent or idle client cannot
    // hold up the join. The thread must be gone before impl_ is destroyed.
    impl_->io.stop();
    thread_.join();
}

std::vector<ReceivedMail> SmtpLoopbackServer::Mails() const {
    std::lock_guard guard(impl_->lock);
    // Copied under the lock, so the result is a snapshot that later mails do not change.
    return impl_->mails;
}

std::vector<std::string> SmtpLoopbackServer::Commands() const {
    std::lock_guard guard(impl_->lock);
    return impl_->commands;
}

}  // namespace korv::test
