/*
 * Sends plain-text UTF-8 letters over SMTP with libcurl. SendMail checks the recipient and the
 * account, builds the whole message in memory with BuildMailMessage, and hands it to libcurl
 * through the ReadPayload callback. The account and timeout live in one mutex-guarded state behind
 * MailSettings; with no account set, the environment variables supply it. Sending blocks the
 * calling thread until the transfer ends or times out.
 */
#include "engine/net/Mail.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <curl/curl.h>
#include <mutex>
#include <optional>
#include <random>
#include <span>

#include "core/Base64.h"
#include "core/HttpSettings.h"

namespace korv::engine {

namespace {

// The lock guards both other fields. An empty account means that the environment is read instead.
struct MailState {
    std::mutex lock;
    std::optional<MailAccount> account;
    double timeoutSeconds = 30.0;
};

MailState& Mail() {
    static MailState state;
    return state;
}

// An unset variable and an empty one look the same to callers.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool IsMailControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// A host name or address that can stand in the URL as it is.
bool IsPlainHost(const std::string& host) {
    // Refuses characters such as '/', '@' and '?', which would change how the URL is split. Colons
    // and brackets let IPv6 addresses through.
    return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == ':' || c == '[' || c == ']';
    });
}

std::string Base64Of(std::string_view text) {
    return korv::Base64::Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string DateHeader(int64_t unixSeconds) {
    // Own name tables keep the header in English, whatever the locale.
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // UTC, to match the +0000 written below.
    gmtime_r(&t, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[tm.tm_wday], tm.tm_mday,
                  kMonths[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

// The body's lines with CRLF ends, as base64 lines of 76 characters.
std::string BodyLines(const std::string& body) {
    std::string crlf;
    crlf.reserve(body.size() + body.size() / 16);
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        // A lone CR, a lone LF and a CRLF pair each become one CRLF; skipping the LF of a pair
        // keeps it from counting twice.
        if (c == '\r') {
            crlf += "\r\n";
            if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            crlf += "\r\n";
        } else {
            crlf += c;
        }
    }
    const std::string encoded = Base64Of(crlf);
    std::string lines;
    // The last line ends in CRLF too, and an empty body yields no lines.
    for (size_t i = 0; i < encoded.size(); i += 76) lines += encoded.substr(i, 76) + "\r\n";
    return lines;
}

std::string RandomMessageId() {
    std::random_device device;
    // Two 32-bit draws fill the 64-bit seed. The text is 33 characters and fits the buffer with
    // its terminator.
    std::mt19937_64 generator((static_cast<uint64_t>(device()) << 32) ^ device());
    char text[40];
    std::snprintf(text, sizeof text, "%016llx.%016llx", static_cast<unsigned long long>(generator()),
                  static_cast<unsigned long long>(generator()));
    return text;
}

// Every occurrence of the secret in the text replaced.
std::string WithoutSecret(std::string text, const std::string& secret) {
    // An empty secret would match at every position and the loop would not end.
    if (secret.empty()) return text;
    // Searching resumes after the three stars, so a secret made of stars cannot match its own
    // replacement.
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3)) {
        text.replace(at, secret.size(), "***");
    }
    return text;
}

// The message and how much of it libcurl has taken so far.
struct Payload {
    std::string text;
    size_t sent = 0;
};

// Called repeatedly, each time copying at most what the buffer holds. Returning 0 once everything
// is sent tells libcurl that the message is complete.
size_t ReadPayload(char* buffer, size_t size, size_t count, void* user) {
    auto* payload = static_cast<Payload*>(user);
    const size_t n = std::min(size * count, payload->text.size() - payload->sent);
    std::copy_n(payload->text.data() + payload->sent, n, buffer);
    payload->sent += n;
    return n;
}

// Its constructor runs once, through the static in SendMail.
struct CurlGlobalInit {
    CurlGlobalInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

MailResult Failed(std::string description) { return {MailResult::Status::Failed, std::move(description)}; }

}  // namespace

MailAccount MailAccount::FromEnvironment() {
    MailAccount account;
    account.host = Variable(HOST_VARIABLE);
    account.email = Variable(EMAIL_VARIABLE);
    account.password = Variable(PASSWORD_VARIABLE);
    const std::string port = Variable(PORT_VARIABLE);
    // At most five digits reach stoi, so it cannot throw. Text such as "70000" or "25a" leaves the
    // port at the default from MailAccount.
    if (!port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int value = std::stoi(port);
        if (value > 0 && value <= 65535) account.port = value;
    }
    return account;
}

MailAccount MailSettings::Account() {
    std::lock_guard guard(Mail().lock);
    // Without a set account the environment is read on each call, so the result follows later
    // changes. The caller gets its own copy.
    return Mail().account ? *Mail().account : MailAccount::FromEnvironment();
}

void MailSettings::SetAccount(MailAccount account) {
    std::lock_guard guard(Mail().lock);
    Mail().account = std::move(account);
}

double MailSettings::TimeoutSeconds() {
    std::lock_guard guard(Mail().lock);
    return Mail().timeoutSeconds;
}

void MailSettings::SetTimeoutSeconds(double seconds) {
    std::lock_guard guard(Mail().lock);
    Mail().timeoutSeconds = seconds;
}

void MailSettings::ResetForTests() {
    std::lock_guard guard(Mail().lock);
    Mail().account.reset();
    // Repeats the initial value in MailState; change both together.
    Mail().timeoutSeconds = 30.0;
}

// Checks the shape only: one '@' with text on both sides and at most 254 bytes. Spaces, commas and
// control characters are refused, since the address is written into header lines and a CR or LF
// would end the line early.
bool IsValidEmailAddress(std::string_view address) {
    if (address.empty() || address.size() > 254) return false;
    const size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
    if (address.find('@', at + 1) != std::string_view::npos) return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u == ' ' || u == ',' || IsMailControl(u);
    });
}

