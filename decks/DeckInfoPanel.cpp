/*
 * Fills and animates a deck editor's info panel: deck power, effort, card counts by type and the
 * selected armor perks. Init has to run first, as it builds the equalizer and the counter items,
 * wires the buttons and leaves the panel hidden. After that UpdateDeckCardsInfo pushes a deck's
 * numbers into the view, while SetupPerks requests icons whose textures arrive later and become
 * perk items one by one. Show and Hide fade the view's canvas group, each stopping the other's
 * running fade. Dispose takes back the listeners that hold the controller's this pointer.
 */
#include "decks/DeckInfoPanel.h"

#include <array>

#include "account/DeckUtils.h"
#include "core/EnumNames.h"
#include "core/TextUtils.h"
#include "core/LocalizationUtils.h"
#include "data/tables/BuffsDB.h"
#include "data/tables/CardsDB.h"
#include "data/tables/LocalizationUtilsCards.h"
#include "data/tables/UpgradesDB.h"
#include "data/tables/Utilites.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "shell/CardsTexturesManager.h"
#include "ui/MessageBox.h"
#include "ui/settings/SettingsDialogController.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::UpgradeData;
using KorvaneServer::Utils::DeckUtils;

namespace {

void SetDeckInfoButtonText(GameButtonUI* button, const std::string& text) {
    if (button) button->SetText(text, false);
}

void SetDeckInfoText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Adds to the listeners already there, so wiring the same button twice would run its action twice.
// A null button, or one without an inner Button, is skipped.
void WireDeckInfoButton(GameButtonUI* button, std::function<void()> action) {
    if (button && button->Button()) button->Button()->onClick.AddListener(std::move(action));
}

// Clears the whole onClick list, including listeners that other code put on the same button.
void UnwireDeckInfoButton(GameButtonUI* button) {
    if (button && button->Button()) button->Button()->onClick.RemoveAllListeners();
}

// Move for move cards, else Use for use cards, else Equip for equip cards; none otherwise.
std::optional<KorvaneServer::GameData::CardData::Type> DeckInfoKindOf(const KorvaneServer::GameData::CardData& card) {
    using Type = KorvaneServer::GameData::CardData::Type;
    // The first match wins, so a card is counted under one kind at most, even if several of these
    // tests hold for it.
    if (card.IsMove()) return Type::Move;
    if (card.IsUse()) return Type::Use;
    if (card.IsEquip()) return Type::Equip;
    return std::nullopt;
}

}  // namespace

void DeckInfoPerkItemView::RegisterType() {
    engine::ComponentTypes::Register<DeckInfoPerkItemView>("DeckInfoPerkItemView")
        .Field("_perkButton", &DeckInfoPerkItemView::_perkButton);
}

void CardTypesAmountItemView::RegisterType() {
    engine::ComponentTypes::Register<CardTypesAmountItemView>("CardTypesAmountItemView")
        .Field("_icon", &CardTypesAmountItemView::_icon)
        .Field("_amountText", &CardTypesAmountItemView::_amountText);
}

void DeckInfoPanelView::RegisterType() {
    using V = DeckInfoPanelView;
    engine::ComponentTypes::Register<V>("DeckInfoPanelView")
        .Field("_canvasGroup", &V::_canvasGroup)
        .Field("_deckNameButton", &V::_deckNameButton)
        .Field("_deckInfoLable", &V::_deckInfoLable)
        .Field("_deckEffortLabelButton", &V::_deckEffortLabelButton)
        .Field("_deckPowerLabelButton", &V::_deckPowerLabelButton)
        .Field("_deckPowerSmoothValue", &V::_deckPowerSmoothValue)
        .Field("_deckEffortEquilizerView", &V::_deckEffortEquilizerView)
        .Field("_perksContent", &V::_perksContent)
        .Field("_cardTypeAmountContent", &V::_cardTypeAmountContent)
        .Field("_closeInfoPanelButton", &V::_closeInfoPanelButton)
        .Field("_changeDeckNameButton", &V::_changeDeckNameButton)
        .Field("_powerInfoButton", &V::_powerInfoButton)
        .Field("_effortInfoButton", &V::_effortInfoButton)
        .Field("_equilizerInfoButton", &V::_equilizerInfoButton)
        .Field("_perksLable", &V::_perksLable)
        .Field("_perksHint", &V::_perksHint)
        .Field("_cardTypesAmountLable", &V::_cardTypesAmountLable);
}

