/*
 * Draws one card from its design data, with a picture that arrives later from the texture cache.
 * SetCard is the way in: it redoes the texts on each call, but icons, levels and armour marks only
 * for a different card. The two headers have labels of their own, so switching headers points
 * typeLabel and effort at the visible ones and fills the texts again. Update follows the angle of
 * containerRoot to show or hide the backside, and the depleted look depends on that side. Each
 * picture request notes its name in loadingImageName, by which late answers are told apart.
 */
#include "legacy/widgets/CardUI.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "hud/CardUI.h"
#include "legacy/widgets/CardHintUI.h"
#include "legacy/widgets/RotateWidgets.h"
#include "shell/CardsTexturesManager.h"
#include "shell/DeviceInfo.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::CardData;

namespace korv::engine {
// Lets an ActionTypeUI be stored as a record of named members, which the registered actionTypes
// list relies on for its elements.
template <>
struct FieldCodec<::CardUI::ActionTypeUI> : RecordCodec<::CardUI::ActionTypeUI> {
    using A = ::CardUI::ActionTypeUI;
    static const RecordMembers<A>& Members() {
        // Built on the first call and shared by later ones. A member added to ActionTypeUI has to
        // be listed here to be part of the record.
        static const RecordMembers<A> members = {Member("type", &A::type),           Member("actionUI", &A::actionUI),
                                                 Member("bigHeader", &A::bigHeader), Member("normalHeader", &A::normalHeader),
                                                 Member("sprites", &A::sprites),     Member("spriteNames", &A::spriteNames)};
        return members;
    }
};
}  // namespace korv::engine

void CardUI::RegisterType() {
    using C = CardUI;
    engine::ComponentTypes::Register<C>("OldToolkit.CardUI")
        .Field("containerRoot", &C::containerRoot)
        .Field("actionTypes", &C::actionTypes)
        .Field("ammoType", &C::ammoType)
        .Field("ammoTypeBack", &C::ammoTypeBack)
        .Field("ammoSpritePrefix", &C::ammoSpritePrefix)
        .Field("armorTypes", &C::armorTypes)
        .Field("armorTypePrefix", &C::armorTypePrefix)
        .Field("dimmer", &C::dimmer)
        .Field("noActionsOverlay", &C::noActionsOverlay)
        .Field("noAmmoOverlay", &C::noAmmoOverlay)
        .Field("rageFire", &C::rageFire)
        .Field("effort", &C::effort)
        .Field("typeLabel", &C::typeLabel)
        .Field("nameLabel", &C::nameLabel)
        .Field("secondNameLabel", &C::secondNameLabel)
        .Field("descriptionLabel", &C::descriptionLabel)
        .Field("descriptionTypeDamage", &C::descriptionTypeDamage)
        .Field("descriptionTypeDamageAndText", &C::descriptionTypeDamageAndText)
        .Field("imageBack", &C::imageBack)
        .Field("image", &C::image)
        .Field("imageTimer", &C::imageTimer)
        .Field("rarity", &C::rarity)
        .Field("raritySpritePrefix", &C::raritySpritePrefix)
        .Field("levelWidthPerLevel", &C::levelWidthPerLevel)
        .Field("levelHeight", &C::levelHeight)
        .Field("levelIcon", &C::levelIcon)
        .Field("levelDisabledIcon", &C::levelDisabledIcon)
        .Field("bigHeader", &C::bigHeader)
        .Field("normalHeader", &C::normalHeader)
        .Field("nameLabelToCenterDistance", &C::nameLabelToCenterDistance)
        .Field("isSingleLineName", &C::isSingleLineName)
        .Field("backsied", &C::backsied)
        .Field("backsideInfo", &C::backsideInfo)
        .Field("backsideText", &C::backsideText)
        .Field("descriptionHintRoot", &C::descriptionHintRoot)
        .Field("descriptionHintGrid", &C::descriptionHintGrid)
        .Field("descriptionHints", &C::descriptionHints)
        .Field("descriptionHintSizeHighDPI", &C::descriptionHintSizeHighDPI)
        .Field("descriptionHintCellHeightHighDPI", &C::descriptionHintCellHeightHighDPI)
        .Field("loadingImageName", &C::loadingImageName)
        .Message("OnCardClick", &C::OnCardClick);
}

