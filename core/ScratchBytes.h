#pragma once
// A byte buffer lent for one job on this thread: empty when taken, handed back
// with its capacity at the end of its scope, so that a thread copying many
// messages through their wire form grows its buffers once. Leases nest: each
// holder has a buffer of its own.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/Stream.h"

namespace korv {

class ScratchBytes {
public:
    ScratchBytes() {
        std::vector<Bytes>& free = FreeBuffers();
        if (!free.empty()) {
            bytes_ = std::move(free.back());
            free.pop_back();
            bytes_.clear();
        }
    }
    ~ScratchBytes() {
        // A buffer grown past any message's size is let go rather than kept.
        if (bytes_.capacity() <= kLargestKept) FreeBuffers().push_back(std::move(bytes_));
    }
    ScratchBytes(const ScratchBytes&) = delete;
    ScratchBytes& operator=(const ScratchBytes&) = delete;

    Bytes& operator*() { return bytes_; }
    Bytes* operator->() { return &bytes_; }

    static constexpr size_t kLargestKept = size_t{1} << 20;

private:
    static std::vector<Bytes>& FreeBuffers() {
        thread_local std::vector<Bytes> free;
        return free;
    }

    Bytes bytes_;
};

}  // namespace korv
