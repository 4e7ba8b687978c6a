/*
 * Shows one equipment place and turns taps on it into HUD calls. SetSlotData rebuilds the whole
 * look from a card and its slot state, ending enabled or dimmed and without a highlight, so a
 * highlight has to be applied after it. The dimmer object itself stores the enabled state:
 * SetEnabled switches it, IsDimmed reads it back, and OnPointerClick uses that to decide whether
 * the HUD hears of the tap.
 */
#include "hud/EquipSlot.h"

#include <string>

#include "core/Log.h"
#include "data/tables/WeaponsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "hud/GameUIWidgetHost.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void EquipSlot::RegisterType() {
    engine::ComponentTypes::Register<EquipSlot>("EquipSlot")
        .Field("_index", &EquipSlot::_index)
        .Field("_root", &EquipSlot::_root)
        .Field("_icon", &EquipSlot::_icon)
        .Field("_iconBack", &EquipSlot::_iconBack)
        .Field("_normalBorder", &EquipSlot::_normalBorder)
        .Field("_highlightedBorder", &EquipSlot::_highlightedBorder)
        .Field("_equipedBorder", &EquipSlot::_equipedBorder)
        .Field("_dimmer", &EquipSlot::_dimmer)
        .Field("_ammoPanel", &EquipSlot::_ammoPanel)
        .Field("_ammoLabel", &EquipSlot::_ammoLabel)
        .Field("_ammoType", &EquipSlot::_ammoType)
        .Field("_rageFire", &EquipSlot::_rageFire)
        .Field("_ammoSprites", &EquipSlot::_ammoSprites)
        .Field("_hand", &EquipSlot::_hand)
        .Field("colorAmmoCountZero", &EquipSlot::colorAmmoCountZero)
        .Field("colorAmmoCount", &EquipSlot::colorAmmoCount);
}

namespace {
void SetObjectActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void EquipSlot::Awake() {
    // Data may arrive before Awake runs; clearing the place then would wipe it.
    if (!_hasShownData) SetSlotData(nullptr, nullptr);
}

void EquipSlot::SetSlotData(const CardData* cardData, const EquipmentSlot* slot) {
    _hasShownData = true;
    _currentCardData = cardData;
    // A card without an image name gets no picture or equipped frame, yet still counts as a card
    // below: it can show ammo and is not dimmed.
    const bool hasPicture = cardData && !cardData->imageName.empty();
    if (!hasPicture) {
        CardUI::ClearCardImage(_icon.get());
        SetObjectActive(_equipedBorder.get(), false);
        if (_icon) _icon->gameObject()->SetActive(false);
        if (_iconBack) _iconBack->gameObject()->SetActive(false);
    } else {
        SetObjectActive(_equipedBorder.get(), true);
        if (_icon) _icon->gameObject()->SetActive(true);
        CardUI::SetupCardImage(_icon.get(), cardData, nullptr, nullptr);
    }
    // The card's capacity only decides whether ammo is shown; the number comes from the slot. A
    // card with capacity 6 and a slot holding 2 shows "2"; with no slot it shows "0" in the zero
    // colour.
    if (cardData && cardData->ammoCapacity > 0) {
        SetObjectActive(_ammoPanel.get(), true);
        const int32_t left = slot ? slot->ammoCapacity : 0;
        if (_ammoLabel) {
            _ammoLabel->SetText(std::to_string(left));
            _ammoLabel->color = left < 1 ? colorAmmoCountZero : colorAmmoCount;
        }
        if (_ammoType) {
            const int32_t ammoType = cardData->weapon ? cardData->weapon->ammoType : 0;
            const IndexedSprite* match = nullptr;
            // Type 0, also used when the card has no weapon, never matches, even if the sprite
            // list has an entry with key 0. With duplicate keys the first entry wins.
            if (ammoType != 0)
                for (const IndexedSprite& entry : _ammoSprites)
                    if (entry.Key == ammoType) {
                        match = &entry;
                        break;
                    }
            if (match) _ammoType->sprite = match->Sprite;
            // Without a match the icon is hidden, so a sprite left from the previous card does not
            // show.
            _ammoType->gameObject()->SetActive(match != nullptr);
        }
    } else {
        SetObjectActive(_ammoPanel.get(), false);
    }
    SetEnabled(cardData != nullptr);
    SetHighlight(false);
}

void EquipSlot::SetEnabled(bool isEnabled) { SetObjectActive(_dimmer.get(), !isEnabled); }

bool EquipSlot::IsDimmed() const { return _dimmer && _dimmer->activeSelf(); }

void EquipSlot::SetHighlight(bool highlight) {
    _isHighlighted = highlight;
    SetObjectActive(_normalBorder.get(), !highlight);
    SetObjectActive(_highlightedBorder.get(), highlight);
    UIUtils::SetActive(_normalBorder.get(), !highlight);
    UIUtils::SetActive(_highlightedBorder.get(), highlight);
    // A highlighted place must accept taps, so the dimmer goes off. Removing the highlight does
    // not bring it back; that takes SetEnabled(false) or new slot data.
    if (highlight) SetEnabled(true);
}

void EquipSlot::SetHighlight(const CardData* card) {
    // A null card leaves the current highlight as it was rather than clearing it.
    if (!card) return;
    using HandType = CardData::HandType;
    bool fits = false;
    // A two-handed place accepts a card of any hand type; the switch below applies only to left
    // and right places.
    if (_hand == EquipSlotHand::TwoHanded) {
        fits = true;
    } else {
        switch (card->handType) {
            case HandType::None:
            case HandType::OneHanded:
            case HandType::TwoHanded:
            case HandType::PairHanded: fits = true; break;
            // For a left-handed card, the Left place lights up and the Right place loses its
            // highlight, since a misfit passes false to SetHighlight.
            case HandType::LeftHanded: fits = _hand == EquipSlotHand::Left; break;
            case HandType::RightHanded: fits = _hand == EquipSlotHand::Right; break;
            default: fits = false; break;
        }
    }
    SetHighlight(fits);
}

void EquipSlot::SetRageFireVisible(bool visible) {
    if (_rageFire) UIUtils::SetActive(_rageFire.get(), visible);
}

void EquipSlot::SetCancelEnabled(bool) { Log::Warning("Depricated"); }

void EquipSlot::OnPointerClick(engine::PointerEventData&) {
    korv::client::GameUIWidgetHost* gameUI = _gameUI ? _gameUI : korv::client::GameUIWidgetHost::Scene();
    if (!IsDimmed() && gameUI) gameUI->OnEquipSlotClick(this);
    if (_slotClickSingleCallback) {
        // Moved out and cleared before the call, so the callback fires once and may itself install
        // the next one through SetClickCallback without it being erased here.
        std::function<void()> callback = std::move(_slotClickSingleCallback);
        _slotClickSingleCallback = nullptr;
        callback();
    }
}

}  // namespace KorvaneCommon::UI
