/*
 * Turns rows of slot data into a placed map: it sizes the topology, puts the header on top, draws
 * the connecting paths and fills the slot views. Generate runs these steps in a fixed order, since
 * the header step can widen row 0 before the slots are placed by it. Positions are measured from
 * the middle of the map, with height / 2 as the top edge. Views are pooled and reused by later
 * builds.
 */
#include "progression/HeroPathTopologyGenerator.h"

#include <cmath>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPolyline.h"
#include "progression/HeroPathSlot.h"
#include "progression/HeroPathTopology.h"

namespace KorvaneClient::UI {

namespace engine = korv::engine;
using engine::Vector2;
using KorvaneCommon::RowData;
using KorvaneCommon::SlotData;
using KorvaneCommon::UI::HeroPathSlot;
using KorvaneCommon::UI::HeroPathTopology;

void HeroPathTopologyGenerator::RegisterType() {
    engine::ComponentTypes::Register<HeroPathTopologyGenerator>("HeroPathTopologyGenerator")
        .Field("_initialPadding", &HeroPathTopologyGenerator::_initialPadding)
        .Field("_bottomPadding", &HeroPathTopologyGenerator::_bottomPadding)
        .Field("_rowsPadding", &HeroPathTopologyGenerator::_rowsPadding)
        .Field("_slotsPadding", &HeroPathTopologyGenerator::_slotsPadding)
        .Field("_slotSize", &HeroPathTopologyGenerator::_slotSize)
        .Field("_paddingAfterSlot", &HeroPathTopologyGenerator::_paddingAfterSlot)
        .Field("_topology", &HeroPathTopologyGenerator::_topology)
        .Field("_topologyLayoutElement", &HeroPathTopologyGenerator::_topologyLayoutElement)
        .Field("_slotPrefab", &HeroPathTopologyGenerator::_slotPrefab);
}

void HeroPathTopologyGenerator::Generate(std::vector<RowData> rows) {
    _rows = std::move(rows);
    // One step for the header and one for each row, less the padding that would follow the last
    // row: 3 rows take 4 steps minus one _rowsPadding.
    const float height =
        _bottomPadding + _initialPadding + RowStep() * static_cast<float>(_rows.size() + 1) - _rowsPadding;
    if (engine::LayoutElement* element = _topologyLayoutElement.get()) element->SetMinHeight(height);
    HeroPathTopology* topology = _topology.get();
    if (!topology) return;
    if (engine::RectTransform* rect = topology->Rect()) rect->SetSizeDelta({rect->sizeDelta().x, height});
    topology->ResetView();
    GenerateHeader(height);
    GeneratePaths(height / 2);
    engine::Canvas::ForceUpdateCanvases();
}

// Centres a row of maxCount places around x = 0. With an odd count of 3, indices 0, 1, 2 give -w,
// 0, w. With an even count of 4 no place falls on the centre, and indices 0 to 3 give -1.5w,
// -0.5w, 0.5w, 1.5w. The row + 1 in y leaves the first step to the header.
Vector2 HeroPathTopologyGenerator::FindPointCoordinate(int row, int index, int maxCount, float topPoint) const {
    const float w = SlotStep();
    const int k = index - maxCount / 2;
    float x;
    if (maxCount % 2 != 0) x = w * static_cast<float>(k);
    else if (k >= 0) x = w * static_cast<float>(k) + w / 2;
    else x = w * static_cast<float>(k + 1) - w / 2;
    const float y = topPoint - _initialPadding - _slotSize.y / 2 - RowStep() * static_cast<float>(row + 1);
    return {x, y};
}

std::vector<Vector2> HeroPathTopologyGenerator::PathPoints(Vector2 from, Vector2 to, float jogY) const {
    // Points in the same column, within 0.01, get a straight line. Otherwise the path goes down,
    // across and down: (0, 100) to (50, 0) with jogY 80 passes (0, 80) and (50, 80).
    if (std::fabs(to.x - from.x) > 0.01f) return {from, {from.x, jogY}, {to.x, jogY}, to};
    return {from, to};
}

// Needs a topology, which the callers check. The index is the polyline's place in the opened
// layer, and the slot view keeps it so that it can light the path later. Without an opened layer
// no index is recorded.
void HeroPathTopologyGenerator::AddPath(std::vector<Vector2> points, bool highlighted, HeroPathSlot* from) {
    HeroPathTopology* topology = _topology.get();
    engine::UIPolyline* possible = topology->PossiblePaths.get();
    engine::UIPolyline* opened = topology->OpenedPaths.get();
    if (possible) possible->AddPolyline(points);
    if (!opened) return;
    opened->AddPolyline(std::move(points));
    const int index = static_cast<int>(opened->polylines.size()) - 1;
    if (highlighted) opened->AddIndex(index);
    if (from) from->Paths.push_back(index);
}

void HeroPathTopologyGenerator::GenerateHeader(float height) {
    HeroPathTopology* topology = _topology.get();
    const float headerY = height / 2 - _initialPadding - _slotSize.y / 2;
    if (topology && topology->Header)
        if (engine::RectTransform* rect = topology->Header->Rect()) rect->SetAnchoredPosition({0, headerY});
    if (!topology || _rows.empty() || _rows[0].Slots.empty()) return;
    RowData& first = _rows[0];
    // The row must be at least as wide as its slot count for the centring to hold. The change
    // stays in _rows, so GeneratePaths places row 0 with the same width that these header paths
    // use.
    first.MaxSlots = std::max(first.MaxSlots, static_cast<int32_t>(first.Slots.size()));
    const Vector2 header{0, headerY};
    for (const SlotData& slot : first.Slots) {
        const Vector2 centre = FindPointCoordinate(0, slot.Position, first.MaxSlots, height / 2);
        // Header paths are highlighted from the start and belong to no slot view, so claiming does
        // not change them.
        AddPath(PathPoints(header, centre, headerY - _paddingAfterSlot), true, nullptr);
    }
    if (topology->PossiblePaths) topology->PossiblePaths->SetVerticesDirty();
    if (topology->OpenedPaths) topology->OpenedPaths->SetVerticesDirty();
}

// Without a prefab the pool simply does not grow, and GeneratePaths then has fewer views than
// slots.
void HeroPathTopologyGenerator::AddSlots(int count) {
    HeroPathTopology* topology = _topology.get();
    const HeroPathSlot* prefab = _slotPrefab.get();
    if (!prefab) return;
    engine::Transform* parent = topology && topology->SlotsContainer ? topology->SlotsContainer.get() : nullptr;
    for (int i = 0; i < count; ++i) {
        HeroPathSlot* view = engine::World::Current().Instantiate(prefab, parent);
        view->SetTopology(topology);
        _slots.emplace_back(view);
    }
}

void HeroPathTopologyGenerator::GeneratePaths(float topPoint) {
    HeroPathTopology* topology = _topology.get();
    if (!topology) return;
    size_t shown = 0;
    for (const RowData& row : _rows) shown += row.Slots.size();
    // The pool only grows: after a build with 12 slots, one with 9 reuses the first 9 views and
    // deactivates the other 3.
    if (_slots.size() < shown) AddSlots(static_cast<int>(shown - _slots.size()));
    std::vector<HeroPathSlot*> active;
    for (size_t i = 0; i < _slots.size(); ++i) {
        HeroPathSlot* view = _slots[i].get();
        if (!view) continue;
        view->ResetView();
        // Activation comes before SetData, which may hide a claimed slot without a reward again.
        view->gameObject()->SetActive(i < shown);
        if (i < shown) active.push_back(view);
    }
    topology->SetSlots(active);
    size_t next = 0;
    const int rowCount = static_cast<int>(_rows.size());
    for (int r = 0; r < rowCount; ++r) {
        const RowData& row = _rows[static_cast<size_t>(r)];
        for (const SlotData& slot : row.Slots) {
            // Keeps the lookup in range when the pool could not supply a view for each slot.
            if (next >= active.size()) return;
            HeroPathSlot* view = active[next++];
            const Vector2 centre = FindPointCoordinate(slot.Row, slot.Position, row.MaxSlots, topPoint);
            for (const KorvaneCommon::SlotConnectionPoint& link : slot.Connections) {
                // In a link, y is the target row and x the place within it; links to rows outside
                // the map are dropped.
                if (link.y < 0 || link.y >= rowCount) continue;
                const Vector2 target =
                    FindPointCoordinate(link.y, link.x, _rows[static_cast<size_t>(link.y)].MaxSlots, topPoint);
                // The jog steps one slot width (not height) lower for each row the path skips.
                const float jogY =
                    centre.y - (_paddingAfterSlot + (_slotSize.x + _rowsPadding) * static_cast<float>(link.y - r - 1));
                AddPath(PathPoints(centre, target, jogY), false, view);
            }
            // Has to follow the link loop: SetData lights a claimed slot's paths by the indices
            // AddPath has just stored, and an earlier call would find none.
            view->SetData(slot);
            if (engine::RectTransform* rect = engine::AsRect(view->gameObject()->transform()))
                rect->SetAnchoredPosition(centre);
        }
    }
    if (topology->PossiblePaths) topology->PossiblePaths->SetVerticesDirty();
    if (topology->OpenedPaths) topology->OpenedPaths->SetVerticesDirty();
}

}  // namespace KorvaneClient::UI
