/*
 * Keeps a board cell's scene side: its cached position, its highlight and its links to adjacent
 * cells. SetData copies the rule flags from the cell's data and registers the cell as listener,
 * which OnDestroy undoes. Highlight changes go through SetMaterial, which picks the material and
 * leaves the final visibility to ShowCell, where the busy flag has its say.
 */
#include "battle/units/Cell.h"

#include <algorithm>
#include <cmath>

#include "battle/units/MaterialManager.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "shell/ApplicationWrapper.h"

using korv::engine::Vector3;

namespace {

// Cells read their node before the map (and everything else) reads them.
constexpr int kCellExecutionOrder = -200;
// World units of slack, used both for the sideways offset and for the distance between
// neighbouring cells.
constexpr float kNeighbourTolerance = 0.5f;

// Within the open interval centre ± tolerance.
bool StrictlyNear(float value, float centre) { return value > centre - kNeighbourTolerance && value < centre + kNeighbourTolerance; }

}  // namespace

void Cell::RegisterType() {
    korv::engine::ComponentTypes::Register<Cell>(TYPE_NAME)
        .Order(kCellExecutionOrder)
        .Field("visibleGrid", &Cell::visibleGrid)
        .Field("size", &Cell::size)
        .Field("neighbours", &Cell::neighbours)
        .Field("isBusy", &Cell::isBusy)
        .Field("isShootable", &Cell::isShootable)
        .Field("canJumpOver", &Cell::canJumpOver);
}

void Cell::Awake() {
    // The distance tests read this copy, not the transform, so a cell moved later is still judged
    // by the place it woke at.
    position = transform()->position();
    _renderer = GetComponent<korv::engine::Renderer>();
    SetEnabled(false);
    // Comes after the renderer lookup, since ShowCell does nothing without a renderer.
    ShowCell(false, false);
}

void Cell::SetData(CellData* data) {
    _data = data;
    // With null data the three flags below keep their last values.
    if (!data) return;
    data->listener = this;
    isBusy = data->isBusy();
    isShootable = data->isShootable();
    canJumpOver = data->canJumpOver();
}

void Cell::SetMaterial(Materials matId, bool alwaysShowBusy) {
    korv::engine::Material* material = nullptr;
    if (MaterialManager* manager = MaterialManager::Instance()) {
        material = manager->CellMaterial(matId);
        if (matId == Materials::None && !manager->cellGrid) ShowCell(false, false);
    }
    if (_renderer) _renderer->SetSharedMaterial(material);
    if (matId != Materials::None || visibleGrid) {
        // This is a range test on enum order, so the target highlights have to stay contiguous
        // between these two values. They show on busy cells too, where a move target is usually
        // occupied by a unit.
        const bool targetHighlight = matId >= Materials::TargetNormal && matId <= Materials::TargetRadiusFriend;
        ShowCell(true, targetHighlight || alwaysShowBusy);
    } else {
        ShowCell(false, false);
    }
    _currentMaterial = matId;
}

void Cell::SetVisibleGrid(bool visible) {
    visibleGrid = visible;
    // Only a cell without a highlight is refreshed; a highlighted one picks up the new setting
    // when its material next returns to None.
    if (_currentMaterial == Materials::None) SetMaterial(Materials::None, false);
}

void Cell::ShowCell(bool show, bool showBusy) {
    // Worked out at the time of the call: a later change of isBusy shows only after another call.
    // A busy cell with show true and showBusy false stays hidden.
    if (_renderer) _renderer->SetEnabled(show && (showBusy || !isBusy));
}

// ---- neighbours ----

void Cell::AddNeighbour(Cell* cell) {
    // The link goes one way; the other cell needs its own call.
    if (!cell || cell == this || IsNeighbour(cell)) return;
    neighbours.emplace_back(cell);
}

void Cell::RemoveNeighbour(Cell* cell) {
    auto found = std::find(neighbours.begin(), neighbours.end(), cell);
    if (found != neighbours.end()) neighbours.erase(found);
}

bool Cell::IsNeighbour(const Cell* cell) const {
    if (!cell) return false;
    return std::any_of(neighbours.begin(), neighbours.end(), [cell](const korv::engine::Ref<Cell>& n) {
        // Compares grid coordinates, not identity, so two cell objects with the same i and j count
        // as one neighbour.
        return n && n->i == cell->i && n->j == cell->j;
    });
}

bool Cell::HasNullNeighbours() const {
    return std::any_of(neighbours.begin(), neighbours.end(), [](const korv::engine::Ref<Cell>& n) { return !n; });
}

void Cell::RemoveNullNeighbours() {
    std::erase_if(neighbours, [](const korv::engine::Ref<Cell>& n) { return !n; });
}

bool Cell::CanBeNeighbour(const Cell* other) const {
    if (!other || other == this) return false;
    const Vector3 a = position, b = other->position;
    const float s = size;
    // One axis must line up while the other differs by about one cell size. With size 2 and this
    // cell at (0, 0), a cell at x 2.3, z 0.4 qualifies, while the diagonal at (2, 2) fails both
    // tests.
    if (std::fabs(a.x - b.x) <= kNeighbourTolerance && (StrictlyNear(a.z - s, b.z) || StrictlyNear(a.z + s, b.z)))
        return true;
    return std::fabs(a.z - b.z) <= kNeighbourTolerance && (StrictlyNear(a.x - s, b.x) || StrictlyNear(a.x + s, b.x));
}

bool Cell::IsInside(Vector3 pos) const {
    // Height is ignored and the edges are excluded: with size 2 around 0, x 0.99 is inside and 1
    // is not.
    return std::fabs(pos.x - position.x) < size / 2 && std::fabs(pos.z - position.z) < size / 2;
}

void Cell::OnDestroy() {
    // The listener is cleared only if it is still this cell, so another cell that has taken over
    // the data stays registered.
    if (_data && _data->listener == this) _data->listener = nullptr;
    for (const korv::engine::Ref<Cell>& neighbour : neighbours) {
        // This edits the neighbour's list, not the one being looped over.
        if (neighbour) neighbour->RemoveNeighbour(this);
        else
            Log::Debug("Cell null neighbour " + name() + " Apllication " + ApplicationWrapper::loadedLevelName());
    }
}
