// Replays fuzz inputs through a target's entry function without the fuzzer:
// `korvane_fuzz_replay TARGET PATH...` runs every file named, and every file
// inside each folder named (in name order). A finding stops the process as it
// would stop the fuzzer.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "ReplayTargets.h"
#include "core/Stream.h"

namespace {

const korv::fuzz::ReplayTarget* FindTarget(const char* name) {
    for (size_t i = 0; i < korv::fuzz::kReplayTargetCount; ++i)
        if (std::strcmp(korv::fuzz::kReplayTargets[i].name, name) == 0) return &korv::fuzz::kReplayTargets[i];
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 2) {
        std::fprintf(stderr, "usage: korvane_fuzz_replay TARGET PATH...\n");
        return 2;
    }
    const korv::fuzz::ReplayTarget* target = FindTarget(argv[1]);
    if (target == nullptr) {
        std::fprintf(stderr, "no fuzz target named %s; the targets:", argv[1]);
        for (size_t i = 0; i < korv::fuzz::kReplayTargetCount; ++i)
            std::fprintf(stderr, " %s", korv::fuzz::kReplayTargets[i].name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const auto& entry : fs::directory_iterator(argv[i]))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else {
            inputs.emplace_back(argv[i]);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    for (const fs::path& input : inputs) {
        const korv::Bytes bytes = korv::ReadAllBytes(input.string());
        target->entry(bytes.data(), bytes.size());
    }
    std::printf("replayed %zu inputs through %s\n", inputs.size(), target->name);
    return 0;
}
