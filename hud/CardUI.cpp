/*
 * Draws a card from its data and keeps its picture, turning and info panel in step. SetCard is the
 * main path: it writes the texts, starts the picture load when needed, and for a different card
 * also sets the header, sprites, levels, colours and armour. The picture arrives later through a
 * coroutine of the texture cache and is checked against _loadingImageName, so a late result for
 * another card is dropped. Awake finds the rotator or scaler that SetCanRotate switches, and
 * Update shows the back side while the card faces away.
 */
#include "hud/CardUI.h"

#include <cmath>

#include "core/Exceptions.h"
#include "core/LocalizationUtils.h"
#include "data/tables/CardsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/maths/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "hud/CardHeaderUI.h"
#include "hud/CardInfoPanel.h"
#include "hud/CardUsingHint.h"
#include "hud/MovingOnDemandObject.h"
#include "hud/UIFixedRotate.h"
#include "hud/UIFixedScaler.h"
#include "shell/CardsTexturesManager.h"
#include "ui/CardHintUI.h"
#include "ui/UILocalize.h"
#include "ui/UIUtils.h"

namespace korv::engine {
using CardUI = KorvaneCommon::UI::CardUI;
// These specialisations have to stand before RegisterType, which registers fields made of these
// records: an explicit specialisation must be declared before the first use that would instantiate
// the template.
template <>
struct FieldCodec<CardUI::ActionTypeUI> : RecordCodec<CardUI::ActionTypeUI> {
    using C = CardUI::ActionTypeUI;
    static const RecordMembers<C>& Members() {
        // Built on the first call and kept until the program ends, so a reference to it can be
        // returned.
        static const RecordMembers<C> members = {Member("type", &C::type), Member("BigHeaderSprite", &C::BigHeaderSprite),
                                                 Member("NormalHeaderSprite", &C::NormalHeaderSprite)};
        return members;
    }
};
template <>
struct FieldCodec<CardUI::CardSprite> : RecordCodec<CardUI::CardSprite> {
    using C = CardUI::CardSprite;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("Rarity", &C::Rarity), Member("Sprite", &C::Sprite)};
        return members;
    }
};
template <>
struct FieldCodec<CardUI::RarityRecolor> : RecordCodec<CardUI::RarityRecolor> {
    using C = CardUI::RarityRecolor;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("Rarity", &C::Rarity), Member("Gradient", &C::Gradient)};
        return members;
    }
};
}  // namespace korv::engine

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::CardsDB;

namespace {

// Owns the sprite made from a downloaded card picture, for as long as the
// image's object lives or until the picture is released.
class CardImageSprite : public engine::Behaviour {
public:
    std::unique_ptr<engine::Sprite> sprite;
};

// The image is pointed at the new sprite before the holder takes it, because the assignment to the
// holder destroys the previous sprite. The pointer also has to be read before the move empties the
// unique_ptr.
void SetOwnedSprite(engine::Image& image, std::unique_ptr<engine::Sprite> sprite) {
    CardImageSprite* holder = image.gameObject()->GetComponent<CardImageSprite>();
    if (!holder) holder = image.gameObject()->AddComponent<CardImageSprite>();
    image.overrideSprite = sprite.get();
    holder->sprite = std::move(sprite);
}

void ReleaseOwnedSprite(engine::Image& image) {
    // Cleared first, so the image no longer refers to the sprite when the holder destroys it.
    image.overrideSprite = {};
    if (CardImageSprite* holder = image.gameObject()->GetComponent<CardImageSprite>()) holder->sprite.reset();
}

// The container and every transform below it, inactive ones included, in hierarchy order.
void CollectItems(engine::Transform* t, std::vector<engine::Ref<engine::Transform>>& out) {
    out.emplace_back(t);
    for (engine::Transform* child : t->children()) CollectItems(child, out);
}

}  // namespace