DeckInfoPanelController::DeckInfoPanelController(DeckInfoPanelView* deckInfoPanelView,
                                                 const KorvaneClient::ArmorsDeckEditorConfig* armorsDeckEditorConfig)
    : _view(deckInfoPanelView), _config(armorsDeckEditorConfig) {}

// Dispose may already have been called by the owner, or Init may have returned early, so Dispose
// checks what exists before releasing it.
DeckInfoPanelController::~DeckInfoPanelController() { Dispose(); }

void DeckInfoPanelController::Init(AccountData* accountData) {
    // Stored before the early return below, so the account is known to SetupPerks even when the
    // view or the common config is missing.
    _account = accountData;
    DeckInfoPanelView* view = _view.get();
    const auto* common = _config ? _config->GetCommonDeckEditorsConfig() : nullptr;
    if (!view || !common) return;
    _equilizer = std::make_unique<KorvaneClient::DeckEffortEquilizerController<KorvaneClient::DeckEffortEquilizerItemView>>(
        view->_deckEffortEquilizerView.get(), common->EquilizerItemPrefab(), common->MaxEquilizerCardsAmount(),
        common->AnimationsDuration());
    // The action reads the key and its text at click time, so it follows the current language.
    // _config cannot be null here, because common was obtained from it.
    WireDeckInfoButton(view->_equilizerInfoButton.get(), [this] { ShowInfo(_config->EquilizerInfoTextKey()); });
    _equilizer->Init(common->EquilizerEffortValues());
    if (::SmoothValue* smooth = view->_deckPowerSmoothValue.get()) {
        // The power label is written from this callback; UpdateDeckCardsInfo only sets a new
        // target, and the values reported on the way to it become the label's text.
        smooth->Init([this](float value) { SetDeckPowerText(value); });
        smooth->SetStartValue(0);
        smooth->duration = common->AnimationsDuration();
    }
    WireDeckInfoButton(view->_powerInfoButton.get(), [this] { ShowInfo(_config->DeckPowerInfoTextKey()); });
    for (const auto& [type, name] : EnumNamesOf(CardData::Type{}).entries) {
        const int32_t t = static_cast<int32_t>(type);
        // A card type without filter data in the config gets no item and no counter, and its cards
        // are then left out of the counts.
        if (!_config->CheckFilterDataPresence(typeid(CardData::Type), t)) continue;
        engine::GameObject* original = _config->CardTypeAmountItemPrefab();
        if (!original) continue;
        engine::GameObject* copy = engine::World::Current().Instantiate(original, view->_cardTypeAmountContent.get());
        auto* item = copy->GetComponent<CardTypesAmountItemView>();
        if (!item) continue;
        if (engine::Image* icon = item->Icon()) {
            const std::string sprite = _config->GetFilterIconForFilter(typeid(CardData::Type), t);
            // Without a sprite name the icon object is switched off, so the prefab's own picture
            // does not show for this type.
            icon->gameObject()->SetActive(!sprite.empty());
            if (!sprite.empty()) icon->sprite = sprite;
        }
        SetDeckInfoText(item->AmountText(), "0");
        // This entry is what makes the type countable: UpdateDeckCardsInfo looks counters up with
        // Find and does not create new ones.
        _cardTypesAmount[type] = 0;
        _cardTypesAmountItems[type] = item;
    }
    LocalizeTexts();
    // The language argument is ignored because LocalizeTexts looks all its texts up again. The
    // returned handle is kept since the listener holds this and Dispose must remove it.
    _languageListener = KorvaneCommon::UI::SettingsDialogController::OnLanguageChanged().Add(
        [this](const std::string&) { LocalizeTexts(); });
    WireDeckInfoButton(view->_effortInfoButton.get(), [this] { ShowInfo(_config->EffortInfoTextKey()); });
    WireDeckInfoButton(view->_closeInfoPanelButton.get(), [this] { Hide(); });
    // The panel starts inactive, and Show switches it on.
    view->gameObject()->SetActive(false);
}

