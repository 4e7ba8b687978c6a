// The pruning after misses leaves the list that taking the actions away one miss at a time
// leaves, whatever the cells, their repeats and the misses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "rules/board/CellData.h"
#include "rules/cards/DamageAction.h"
#include "rules/cards/MissPruning.h"

namespace korvane_miss_pruning_test {

using KorvaneServer::Actions::Action;
using KorvaneServer::Actions::DamageAction;
using KorvaneServer::GameData::CellData;
using KorvaneServer::Utils::MissPruning;

// A small generator of its own, so that the cases stay the same.
class Draws {
public:
    // The arithmetic is unsigned and wraps around by definition, so a seed gives the same sequence
    // on every platform.
    explicit Draws(uint32_t seed) : _state(seed * 2654435761u + 1) {}
    uint32_t Below(uint32_t bound) {
        _state = _state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so the lowest 8 are dropped
        // before the remainder is taken. The result lies in 0 to bound - 1, and bound must not be
        // 0.
        return (_state >> 8) % bound;
    }

private:
    uint32_t _state;
};

struct Entry {
    int32_t id;
    int32_t cell;  // -1: no target
};

// The list after each miss has taken its later actions on its cell away in the second half.
std::vector<int32_t> OneMissAtATime(std::vector<Entry> list, const std::vector<bool>& misses) {
    for (size_t k = 0; k < list.size(); ++k) {
        // Misses are looked up by id, because positions shift as entries are erased. An action
        // without a target takes nothing away.
        if (!misses[static_cast<size_t>(list[k].id)] || list[k].cell < 0) continue;
        // The half is that of the list as it now stands, not of the original one. For [A, B, A, B]
        // a miss at 0 starts at max(2, 1) = 2 and leaves [A, B, B]. A miss at 1 then starts at
        // max(1, 2) = 2 and leaves [A, B]. The k + 1 keeps the missing action itself and all
        // before it.
        const size_t from = std::max(list.size() / 2, k + 1);
        const int32_t cell = list[k].cell;
        list.erase(std::remove_if(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(),
                                  [cell](const Entry& later) { return later.cell == cell; }),
                   list.end());
    }
    std::vector<int32_t> ids;
    for (const Entry& e : list) ids.push_back(e.id);
    return ids;
}

// The same list through the pruning, run as a use runs it, named by the ids.
std::vector<int32_t> Pruned(const std::vector<Entry>& list, const std::vector<bool>& misses,
                            std::vector<CellData>& cells) {
    MissPruning::ActionList actions;
    // Original positions by address, since the action list no longer shows them once entries have
    // been taken out.
    std::vector<const Action*> made;
    for (const Entry& e : list) {
        auto action = std::make_unique<DamageAction>();
        action->SetData(nullptr, nullptr, Action::DataType::Normal,
                        e.cell < 0 ? nullptr : &cells[static_cast<size_t>(e.cell)], -1);
        made.push_back(action.get());
        actions.push_back(std::move(action));
    }
    {
        // Made only at the first miss, and kept in an inner block so that it is destroyed, and the
        // list closed up, before the ids are read. Until then k still means the original position,
        // as the use of list[k] requires.
        std::optional<MissPruning> pruning;
        for (size_t k = 0; k < actions.size(); ++k) {
            // An action that an earlier miss took away must not miss in its turn, or it would
            // remove others that should stay.
            if (pruning && pruning->IsTaken(k)) continue;
            if (!misses[static_cast<size_t>(list[k].id)] || !actions[k]->GetTarget()) continue;
            if (!pruning) pruning.emplace(actions);
            pruning->Miss(k);
        }
    }
    std::vector<int32_t> ids;
    for (const auto& action : actions)
        ids.push_back(list[static_cast<size_t>(std::find(made.begin(), made.end(), action.get()) - made.begin())].id);
    return ids;
}

TEST(MissPruningTest, LeavesTheListThatOneMissAtATimeLeaves) {
    struct Case {
        const char* what;
        uint32_t length, cells, missPercent;
    };
    const std::vector<Case> cases = {
        {"a few actions, many repeats", 6, 2, 50},
        {"an area's main and additional actions", 20, 10, 60},
        {"every action misses", 30, 7, 100},
        {"no action misses", 30, 7, 0},
        {"as many actions as the links kept in place", 32, 9, 50},
        {"one action more than the links kept in place", 33, 9, 50},
        {"cells that come back often", 40, 3, 40},
        {"a list longer than one word of marks", 150, 40, 50},
        {"a long list with few repeats", 130, 120, 70},
    };
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // Lists of different lengths get different seeds. The two cases of length 30 share
            // theirs and so have the same cells, differing only in their misses.
            Draws draws(seed + c.length * 1000);
            std::vector<CellData> cells;
            for (uint32_t n = 0; n < c.cells; ++n)
                cells.emplace_back(static_cast<int32_t>(n / 8), static_cast<int32_t>(n % 8));
            std::vector<Entry> list;
            std::vector<bool> misses;
            for (uint32_t n = 0; n < c.length; ++n) {
                // One target in ten is missing.
                const int32_t cell = draws.Below(10) == 0 ? -1 : static_cast<int32_t>(draws.Below(c.cells));
                list.push_back({static_cast<int32_t>(n), cell});
                // Draws run from 0 to 99, so 100 makes every action miss and 0 none.
                misses.push_back(draws.Below(100) < c.missPercent);
            }
            EXPECT_EQ(Pruned(list, misses, cells), OneMissAtATime(list, misses)) << c.what << ", seed " << seed;
        }
}

TEST(MissPruningTest, TheListClosesUpWhenAnActionThrows) {
    std::vector<CellData> cells;
    cells.emplace_back(0, 0);
    cells.emplace_back(0, 1);
    // [A, B, A, B]: A misses, then the use stops before B.
    const std::vector<Entry> list = {{0, 0}, {1, 1}, {2, 0}, {3, 1}};
    MissPruning::ActionList actions;
    for (const Entry& e : list) {
        auto action = std::make_unique<DamageAction>();
        action->SetData(nullptr, nullptr, Action::DataType::Normal, &cells[static_cast<size_t>(e.cell)], -1);
        actions.push_back(std::move(action));
    }
    const Action* secondOnA = actions[2].get();
    try {
        std::optional<MissPruning> pruning;
        // The pruning lives inside the try block, so unwinding destroys it before the checks run.
        // They therefore see the list that its destructor leaves.
        pruning.emplace(actions);
        pruning->Miss(0);
        throw std::runtime_error("an action failed");
    } catch (const std::runtime_error&) {
    }
    // Stops the test if the size is wrong, because the third element is read below. That element
    // is now the second action on B, moved up from position 3.
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_TRUE(std::none_of(actions.begin(), actions.end(), [&](const auto& a) { return a.get() == secondOnA; }));
    EXPECT_EQ(actions[2]->GetTarget(), &cells[1]);
}

}  // namespace korvane_miss_pruning_test