namespace {

void ShowCardPart(engine::GameObject* object, bool visible) {
    // A null object is passed over, so callers can hand in optional parts untested.
    if (object) object->SetActive(visible);
}

template <class W>
void ShowCardPart(const engine::Ref<W>& widget, bool visible) {
    // Switches the widget's whole object, children included, rather than the widget alone.
    if (widget) widget->gameObject()->SetActive(visible);
}

}  // namespace

// ---- creation ----

void CardUI::Awake() {
    _rotator = GetComponent<UIFixedRotate>();
    // Read before SetCanRotate below, which writes _oldColliderSize back into the box. A collider
    // of another shape gives the size of its bounds.
    if (const auto* box = GetComponent<engine::BoxCollider>()) _oldColliderSize = box->size;
    else if (const auto* collider = GetComponent<engine::Collider>()) _oldColliderSize = collider->bounds().size();
    // Starts with the normal header, which also points typeLabel and effort at that header's
    // labels where they are found.
    SetUseBigHeader(false);
    SetCanRotate(false);
    if (DeviceInfo::NeedIncreaseUiSize() && descriptionHintGrid) {
        for (const Ref<CardHintUI>& hint : descriptionHints)
            if (hint && hint->background) {
                hint->background->width = static_cast<int>(descriptionHintSizeHighDPI.x);
                hint->background->height = static_cast<int>(descriptionHintSizeHighDPI.y);
            }
        descriptionHintGrid->cellHeight = static_cast<float>(descriptionHintCellHeightHighDPI);
        // Places the hints again, since the new cell height has to be applied to the grid.
        descriptionHintGrid->Reposition();
    }
}

// ---- content ----

void CardUI::SetCard(const CardData* card, bool setDescriptionText, bool showText) {
    // Null is ignored: the card shown before stays.
    if (!card) return;
    // Done ahead of the same-card return below, because the two text flags can differ between
    // calls for one card.
    SetupText(card, setDescriptionText, showText);
    // The same card asks for its picture again only when the image has lost its texture, as after
    // HideCardImage. The test needs the old _card, so it stands before the assignment.
    if ((image && !image->mainTexture()) || card != _card) SetupCardImage(image.get(), card, this, imageTimer.get());
    // Cards are compared by address, so the same row with changed values does not get past this
    // point.
    if (card == _card) return;
    _card = card;
    SetupActionType(card, bigHeader && bigHeader->activeSelf());
    if (effort) effort->SetText(std::to_string(card->effort));
    if (imageBack) imageBack->spriteName = GetCardBackSpriteName(card->rarity);
    SetupAmmo(*card);
    SetupLevels(*card);
    if (rarity && !raritySpritePrefix.empty()) rarity->spriteName = raritySpritePrefix + std::to_string(static_cast<int>(card->rarity));
    SetupArmor(*card);
}

void CardUI::SetupAmmo(const CardData& card) {
    if (!ammoType || ammoSpritePrefix.empty()) return;
    // A card without a weapon, or with ammo type 0, hides both the icon and its back.
    const bool shown = card.weapon && card.weapon->ammoType != 0;
    ShowCardPart(ammoTypeBack, shown);
    ShowCardPart(ammoType, shown);
    if (shown) ammoType->spriteName = ammoSpritePrefix + std::to_string(card.weapon->ammoType);
}