std::string EncodeMailHeaderText(std::string_view text) {
    std::string clean(text);
    // Control characters become spaces, so a subject with line breaks stays one header.
    for (char& c : clean) {
        if (IsMailControl(static_cast<unsigned char>(c))) c = ' ';
    }
    const bool plain = std::all_of(clean.begin(), clean.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (plain) return clean;
    // "=?UTF-8?B?" and "?=" take 12 of a word's 75 characters: 63 of base64,
    // so at most 45 bytes of text a word, cut only before a character's first byte.
    std::string words;
    size_t begin = 0;
    while (begin < clean.size()) {
        // With 25 two-byte characters, the limit of 45 falls inside a character, so the first word
        // ends at 44 and the second takes the remaining 6 bytes.
        const size_t limit = std::min(begin + 45, clean.size());
        size_t end = limit;
        while (end < clean.size() && end > begin && (static_cast<unsigned char>(clean[end]) & 0xC0) == 0x80) --end;
        if (end == begin) end = limit;  // no character starts in reach (not UTF-8): cut at the limit
        // A line break followed by a space continues the header; mail readers drop it between
        // encoded words.
        if (!words.empty()) words += "\r\n ";
        words += "=?UTF-8?B?" + Base64Of(std::string_view(clean).substr(begin, end - begin)) + "?=";
        begin = end;
    }
    return words;
}

// Takes the time and id as arguments, so the same inputs give the same text.
std::string BuildMailMessage(const std::string& from, const MailLetter& letter, int64_t unixSeconds,
                             const std::string& messageId) {
    const size_t at = from.find('@');
    const std::string domain = at == std::string::npos ? "localhost" : from.substr(at + 1);
    std::string message;
    message += "From: <" + from + ">\r\n";
    message += "To: <" + letter.to + ">\r\n";
    message += "Subject: " + EncodeMailHeaderText(letter.subject) + "\r\n";
    message += "Date: " + DateHeader(unixSeconds) + "\r\n";
    message += "Message-ID: <" + messageId + "@" + domain + ">\r\n";
    message += "MIME-Version: 1.0\r\n";
    message += "Content-Type: text/plain; charset=UTF-8\r\n";
    message += "Content-Transfer-Encoding: base64\r\n";
    // The blank line ends the headers; whatever follows is body.
    message += "\r\n";
    message += BodyLines(letter.body);
    return message;
}

MailResult SendMail(const MailAccount& account, const MailLetter& letter) {
    // BadAddress is kept for the recipient; account and transfer problems come back as Failed.
    if (!IsValidEmailAddress(letter.to)) {
        return {MailResult::Status::BadAddress, "not a valid e-mail address: \"" + letter.to + "\""};
    }
    if (!account.IsConfigured()) return Failed("mail account not configured");
    if (!IsValidEmailAddress(account.email)) return Failed("the mail account's address is not valid");
    if (!IsPlainHost(account.host) || account.port <= 0 || account.port > 65535) {
        return Failed("the mail account's server is not a host name and port");
    }
    static CurlGlobalInit global;
    CURL* curl = curl_easy_init();
    if (!curl) return Failed("libcurl cannot start a transfer");
    // The payload, error buffer and recipient list are used by pointer during the transfer, so
    // they must live until curl_easy_perform returns.
    Payload payload{BuildMailMessage(account.email, letter, static_cast<int64_t>(std::time(nullptr)), RandomMessageId())};
    const std::string url = "smtp://" + account.host + ":" + std::to_string(account.port);
    const std::string mailFrom = "<" + account.email + ">";
    const std::string rcpt = "<" + letter.to + ">";
    curl_slist* recipients = curl_slist_append(nullptr, rcpt.c_str());
    const std::string ca = HttpSettings::CaFile();
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    // The connection starts plain and must switch to TLS; if the server cannot, the transfer fails
    // rather than going on unencrypted.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 makes libcurl match the certificate against the host name.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, account.email.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailFrom.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadPayload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &payload);
    // Makes libcurl send a message, pulling it from the read callback.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // Keeps libcurl from using signals for timeouts, which matters in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer in milliseconds: 30.0 becomes 30000. libcurl takes 0 as no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(MailSettings::TimeoutSeconds() * 1000));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK) return {MailResult::Status::Sent, ""};
    // The general text comes first, then libcurl's details if it wrote some. The password is
    // blanked in case either contains it.
    std::string description = curl_easy_strerror(code);
    if (errorText[0] != '\0') description += std::string(": ") + errorText;
    return Failed(WithoutSecret(description, account.password));
}

// Uses the account in force at the moment of the call.
MailResult SendMail(const MailLetter& letter) { return SendMail(MailSettings::Account(), letter); }

}  // namespace korv::engine
