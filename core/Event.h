#pragma once
// A multicast event: listeners are called in the order they were added.
//
// Add returns the listener's id, which Remove takes back. Listeners may add and
// remove listeners (themselves included) while the event is being raised: a
// listener removed before its turn is not called, and a listener added during a
// round is first called in the next one.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace korv {

// Identifies one added listener; the default value names none.
struct ListenerId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const ListenerId&) const = default;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Listeners belong to the event they were added to; an event is not copied.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ListenerId Add(Handler handler) {
        auto entry = std::make_unique<Entry>();
        entry->id = ListenerId{++lastId_};
        entry->handler = std::move(handler);
        entries_.push_back(std::move(entry));
        return entries_.back()->id;
    }

    // False when no listener has that id (already removed, or never added).
    bool Remove(ListenerId id) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i]->id == id && entries_[i]->active) {
                entries_[i]->active = false;
                if (raising_ == 0) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                else hasRemoved_ = true;
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (auto& e : entries_) e->active = false;
        if (raising_ == 0) entries_.clear();
        else hasRemoved_ = true;
    }

    size_t Count() const {
        size_t n = 0;
        for (const auto& e : entries_) n += e->active ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    // Calls every listener in order. An exception from a listener stops the round
    // and reaches the caller.
    void Invoke(Args... args) {
        RaiseScope scope(*this);
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            // Entries stay in place until the outermost round ends, so the
            // pointer holds even when the listener adds or removes listeners.
            Entry* entry = entries_[i].get();
            if (entry->active) entry->handler(args...);
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        ListenerId id;
        Handler handler;
        bool active = true;
    };

    // Counts nested rounds; the outermost one drops the removed entries when it ends.
    class RaiseScope {
    public:
        explicit RaiseScope(Event& e) : event_(e) { ++event_.raising_; }
        ~RaiseScope() {
            if (--event_.raising_ == 0 && event_.hasRemoved_) {
                std::erase_if(event_.entries_, [](const std::unique_ptr<Entry>& x) { return !x->active; });
                event_.hasRemoved_ = false;
            }
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        Event& event_;
    };

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t lastId_ = 0;
    int raising_ = 0;
    bool hasRemoved_ = false;
};

}  // namespace korv
