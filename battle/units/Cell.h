#pragma once
// One cell of the battle board in the scene: its centre and size, its board
// indices, its neighbours, the rules flags it mirrors from its rules cell
// (busy, shootable, can be jumped over) and the highlight it shows. The cell
// hides itself when created and shows only what SetMaterial asks for: a move,
// range, arrow or grid highlight never on a busy cell (unless asked), a target
// or area highlight also there.

#include <cstdint>
#include <vector>

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/maths/Vector.h"
#include "rules/board/CellData.h"

namespace korv::engine {
class Renderer;
}

class Cell : public korv::engine::Behaviour, public KorvaneServer::GameData::CellData::IListener {
public:
    using CellData = KorvaneServer::GameData::CellData;

    static constexpr const char* TYPE_NAME = "Cell";

    // The highlights a cell shows; each has its material in MaterialManager.
    KORV_NESTED_ENUM(Materials, int32_t,
        None = 0,
        MoveNormal = 1,
        MoveSelected = 2,
        MoveEnd = 3,
        TargetNormal = 4,
        TargetSelected = 5,
        TargetSelectedFriend = 6,
        TargetRadius = 7,
        TargetRadiusFriend = 8,
        TargetRange = 9,
        ArrowUp = 10,
        ArrowUpSelected = 11,
        ArrowRight = 12,
        ArrowRightSelected = 13,
        ArrowDown = 14,
        ArrowDownSelected = 15,
        ArrowLeft = 16,
        ArrowLeftSelected = 17,
        ExtendedRange = 18,
    )
    KORV_NESTED_ENUM(Mask, int32_t, OBSTACLE = 1)

    // The player's grid is shown: a cell without a highlight shows the grid material.
    bool visibleGrid = false;
    // World position of the centre, taken from the node when the cell is created.
    korv::engine::Vector3 position;
    // Edge length in world units.
    float size = 1;
    std::vector<korv::engine::Ref<Cell>> neighbours;
    bool isBusy = false;
    bool isShootable = true;
    bool canJumpOver = true;
    // Board indices, set by the cell map.
    int32_t i = 0;
    int32_t j = 0;

    // Cells take their position before anything that reads it: their type
    // runs first (the map builds its table when it is created).
    static void RegisterType();

    CellData* data() const { return _data; }
    // Links the rules cell: this cell becomes its listener and copies its flags.
    void SetData(CellData* data);

    // The rules cell's flags; the shown highlight is not refreshed.
    void SetBusy(bool busy) override { isBusy = busy; }
    void SetShootable(bool shootable) override { isShootable = shootable; }
    void SetCanJumpOver(bool jumpOver) override { canJumpOver = jumpOver; }

    // Shows the highlight (None: the grid tile when the grid is visible, else nothing).
    void SetMaterial(Materials matId, bool alwaysShowBusy);
    Materials currentMaterial() const { return _currentMaterial; }
    // Sets visibleGrid; a cell without a highlight shows or hides its grid tile.
    void SetVisibleGrid(bool visible);

    // ---- neighbours ----
    const std::vector<korv::engine::Ref<Cell>>& GetAllNeighbours() const { return neighbours; }
    // Not an absent cell, this cell or one already listed (same indices).
    void AddNeighbour(Cell* cell);
    void RemoveNeighbour(Cell* cell);
    bool IsNeighbour(const Cell* cell) const;
    bool HasNullNeighbours() const;
    void RemoveNullNeighbours();
    // One cell size away along one axis and aligned on the other, within half a world unit.
    bool CanBeNeighbour(const Cell* other) const;
    // Strictly inside the cell's square in x and z; height is ignored.
    bool IsInside(korv::engine::Vector3 pos) const;

    void Awake() override;
    void OnDestroy() override;

private:
    // The renderer is enabled when shown and either showBusy is set or the cell is free.
    void ShowCell(bool show, bool showBusy);

    CellData* _data = nullptr;
    Materials _currentMaterial = Materials::None;
    korv::engine::Renderer* _renderer = nullptr;
};
