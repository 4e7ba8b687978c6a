#pragma once
// One cell of the battle board: its position, its flags and the cells the level
// links to it. Each position holds one cell object, so identity and equality agree.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/board/CellLinks.h"

namespace KorvaneServer {
class ServerUnit;
}

namespace KorvaneServer::GameData {

// How often the cells of one grid changed, for the results worked out from them and kept
// (paths, lines of fire): a kept result holds while the count it was found at stands.
struct GridChanges {
    // Busy flags and occupants, and the grid's cells themselves.
    uint64_t occupancy = 0;
    // Shootable flags, and the grid's cells themselves.
    uint64_t shooting = 0;
    // The grid's cells themselves and their links.
    uint64_t layout = 0;
};

class CellData {
public:
    // The client's view of a cell redraws it through this.
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void SetBusy(bool isBusy) = 0;
        virtual void SetShootable(bool isShootable) = 0;
        virtual void SetCanJumpOver(bool canJumpOver) = 0;
    };

    int32_t i = 0;
    int32_t j = 0;
    // While set the cell cannot be made free (a wreck keeps blocking).
    bool alwaysBusy = false;
    // The linked cells in link order; movement goes only along these. Links changed once the
    // board is in play are counted with the grid's CountGridChange.
    CellLinks neighbours;
    IListener* listener = nullptr;

    CellData() = default;
    CellData(int32_t i, int32_t j) : i(i), j(j) {}
    // A cell as a level file makes it: its flags are set before any grid or listener counts them.
    CellData(int32_t i, int32_t j, bool isBusy, bool isShootable, bool canJumpOver)
        : i(i), j(j), _isBusy(isBusy), _isShootable(isShootable), _canJumpOver(canJumpOver) {}

    bool isBusy() const { return _isBusy; }
    // A request to clear the flag is ignored while alwaysBusy is set.
    void SetIsBusy(bool value);
    bool isShootable() const { return _isShootable; }
    void SetIsShootable(bool value);
    bool canJumpOver() const { return _canJumpOver; }
    void SetCanJumpOver(bool value);

    ServerUnit* occupant() const { return _occupant; }
    // Also marks the cell busy or free (subject to alwaysBusy).
    void SetOccupant(ServerUnit* unit);

    // Same position; false for null.
    bool Equals(const CellData* other) const { return other && other->i == i && other->j == j; }
    // "(i , j)".
    std::string ToString() const;

    // The counts this cell's changes add to (those of the grid that holds it); none for a cell
    // no grid holds.
    const GridChanges* Changes() const { return _changes.get(); }
    // From now on the cell's changes count in these; leaving other counts is a change to them.
    void CountChangesIn(std::shared_ptr<GridChanges> changes);

private:
    std::shared_ptr<GridChanges> _changes;
    bool _isBusy = false;
    bool _isShootable = false;
    bool _canJumpOver = false;
    ServerUnit* _occupant = nullptr;
};

}  // namespace KorvaneServer::GameData
