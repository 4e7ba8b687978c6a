#pragma once
// One equipment place of the unit control panel: the equipped card's picture,
// its ammo count and ammo type, frames for plain, highlighted and equipped,
// and a dimmer while disabled. A tap goes to the HUD unless dimmed; a one-shot
// callback (the tutorial's) fires on the next tap either way.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/EnumNames.h"
#include "data/tables/CardData.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "engine/ui/EventSystem.h"
#include "hud/KeyedSprites.h"
#include "rules/units/ServerUnit.h"

namespace korv::engine {
class GameObject;
class Image;
class Text;
}  // namespace korv::engine
namespace korv::client {
class GameUIWidgetHost;
}

namespace KorvaneCommon::UI {

class EquipSlot : public korv::engine::UIBehaviour, public korv::engine::IPointerClickHandler {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using CardData = KorvaneServer::GameData::CardData;
    using EquipmentSlot = KorvaneServer::ServerUnit::EquipmentSlot;
    KORV_NESTED_ENUM(EquipSlotHand, int32_t, Left = 0, Right = 1, TwoHanded = 2)
    static void RegisterType();

    int32_t _index = 0;
    Ref<korv::engine::GameObject> _root;
    Ref<korv::engine::Image> _icon, _iconBack;
    Ref<korv::engine::GameObject> _normalBorder, _highlightedBorder, _equipedBorder;
    Ref<korv::engine::GameObject> _dimmer;
    Ref<korv::engine::GameObject> _ammoPanel;
    Ref<korv::engine::Text> _ammoLabel;
    Ref<korv::engine::Image> _ammoType;
    Ref<korv::engine::GameObject> _rageFire;
    std::vector<IndexedSprite> _ammoSprites;
    EquipSlotHand _hand = EquipSlotHand::Left;
    korv::engine::Color colorAmmoCountZero = korv::engine::Color::white();
    korv::engine::Color colorAmmoCount = korv::engine::Color::white();

    void Awake() override;
    void SetGameUI(korv::client::GameUIWidgetHost* gameUI) { _gameUI = gameUI; }
    // A card and its slot's ammo, or (without a card) an empty, disabled place.
    void SetSlotData(const CardData* cardData, const EquipmentSlot* slot);
    void SetEnabled(bool isEnabled);
    void SetHighlight(bool highlight);
    // Highlights the place when the card fits it.
    void SetHighlight(const CardData* card);
    void SetRageFireVisible(bool visible);
    // Obsolete.
    void SetCancelEnabled(bool isEnabled);
    void SetClickCallback(std::function<void()> callback) { _slotClickSingleCallback = std::move(callback); }
    void SetIndex(int32_t index) { _index = index; }
    void OnPointerClick(korv::engine::PointerEventData& data) override;

    int32_t Index() const { return _index; }
    const CardData* CurrentCardData() const { return _currentCardData; }
    bool IsDimmed() const;
    bool IsHighlighted() const { return _isHighlighted; }

private:
    korv::client::GameUIWidgetHost* _gameUI = nullptr;
    std::function<void()> _slotClickSingleCallback;
    const CardData* _currentCardData = nullptr;
    bool _hasShownData = false;
    bool _isHighlighted = false;
};

}  // namespace KorvaneCommon::UI