void CardUI::SetupLevels(const CardData& card) {
    // Levels count from 0: a maxLevel of 4 gives five steps. Ten steps or more, from a maxLevel of
    // 9, hide both bars.
    const int levels = card.maxLevel() + 1;
    const bool shown = levels < 10;
    if (engine::UIWidget* all = levelDisabledIcon.get()) {
        all->gameObject()->SetActive(shown);
        all->width = levelWidthPerLevel * levels;
        all->height = levelHeight;
    }
    engine::UIWidget* reached = levelIcon.get();
    if (!reached) return;
    reached->gameObject()->SetActive(shown);
    if (!shown) return;
    // Both bars use one width per step. At 12 per step, five levels make the full bar 60 wide and
    // a card at level 2 fills 36.
    reached->width = levelWidthPerLevel * (card.level() + 1);
    reached->height = levelHeight;
    // The reached bar is placed from the full bar's position and width, so that width has to be
    // set first, as above.
    if (const engine::UIWidget* all = levelDisabledIcon.get())
        reached->transform()->SetLocalPosition(all->transform()->localPosition() -
                                               engine::Vector3(static_cast<float>(all->width), 0, 0));
}

void CardUI::SetupArmor(const CardData& card) {
    if (armorTypes.empty()) return;
    // A card that fits every armour type needs no marks: slot stays 0 and the last loop hides all
    // the icons.
    const bool fitsEvery = std::all_of(card.armorCompatibility.begin(), card.armorCompatibility.end(), [](bool b) { return b; });
    size_t slot = 0;
    if (!fitsEvery)
        for (size_t i = 0; i < card.armorCompatibility.size() && slot < armorTypes.size(); ++i) {
            // Packs the fitting types into the first icons. Flags false, true, false, true with
            // three icons put type 1 in icon 0 and type 3 in icon 1, and icon 2 is hidden. Fitting
            // types beyond the number of icons are not shown.
            if (!card.armorCompatibility[i]) continue;
            if (engine::UISprite* icon = armorTypes[slot].get()) icon->spriteName = armorTypePrefix + std::to_string(i);
            // Counts an unassigned icon too, so that the icons before slot are exactly those given
            // a type.
            ++slot;
        }
    for (size_t i = 0; i < armorTypes.size(); ++i) ShowCardPart(armorTypes[i], i < slot);
}

void CardUI::UpdateText() { SetupText(_card, true, true); }

void CardUI::SetUseBigHeader(bool isBigHeader) {
    ShowCardPart(normalHeader.get(), !isBigHeader);
    ShowCardPart(bigHeader.get(), isBigHeader);
    // If the header is not assigned, typeLabel and effort keep the labels they had.
    if (engine::GameObject* shown = (isBigHeader ? bigHeader : normalHeader).get()) {
        if (engine::Transform* type = shown->transform()->Find("LabelType")) typeLabel = type->gameObject()->GetComponent<engine::UILabel>();
        if (engine::Transform* cost = shown->transform()->Find("LabelEffort")) effort = cost->gameObject()->GetComponent<engine::UILabel>();
    }
    // The labels may just have changed to those of the other header, so the text is written again
    // for the current card, which can still be null here.
    SetupText(_card, true, true);
    SetupActionType(_card, bigHeader && bigHeader->activeSelf());
}

void CardUI::SetupActionType(const CardData* card, bool useBigHeader) {
    if (!card || actionTypes.empty()) return;
    using Kind = ActionTypeUI::Type;
    // The first match wins: Use goes before Move, and Move before Equip.
    const Kind wanted = card->IsUse() ? Kind::Use : card->IsMove() ? Kind::Move : card->IsEquip() ? Kind::Equip : Kind::None;
    const auto found = std::find_if(actionTypes.begin(), actionTypes.end(), [wanted](const ActionTypeUI& a) { return a.type == wanted; });
    // Without an entry for the kind the current display stays as it is.
    if (found == actionTypes.end()) return;
    // All entries go off before the chosen one goes on. If two entries share an object, switching
    // off afterwards would hide the chosen one.
    for (ActionTypeUI& entry : actionTypes) entry.Activate(false);
    found->Activate(true);
    found->SetUseBigHeader(useBigHeader);
}

void CardUI::ActionTypeUI::Activate(bool val) {
    // Sprites and names are paired by index and the longer list's rest is ignored. An empty name
    // leaves its sprite unchanged.
    if (val)
        for (size_t i = 0; i < std::min(sprites.size(), spriteNames.size()); ++i)
            if (sprites[i] && !spriteNames[i].empty()) sprites[i]->spriteName = spriteNames[i];
    // Only an entry with both lists empty is shown by switching actionUI; one with sprites or
    // names changes pictures instead, and switching it off does nothing.
    if (sprites.empty() && spriteNames.empty() && actionUI) actionUI->SetActive(val);
}