// Besides the fields, three methods are registered as messages under string names; a change to one
// of these methods has to keep its entry here valid.
void CardUI::RegisterType() {
    engine::ComponentTypes::Register<CardUI>("CardUI")
        .Field("_actionTypes", &CardUI::_actionTypes)
        .Field("_singleCardInfoPanel", &CardUI::_singleCardInfoPanel)
        .Field("_additionalAmmoTypeImages", &CardUI::_additionalAmmoTypeImages)
        .Field("_ammoSprites", &CardUI::_ammoSprites)
        .Field("_armorSprites", &CardUI::_armorSprites)
        .Field("_cardRaritySprites", &CardUI::_cardRaritySprites)
        .Field("_cardBackSprites", &CardUI::_cardBackSprites)
        .Field("_armorTypes", &CardUI::_armorTypes)
        .Field("_showAllArmor", &CardUI::_showAllArmor)
        .Field("_dimmer", &CardUI::_dimmer)
        .Field("_nameLabel", &CardUI::_nameLabel)
        .Field("_secondNameLabel", &CardUI::_secondNameLabel)
        .Field("_secondNameBg", &CardUI::_secondNameBg)
        .Field("_centerNameAnchor", &CardUI::_centerNameAnchor)
        .Field("_upperNameAnchor", &CardUI::_upperNameAnchor)
        .Field("_isNewTypeDecription", &CardUI::_isNewTypeDecription)
        .Field("_descriptionLabel", &CardUI::_descriptionLabel)
        .Field("_descriptionTypeDamage", &CardUI::_descriptionTypeDamage)
        .Field("_descriptionTypeDamageAndText", &CardUI::_descriptionTypeDamageAndText)
        .Field("_damageText", &CardUI::_damageText)
        .Field("_accuracyText", &CardUI::_accuracyText)
        .Field("_damageAccuracyBg", &CardUI::_damageAccuracyBg)
        .Field("_bigHeader", &CardUI::_bigHeader)
        .Field("_normalHeader", &CardUI::_normalHeader)
        .Field("_imageBack", &CardUI::_imageBack)
        .Field("_cardImage", &CardUI::_cardImage)
        .Field("_imageTimer", &CardUI::_imageTimer)
        .Field("_noActionsOverlay", &CardUI::_noActionsOverlay)
        .Field("_noAmmoOverlay", &CardUI::_noAmmoOverlay)
        .Field("_rarity", &CardUI::_rarity)
        .Field("_maxLevelContainer", &CardUI::_maxLevelContainer)
        .Field("_currentLevelContainer", &CardUI::_currentLevelContainer)
        .Field("_levelBackground", &CardUI::_levelBackground)
        .Field("_rageFire", &CardUI::_rageFire)
        .Field("_backside", &CardUI::_backside)
        .Field("_backsideInfo", &CardUI::_backsideInfo)
        .Field("_backsideText", &CardUI::_backsideText)
        .Field("_descriptionHintRoot", &CardUI::_descriptionHintRoot)
        .Field("_cardCanvasGroup", &CardUI::_cardCanvasGroup)
        .Field("_descriptionHints", &CardUI::_descriptionHints)
        .Field("_hintsScroll", &CardUI::_hintsScroll)
        .Field("_cardUsingHint", &CardUI::_cardUsingHint)
        .Field("_canRotateAtAwake", &CardUI::_canRotateAtAwake)
        .Field("_reloadWithEquipButtonHighlight", &CardUI::_reloadWithEquipButtonHighlight)
        .Field("_infoPanelButton", &CardUI::_infoPanelButton)
        .Field("_infoPanelButtonClose", &CardUI::_infoPanelButtonClose)
        .Field("_descriptionPanelAnimator", &CardUI::_descriptionPanelAnimator)
        .Field("_objectsToRecolor", &CardUI::_objectsToRecolor)
        .Field("_defaultGradient", &CardUI::_defaultGradient)
        .Field("_recolorRules", &CardUI::_recolorRules)
        .Field("_singleCardInfo", &CardUI::_singleCardInfo)
        .Field("_doubleCardInfo", &CardUI::_doubleCardInfo)
        .Field("_doubleFirstCardInfoPanel", &CardUI::_doubleFirstCardInfoPanel)
        .Field("_doubleSecondCardInfoPanel", &CardUI::_doubleSecondCardInfoPanel)
        .Field("_doubleDescriptionHints", &CardUI::_doubleDescriptionHints)
        .Field("_doubleHintsScroll", &CardUI::_doubleHintsScroll)
        .Field("_doubleCardDamageAndAccuracyPanel", &CardUI::_doubleCardDamageAndAccuracyPanel)
        .Field("_doubleCardFirstDamageText", &CardUI::_doubleCardFirstDamageText)
        .Field("_doubleCardFirstAccuracyText", &CardUI::_doubleCardFirstAccuracyText)
        .Message("OnActivationAnimationEnds", &CardUI::OnActivationAnimationEnds)
        .Message("OnCardClick", static_cast<void (CardUI::*)()>(&CardUI::OnCardClick))
        .Message("ToggleInfoPanel", &CardUI::ToggleInfoPanel);
}

