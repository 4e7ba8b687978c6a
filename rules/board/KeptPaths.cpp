#include "rules/board/KeptPaths.h"

namespace KorvaneServer::PathFind {

namespace {

// Whether a search with the limit `asked` finds the path the kept search found: it is the same
// search, or the same but for a limit no lower (none: -1), and the path found is within the
// asked limit. The search with the lower limit enters the very steps of cost within it that the
// other enters, in the same order, at most adding some it never takes before the path found (an
// entry a goal entry of a higher cost kept out leaves after the goal entry that ends the search),
// and no step of a greater cost leads to one of a lower: it takes the same steps up to the end of
// the same path.
bool FindsKeptPath(const KeptPaths::Search& kept, const CellPath::Ptr& path, const KeptPaths::Search& asked) {
    if (kept.maxLength == asked.maxLength) return kept == asked;
    if (asked.maxLength < 0 || (kept.maxLength != -1 && kept.maxLength < asked.maxLength)) return false;
    if (!path || path->TotalCost() > asked.maxLength) return false;
    KeptPaths::Search same = kept;
    same.maxLength = asked.maxLength;
    return same == asked;
}

}  // namespace

const CellPath::Ptr* KeptPaths::Find(const Search& search, uint64_t occupancy,
                                     const std::vector<const CellData*>& mines) const {
    if (occupancy != _occupancy) return nullptr;
    for (const Entry& entry : _entries)
        if (FindsKeptPath(entry.search, entry.path, search) && entry.mines == mines) return &entry.path;
    return nullptr;
}

void KeptPaths::Keep(const Search& search, uint64_t occupancy, const std::vector<const CellData*>& mines,
                     CellPath::Ptr path) {
    if (occupancy != _occupancy) {
        _entries.clear();
        _next = 0;
        _occupancy = occupancy;
    }
    Entry entry{search, mines, std::move(path)};
    if (_entries.size() < CAPACITY) {
        _entries.push_back(std::move(entry));
        return;
    }
    _entries[_next] = std::move(entry);
    _next = (_next + 1) % CAPACITY;
}

}  // namespace KorvaneServer::PathFind
