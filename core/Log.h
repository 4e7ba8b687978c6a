#pragma once
// The game's logger. Every line goes to one sink; the default sink writes to
// standard error, tests install a capturing sink and read the lines back.

#include <exception>
#include <mutex>
#include <string>
#include <vector>

enum class LogLevel { Info, Warning, Error };

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, const std::string& message) = 0;
};

class Log {
public:
    static void Debug(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    static void Error(const std::exception& e);
    // With no exception the same as Error(message).
    static void Error(const std::string& message, const std::exception* e);

    // The exception's type name, ": " and its message. C++ exceptions carry no
    // recorded stack frames, so no frame lines follow.
    static std::string ToString(const std::exception& e);
    // The local time now as "yyyy-MM-dd HH:mm:ss.fff: ".
    static std::string GetCurrentTimeStrPrefix();

    // Installs a sink (null restores the standard-error sink). Returns the previous one.
    static ILogSink* SetSink(ILogSink* sink);

private:
    static void Write(LogLevel level, const std::string& message);
};

// A sink that keeps every line; install it for the lifetime of a scope.
class CapturingLogSink : public ILogSink {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    CapturingLogSink();
    ~CapturingLogSink() override;
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    void Write(LogLevel level, const std::string& message) override;

    std::vector<Line> Lines() const;
    std::vector<std::string> Messages(LogLevel level) const;
    // True when some line of the level contains the text.
    bool Contains(const std::string& text) const;
    bool Contains(LogLevel level, const std::string& text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    ILogSink* previous_;
};