// Turns a missing mandatory part into an exception that names the object's path and the field,
// instead of a null dereference. Optional parts are tested with a plain if where they are used. As
// the body is defined here, other source files can use it only for types instantiated explicitly
// below.
template <class T>
T& CardUI::Required(const Ref<T>& part, const char* field) const {
    if (!part) throw korv::InvalidOperationException(gameObject()->Path() + ": CardUI needs " + field);
    return *part;
}
// CardUITexts.cpp asks for its labels too.
template engine::Text& CardUI::Required(const Ref<engine::Text>&, const char*) const;

// ---- life cycle ----

void CardUI::Awake() {
    _animator = gameObject()->GetComponent<engine::Animator>();
    _rotator = gameObject()->GetComponent<UIFixedRotate>();
    // The scaler is looked up only without a rotator, so the turning code can test the rotator
    // first and treat the scaler as the fallback.
    if (!_rotator) _scaler = gameObject()->GetComponent<UIFixedScaler>();
    _movingComponent = gameObject()->GetComponent<MovingOnDemandObject>();
    // Comes after the lookups, since SetCanRotate returns early while it knows no rotator, scaler
    // or info panel button.
    SetCanRotate(_canRotateAtAwake);
}

bool CardUI::IsBacksideAngle(float angle) { return angle >= MIN_ACTIVE_ANGLE && angle <= MAX_ACTIVE_ANGLE; }

bool CardUI::FacesAway() const {
    if (_rotator) {
        engine::Transform* turned = _rotator->ObjectToRotate() ? _rotator->ObjectToRotate() : _rotator->transform();
        // Repeat wraps the angle into one full turn, so -90 is tested as 270.
        return IsBacksideAngle(engine::Mathf::Repeat(turned->localEulerAngles().y, 360));
    }
    if (_scaler) {
        engine::Transform* scaled = _scaler->ObjectToScale() ? _scaler->ObjectToScale() : _scaler->transform();
        // A scaled card turns by narrowing, so an x scale under 0.01, negative values included,
        // counts as the back.
        return scaled->localScale().x < 0.01f;
    }
    return false;
}

void CardUI::Update() {
    if (!_canRotate) return;
    const bool away = FacesAway();
    engine::GameObject& back = Required(_backside, "_backside");
    // The active state of the back object serves as the memory of the last side shown, so the rest
    // runs only when the side changes.
    if (away == back.activeSelf()) return;
    back.SetActive(away);
    if (_isDepleted) {
        // Only the front of a depleted card is faded. Turning away restores full alpha but leaves
        // _isDepleted set, so turning back can fade the front again through SetDepleted. The back
        // is already inactive by then, so that call does not reset the rotation.
        if (away) Required(_cardCanvasGroup, "_cardCanvasGroup").alpha = 1.0f;
        else SetDepleted(true);
    }
}

// A pointer click reaches _onCardClickCallback only; the listener is told by the OnCardClick
// message below.
void CardUI::OnPointerClick(engine::PointerEventData&) {
    if (_onCardClickCallback) _onCardClickCallback();
}

