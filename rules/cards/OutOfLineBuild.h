#pragma once
// A class table (or any value) made once inside a function-local static: the making is
// called out of line, so the look-up's usual path (the static made already) needs no stack
// frame of the making's temporaries.

#include <utility>

namespace KorvaneServer {

template <class Make>
[[gnu::noinline]] auto BuildOutOfLine(Make&& make) {
    return std::forward<Make>(make)();
}

}  // namespace KorvaneServer
