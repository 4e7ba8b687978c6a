#pragma once
// The table of fuzz targets in the replay executable: a name and its entry.

#include <cstddef>
#include <cstdint>

namespace korv::fuzz {

struct ReplayTarget {
    const char* name;
    int (*entry)(const uint8_t* data, size_t size);
};

extern const ReplayTarget kReplayTargets[];
extern const size_t kReplayTargetCount;

}  // namespace korv::fuzz