void CardUI::OnCardClick() {
    if (_listener) _listener->OnCardClick(this);
}

// ---- the card ----

void CardUI::SetCard(const CardData* card, bool setDescriptionText, bool showText) {
    // A null card leaves the previous one on display.
    if (!card) return;
    SetupText(card, setDescriptionText, showText);
    // Cards are compared by address: changed data behind the same pointer updates the texts and
    // details, but not the header, levels, rarity or armour.
    const bool same = card == _card;
    // Without an override sprite the picture has not arrived or was released, so the load is
    // started again even for the same card.
    if (_cardImage && !_cardImage->overrideSprite) {
        SetupCardImage(_cardImage.get(), card, this, _imageTimer.get());
    } else if (same) {
        RefreshDetails();
        return;
    } else {
        // Also reached without a _cardImage; SetupCardImage then only switches the timer object
        // on.
        SetupCardImage(_cardImage.get(), card, this, _imageTimer.get());
    }
    if (same) {
        RefreshDetails();
        return;
    }
    _card = card;
    // Has to run before the header text is set, because it chooses _currentHeader.
    SetupActionType(*card);
    // The type label is a lookup key made of the prefix and the type's number, so type 3 ends in
    // "3". The effort is passed as a plain number.
    Required(_currentHeader, "a current header (_actionTypes or SetHeader)")
        .SetText(true, std::to_string(card->effort), CARD_TYPE_PREFIX + std::to_string(static_cast<int32_t>(card->type)));
    if (_imageBack)
        for (const CardSprite& entry : _cardBackSprites)
            if (entry.Rarity == card->rarity) {
                _imageBack->sprite = entry.Sprite;
                break;
            }
    RefreshDetails();
    if (_infoPanelButtonClose) _infoPanelButtonClose->SetActive(false);
    SetupLevels(*card);
    if (_rarity)
        for (const CardSprite& entry : _cardRaritySprites)
            if (entry.Rarity == card->rarity) {
                _rarity->sprite = entry.Sprite;
                break;
            }
    SetupRarityColors(*card);
    SetupArmor(*card);
}

// Rewrites the texts with both flags on, whatever the last SetCard was given.
void CardUI::UpdateText() { SetupText(_card, true, true); }

// Shared by both paths of SetCard, so setting the same card again also resets an opened info
// panel.
void CardUI::RefreshDetails() {
    if (_descriptionPanelAnimator) {
        _descriptionPanelAnimator->Play(DESCR_PANEL_RESET_ANIMATION);
        _infoPanelIsActive = false;
    }
    // The button that opens the panel is offered only on a card that can rotate.
    if (_infoPanelButton) _infoPanelButton->SetActive(_canRotate);
    if (_infoPanelButtonClose) _infoPanelButtonClose->SetActive(false);
    SetupCardInfo();
}

void CardUI::SetupActionType(const CardData& card) {
    using Kind = ActionTypeUI::Type;
    // The tests run in order, so a card that answers true to both IsUse and IsEquip counts as Use.
    const Kind kind = card.IsUse() ? Kind::Use : card.IsMove() ? Kind::Move : card.IsEquip() ? Kind::Equip : Kind::None;
    // Read before SetHeader changes it, so that a new card keeps the header size now on display.
    const bool useBigHeader = Required(_bigHeader, "_bigHeader").gameObject()->activeSelf();
    // The first entry of the kind wins; without one, the header and its background stay as they
    // are.
    for (const ActionTypeUI& entry : _actionTypes) {
        if (entry.type != kind) continue;
        SetHeader(useBigHeader);
        // The sprite follows the header actually chosen, not useBigHeader, because SetHeader falls
        // back to the big header when there is no normal one.
        _currentHeader->SetBackground(_currentHeader == _bigHeader ? entry.BigHeaderSprite : entry.NormalHeaderSprite);
        return;
    }
}

