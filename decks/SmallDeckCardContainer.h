#pragma once
// One row of a deck's card column: a compact card (rarity background,
// action-type icon, name, effort cost, level pips, pack slivers for extra
// copies) that reports a tap and a press-and-hold. The hold is counted in
// fixed steps and fires once per press, strictly after the hold duration.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/tables/CardData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace korv::engine {
class Animator;
}

namespace KorvaneCommon::UI {

// One pack sliver behind a small deck row.
class CardContainerPackItem : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Image> _rarityBackground;

    korv::engine::Image* RarityBackground() const { return _rarityBackground.get(); }
};

class SmallDeckCardContainer : public korv::engine::UIBehaviour,
                               public korv::engine::IPointerDownHandler,
                               public korv::engine::IPointerUpHandler {
public:
    using CardData = KorvaneServer::GameData::CardData;

    struct ActionTypeUI {
        enum class Type : int32_t { None = 0, Move = 1, Equip = 2, Use = 3 };
        Type type = Type::None;
        // A sprite path.
        std::string Sprite;
    };
    struct CardSprite {
        CardData::Rarity Rarity = CardData::Rarity::Common;
        std::string Sprite;
    };

    static constexpr const char* CARD_NAME_PREFIX = "CardName_";
    static constexpr const char* IDLE_ANIMATION = "Idle";
    static constexpr const char* DISAPPEAR_ANIMATION = "Disappear";

    static void RegisterType();

    // ---- set on the object ----
    float _holdDuration = 0.3f;
    korv::engine::Ref<korv::engine::Image> _actionTypeImage;
    korv::engine::Ref<korv::engine::Image> _rarityBackground;
    korv::engine::Ref<korv::engine::Animator> _animator;
    // Holds the level pips (its EnabledDisabledImage children, in order).
    korv::engine::Ref<korv::engine::GameObject> _levelIconContainer;
    korv::engine::Ref<korv::engine::Text> _nameLabel;
    korv::engine::Ref<korv::engine::Text> _effortLabel;
    korv::engine::Ref<korv::engine::GameObject> _dimmer;
    std::vector<korv::engine::Ref<CardContainerPackItem>> _packItems;
    std::vector<ActionTypeUI> _actionTypes;
    std::vector<CardSprite> _raritySprites;
    // The row's button; its click is the row's tap.
    korv::engine::Ref<korv::engine::Button> _button;

    std::function<void(SmallDeckCardContainer*)> _clickCallback;
    std::function<void(SmallDeckCardContainer*, bool)> _holdCallback;

    void Awake() override;
    void FixedUpdate() override;
    void OnPointerDown(korv::engine::PointerEventData& data) override;
    void OnPointerUp(korv::engine::PointerEventData& data) override;

    void SetCard(const CardData* card, int32_t amount);
    // Pack sliver j shows while j + 1 < amount, in the rarity background's sprite.
    void SetCardsAmount(int32_t amount);
    void SetDimmed(bool isDimmed);
    void SetClickCallback(std::function<void(SmallDeckCardContainer*)> callback) { _clickCallback = std::move(callback); }
    void SetHoldCallback(std::function<void(SmallDeckCardContainer*, bool)> callback) {
        _holdCallback = std::move(callback);
    }
    // The tap: ignored while a hold is on; plays "Disappear" (whose end calls
    // OnDisappearEnds) or, without an animator, ends at once.
    void ClickOnCard();
    void OnDisappearEnds();

    const CardData* GetCardData() const { return _cardData; }
    int32_t Amount() const { return _amount; }
    bool IsDimmed() const { return _isDimmed; }
    static ActionTypeUI::Type ActionTypeOf(const CardData& card);

private:
    const CardData* _cardData = nullptr;
    int32_t _amount = 0;
    bool _isDimmed = false;
    bool _isHold = false;
    float _holdTimer = 0;
    bool _isIgnoreCallback = false;
};

}  // namespace KorvaneCommon::UI
