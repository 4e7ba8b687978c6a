#pragma once
// The pruning of a card use's actions after misses. A miss takes away the later actions on
// its cell that stand in the second half of the list as it stands at that miss.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/serialization/Serializable.h"
#include "rules/cards/Action.h"

namespace KorvaneServer::Utils {

// Taking an action away only marks it here, so that no action moves on a miss: an action's
// place in the list as it stands is its index less the marked actions before it. The list
// closes up once, when the pruning goes (also when an action throws). The pruning is made at
// the first miss, and links each action to the next one on its cell in list order then.
class MissPruning {
public:
    using ActionList = korv::List<std::unique_ptr<Actions::Action>>;

    // Made at the first miss of a use, over its actions.
    explicit MissPruning(ActionList& actions) : _actions(actions), _live(actions.size()) {
        const size_t count = actions.size();
        if (count > IN_PLACE) {
            _nextListed.resize(count);
            _takenListed.resize((count + 63) / 64);
            _next = _nextListed.data();
            _taken = _takenListed.data();
        }
        Link();
    }
    MissPruning(const MissPruning&) = delete;
    MissPruning& operator=(const MissPruning&) = delete;
    ~MissPruning() { CloseUp(); }

    bool IsTaken(size_t k) const { return ((_taken[k / 64] >> (k % 64)) & 1) != 0; }

    // Action k missed its cell.
    void Miss(size_t k) {
        const size_t half = _live / 2;
        size_t markedNow = 0;  // marks of this miss, which don't move the places it looks at
        for (int32_t later = _next[k]; later >= 0; later = _next[static_cast<size_t>(later)]) {
            const auto at = static_cast<size_t>(later);
            if (IsTaken(at) || PlaceOf(at) + markedNow < half) continue;
            _taken[at / 64] |= uint64_t{1} << (at % 64);
            ++markedNow;
        }
        _live -= markedNow;
    }

private:
    // Takes the marked actions out, the others keeping their order.
    void CloseUp();
    // Links each action to the next one on its cell (a cell is named by its place).
    void Link();
    size_t PlaceOf(size_t k) const {
        size_t before = 0;
        for (size_t w = 0; w < k / 64; ++w) before += static_cast<size_t>(std::popcount(_taken[w]));
        const uint64_t below = (uint64_t{1} << (k % 64)) - 1;
        return k - before - static_cast<size_t>(std::popcount(_taken[k / 64] & below));
    }

    // The links and marks of the usual few actions stand in place; a longer list's are listed.
    static constexpr size_t IN_PLACE = 32;

    ActionList& _actions;
    size_t _live;
    std::array<int32_t, IN_PLACE> _nextInPlace;
    std::array<uint64_t, 1> _takenInPlace;
    std::vector<int32_t> _nextListed;
    std::vector<uint64_t> _takenListed;
    int32_t* _next = _nextInPlace.data();
    uint64_t* _taken = _takenInPlace.data();
};

}  // namespace KorvaneServer::Utils
