// The random missions' slots on a chapter's map: line 1 is the stored
// preference text, line 2 the server's mission ids (":"-separated, any text),
// line 3 the chapter and the slot count. Whatever arrives, every placed slot
// is one of the chapter's, no two positions share one, the stored list is as
// long as the mission list, and a second visit with what was stored places
// every mission on the same slot without a draw.

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/RandomSource.h"
#include "lobby/RandomMissionSlots.h"

namespace {

using KorvaneCommon::UI::RandomMissionSlots;

std::string LineOf(const std::string& input, int index) {
    size_t begin = 0;
    for (int i = 0; i < index; ++i) {
        begin = input.find('\n', begin);
        if (begin == std::string::npos) return {};
        ++begin;
    }
    const size_t end = input.find('\n', begin);
    return input.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// Small numbers from any text: each run of digits (with a leading "-") is one.
std::vector<int32_t> NumbersOf(const std::string& text, size_t most) {
    std::vector<int32_t> numbers;
    size_t i = 0;
    while (i < text.size() && numbers.size() < most) {
        const bool negative = text[i] == '-';
        size_t j = negative ? i + 1 : i;
        int32_t value = 0;
        size_t digits = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            if (digits++ < 6) value = value * 10 + (text[j] - '0');
            ++j;
        }
        if (digits > 0) numbers.push_back(negative ? -value : value);
        i = digits > 0 ? j : i + 1;
    }
    return numbers;
}

int32_t ChapterOf(int32_t missionId) { return missionId < 0 ? 0 : missionId % 4; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    CapturingLogSink quiet;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::vector<int32_t> stored = RandomMissionSlots::ReadStored(LineOf(input, 0));
    const std::vector<int32_t> missions = NumbersOf(LineOf(input, 1), 64);
    const std::vector<int32_t> tail = NumbersOf(LineOf(input, 2), 2);
    const int32_t chapter = tail.empty() ? 1 : tail[0] % 4;
    const int32_t slots = tail.size() < 2 ? 3 : std::abs(tail[1] % 40);

    korv::SeededRandom random(static_cast<uint64_t>(size) * 7919u + 1);
    korv::IRandomSource* previous = GameUtilsCore::SetRandomSource(&random);
    const RandomMissionSlots::Result first = RandomMissionSlots::Place(stored, missions, chapter, slots, ChapterOf);
    korv::ScriptedRandom none;  // the second visit must not draw
    GameUtilsCore::SetRandomSource(&none);
    const RandomMissionSlots::Result second = RandomMissionSlots::Place(first.stored, missions, chapter, slots, ChapterOf);
    GameUtilsCore::SetRandomSource(previous);

    if (first.stored.size() != missions.size()) std::abort();
    std::set<int32_t> taken;
    for (const auto& placement : first.placements) {
        if (placement.slot < 0 || placement.slot >= slots) std::abort();
        if (!taken.insert(placement.slot).second) std::abort();
        if (ChapterOf(missions[static_cast<size_t>(placement.position)]) != chapter) std::abort();
        if (RandomMissionSlots::SlotOf(first.stored[static_cast<size_t>(placement.position)], slots) != placement.slot)
            std::abort();
    }
    if (second.changed || second.placements != first.placements) std::abort();
    return 0;
}
