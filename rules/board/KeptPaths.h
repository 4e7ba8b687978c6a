#pragma once
// The last few paths a board's searches found, each with the search that found it, for
// as long as the grid's occupancy count stands: a search asked again on a board that has
// not changed since gives the same path. A battle asks the same search again when a move
// is checked before the battle checks it once more, and when a unit thinks again after a
// command that moved nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/board/CellPath.h"

namespace KorvaneServer {
class ServerUnit;
}

namespace KorvaneServer::PathFind {

class KeptPaths {
public:
    using CellData = GameData::CellData;

    // What a search reads besides the grid's cells: the mover (its cells' occupant), its size,
    // its board, the ends and the search's options.
    struct Search {
        const ServerUnit* unit;
        int32_t unitSize;
        const void* unitBoard;
        const CellData* start;
        const CellData* destination;
        bool isJump;
        int32_t maxLength;
        bool ignoreOccupied;
        bool operator==(const Search&) const = default;
    };

    // The path kept for the search while the occupancy count is `occupancy` and the mover's
    // own step mines stand on `mines`; null when none is kept (a kept "no path" is a null Ptr).
    // A search with a limit is also answered by the same search kept with none or a higher
    // one whose path is within the limit: the limited search finds that very path.
    const CellPath::Ptr* Find(const Search& search, uint64_t occupancy,
                              const std::vector<const CellData*>& mines) const;
    // Keeps what the search found at that count; the paths kept at another count are dropped.
    void Keep(const Search& search, uint64_t occupancy, const std::vector<const CellData*>& mines,
              CellPath::Ptr path);
    size_t Count() const { return _entries.size(); }

    static constexpr size_t CAPACITY = 8;

private:
    struct Entry {
        Search search;
        std::vector<const CellData*> mines;
        CellPath::Ptr path;
    };
    uint64_t _occupancy = 0;
    std::vector<Entry> _entries;
    size_t _next = 0;  // the entry a new path replaces once CAPACITY are kept
};

}  // namespace KorvaneServer::PathFind