void CardUI::SetHeader(bool isBig) {
    CardHeaderUI& big = Required(_bigHeader, "_bigHeader");
    if (_normalHeader) {
        // The reference and the two active states change together, so later texts go to the
        // visible header.
        _currentHeader = isBig ? _bigHeader : _normalHeader;
        big.gameObject()->SetActive(isBig);
        _normalHeader->gameObject()->SetActive(!isBig);
    } else {
        _currentHeader = _bigHeader;
        big.gameObject()->SetActive(true);
    }
}

void CardUI::SetupLevels(const CardData& card) {
    if (_maxLevelContainer) {
        // CollectItems appends, so the list is emptied first; otherwise each new card would add
        // the same items again.
        _maxLevelItems.clear();
        CollectItems(_maxLevelContainer->transform(), _maxLevelItems);
    }
    if (_currentLevelContainer) {
        _currentLevelItems.clear();
        CollectItems(_currentLevelContainer->transform(), _currentLevelItems);
    }
    // Levels count from zero, so one is added. With maxLevel() 8, n is 9 and the levels are still
    // drawn; with 9, n is 10, and the containers and the background are hidden.
    const int32_t n = card.maxLevel() + 1;
    const bool shown = n < 10;
    if (_maxLevelContainer) _maxLevelContainer->SetActive(shown);
    if (_currentLevelContainer) _currentLevelContainer->SetActive(shown);
    if (_levelBackground) _levelBackground->gameObject()->SetActive(shown);
    if (n > 9 || _maxLevelItems.empty()) return;
    const int32_t current = card.level() + 1;
    // Index 0 is the container itself, hence <= in both loops. With maxLevel() 4 and level() 2, n
    // is 5 and current is 3: the container and five items stay active in the first list, the
    // container and three in the second.
    for (size_t i = 0; i < _maxLevelItems.size(); ++i)
        if (_maxLevelItems[i]) _maxLevelItems[i]->gameObject()->SetActive(static_cast<int32_t>(i) <= n);
    for (size_t j = 0; j < _currentLevelItems.size(); ++j)
        if (_currentLevelItems[j]) _currentLevelItems[j]->gameObject()->SetActive(static_cast<int32_t>(j) <= current);
}

void CardUI::SetupRarityColors(const CardData& card) {
    if (_objectsToRecolor.empty()) return;
    // Starting from the default means that a card whose rarity has no rule does not keep the
    // colours of the card before it.
    const engine::Gradient* gradient = &_defaultGradient;
    for (const RarityRecolor& rule : _recolorRules)
        if (rule.Rarity == card.rarity) {
            gradient = &rule.Gradient;
            break;
        }
    for (const Ref<engine::UIGradient>& effect : _objectsToRecolor)
        if (effect) effect->SetEffectGradient(*gradient);
}

void CardUI::SetupArmor(const CardData& card) {
    for (size_t i = 0; i < _armorTypes.size(); ++i) {
        // Marks and flags are paired by index. With four marks and three flags, the fourth mark
        // keeps its present state.
        if (i >= card.armorCompatibility.size() || !_armorTypes[i]) continue;
        UIUtils::SetActive(_armorTypes[i]->gameObject(), card.armorCompatibility[i]);
    }
}

// ---- the picture ----

std::string CardUI::GetCardBackSpriteLetter(CardData::Rarity rarity) {
    // Relies on the order of the enum: rarities below Epic share the letter C, while the rest use
    // the first letter of their name. An image "axe" is thus named "axe_C" below Epic and "axe_E"
    // for Epic.
    if (rarity < CardData::Rarity::Epic) return "C";
    return korv::EnumToString(rarity).substr(0, 1);
}

std::string CardUI::GetCardImageName(const CardData* cardData) {
    if (!cardData) return "";
    return cardData->imageName + "_" + GetCardBackSpriteLetter(cardData->rarity);
}

void CardUI::ShowCardImage() { SetupCardImage(_cardImage.get(), _card, this, _imageTimer.get()); }

// Gives the picture back to the cache and shows the timer in its place; ShowCardImage loads it
// again from _card.
void CardUI::HideCardImage() {
    ClearCardImage(_cardImage.get());
    UIUtils::SetActive(_imageTimer.get(), true);
}

