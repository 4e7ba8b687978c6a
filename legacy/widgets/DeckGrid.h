#pragma once
// The older deck editor's grid of card slots: the cards of one upgrade chain
// stand together at the place of the first of them, lowest level first,
// other cards keep their order, and a special card may stand first. After a
// layout the grid's panel springs back over it (when it keeps within it).

#include <cstdint>
#include <vector>

#include "engine/oldui/OldWidgets.h"

class DeckGrid : public korv::engine::UIGrid {
public:
    static void RegisterType();

    DeckGrid() { sorting = Sorting::Custom; }
    // -1 for none; asks for a layout at the next frame.
    void SetSpecialFirstCardId(int32_t specialFirstCardId);
    int32_t SpecialFirstCardId() const { return _specialFirstCardId; }
    void Sort(std::vector<korv::engine::Transform*>& list) const override;
    void Reposition() override;

    void Update() override;

private:
    int32_t _specialFirstCardId = -1;
    bool _repositionNow = false;
};