// Covers only the fixed labels. The power and effort texts are localized in their own setters,
// whenever a number is written.
void DeckInfoPanelController::LocalizeTexts() {
    DeckInfoPanelView* view = _view.get();
    if (!view || !_config) return;
    SetDeckInfoText(view->_deckInfoLable.get(), LocalizationUtils::LocalizeTextToUpper(_config->DeckInfoButtonTextKey()));
    SetDeckInfoButtonText(view->_closeInfoPanelButton.get(),
                          LocalizationUtils::LocalizeTextToUpper(_config->HideDeckInfoPanelKey()));
    SetDeckInfoText(view->_perksLable.get(), LocalizationUtils::LocalizeTextToUpper(_config->PerksLableTextKey()));
    SetDeckInfoText(view->_perksHint.get(), LocalizationUtils::LocalizeText(_config->PerksHintTextKey()));
    SetDeckInfoText(view->_cardTypesAmountLable.get(),
                    LocalizationUtils::LocalizeTextToUpper(_config->CardTypesAmountLableTextKey()));
}

void DeckInfoPanelController::SetDeckName(const std::string& deckName) {
    if (DeckInfoPanelView* view = _view.get())
        SetDeckInfoButtonText(view->_deckNameButton.get(), korv::ToUpperText(deckName));
}

void DeckInfoPanelController::UpdateDeckCardsInfo(const DeckData& deckData) {
    DeckInfoPanelView* view = _view.get();
    if (_equilizer) _equilizer->Setup(deckData);
    const int32_t power = DeckUtils::CalculateDeckPower(deckData);
    // With a smooth value the label follows through the callback set in Init; without one the
    // number is written at once.
    if (::SmoothValue* smooth = view ? view->_deckPowerSmoothValue.get() : nullptr)
        smooth->SetTargetValue(static_cast<float>(power));
    else
        SetDeckPowerText(static_cast<float>(power));
    SetDeckEffortText(DeckUtils::CalculateMidEffort(deckData));
    // Counts are set to 0 rather than erased, because the keys record which types have an item.
    for (auto& [type, count] : _cardTypesAmount) count = 0;
    for (const auto& [card, copies] : deckData) {
        if (!card || copies == 0) continue;
        // Cards are grouped by kind, so with 2 copies of one move card, 1 of another and 3 of a
        // use card, Move ends at 3 and Use at 3. A card of no kind, or of a kind without a
        // counter, is passed over.
        const auto kind = DeckInfoKindOf(*card);
        if (!kind) continue;
        if (int32_t* count = _cardTypesAmount.Find(*kind)) *count += copies;
    }
    // Items whose count fell to 0 are rewritten as well, so no number from the previous deck stays
    // on screen.
    for (const auto& [type, item] : _cardTypesAmountItems)
        if (CardTypesAmountItemView* v = item.get()) SetDeckInfoText(v->AmountText(), std::to_string(TypeCount(type)));
}

// Also called with the values in between while the power is animated, so deckPower need not be
// whole; it goes into the localized template unrounded.
void DeckInfoPanelController::SetDeckPowerText(float deckPower) {
    DeckInfoPanelView* view = _view.get();
    const auto* common = _config ? _config->GetCommonDeckEditorsConfig() : nullptr;
    if (!view || !common) return;
    const std::array<korv::FormatArg, 1> args{korv::FormatArg(deckPower)};
    SetDeckInfoButtonText(view->_deckPowerLabelButton.get(),
                          LocalizationUtils::LocalizeTextToUpper(common->DeckInfoPowerLableTemplateKey(), args));
}

void DeckInfoPanelController::SetDeckEffortText(int32_t effortSumm) {
    DeckInfoPanelView* view = _view.get();
    const auto* common = _config ? _config->GetCommonDeckEditorsConfig() : nullptr;
    if (!view || !common) return;
    const std::array<korv::FormatArg, 1> args{korv::FormatArg(effortSumm)};
    SetDeckInfoButtonText(view->_deckEffortLabelButton.get(),
                          LocalizationUtils::LocalizeTextToUpper(common->DeckInfoEffortLableTemplateKey(), args));
}

