#pragma once
// The play log: a short text trace of the current battle in memory, one record
// per step ("[Tag],name=value,...") ended by the separator "/". It is
// uploaded to the server as "PlayLog" log events when a battle goes wrong.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Stream.h"  // Bytes

namespace KorvaneServer {

class Logger {
public:
    static constexpr int MAX_MSG_LENGTH = 1024;
    static constexpr const char* NEW_LINE = "/";
    static constexpr const char* HEADER = "Log ver.2020-02-12";

    // Empties the log; the on/off state stays.
    static void Clear() { _log.clear(); }
    // Appends the text while the log is on.
    static void Add(std::string_view s) {
        if (_isActive) _log += s;
    }
    // Ends the record while the log is on.
    static void CR() { Add(NEW_LINE); }
    static const std::string& Get() { return _log; }
    // Switches the log off for the rest of the process.
    static void Off() { _isActive = false; }
    static bool IsActive() { return _isActive; }

    // While on and not empty: HEADER + "/" + the log as UTF-8, one gzip stream,
    // Base64 without line breaks, cut into parts of MAX_MSG_LENGTH characters;
    // part i of n goes out as LogEvent("PlayLog", {part: "i/n", msg: the part}),
    // in order. The log is left as it was.
    static void Send();
    // The bytes as one gzip stream; a failure of the compressor throws IOException.
    static korv::Bytes Compress(std::span<const uint8_t> data);
    // The text cut into pieces of MAX_MSG_LENGTH characters, the last holding the rest.
    static std::vector<std::string> CutIntoParts(const std::string& text);

    // Back to an empty log that is on (tests, tools).
    static void ResetForTests() {
        _log.clear();
        _isActive = true;
    }

private:
    static inline std::string _log;
    static inline bool _isActive = true;
};

}  // namespace KorvaneServer
