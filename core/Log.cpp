/*
 * Sends each log line through the private Write to the sink installed at that moment, or to
 * standard error when there is none. Sinks are not owned: SetSink swaps a pointer and hands back
 * the old one, which lets CapturingLogSink put itself in front for a scope and restore its
 * predecessor afterwards.
 */
#include "core/Log.h"

#include <atomic>
#include <cstdio>

#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Exceptions.h"

namespace {

class StderrSink : public ILogSink {
public:
    void Write(LogLevel level, const std::string& message) override {
        static std::mutex mutex;
        // One lock around the call keeps lines from several threads in sequence.
        std::lock_guard<std::mutex> lock(mutex);
        const char* tag = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "I ";
        std::fprintf(stderr, "%s%s\n", tag, message.c_str());
    }
};

// Built at the first line that needs it, so logging already works while other files' statics are
// being set up.
StderrSink& DefaultSink() {
    static StderrSink sink;
    return sink;
}

// The atomic covers the pointer and not the sink's lifetime: a sink must outlive any Write that
// has already loaded it.
std::atomic<ILogSink*> g_sink{nullptr};

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    ILogSink* sink = g_sink.load();
    (sink ? *sink : static_cast<ILogSink&>(DefaultSink())).Write(level, message);
}

ILogSink* Log::SetSink(ILogSink* sink) { return g_sink.exchange(sink); }

// There is no separate debug level; these lines arrive as Info.
void Log::Debug(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }
void Log::Error(const std::exception& e) { Write(LogLevel::Error, "\nKorvaneServer: ERROR: " + ToString(e)); }

void Log::Error(const std::string& message, const std::exception* e) {
    if (!e) {
        Error(message);
        return;
    }
    // The exception's message appears twice, after "::" and again behind its type name on the next
    // line.
    Error(message + ":: " + e->what() + "\n" + ToString(*e));
}

std::string Log::ToString(const std::exception& e) { return std::string(korv::ExceptionTypeName(e)) + ": " + e.what(); }

std::string Log::GetCurrentTimeStrPrefix() {
    korv::DateTime now = korv::DateTime::FromTicks(korv::Clock::Device().LocalNowTicks(), korv::DateTimeKind::Local);
    return now.ToString("yyyy-MM-dd HH:mm:ss.fff") + ": ";
}

// The sink is reachable by other threads as soon as SetSink runs. This works because previous_ is
// declared last, so mutex_ and lines_ are already built. Nested captures must end in reverse
// order, or an older pointer is restored.
CapturingLogSink::CapturingLogSink() : previous_(Log::SetSink(this)) {}
CapturingLogSink::~CapturingLogSink() { Log::SetSink(previous_); }

void CapturingLogSink::Write(LogLevel level, const std::string& message) {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back({level, message});
}

std::vector<CapturingLogSink::Line> CapturingLogSink::Lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The copy is made before the lock is released, so the caller can walk it while lines still
    // arrive.
    return lines_;
}

std::vector<std::string> CapturingLogSink::Messages(LogLevel level) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (const auto& l : lines_)
        if (l.level == level) out.push_back(l.message);
    return out;
}

bool CapturingLogSink::Contains(const std::string& text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& l : lines_)
        if (l.message.find(text) != std::string::npos) return true;
    return false;
}

bool CapturingLogSink::Contains(LogLevel level, const std::string& text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& l : lines_)
        if (l.level == level && l.message.find(text) != std::string::npos) return true;
    return false;
}

void CapturingLogSink::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}