// Removes the old items before checking the account, so without an account the perk list ends up
// empty.
void DeckInfoPanelController::SetupPerks(AccountData::ArmorType armorType) {
    ClearPerks();
    if (!_account) return;
    const UpgradeData::TargetType target = AccountData::GetArmorUpgradeType(armorType);
    std::vector<int32_t> kept;
    // Walks the upgrades of this armor's target slot by slot and keeps the ids the account has
    // selected.
    for (const auto& [slot, ids] : Utilites::FindAllUpgrades(target))
        for (int32_t id : ids)
            if (_account->IsUpgradeSelected(id)) kept.push_back(id);
    SkillIconsTexturesManager* icons = SkillIconsTexturesManager::Instance();
    for (int32_t id : kept) {
        const UpgradeData* upgrade = KorvaneServer::GameData::UpgradesDB::TryGet(id);
        if (!upgrade || !icons) continue;
        // The texture may arrive after the controller is gone. The callback therefore holds a weak
        // pointer and does nothing once lock fails, instead of using a dangling this.
        const std::weak_ptr<DeckInfoPanelController*> alive = _alive;
        // The callback keeps the raw upgrade pointer, so the UpgradesDB entry must stay in place
        // until the texture arrives, and afterwards for as long as the perk can be clicked.
        icons->StartCoroutine(icons->GetSkillTexture(upgrade->imageName, [alive, upgrade](engine::Texture2D* texture) {
            if (const auto panel = alive.lock()) (*panel)->AddPerkItem(upgrade, texture);
        }));
    }
}

// Runs once per arriving texture, so items join _perkItems in order of arrival, not in the order
// of the selected ids. A null texture adds no item.
void DeckInfoPanelController::AddPerkItem(const UpgradeData* upgrade, engine::Texture2D* texture) {
    DeckInfoPanelView* view = _view.get();
    engine::GameObject* original = _config ? _config->ArmorPerkPrefab() : nullptr;
    if (!view || !original || !texture) return;
    engine::GameObject* copy = engine::World::Current().Instantiate(original, view->_perksContent.get());
    auto* item = copy->GetComponent<DeckInfoPerkItemView>();
    if (!item) return;
    if (GameButtonUI* button = item->PerkButton()) {
        // The rectangle covers the whole texture and the pivot is its center: a 128 by 64 texture
        // gives 0, 0, 128, 64 with the pivot at 64, 32.
        auto sprite = engine::Sprite::Create(
            texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0.5f, 0.5f});
        // The image gets only a Ref, so the sprite itself is moved into _perkSprites to keep it
        // alive after this function returns.
        if (button->_image) button->_image->overrideSprite = engine::Ref<engine::Sprite>(sprite.get());
        _perkSprites.push_back(std::move(sprite));
        button->ApplyState(false, false);
        WireDeckInfoButton(button, [this, upgrade] { ShowPerkInfo(*upgrade); });
    }
    // Recorded even when the item has no perk button, so that ClearPerks can destroy the copy.
    _perkItems.emplace_back(item);
}

void DeckInfoPanelController::ClearPerks() {
    for (auto it = _perkItems.rbegin(); it != _perkItems.rend(); ++it) {
        DeckInfoPerkItemView* item = it->get();
        if (!item) continue;
        // The click action holds this, so it is removed before the object is handed over for
        // destruction.
        UnwireDeckInfoButton(item->PerkButton());
        engine::World::Current().Destroy(item->gameObject());
    }
    _perkItems.clear();
}

