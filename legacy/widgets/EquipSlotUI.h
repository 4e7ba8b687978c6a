#pragma once
// One equipment slot of a unit in the older battle HUD: the equipped card's
// picture, its shots left as digit sprites and its ammunition type, a normal
// look and a big one for a two-handed weapon (which covers the neighbour
// slot, so that slot hides), highlighted and disabled (dimmed) states.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace KorvaneServer::GameData {
class CardData;
}
namespace korv::engine {
class GameObject;
class UIButtonMessage;
class UISprite;
class UITexture;
}  // namespace korv::engine
class Unit;

class EquipSlotUI : public korv::engine::Behaviour {
public:
    enum class EquipSlotHand { Left = 0, Right = 1 };
    struct EquipSlotVisual {
        korv::engine::Ref<korv::engine::GameObject> root;
        korv::engine::Ref<korv::engine::UITexture> icon;
        korv::engine::Ref<korv::engine::UISprite> iconBack;
        korv::engine::Ref<korv::engine::GameObject> normalBorder, highlightedBorder, dimmer, ammoPanel;
        // Its sprite's name is the shots left.
        korv::engine::Ref<korv::engine::UISprite> ammoLabel;
        korv::engine::Ref<korv::engine::UISprite> ammoType;
        korv::engine::Ref<korv::engine::GameObject> rageFire;
    };
    static void RegisterType();

    // Which equipment slot of the unit it shows.
    int index = 0;
    EquipSlotVisual normalSlot, bigSlot;
    korv::engine::Ref<EquipSlotUI> neighborSlot;
    // Sprite-name prefix of the ammunition type icons ("<prefix><type number>").
    std::string ammoTypePrefix;
    EquipSlotHand hand = EquipSlotHand::Left;

    void SetCurrentEquipSlotVisual(const KorvaneServer::GameData::CardData* card);
    void UpdateEquip(Unit* unit);
    // The click on or off; the dimmer shows while off.
    void SetEnabled(bool on);
    void SetHighlight(bool on);
    // Highlighted when the slot would take the card.
    void SetHighlight(const KorvaneServer::GameData::CardData* card);
    void SetCancelEnabled(bool on);
    void SetRageFireVisible(bool visible);
    void OnSlotClick();
    const EquipSlotVisual* CurrentSlot() const { return _currentSlot; }

    void Awake() override;

private:
    EquipSlotVisual* _currentSlot = nullptr;
    korv::engine::Ref<korv::engine::UIButtonMessage> _messager;
};