void CardUI::ActionTypeUI::SetUseBigHeader(bool b) {
    if (bigHeader && bigHeader->activeSelf() != b) bigHeader->SetActive(b);
    // The normal header must be the opposite of b, so being equal to b means it has to change.
    // Headers already right are not touched.
    if (normalHeader && normalHeader->activeSelf() == b) normalHeader->SetActive(!b);
}

void CardUI::SetDimmed(bool dimmed) { UIUtils::SetActive(dimmer.get(), dimmed); }
void CardUI::SetNoActions(bool noActions) { UIUtils::SetActive(noActionsOverlay.get(), noActions); }
void CardUI::SetRageFireVisible(bool visible) { UIUtils::SetActive(rageFire.get(), visible); }

void CardUI::SetNoAmmo(bool isNoAmmo, bool isPassiveEquipment) {
    UIUtils::SetActive(noAmmoOverlay.get(), isNoAmmo);
    if (!noAmmoOverlay) return;
    // Runs for a hidden overlay as well, so the caption already has the right reason when the
    // overlay is shown.
    if (auto* localize = noAmmoOverlay->GetComponentInChildren<engine::UILocalize>(true)) {
        localize->key = isPassiveEquipment ? "label_passive_equipment" : "label_not_enough_ammo";
        localize->Localize();
    }
}

void CardUI::SetLevelVisible(bool visible) {
    ShowCardPart(levelIcon, visible);
    ShowCardPart(levelDisabledIcon, visible);
}

void CardUI::SetDescriptionHintsVisible(bool visible) {
    if (!descriptionHintRoot) return;
    UIUtils::SetActive(descriptionHintRoot.get(), visible);
    // Only showing is animated; hiding takes effect at once.
    if (visible) UIUtils::PlayTweens(descriptionHintRoot.get(), true, true, false);
}

void CardUI::OnCardClick() {
    if (listener) listener->OnCardClick(this);
}

// ---- turning over ----

bool CardUI::IsBacksideAngle(float angle) { return angle >= MIN_BACK_ANGLE && angle <= MAX_BACK_ANGLE; }

void CardUI::SetCanRotate(bool val) {
    // A card without a rotator is left wholly unchanged, its enabled state and collider included.
    if (!_rotator) return;
    _canRotate = val;
    _rotator->SetEnabled(val);
    SetEnabled(val);
    // A card that can turn gets a deep box, so that there is still something to hit when it stands
    // edge-on. Otherwise the size saved in Awake comes back.
    if (auto* box = GetComponent<engine::BoxCollider>())
        box->size = val ? engine::Vector3(_oldColliderSize.x, _oldColliderSize.y, ROTATE_COLLIDER_DEPTH) : _oldColliderSize;
}

void CardUI::Update() {
    if (!_canRotate) {
        // A card that cannot turn switches its own updates off; SetCanRotate(true) switches them
        // on again.
        SetEnabled(false);
        return;
    }
    if (!containerRoot || !backsied) return;
    const bool back = IsBacksideAngle(UtilitesScene::ClampAngle(containerRoot->transform()->localEulerAngles().y));
    // The rest runs only in the frame where the visible side changes.
    if (back == backsied->activeSelf()) return;
    backsied->SetActive(back);
    if (_isDepleted && Widget()) {
        // The back of a depleted card is shown at full alpha and the front is dimmed again on
        // return. By then backsied is already off, so SetDepleted does not reset the rotation.
        if (back) Widget()->alpha = 1;
        else SetDepleted(true);
    }
}

void CardUI::ResetRotation(bool smooth) {
    if (!_rotator || !_canRotate) return;
    if (smooth) {
        // The card is still turning, so hiding the backside is left to Update, which does it when
        // the angle leaves the back range.
        _rotator->RotateToStart();
        return;
    }
    _rotator->SnapToStart();
    // After a jump the backside goes at once instead of in the next Update.
    ShowCardPart(backsied.get(), false);
}

