#pragma once
// The hero path's map: the header, the two path layers (every possible path,
// and the opened ones: only the highlighted indices are drawn) and the slot
// views in map order. Both layers get every path in the same order, so an
// index names the same path in both.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class RectTransform;
class UIPolyline;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class HeroPathSlot;

// The header above row 0; only its rectangle is read.
class HeroPathHeader : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::RectTransform* Rect() const;
};

class HeroPathTopology : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::RectTransform* Rect() const;
    // Empties both layers' polylines and the highlighted set.
    void ResetView();
    void SetSlots(std::vector<HeroPathSlot*> slots);
    // The first view of that slot becomes claimed, and the views of the slots it leads to openable.
    void AddOpenedSlots(int32_t slotId);
    const std::vector<korv::engine::Ref<HeroPathSlot>>& Slots() const { return _slots; }

    // Set in the scene.
    korv::engine::Ref<HeroPathHeader> Header;
    korv::engine::Ref<korv::engine::UIPolyline> PossiblePaths;
    korv::engine::Ref<korv::engine::UIPolyline> OpenedPaths;
    korv::engine::Ref<korv::engine::RectTransform> SlotsContainer;

private:
    std::vector<korv::engine::Ref<HeroPathSlot>> _slots;
};

}  // namespace KorvaneCommon::UI
