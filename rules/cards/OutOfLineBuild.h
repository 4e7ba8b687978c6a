#pragma once
// A class table (or any value) made once inside a function-local static: the making is
// called out of line, so the look-up's usual path (the static made already) needs no stack
// frame of the making's temporaries.

#include <atomic>
#include <utility>

namespace KorvaneServer {

template <class Make>
[[gnu::noinline]] auto BuildOutOfLine(Make&& make) {
    return std::forward<Make>(make)();
}

// The address of a value made once, on first use, in a function-local static of its own:
// once made, a look-up is one load of that address, without the static's guard or a stack
// frame. Kept in a constant-initialized static of the looking-up function:
//
//   static constinit MadeOnce<korv::ClassInfo> table;
//   return table.Get([] { return ...Build(); });
//
// Each call site's lambda is a type of its own, so each names a value of its own. The address
// is published only after the value is made, and the value never changes afterwards.
template <class T>
class MadeOnce {
public:
    constexpr MadeOnce() = default;
    MadeOnce(const MadeOnce&) = delete;
    MadeOnce& operator=(const MadeOnce&) = delete;

    template <class Make>
    const T& Get(const Make& make) {
        if (const T* made = _made.load(std::memory_order_acquire)) return *made;
        return MakeFirst(make);
    }

private:
    template <class Make>
    [[gnu::noinline, gnu::cold]] const T& MakeFirst(const Make& make) {
        static const T value = make();
        _made.store(&value, std::memory_order_release);
        return value;
    }

    std::atomic<const T*> _made{nullptr};
};

}  // namespace KorvaneServer
