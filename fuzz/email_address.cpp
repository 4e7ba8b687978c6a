// The recipient check of the mail layer, the one gate between a typed address
// and the letter's headers and RCPT command: whatever it takes must leave the
// message with its eight header lines and nothing else; the subject encoding
// must never let a line end through either.

#include <cstdlib>
#include <string>

#include "engine/net/Mail.h"

namespace {

// The header lines of the message, up to the blank line.
int HeaderLines(const std::string& message) {
    int lines = 0;
    for (size_t begin = 0;;) {
        const size_t end = message.find("\r\n", begin);
        if (end == std::string::npos || end == begin) return lines;
        if (message[begin] != ' ') ++lines;  // a folded line continues the one before
        begin = end + 2;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1024) return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string encoded = korv::engine::EncodeMailHeaderText(input);
    for (size_t at = encoded.find_first_of("\r\n"); at != std::string::npos; at = encoded.find_first_of("\r\n", at + 3)) {
        if (encoded.compare(at, 3, "\r\n ") != 0) std::abort();
    }
    if (!korv::engine::IsValidEmailAddress(input)) return 0;
    if (input.find_first_of("\r\n ,") != std::string::npos) std::abort();
    const korv::engine::MailLetter letter{input, input, input};
    if (HeaderLines(korv::engine::BuildMailMessage("sender@example.org", letter, 0, "id")) != 8) std::abort();
    return 0;
}
