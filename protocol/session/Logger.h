#pragma once
// The play log: a short text trace of the current battle in memory, one record
// per step ("[Tag],name=value,...") ended by the separator "/".

#include <string>

namespace KorvaneServer {

class Logger {
public:
    static constexpr int MAX_MSG_LENGTH = 1024;
    static constexpr const char* NEW_LINE = "/";
    static constexpr const char* HEADER = "Log ver.2020-02-12";

    // Empties the log; the on/off state stays.
    static void Clear() { _log.clear(); }
    // Appends the text while the log is on.
    static void Add(const std::string& s) {
        if (_isActive) _log += s;
    }
    // Ends the record while the log is on.
    static void CR() { Add(NEW_LINE); }
    static const std::string& Get() { return _log; }
    // Switches the log off for the rest of the process.
    static void Off() { _isActive = false; }
    static bool IsActive() { return _isActive; }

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