void CardUI::SetupCardImage(engine::Image* imageContainer, const CardData* card, CardUI* cardUI,
                            engine::GameObject* imageTimer) {
    // Switched on before the checks, so it stays on when there is nothing to load, no cache, or no
    // texture in the end.
    UIUtils::SetActive(imageTimer, true);
    if (!card || !imageContainer || card->imageName.empty()) return;
    const std::string name = GetCardImageName(card);
    // The texture's name identifies the picture: if the wanted one is already shown, nothing is
    // released or loaded again.
    if (imageContainer->overrideSprite && imageContainer->overrideSprite->texture &&
        imageContainer->overrideSprite->texture->name == name) {
        UIUtils::SetActive(imageTimer, false);
        return;
    }
    ClearCardImage(imageContainer);
    // Recorded before the request starts, because the callback compares its own name with this
    // one.
    if (cardUI) cardUI->_loadingImageName = name;
    CardsTexturesManager* cache = CardsTexturesManager::Instance();
    if (!cache) return;
    // The load can outlast these objects, so the callback holds references it can test instead of
    // plain pointers.
    engine::Ref<engine::Image> image(imageContainer);
    engine::Ref<CardUI> widget(cardUI);
    engine::Ref<engine::GameObject> timer(imageTimer);
    // Inside the callback an empty widget could mean that none was given or that it is gone. This
    // flag tells the two apart: without a widget the picture is still set, with a lost one it is
    // dropped.
    const bool forWidget = cardUI != nullptr;
    cache->StartCoroutine(cache->GetCardTexture(name, [image, widget, timer, forWidget, name](engine::Texture2D* texture) {
        if (!image) return;
        // If card A is requested and then card B, the result for A finds B's name here and leaves
        // without touching the image or the timer.
        if (forWidget && (!widget || widget->_loadingImageName != name)) return;
        if (!texture) return;
        SetOwnedSprite(*image, engine::Sprite::Create(texture,
                                                      engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                                   static_cast<float>(texture->height())),
                                                      {0.5f, 0.5f}));
        // Undoes the hiding done by ClearCardImage before the load.
        image->gameObject()->SetActive(true);
        UIUtils::SetActive(timer.get(), false);
    }));
}

void CardUI::ClearCardImage(engine::Image* imageContainer) {
    if (!imageContainer) return;
    if (imageContainer->overrideSprite) {
        const engine::Texture2D* texture = imageContainer->overrideSprite->texture.get();
        // The name is copied before the release, which can destroy the sprite it is read through.
        // The cache is told to drop the texture only after the image has let go of it.
        const std::string name = texture ? texture->name : imageContainer->overrideSprite->name;
        ReleaseOwnedSprite(*imageContainer);
        if (CardsTexturesManager* cache = CardsTexturesManager::Instance()) cache->KillCardTexture(name);
    }
    // Hidden even when there was no picture, so the bare image does not show during a load.
    imageContainer->gameObject()->SetActive(false);
}

// ---- overlays and marks ----

void CardUI::SetRageFireVisible(bool visible) {
    if (_rageFire) UIUtils::SetActive(_rageFire.get(), visible);
}

void CardUI::SetDimmed(bool isDimmed, bool force) { UIUtils::SetActive(_dimmer.get(), isDimmed, force); }

bool CardUI::IsDimmed() const { return _dimmer && _dimmer->activeSelf(); }

void CardUI::SetDepleted(bool isDepleted) {
    Required(_cardCanvasGroup, "_cardCanvasGroup").alpha = isDepleted ? 0.7f : 1.0f;
    _isDepleted = isDepleted;
    // A depleted card showing its back is snapped to the front, where the fading applies;
    // ResetRotation ignores this while rotation is off.
    if (isDepleted && _backside && _backside->activeSelf()) ResetRotation(false);
}

void CardUI::SetNoActions(bool isNoActions) { UIUtils::SetActive(_noActionsOverlay.get(), isNoActions, false); }