engine::UIWidget* CardUI::Widget() {
    // Looked up on first use and then kept; if the object has no widget, the next call looks
    // again.
    if (!_widget) _widget = GetComponent<engine::UIWidget>();
    return _widget.get();
}

void CardUI::SetDepleted(bool isDepleted) {
    if (engine::UIWidget* widget = Widget()) widget->alpha = isDepleted ? DEPLETED_ALPHA : 1.0f;
    _isDepleted = isDepleted;
    // The depleted look belongs to the front, so a card lying on its back is put straight.
    // ResetRotation does this only while the card can rotate.
    if (isDepleted && backsied && backsied->activeSelf()) ResetRotation(false);
}

// ---- pictures and names ----

std::string CardUI::GetCardBackSpriteName(CardData::Rarity rarity) {
    switch (rarity) {
    case CardData::Rarity::Epic: return "card_back_02";
    case CardData::Rarity::Legendary: return "card_back_03";
    default: return "card_back_01";
    }
}

std::string CardUI::GetCardBackSpriteLetter(CardData::Rarity rarity) {
    // Letter and image name both come from the CardUI of KorvaneCommon::UI, which keeps the names
    // of the two views the same.
    return KorvaneCommon::UI::CardUI::GetCardBackSpriteLetter(rarity);
}

std::string CardUI::GetCardImageName(const CardData* card) { return KorvaneCommon::UI::CardUI::GetCardImageName(card); }

void CardUI::HideCardImage() {
    ClearCardImage(image.get());
    // The timer stands in for the picture until SetupCardImage finds or loads one.
    UIUtils::SetActive(imageTimer.get(), true);
}

void CardUI::ShowCardImage() { SetupCardImage(image.get(), _card, this, imageTimer.get()); }

void CardUI::SetupCardImage(engine::UITexture* imageContainer, const CardData* card, CardUI* cardUI, engine::GameObject* imageTimer) {
    // On before the checks, so it stays visible for a card without a picture name.
    UIUtils::SetActive(imageTimer, true);
    if (!card || !imageContainer || card->imageName.empty()) return;
    const std::string name = GetCardImageName(card);
    // The wanted picture is already up; going on would clear it and request it again.
    if (const engine::Texture* shown = imageContainer->mainTexture(); shown && shown->name == name) {
        UIUtils::SetActive(imageTimer, false);
        return;
    }
    // The old picture goes before the request, so the container is blank while the new one loads.
    ClearCardImage(imageContainer);
    if (cardUI) cardUI->loadingImageName = name;
    CardsTexturesManager* cache = CardsTexturesManager::Instance();
    if (!cache) return;
    // The answer can come after these objects have gone, so the callback holds Refs and tests them
    // instead of using bare pointers.
    const engine::Ref<engine::UITexture> container(imageContainer);
    const engine::Ref<CardUI> view(cardUI);
    const engine::Ref<engine::GameObject> timer(imageTimer);
    // Remembers whether a view was given at all. In the callback an empty view would otherwise not
    // tell "gone since" from "never given".
    const bool forView = cardUI != nullptr;
    cache->StartCoroutine(cache->GetCardTexture(name, [container, view, timer, forView, name](engine::Texture2D* texture) {
        // If the view asks for "a" and then "b", the answer for "a" finds "b" in loadingImageName
        // and is dropped; the one for "b" is shown.
        if (forView && (!view || view->loadingImageName != name)) return;
        if (engine::UITexture* widget = container.get()) widget->SetMainTexture(texture);
        UIUtils::SetActive(timer.get(), false);
    }));
}

void CardUI::ClearCardImage(engine::UITexture* imageContainer) {
    if (!imageContainer) return;
    const engine::Texture* shown = imageContainer->mainTexture();
    if (!shown) return;
    // Copied while the texture is still held, since the cache is told by name after the container
    // has let go.
    const std::string name = shown->name;
    imageContainer->SetMainTexture(nullptr);
    if (CardsTexturesManager* cache = CardsTexturesManager::Instance()) cache->KillCardTexture(name);
}
