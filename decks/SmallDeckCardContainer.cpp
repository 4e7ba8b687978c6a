/*
 * Fills a compact deck row from a card and turns clicks and presses into two callbacks. SetCard
 * applies the pictures and labels, then calls SetCardsAmount, which copies the background sprite
 * chosen just before. A tap goes through ClickOnCard and, with an animator, reaches its callback
 * only when the vanishing animation ends. A press is timed in FixedUpdate, and _isIgnoreCallback
 * marks a reported hold until the release.
 */
#include "decks/SmallDeckCardContainer.h"

#include "core/LocalizationUtils.h"
#include "decks/EnabledDisabledImage.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"

namespace korv::engine {

using SmallRow = KorvaneCommon::UI::SmallDeckCardContainer;

template <>
struct FieldCodec<SmallRow::ActionTypeUI> : RecordCodec<SmallRow::ActionTypeUI> {
    using C = SmallRow::ActionTypeUI;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("type", &C::type), Member("Sprite", &C::Sprite)};
        return members;
    }
};

template <>
struct FieldCodec<SmallRow::CardSprite> : RecordCodec<SmallRow::CardSprite> {
    using C = SmallRow::CardSprite;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("Rarity", &C::Rarity), Member("Sprite", &C::Sprite)};
        return members;
    }
};

}  // namespace korv::engine

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void CardContainerPackItem::RegisterType() {
    engine::ComponentTypes::Register<CardContainerPackItem>("CardContainerPackItem")
        .Field("_rarityBackground", &CardContainerPackItem::_rarityBackground);
}

void SmallDeckCardContainer::RegisterType() {
    using S = SmallDeckCardContainer;
    engine::ComponentTypes::Register<S>("SmallDeckCardContainer")
        .Field("_holdDuration", &S::_holdDuration)
        .Field("_actionTypeImage", &S::_actionTypeImage)
        .Field("_rarityBackground", &S::_rarityBackground)
        .Field("_animator", &S::_animator)
        .Field("_levelIconContainer", &S::_levelIconContainer)
        .Field("_nameLabel", &S::_nameLabel)
        .Field("_effortLabel", &S::_effortLabel)
        .Field("_dimmer", &S::_dimmer)
        .Field("_packItems", &S::_packItems)
        .Field("_actionTypes", &S::_actionTypes)
        .Field("_raritySprites", &S::_raritySprites)
        .Field("_button", &S::_button)
        .Message("OnDisappearEnds", &S::OnDisappearEnds);
}

void SmallDeckCardContainer::Awake() {
    if (engine::Button* button = _button.get()) {
        // The listener keeps a Ref instead of a bare pointer and does nothing when it yields null.
        const engine::Ref<SmallDeckCardContainer> self(this);
        button->onClick.AddListener([self] {
            if (SmallDeckCardContainer* row = self.get()) row->ClickOnCard();
        });
    }
}

SmallDeckCardContainer::ActionTypeUI::Type SmallDeckCardContainer::ActionTypeOf(const CardData& card) {
    // The order is the precedence: a card that is both Use and Move gets the Use icon.
    if (card.IsUse()) return ActionTypeUI::Type::Use;
    if (card.IsMove()) return ActionTypeUI::Type::Move;
    if (card.IsEquip()) return ActionTypeUI::Type::Equip;
    return ActionTypeUI::Type::None;
}

