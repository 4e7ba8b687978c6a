/*
 * Ties one CardData to the scene parts that show it. SetupText writes the names, then either
 * clears the front description or passes the card to SetupDescription, which splits the localised
 * template into damage line, front text and back text and fills the labels and hint slots from
 * them. SetupCardInfo runs apart from that path and reads the stored card, so a card must be
 * stored first; the text methods take theirs as an argument. The scene flag _isNewTypeDecription
 * picks between two label layouts. Paired cards are looked up as two halves where the scene has
 * parts for both.
 */
#pragma once
// The widget that draws one card on the canvas: header, picture (loaded on
// demand from the card-picture cache), names, rarity frame, back and
// colouring, level pips, armour icons, damage and accuracy, description,
// information panel and glossary hints on the face; rules lines and flavour
// text on the back, shown while the card is turned away. Overlays mark it
// dimmed, depleted, without actions or ammo, on rage fire or ready to reload.
// It holds no game rules: its owners decide what it shows.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "data/tables/CardData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Gradient.h"
#include "engine/ui/EventSystem.h"
#include "hud/CardHeaderUI.h"
#include "hud/CardUsingHint.h"
#include "hud/KeyedSprites.h"
#include "hud/MovingOnDemandObject.h"

namespace korv::engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Texture2D;
class Transform;
class UIGradient;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class CardHintUI;
class CardInfoPanel;
class UIFixedRotate;
class UIFixedScaler;

// Scene parts are Ref fields and many may be left empty: the text code tests those before use,
// while parts fetched through Required raise an error when absent. The stored card and listener
// are plain pointers, which do not keep their targets alive.
class CardUI : public korv::engine::UIBehaviour, public korv::engine::IPointerClickHandler {
public:
    using CardData = KorvaneServer::GameData::CardData;
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    // In degrees. The two limits lie evenly around 180, as (85 + 275) / 2 = 180, so the back
    // appears 5 degrees before the card is edge-on at 90 and goes 5 degrees after 270. Moving one
    // limit alone would make the two halves of a turn differ.
    static constexpr float MIN_ACTIVE_ANGLE = 85.0f;
    static constexpr float MAX_ACTIVE_ANGLE = 275.0f;
    static constexpr const char* LABEL_PASSIVE_EQUIPMENT = "label_passive_equipment";
    static constexpr const char* LABEL_ONE_TARGET = "label_one_target";
    static constexpr const char* LABEL_ALL_TARGET = "label_all_target";
    static constexpr const char* LABEL_EQUIP_ONE_HAND = "label_equip_one_hand";
    static constexpr const char* LABEL_EQUIP_TWO_HAND = "label_equip_two_hand";
    static constexpr const char* CARD_TYPE_PREFIX = "CardType_";
    // This prefix and the three below it are joined to a number from the card to form a
    // localisation key: a secondNameId of 12 gives "CardSecondName_12". They have to match the
    // keys in the text tables, or the lookup finds nothing.
    static constexpr const char* CARD_NAME_PREFIX = "CardName_";
    static constexpr const char* CARD_SECOND_NAME_PREFIX = "CardSecondName_";
    static constexpr const char* CARD_DESCRIPTION_PREFIX = "CardDescrTemplate_";
    static constexpr const char* CARD_BACKSIDE_PREFIX = "CardBacksideText_";
    static constexpr const char* RESET_ANIMATION = "CardReset";
    static constexpr const char* ACTIVATE_ANIMATION = "CardActivate";
    static constexpr const char* DEACTIVATE_ANIMATION = "CardDeactivate";
    static constexpr const char* DESCR_PANEL_RESET_ANIMATION = "DescriptionPanelReset";
    static constexpr const char* DESCR_PANEL_OPEN_ANIMATION = "DescriptionPanelOpen";
    static constexpr const char* DESCR_PANEL_CLOSE_ANIMATION = "DescriptionPanelClose";

