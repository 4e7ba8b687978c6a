#include "rules/board/KeptPaths.h"

namespace KorvaneServer::PathFind {

const CellPath::Ptr* KeptPaths::Find(const Search& search, uint64_t occupancy,
                                     const std::vector<const CellData*>& mines) const {
    if (occupancy != _occupancy) return nullptr;
    for (const Entry& entry : _entries)
        if (entry.search == search && entry.mines == mines) return &entry.path;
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
