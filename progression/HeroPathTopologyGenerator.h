#pragma once
// Lays out the hero path: the map's height, the header and its paths to row 0,
// the slot views (a pool that only grows) at their centres and the paths
// between linked slots, all relative to the centre of the map's rectangle.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "engine/maths/Vector.h"
#include "progression/HeroPathRows.h"

namespace korv::engine {
class LayoutElement;
}

namespace KorvaneCommon::UI {
class HeroPathSlot;
class HeroPathTopology;
}  // namespace KorvaneCommon::UI

namespace KorvaneClient::UI {

class HeroPathTopologyGenerator : public korv::engine::Behaviour {
public:
    static void RegisterType();

    void Generate(std::vector<KorvaneCommon::RowData> rows);
    void GenerateHeader(float height);
    void GeneratePaths(float topPoint);
    void AddSlots(int count);
    korv::engine::Vector2 FindPointCoordinate(int row, int index, int maxCount, float topPoint) const;

    const std::vector<KorvaneCommon::RowData>& Rows() const { return _rows; }
    const std::vector<korv::engine::Ref<KorvaneCommon::UI::HeroPathSlot>>& Pool() const { return _slots; }

    // Set in the scene.
    float _initialPadding = 30;
    float _bottomPadding = 42;
    float _rowsPadding = 42;
    float _slotsPadding = 42;
    korv::engine::Vector2 _slotSize{55, 55};
    float _paddingAfterSlot = 55;
    korv::engine::Ref<KorvaneCommon::UI::HeroPathTopology> _topology;
    korv::engine::Ref<korv::engine::LayoutElement> _topologyLayoutElement;
    korv::engine::TemplateRef<KorvaneCommon::UI::HeroPathSlot> _slotPrefab;

private:
    // The horizontal distance between slot centres and the vertical one between rows.
    float SlotStep() const { return _slotsPadding + _slotSize.x; }
    float RowStep() const { return _slotSize.y + _rowsPadding; }
    // A path from one centre to another: straight when they share their x, else down a jog first.
    std::vector<korv::engine::Vector2> PathPoints(korv::engine::Vector2 from, korv::engine::Vector2 to, float jogY) const;
    void AddPath(std::vector<korv::engine::Vector2> points, bool highlighted, KorvaneCommon::UI::HeroPathSlot* from);

    std::vector<korv::engine::Ref<KorvaneCommon::UI::HeroPathSlot>> _slots;
    std::vector<KorvaneCommon::RowData> _rows;
};

}  // namespace KorvaneClient::UI