    // One designer entry, which gives an action type its sprite names for the two header sizes.
    struct ActionTypeUI {
        KORV_NESTED_ENUM(Type, int32_t, None = 0, Move = 1, Equip = 2, Use = 3)
        Type type = Type::None;
        std::string BigHeaderSprite;
        std::string NormalHeaderSprite;
    };
    // Pairs a rarity with a sprite name. The rarity frames and the card backs use the same shape
    // in two separate lists.
    struct CardSprite {
        CardData::Rarity Rarity = CardData::Rarity::Common;
        std::string Sprite;
    };
    struct RarityRecolor {
        CardData::Rarity Rarity = CardData::Rarity::Common;
        korv::engine::Gradient Gradient;
    };
    // The widget holds its listener by plain pointer, so a listener that is destroyed before the
    // card has to be taken off first with SetListener(nullptr).
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnCardClick(CardUI* card) = 0;
    };

    // ---- designer-set fields, in declaration order ----
    std::vector<ActionTypeUI> _actionTypes;
    Ref<CardInfoPanel> _singleCardInfoPanel;
    // These images all receive the same ammo sprite from SetupCardInfo. They are switched off for
    // paired cards, for an ammo type of 0 and for a type without an entry in _ammoSprites.
    std::vector<Ref<korv::engine::Image>> _additionalAmmoTypeImages;
    // Looked up by the weapon's ammo type. Type 0 is treated as no ammo and is not looked up.
    std::vector<IndexedSprite> _ammoSprites;
    // Not read by the widget.
    std::vector<IndexedSprite> _armorSprites;
    std::vector<CardSprite> _cardRaritySprites;
    std::vector<CardSprite> _cardBackSprites;
    std::vector<Ref<korv::engine::Image>> _armorTypes;
    // Not read by the widget.
    bool _showAllArmor = false;
    Ref<korv::engine::GameObject> _dimmer;
    Ref<korv::engine::Text> _nameLabel;
    Ref<korv::engine::Text> _secondNameLabel;
    Ref<korv::engine::GameObject> _secondNameBg;
    // The name label is moved under the upper anchor when the card has a second name, and under
    // the centre anchor when it has none.
    Ref<korv::engine::RectTransform> _centerNameAnchor, _upperNameAnchor;
    // Chooses the text layout. When set, the description goes into one label with damage and
    // accuracy in fields of their own, SetupText fills it even if the caller asks for no
    // description, and the back side is not written. When clear, one of three label groups is
    // used, depending on whether there is a damage line, other text or both.
    bool _isNewTypeDecription = false;
    Ref<korv::engine::Text> _descriptionLabel;
    // Only element 0 receives text, for a card with a damage line and nothing else. Without the
    // new layout the list must not be empty, or SetupDescription returns without writing.
    std::vector<Ref<korv::engine::Text>> _descriptionTypeDamage;
    // Element 0 takes the damage line and element 1 the remaining text, so a card that has both
    // needs two filled slots here.
    std::vector<Ref<korv::engine::Text>> _descriptionTypeDamageAndText;
    // Both are required in the new layout, even for a card that has neither number, because they
    // are fetched before their visibility is decided.
    Ref<korv::engine::Text> _damageText, _accuracyText;
    Ref<korv::engine::GameObject> _damageAccuracyBg;
    Ref<CardHeaderUI> _bigHeader, _normalHeader;
    Ref<korv::engine::Image> _imageBack;
    Ref<korv::engine::Image> _cardImage;
    Ref<korv::engine::GameObject> _imageTimer;
    Ref<korv::engine::GameObject> _noActionsOverlay;
    Ref<korv::engine::GameObject> _noAmmoOverlay;
    Ref<korv::engine::Image> _rarity;
    Ref<korv::engine::GameObject> _maxLevelContainer, _currentLevelContainer;
    Ref<korv::engine::RectTransform> _levelBackground;
    Ref<korv::engine::GameObject> _rageFire;
    Ref<korv::engine::GameObject> _backside;
    Ref<korv::engine::Text> _backsideInfo;
    Ref<korv::engine::Text> _backsideText;
    Ref<korv::engine::GameObject> _descriptionHintRoot;
    Ref<korv::engine::CanvasGroup> _cardCanvasGroup;
    // Slots are filled from the front and the unused ones are hidden. Their number is the limit:
    // with 3 slots and 5 hints, the last 2 hints are not shown.
    std::vector<Ref<CardHintUI>> _descriptionHints;
    Ref<korv::engine::ScrollRect> _hintsScroll;
    // The type is written with its namespace because the accessor CardUsingHint() hides the plain
    // name inside this class.
    Ref<KorvaneCommon::UI::CardUsingHint> _cardUsingHint;
    bool _canRotateAtAwake = false;
    Ref<korv::engine::GameObject> _reloadWithEquipButtonHighlight;
    Ref<korv::engine::GameObject> _infoPanelButton, _infoPanelButtonClose;
    Ref<korv::engine::Animator> _descriptionPanelAnimator;
    std::vector<Ref<korv::engine::UIGradient>> _objectsToRecolor;
    korv::engine::Gradient _defaultGradient;
    std::vector<RarityRecolor> _recolorRules;
    // Alternatives: the first is shown for an ordinary card, the second for a paired one.
    Ref<korv::engine::GameObject> _singleCardInfo, _doubleCardInfo;
    Ref<CardInfoPanel> _doubleFirstCardInfoPanel, _doubleSecondCardInfoPanel;
    std::vector<Ref<CardHintUI>> _doubleDescriptionHints;
    Ref<korv::engine::ScrollRect> _doubleHintsScroll;
    Ref<korv::engine::GameObject> _doubleCardDamageAndAccuracyPanel;
    // These two hold the joined values of both halves, such as "10/15", and not those of the first
    // half alone.
    Ref<korv::engine::Text> _doubleCardFirstDamageText, _doubleCardFirstAccuracyText;

    // ---- set-up and content ----
    void SetCard(const CardData* card, bool setDescriptionText, bool showText);
    void UpdateText();
    void ShowCardImage();
    void HideCardImage();
    static void SetupCardImage(korv::engine::Image* imageContainer, const CardData* card, CardUI* cardUI,
                               korv::engine::GameObject* imageTimer);
    static void ClearCardImage(korv::engine::Image* imageContainer);
    static std::string GetCardImageName(const CardData* cardData);
    static std::string GetCardBackSpriteLetter(CardData::Rarity rarity);
    static std::string GetSecondName(const CardData& card);
    void SetHeader(bool isBig);
    void SetRageFireVisible(bool visible);
    void SetDimmed(bool isDimmed, bool force = false);
    void SetDepleted(bool isDepleted);
    void SetNoActions(bool isNoActions);
    void SetNoAmmo(bool isNoAmmo, bool isPassiveEquipment);
    void ToggleHighlightCardToReloadEquip(bool isCardToReload);
    void SetLevelVisible(bool visible);
    void SetDescriptionVisible(bool visible);
    void SetDescriptionHintsVisible(bool visible);
    // Only stores the flag, which SetupHints reads on its next run, so hints already on show stay.
    // The flag has no effect while an information panel button is assigned.
    void DisableDescriptionHints(bool disabled) { _isDescriptionHintsDisabled = disabled; }
    void ToggleInfoPanel(bool show);
    void SetCanRotate(bool val);
    void ResetRotation(bool smooth);
    void SetActivate(bool isActivated, std::function<void()> callback);
    void OnActivationAnimationEnds();
    void ResetCardAnimation();
    // There is one slot, so a new callback replaces the previous one, and an empty function clears
    // it.
    void SetClickCallback(std::function<void()> callback) { _onCardClickCallback = std::move(callback); }
    void OnCardClick();
    const CardData* GetCard() const { return _card; }
    // A paired card carries the ids of its two halves in actionParameters[0] and
    // additionalActionParameters[0]. The text code looks both up in CardsDB and tolerates an id
    // that is not found.
    static bool IsPairedCard(const CardData* card);
    // The back side shows at turn angles from 85 to 275 degrees, both included.
    static bool IsBacksideAngle(float angle);

    // ---- texts (the text side of the widget) ----
    void SetupText(const CardData* card, bool setDescriptionText, bool showText);
    void SetupDescription(const CardData& card);
    // An output left unset means there is no number to show, which differs from "0". Both outputs
    // are reset first, so callers may reuse their variables.
    static void GetDamageAndAccuracyStrings(const CardData& card, std::optional<std::string>& damageStr,
                                            std::optional<std::string>& accuracyStr);
    void SetupFrontSideDescription(const CardData& card, std::string text, const std::optional<std::string>& damageStr,
                                   const std::optional<std::string>& accuracyStr);
    void SetupBackSideDescription(const CardData& card, const std::string& additionalText);
    void SetupCardInfo();
    void SetupCardInfoPanel(const CardData* cardData, CardInfoPanel* cardInfoPanel);
    void SetAmmoType(const CardData& card, CardInfoPanel& panel);
    void SetShotsCount(const CardData& card, CardInfoPanel& panel);
    void SetAmmoCount(const CardData& card, CardInfoPanel& panel);
    void SetupTargetsInfo(const CardData& card, CardInfoPanel& panel);
    void SetDistanceInfo(const CardData& card, CardInfoPanel& panel);
    void SetHandsInfo(const CardData& card, CardInfoPanel& panel);

    // ---- properties ----
    KorvaneCommon::UI::CardUsingHint* CardUsingHint() const { return _cardUsingHint.get(); }
    MovingOnDemandObject* MovingComponent() const { return _movingComponent.get(); }
    void SetMovingComponent(MovingOnDemandObject* mover) { _movingComponent = mover; }
    bool IsDimmed() const;
    korv::engine::Image* RarityBackground() const { return _rarity.get(); }
    korv::engine::Image* HeaderBackground() const;
    // Shares its name with the engine type, which is why that type is written in full throughout
    // the class.
    korv::engine::RectTransform* RectTransform();
    IListener* Listener() const { return _listener; }
    void SetListener(IListener* listener) { _listener = listener; }
    korv::engine::GameObject* MaxLevelContainer() const { return _maxLevelContainer.get(); }
    korv::engine::GameObject* CurrentLevelContainer() const { return _currentLevelContainer.get(); }
    bool IsReloadWithEquipButtonCard() const { return _isReloadWithEquipButtonCard; }
    void SetIsReloadWithEquipButtonCard(bool value) { _isReloadWithEquipButtonCard = value; }
    korv::engine::GameObject* InfoPanelButton() const { return _infoPanelButton.get(); }
    bool InfoPanelIsActive() const { return _infoPanelIsActive; }
    // Stores the state and nothing else; no panel is opened or closed here.
    void SetInfoPanelIsActive(bool value) { _infoPanelIsActive = value; }
    korv::engine::GameObject* InfoPanelButtonClose() const { return _infoPanelButtonClose.get(); }
    korv::engine::GameObject* Dimmer() const { return _dimmer.get(); }
    // Returns null when no slot is visible, so callers have to test the result.
    korv::engine::RectTransform* FirstActiveDescriptionHint() const;
    CardHeaderUI* CurrentHeader() const { return _currentHeader.get(); }
    bool CanRotate() const { return _canRotate; }
    bool IsDepleted() const { return _isDepleted; }
    const std::string& LoadingImageName() const { return _loadingImageName; }

    void Awake() override;
    void Update() override;
    void OnPointerClick(korv::engine::PointerEventData& data) override;

