#pragma once
// The links of a grid's cells by position, as the path search follows them: for every link
// the linked cell, its position's index, its place and the link's step cost. Made from the
// cells' own links once a change of the grid's cells or links; a search then reads no cell
// to find where a link leads or what it costs.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace KorvaneServer::GameData {

class CellData;
class CellMapData;

struct GridLink {
    CellData* cell;
    int32_t position;  // i * cellNumJ + j
    int32_t cost;      // the Manhattan distance of the linked cells
    int32_t i;
    int32_t j;
};

class GridLinks {
public:
    // The links of every cell of map; usable only when each link joins two cells the map
    // holds at their positions, both counting their changes in the map's (else a search
    // follows the cells' own links).
    void Make(const CellMapData& map);
    // A table filled link by link instead, as a level's link records make the cells' links:
    // Start with every position's count of links (position p's at counts[p + 1], counts[0] 0),
    // Add each position's links in its cell's link order, then Finish. It is the table Make
    // gives for those cells' links when every link so added is what Make makes of the cell's
    // link at that place.
    void Start(std::vector<uint32_t> counts);
    void Add(int32_t from, const GridLink& link) { _links[_first[static_cast<size_t>(from) + 1]++] = link; }
    void Finish() { _usable = true; }
    bool Usable() const { return _usable; }
    // Whether the steps of one between the cells are the grid's: in a usable table, every cell's
    // links of cost one lead to exactly the cells the grid holds beside it (up, down, left and
    // right), so a walk along them reaches the cells a walk over the grid does, at the same
    // number of steps.
    // map: the map the table was made from (worked out at the first look after Make).
    bool StepsFollowGrid(const CellMapData& map) const;
    // The links of the cell at position, in the cell's link order (usable tables only).
    std::span<const GridLink> Of(int32_t position) const {
        return {_links.get() + _first[static_cast<size_t>(position)],
                _links.get() + _first[static_cast<size_t>(position) + 1]};
    }

private:
    bool _usable = false;
    mutable int8_t _stepsFollowGrid = -1;  // -1 until worked out
    // Position p's links are [_first[p], _first[p + 1]); while filling, _first[p + 1] is where
    // p's next link goes.
    std::vector<uint32_t> _first;
    std::unique_ptr<GridLink[]> _links;  // room for _room links, the first _first.back() made
    size_t _room = 0;
};

}  // namespace KorvaneServer::GameData
