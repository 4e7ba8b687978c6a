#pragma once
// The older card view: one card with a face and a back that the player may
// turn over (through the card flip on its object), showing a card's name,
// type, effort, description with its damage line, glossary hints, action
// type, ammunition and armour icons, rarity back, level bar and picture.
// The picture ("<image name>_<rarity letter>") comes through the card
// picture cache, the loading indicator shown until it arrives; a picture that
// arrives for a name the view no longer waits for is dropped. The picture
// operations work without a card view too.

#include <cstdint>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "data/tables/CardData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"
#include "legacy/widgets/CardHintUI.h"
#include "legacy/widgets/RotateWidgets.h"

namespace korv::engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
}  // namespace korv::engine

class CardUI : public korv::engine::Behaviour {
public:
    using CardData = KorvaneServer::GameData::CardData;
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    // The back shows while the turned angle lies from 85 to 275 degrees, both included.
    static constexpr float MIN_BACK_ANGLE = 85.0f;
    static constexpr float MAX_BACK_ANGLE = 275.0f;
    static constexpr float DEPLETED_ALPHA = 0.7f;
    // The depth of the click area while the card may be turned.
    static constexpr float ROTATE_COLLIDER_DEPTH = 20.0f;

    // An action-type marker: it re-skins shared sprites (sprites and their
    // names) or, with both lists empty, shows its own object.
    struct ActionTypeUI {
        KORV_NESTED_ENUM(Type, int32_t, None = 0, Move = 1, Equip = 2, Use = 3)
        Type type = Type::None;
        Ref<korv::engine::GameObject> actionUI, bigHeader, normalHeader;
        std::vector<Ref<korv::engine::UISprite>> sprites;
        std::vector<std::string> spriteNames;

        void Activate(bool val);
        void SetUseBigHeader(bool b);
    };
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnCardClick(CardUI* card) = 0;
    };

    // ---- designer-set fields ----
    Ref<korv::engine::GameObject> containerRoot;
    std::vector<ActionTypeUI> actionTypes;
    Ref<korv::engine::UISprite> ammoType, ammoTypeBack;
    std::string ammoSpritePrefix;
    std::vector<Ref<korv::engine::UISprite>> armorTypes;
    std::string armorTypePrefix;
    Ref<korv::engine::GameObject> dimmer, noActionsOverlay, noAmmoOverlay, rageFire;
    Ref<korv::engine::UILabel> effort, typeLabel;
    Ref<korv::engine::UILabel> nameLabel, secondNameLabel, descriptionLabel;
    std::vector<Ref<korv::engine::UILabel>> descriptionTypeDamage;
    // The damage line's label, then the text's.
    std::vector<Ref<korv::engine::UILabel>> descriptionTypeDamageAndText;
    Ref<korv::engine::UISprite> imageBack;
    Ref<korv::engine::UITexture> image;
    Ref<korv::engine::GameObject> imageTimer;
    Ref<korv::engine::UISprite> rarity;
    std::string raritySpritePrefix;
    int32_t levelWidthPerLevel = 0;
    int32_t levelHeight = 0;
    Ref<korv::engine::UISprite> levelIcon, levelDisabledIcon;
    // Each has children "LabelType" and "LabelEffort".
    Ref<korv::engine::GameObject> bigHeader, normalHeader;
    int32_t nameLabelToCenterDistance = 0;
    bool isSingleLineName = false;
    Ref<korv::engine::GameObject> backsied;
    Ref<korv::engine::UILabel> backsideInfo, backsideText;
    Ref<korv::engine::GameObject> descriptionHintRoot;
    Ref<korv::engine::UIGrid> descriptionHintGrid;
    std::vector<Ref<CardHintUI>> descriptionHints;
    korv::engine::Vector2 descriptionHintSizeHighDPI;
    int32_t descriptionHintCellHeightHighDPI = 0;
    // Told of clicks; none unless an owner sets it.
    IListener* listener = nullptr;
    // The name of the picture last requested for this card.
    std::string loadingImageName;

    // ---- content ----
    // Nothing for a null card. The texts are set again on every call; the
    // rest only when the card changes; the picture is asked for when the card
    // changes or none is shown.
    void SetCard(const CardData* card, bool setDescriptionText, bool showText);
    const CardData* GetCard() const { return _card; }
    void UpdateText();
    void SetUseBigHeader(bool isBigHeader);
    void SetDimmed(bool dimmed);
    void SetNoActions(bool noActions);
    void SetRageFireVisible(bool visible);
    void SetNoAmmo(bool isNoAmmo, bool isPassiveEquipment);
    void SetLevelVisible(bool visible);
    void SetDescriptionVisible(bool visible);
    void SetDescriptionHintsVisible(bool visible);
    void DisableDescriptionHints(bool disabled) { _isDescriptionHintsDisabled = disabled; }
    void HideCardImage();
    void ShowCardImage();
    void OnCardClick();

    // ---- turning over ----
    void SetCanRotate(bool val);
    bool CanRotate() const { return _canRotate; }
    void ResetRotation(bool smooth);
    void SetDepleted(bool isDepleted);
    bool IsDepleted() const { return _isDepleted; }
    UIFixedRotate* Rotator() const { return _rotator.get(); }
    // The back shows at this turned angle (degrees brought into 0..360).
    static bool IsBacksideAngle(float angle);

    // ---- texts ----
    void SetupText(const CardData* card, bool setDescriptionText, bool showText);
    void SetupDescription(const CardData& card);
    void SetupFrontSideDescription(const CardData& card, std::string text);
    void SetupBackSideDescription(const CardData& card, const std::string& additionalText);
    void SetupActionType(const CardData* card, bool useBigHeader);

    // ---- pictures and names ----
    static void SetupCardImage(korv::engine::UITexture* imageContainer, const CardData* card, CardUI* cardUI,
                               korv::engine::GameObject* imageTimer);
    // Drops the shown picture and releases it in the cache.
    static void ClearCardImage(korv::engine::UITexture* imageContainer);
    // "card_back_02" for Epic, "card_back_03" for Legendary, "card_back_01" otherwise.
    static std::string GetCardBackSpriteName(CardData::Rarity rarity);
    // "C" below Epic, "E", "L".
    static std::string GetCardBackSpriteLetter(CardData::Rarity rarity);
    // Empty for no card.
    static std::string GetCardImageName(const CardData* card);

    void Awake() override;
    void Update() override;

private:
    void SetupLevels(const CardData& card);
    void SetupArmor(const CardData& card);
    void SetupAmmo(const CardData& card);
    void SetupHints(const CardData& card);
    korv::engine::UIWidget* Widget();

    const CardData* _card = nullptr;
    Ref<UIFixedRotate> _rotator;
    bool _canRotate = false;
    korv::engine::Vector3 _oldColliderSize;
    bool _isDescriptionVisible = true;
    bool _isDescriptionHintsDisabled = false;
    bool _isDepleted = false;
    Ref<korv::engine::UIWidget> _widget;
};