void CardUI::SetNoAmmo(bool isNoAmmo, bool isPassiveEquipment) {
    UIUtils::SetActive(_noAmmoOverlay.get(), isNoAmmo, false);
    if (!_noAmmoOverlay) return;
    // The label is set even when the overlay is being hidden. The key goes in first, so that
    // OnLocalize runs with the new one.
    if (UILocalize* label = _noAmmoOverlay->GetComponentInChildren<UILocalize>(true)) {
        label->SetKey(isPassiveEquipment ? LABEL_PASSIVE_EQUIPMENT : "label_not_enough_ammo");
        label->OnLocalize();
    }
}

void CardUI::ToggleHighlightCardToReloadEquip(bool isCardToReload) {
    _isReloadWithEquipButtonCard = isCardToReload;
    UIUtils::SetActive(_reloadWithEquipButtonHighlight.get(), isCardToReload);
}

// Leaves _levelBackground alone, and holds only until SetupLevels decides again for another card.
void CardUI::SetLevelVisible(bool visible) {
    if (_maxLevelContainer) _maxLevelContainer->SetActive(visible);
    if (_currentLevelContainer) _currentLevelContainer->SetActive(visible);
}

void CardUI::ToggleInfoPanel(bool show) {
    // Without an animator the whole call is ignored, the two buttons and the flag included.
    if (!_descriptionPanelAnimator) return;
    _descriptionPanelAnimator->Play(show ? DESCR_PANEL_OPEN_ANIMATION : DESCR_PANEL_CLOSE_ANIMATION);
    if (_infoPanelButton) _infoPanelButton->SetActive(!show);
    if (_infoPanelButtonClose) _infoPanelButtonClose->SetActive(show);
    _infoPanelIsActive = show;
}

// ---- turning ----

void CardUI::SetCanRotate(bool val) {
    // An info panel button alone is enough to go on, since _canRotate also decides whether that
    // button is shown.
    if (!_rotator && !_scaler && !_infoPanelButton) return;
    _canRotate = val;
    if (_rotator) _rotator->SetEnabled(val);
    else if (_scaler) _scaler->SetEnabled(val);
    if (_infoPanelButton) _infoPanelButton->SetActive(val);
}

void CardUI::ResetRotation(bool smooth) {
    if ((!_rotator && !_scaler) || !_canRotate) return;
    // A smooth return leaves the back side to Update, which hides it once the card has turned far
    // enough. A snap hides it at once, without waiting for the next Update.
    if (smooth) {
        if (_rotator) _rotator->RotateToStart();
        else _scaler->ScaleToStart();
        return;
    }
    if (_rotator) _rotator->SnapToStart();
    else _scaler->SnapToStart();
    Required(_backside, "_backside").SetActive(false);
}

// ---- animations ----

void CardUI::SetActivate(bool isActivated, std::function<void()> callback) {
    Required(_animator, "an Animator on its object").Play(isActivated ? ACTIVATE_ANIMATION : DEACTIVATE_ANIMATION);
    // Replaces the callback of an earlier call, and an empty one clears it.
    _endActivationCallback = std::move(callback);
}

void CardUI::OnActivationAnimationEnds() {
    if (!_endActivationCallback) return;
    // Runs a copy, so the callback can call SetActivate and replace the stored one without
    // destroying the function being run. The stored one is kept and runs again at the next end
    // message unless replaced.
    std::function<void()> callback = _endActivationCallback;
    callback();
}

void CardUI::ResetCardAnimation() { Required(_animator, "an Animator on its object").Play(RESET_ANIMATION); }

// ---- properties ----

engine::Image* CardUI::HeaderBackground() const { return _currentHeader ? _currentHeader->Background() : nullptr; }

engine::RectTransform* CardUI::RectTransform() {
    // Looked up on the first call and cached; a null result is looked up again next time.
    if (!_rectTransform) _rectTransform = engine::AsRect(transform());
    return _rectTransform.get();
}

bool CardUI::IsPairedCard(const CardData* card) { return card && card->handType == CardData::HandType::PairHanded; }

}  // namespace KorvaneCommon::UI