// Both texts are found by prefix plus id: upgrade 12 uses the header prefix followed by 12 and the
// description prefix followed by 12.
void DeckInfoPanelController::ShowPerkInfo(const UpgradeData& upgradeData) {
    if (!_config) return;
    const std::string id = std::to_string(upgradeData.id);
    const std::string header = "<color=#ffffff>" +
                               LocalizationUtils::LocalizeTextToUpper(_config->UpgradeHeaderKeyPrefix() + id) +
                               "</color>\n";
    std::string description = LocalizationUtils::LocalizeText(_config->UpgradeDescriptionKeyPrefix() + id);
    // For these two bonus types value is a buff id, and the buff leads to the card whose data
    // fills the description's template. If either lookup fails, the localized description is shown
    // unfilled.
    if (upgradeData.bonusType == UpgradeData::BonusTypes::AddBuff ||
        upgradeData.bonusType == UpgradeData::BonusTypes::AddHeroBuffOnMates) {
        const auto* buff = KorvaneServer::GameData::BuffsDB::TryGet(upgradeData.value);
        const auto* card = buff ? KorvaneServer::GameData::CardsDB::TryGet(buff->cardId) : nullptr;
        if (card) description = LocalizationUtilsCards::ConvertCardStringTemplate(description, *card);
    }
    MessageBox::ShowMessage(false, header + description, LocalizationUtils::LocalizeText("button_ok"), nullptr, "",
                            nullptr, "", nullptr);
}

void DeckInfoPanelController::ShowInfo(const std::string& key) {
    MessageBox::ShowMessage(false, LocalizationUtils::LocalizeText(key), LocalizationUtils::LocalizeText("button_ok"),
                            nullptr, "", nullptr, "", nullptr);
}

void DeckInfoPanelController::Show() {
    DeckInfoPanelView* view = _view.get();
    if (!view) return;
    engine::CanvasGroup* group = view->CanvasGroup();
    if (group) {
        // A fade started by Hide must be stopped first, or it would go on lowering alpha and then
        // deactivate the panel just shown.
        engine::Tweens::Kill(group);
        // Set before the object is activated, so the panel does not appear at full strength before
        // the fade begins.
        group->alpha = 0;
    }
    view->gameObject()->SetActive(true);
    const auto* common = _config ? _config->GetCommonDeckEditorsConfig() : nullptr;
    // Without a common config the duration is 0, and without a canvas group the panel simply
    // appears.
    if (group) engine::Tweens::FadeTo(group, 1, common ? common->AnimationsDuration() : 0);
}

void DeckInfoPanelController::Hide() {
    DeckInfoPanelView* view = _view.get();
    if (!view) return;
    engine::CanvasGroup* group = view->CanvasGroup();
    // Stops a fade-in from Show, which would otherwise work against the fade-out below.
    if (group) engine::Tweens::Kill(group);
    if (!view->gameObject()->activeSelf()) return;
    // Nothing visible is left to fade, as when Hide follows Show before the first step, so the
    // panel is switched off directly. At alpha 0.4 it would fade from 0.4 down to 0 instead.
    if (!group || group->alpha <= 0) {
        view->gameObject()->SetActive(false);
        return;
    }
    const auto* common = _config ? _config->GetCommonDeckEditorsConfig() : nullptr;
    // The completion holds a Ref to the view and not this, so it does not depend on the controller
    // still existing.
    const engine::Ref<DeckInfoPanelView> shown(view);
    engine::Tweens::FadeTo(group, 0, common ? common->AnimationsDuration() : 0).OnComplete([shown] {
        if (DeckInfoPanelView* v = shown.get()) v->gameObject()->SetActive(false);
    });
}

void DeckInfoPanelController::Dispose() {
    if (_languageListener) KorvaneCommon::UI::SettingsDialogController::OnLanguageChanged().Remove(*_languageListener);
    // Emptied after the removal, so a second Dispose, such as the destructor's, does not remove
    // the listener again.
    _languageListener.reset();
    DeckInfoPanelView* view = _view.get();
    if (view && view->CanvasGroup()) engine::Tweens::Kill(view->CanvasGroup());
    if (_equilizer) _equilizer->Dispose();
    if (view) {
        // These four buttons carry actions from Init that hold this, so they must be cleared
        // before the controller goes; ClearPerks below does the same for the perk buttons.
        UnwireDeckInfoButton(view->_closeInfoPanelButton.get());
        UnwireDeckInfoButton(view->_effortInfoButton.get());
        UnwireDeckInfoButton(view->_equilizerInfoButton.get());
        UnwireDeckInfoButton(view->_powerInfoButton.get());
    }
    ClearPerks();
}

}  // namespace KorvaneCommon::UI