void SmallDeckCardContainer::SetCard(const CardData* card, int32_t amount) {
    _cardData = card;
    // A null card is stored, but the row's pictures, labels and amount stay as they were.
    if (!card) return;
    if (engine::Image* background = _rarityBackground.get()) {
        for (const CardSprite& entry : _raritySprites) {
            if (entry.Rarity != card->rarity) continue;
            background->sprite = entry.Sprite;
            break;
        }
    }
    if (engine::GameObject* pips = _levelIconContainer.get()) {
        const int32_t maxLevel = card->maxLevel();
        // Levels count from zero, so a card has maxLevel + 1 pips, and ten or more hide them all.
        // With maxLevel 4 and level 2, pips 0 to 4 show and 0 to 2 are switched on.
        const bool shown = maxLevel + 1 < 10;
        pips->SetActive(shown);
        if (shown) {
            // The true includes inactive children, since an earlier card with fewer levels may
            // have switched some pips off.
            const std::vector<EnabledDisabledImage*> images = pips->GetComponentsInChildren<EnabledDisabledImage>(true);
            for (size_t i = 0; i < images.size(); ++i) {
                const int32_t level = static_cast<int32_t>(i);
                images[i]->gameObject()->SetActive(level <= maxLevel);
                images[i]->Toggle(level <= card->level());
            }
        }
    }
    if (engine::Image* icon = _actionTypeImage.get()) {
        const ActionTypeUI::Type kind = ActionTypeOf(*card);
        for (const ActionTypeUI& entry : _actionTypes) {
            if (entry.type != kind) continue;
            icon->sprite = entry.Sprite;
            break;
        }
    }
    if (engine::Text* name = _nameLabel.get())
        name->SetText(LocalizationUtils::LocalizeText(CARD_NAME_PREFIX + std::to_string(card->id)));
    if (engine::Text* effort = _effortLabel.get()) effort->SetText(std::to_string(card->effort));
    SetCardsAmount(amount);
    if (engine::Animator* animator = _animator.get()) animator->Play(IDLE_ANIMATION);
}

void SmallDeckCardContainer::SetCardsAmount(int32_t amount) {
    _amount = amount;
    const engine::Image* background = _rarityBackground.get();
    for (size_t j = 0; j < _packItems.size(); ++j) {
        CardContainerPackItem* item = _packItems[j].get();
        if (!item) continue;
        // The row itself stands for the first copy: an amount of 3 shows slivers 0 and 1, an
        // amount of 1 shows none. A null sliver still takes up its index.
        item->gameObject()->SetActive(static_cast<int32_t>(j) + 1 < amount);
        if (engine::Image* image = item->RarityBackground(); image && background) image->sprite = background->sprite;
    }
}

void SmallDeckCardContainer::SetDimmed(bool isDimmed) {
    // The flag is set even without a dimmer object, because OnPointerDown uses it to refuse a
    // hold.
    _isDimmed = isDimmed;
    if (engine::GameObject* dimmer = _dimmer.get()) dimmer->SetActive(isDimmed);
}

void SmallDeckCardContainer::ClickOnCard() {
    if (_isIgnoreCallback) return;
    if (engine::Animator* animator = _animator.get()) {
        animator->Play(DISAPPEAR_ANIMATION);
        return;
    }
    OnDisappearEnds();
}

void SmallDeckCardContainer::OnDisappearEnds() {
    // The row returns to idle first, so the callback receives it in its resting look.
    if (engine::Animator* animator = _animator.get()) animator->Play(IDLE_ANIMATION);
    if (_clickCallback) _clickCallback(this);
}

void SmallDeckCardContainer::OnPointerDown(engine::PointerEventData&) {
    if (_isDimmed) return;
    _isHold = true;
    _holdTimer = 0;
}

void SmallDeckCardContainer::FixedUpdate() {
    if (!_isHold || _isIgnoreCallback) return;
    _holdTimer += engine::Time::fixedDeltaTime();
    // With a duration of 0.3 and steps of 0.125, the sums 0.125 and 0.25 pass by and 0.375 fires.
    // The mark set next makes later steps return early, so one press reports one hold.
    if (_holdTimer > _holdDuration) {
        _isIgnoreCallback = true;
        if (_holdCallback) _holdCallback(this, true);
    }
}

void SmallDeckCardContainer::OnPointerUp(engine::PointerEventData&) {
    if (_isDimmed) return;
    _isHold = false;
    _holdTimer = 0;
    // The false report follows only a true one, so a short press does not reach the hold callback.
    if (_isIgnoreCallback) {
        _isIgnoreCallback = false;
        if (_holdCallback) _holdCallback(this, false);
    }
}

}  // namespace KorvaneCommon::UI