private:
    // The required part, or an error naming the object and the field.
    template <class T>
    T& Required(const Ref<T>& part, const char* field) const;
    void SetupActionType(const CardData& card);
    void RefreshDetails();
    void SetupLevels(const CardData& card);
    void SetupRarityColors(const CardData& card);
    void SetupArmor(const CardData& card);
    void SetupHints(const CardData& card);
    bool FacesAway() const;

    Ref<MovingOnDemandObject> _movingComponent;
    Ref<CardHeaderUI> _currentHeader;
    Ref<korv::engine::Animator> _animator;
    std::function<void()> _endActivationCallback;
    std::function<void()> _onCardClickCallback;
    Ref<korv::engine::RectTransform> _rectTransform;
    std::vector<Ref<korv::engine::Transform>> _maxLevelItems, _currentLevelItems;
    IListener* _listener = nullptr;
    std::string _loadingImageName;
    // Read by SetupCardInfo, which does nothing while it is null. The card data has to outlive its
    // use here.
    const CardData* _card = nullptr;
    Ref<UIFixedRotate> _rotator;
    Ref<UIFixedScaler> _scaler;
    bool _canRotate = false;
    // Remembered so that a description set later keeps the visibility chosen earlier.
    bool _isDescriptionVisible = true;
    bool _isDescriptionHintsDisabled = false;
    bool _isDepleted = false;
    bool _isReloadWithEquipButtonCard = false;
    bool _infoPanelIsActive = false;
};

}  // namespace KorvaneCommon::UI
