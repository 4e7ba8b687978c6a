#pragma once
// The acting unit's two equipment places (left and right hand), or the one
// wide place that stands for both while a two-handed card is equipped.

#include <cstdint>
#include <vector>

#include "data/tables/CardData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "rules/units/ServerUnit.h"

class Unit;

namespace korv::engine {
class CanvasGroup;
}

namespace KorvaneCommon::UI {

class EquipSlot;

class EquipSlotsPanel : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using CardData = KorvaneServer::GameData::CardData;
    using EquipmentSlot = KorvaneServer::ServerUnit::EquipmentSlot;
    static void RegisterType();

    std::vector<Ref<EquipSlot>> _normalSlots;
    Ref<EquipSlot> _bigSlot;
    bool _mustBeHidden = false;
    Ref<korv::engine::CanvasGroup> _canvasGroup;

    // Rebuilds the places from the unit's equipment; without a unit the panel hides.
    void UpdateEquip(::Unit* unit);
    void SetHighlight(int32_t index, bool isActive);
    void LockSlots(bool isLock);
    void HideBigSlot();
    void EquipBigSlot(const CardData* cardData, const EquipmentSlot* slot, int32_t index);

    const std::vector<Ref<EquipSlot>>& NormalSlots() const { return _normalSlots; }
    EquipSlot* BigSlot() const { return _bigSlot.get(); }
    bool MustBeHidden() const { return _mustBeHidden; }
    void SetMustBeHidden(bool value) { _mustBeHidden = value; }
    bool IsBigSlotUsed() const { return _isBigSlotUsed; }

private:
    bool _isBigSlotUsed = false;
};

}  // namespace KorvaneCommon::UI
