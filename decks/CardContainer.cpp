/*
 * Draws one card family as a page card with its copy count, and as rows of pips per level.
 * CardContainer::Setup takes the shared family data, shows the highest owned card and passes the
 * data on to CardLevelsContainer. That container paints itself once, then listens to the data and
 * repaints in OnDataChanged. It also reports back to its parent, which dims the card when the
 * armor type does not fit. Both sides skip references that are not set.
 */
#include "decks/CardContainer.h"

#include "account/AccountData.h"
#include "data/tables/CardsDB.h"
#include "core/LocalizationUtils.h"
#include "core/TextUtils.h"
#include "decks/ViewedCardMarks.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "hud/CardUI.h"
#include "protocol/session/ServerRequest.h"
#include "ui/UIUtils.h"

namespace korv::engine {

using PipRow = KorvaneCommon::UI::CardLevelsContainer::Level;

// Lets a pip row be read as a record, which the _levels and _cardsInDeck fields need. The
// specialisation has to be declared before RegisterType uses it.
template <>
struct FieldCodec<PipRow> : RecordCodec<PipRow> {
    using C = PipRow;
    // The member table is built on the first call and reused afterwards.
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("root", &C::root), Member("canvasGroup", &C::canvasGroup),
                                                 Member("cardsNum", &C::cardsNum), Member("_disabled", &C::_disabled)};
        return members;
    }
};

}  // namespace korv::engine

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;

namespace {

// With a canvas group the pip is only made transparent and its object stays active; without one
// the object itself is switched.
void ShowCardPip(engine::GameObject* pip, bool shown) {
    if (!pip) return;
    if (engine::CanvasGroup* group = pip->GetComponent<engine::CanvasGroup>()) group->alpha = shown ? 1.f : 0.f;
    else pip->SetActive(shown);
}

// Copies allowed in one deck outside the editor: the first card's limit, 3 below 1.
int32_t CardPipsRestriction(const KorvaneServer::GameData::CardData& card) {
    return card.amountRestriction < 1 ? 3 : card.amountRestriction;
}

}  // namespace

void BigCardContainerPackItem::RegisterType() {
    engine::ComponentTypes::Register<BigCardContainerPackItem>("BigCardContainerPackItem")
        .Field("_rarityBackground", &BigCardContainerPackItem::_rarityBackground)
        .Field("_headerBackground", &BigCardContainerPackItem::_headerBackground);
}

// ---- one row of pips ----

void CardLevelsContainer::Level::Reset() {
    // Enabling comes first, because UpdateCardsNum ignores a disabled row and would leave old pips
    // lit.
    SetDisabled(false);
    UpdateCardsNum(0);
}

// Disabling fades the row to half and hides its pips. Enabling restores only the opacity, so the
// caller has to call UpdateCardsNum to light pips again. The flag is stored even when the row has
// no root.
void CardLevelsContainer::Level::SetDisabled(bool disabled) {
    if (root) {
        if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = disabled ? 0.5f : 1.f;
        if (disabled)
            for (const auto& pip : cardsNum) ShowCardPip(pip.get(), false);
    }
    _disabled = disabled;
}

void CardLevelsContainer::Level::UpdateCardsNum(int32_t num) {
    if (_disabled) return;
    // Lights the first num pips: with num 2 and four pips, indexes 0 and 1 show and 2 and 3 do
    // not. A num above the row's length lights them all.
    for (size_t i = 0; i < cardsNum.size(); ++i) ShowCardPip(cardsNum[i].get(), static_cast<int32_t>(i) < num);
}

void CardLevelsContainer::Level::SetVisible(bool visible) {
    if (engine::RectTransform* r = root.get()) r->gameObject()->SetActive(visible);
}

// ---- the pips of a family ----

void CardLevelsContainer::RegisterType() {
    using L = CardLevelsContainer;
    engine::ComponentTypes::Register<L>("CardLevelsContainer")
        .Field("_levels", &L::_levels)
        .Field("_cardsInDeck", &L::_cardsInDeck)
        .Field("_armorGrid", &L::_armorGrid)
        .Field("_armorTypes", &L::_armorTypes)
        .Field("_cardsInDeckLable", &L::_cardsInDeckLable)
        .Field("_darkerTextColor", &L::_darkerTextColor);
}

void CardLevelsContainer::OnDestroy() { Forget(); }

// The data is shared and can outlive this container, so the listener is removed before the
// reference is dropped; otherwise the data would go on calling a destroyed object.
void CardLevelsContainer::Forget() {
    if (_data) _data->SetListener(nullptr);
    _data.reset();
}

void CardLevelsContainer::Setup(CardContainer* parent, std::shared_ptr<CardLevelsContainerData2> data) {
    _cardsByLevelsData.clear();
    // Detaching from the previous family comes before the new data is stored, so this container
    // listens to one family at a time. Null data leaves it detached with no entries.
    Forget();
    _parentContainer = parent;
    if (!data) return;
    _data = std::move(data);
    _initialCard = _data->GetInitialCard();
    if (_initialCard) {
        const int32_t maxLevel = _initialCard->maxLevel();
        for (size_t i = 0; i < _levels.size(); ++i) {
            _levels[i].Reset();
            // The row index is the card level, so with a maximum level of 2 rows 0 to 2 stay
            // enabled and row 3 onwards is disabled.
            _levels[i].SetDisabled(static_cast<int32_t>(i) > maxLevel);
        }
        for (Level& row : _cardsInDeck) {
            row.Reset();
            // Every in-deck row starts hidden; UpdateCardsNumInDeck then reveals the one that
            // matches the copy limit.
            row.SetVisible(false);
        }
    }
    _cardsByLevelsData = DCECardData::ForFamily(_data, nullptr);
    // OnDataChanged refreshes only the count and the depleted flag, so these two values are given
    // their start here.
    for (const auto& entry : _cardsByLevelsData) {
        entry->CardsInDeck = 0;
        entry->IsUpgradable = false;
    }
    // The first paint is called by hand, since the listener is attached only afterwards.
    OnDataChanged(_data.get());
    _data->SetListener(this);
}

void CardLevelsContainer::WriteInDeckLabel(int32_t used) {
    engine::Text* label = _cardsInDeckLable.get();
    if (!label) return;
    const std::string word = "<color=#" + engine::ColorUtility::ToHtmlStringRGB(_darkerTextColor) + ">" +
                             LocalizationUtils::LocalizeTextToUpper("label_in_deck") + "</color>";
    label->SetText(word + ": " + std::to_string(used));
}

// In the editor both numbers come from the family data. Elsewhere the used copies are summed over
// every card of the family from the account, so one level used once and another used twice give 3.
// With neither an editor nor an account, only the label is written, with 0.
void CardLevelsContainer::UpdateCardsNumInDeck() {
    if (!_data) return;
    int32_t used = 0;
    int32_t max = 0;
    const AccountData* account = KorvaneServer::ServerRequest::account();
    if (_data->IsDeckEditorMode()) {
        used = _data->GetCardsInDeck();
        max = _data->GetMaxCardsNumInDeck();
    } else if (account) {
        for (const auto& [cardId, count] : _data->GetCards()) used += account->HowManyCardsUsed(cardId);
        max = _initialCard ? CardPipsRestriction(*_initialCard) : 0;
    }
    if (_data->IsDeckEditorMode() || account) {
        // Row n - 1 is the one for a limit of n: a limit of 3 shows row index 2, and 2 used copies
        // light two of its pips. A limit of 0 or one beyond the rows shows no row, but the label
        // is still written.
        if (max >= 1 && static_cast<size_t>(max - 1) < _cardsInDeck.size()) {
            Level& row = _cardsInDeck[static_cast<size_t>(max - 1)];
            row.SetVisible(true);
            row.UpdateCardsNum(used);
        }
    }
    WriteInDeckLabel(used);
}

void CardLevelsContainer::OnDataChanged(CardLevelsContainerData2* data) {
    // A notice for another family, recognised by its initial card, is ignored.
    if (!data || !_data || data->GetInitialCard() != _initialCard) return;
    // Also draws, outside the editor, the used-copies row and label of the copy limit.
    UpdateCardsNumInDeck();
    for (const auto& [cardId, count] : _data->GetCards()) {
        const auto* card = KorvaneServer::GameData::CardsDB::TryGet(cardId);
        if (!card) continue;
        const size_t level = static_cast<size_t>(card->level());
        if (level >= _levels.size()) continue;
        // A row must be enabled before its count is set, or the count would be dropped.
        _levels[level].SetDisabled(false);
        _levels[level].UpdateCardsNum(count);
    }
    for (auto it = _cardsByLevelsData.begin(); it != _cardsByLevelsData.end();) {
        DCECardData& entry = **it;
        // Entries without a card, or whose card has left the family, are removed; erase returns
        // the next position, so the iterator moves on only for entries that stay.
        if (!entry.CardData || !_data->Contains(entry.CardData->id)) {
            it = _cardsByLevelsData.erase(it);
            continue;
        }
        entry.CardCount = _data->GetCardsNum(entry.CardData->id);
        entry.IsDepleted = entry.CardCount == 0;
        ++it;
    }
}

// Sums the counts cached at the last OnDataChanged, without asking the data again.
int32_t CardLevelsContainer::GetCardsNum() const {
    int32_t total = 0;
    for (const auto& entry : _cardsByLevelsData) total += entry->CardCount;
    return total;
}

int32_t CardLevelsContainer::GetCardsNum(int32_t cardId) const {
    for (const auto& entry : _cardsByLevelsData)
        if (entry->CardData && entry->CardData->id == cardId) return entry->CardCount;
    // Minus one means the card is not in this family, while 0 means it is there with no copies
    // left. Contains relies on that difference, so a depleted card still counts as contained.
    return -1;
}

bool CardLevelsContainer::Contains(int32_t cardId) const { return GetCardsNum(cardId) >= 0; }

void CardLevelsContainer::UpdateArmorTypes(int32_t armorType) {
    // An armor type of -1 means there is nothing to compare, so the grid, dimming and icons stay
    // as they are.
    if (armorType == -1 || !_initialCard) return;
    const bool fits = _initialCard->IsCompatibleArmorType(static_cast<AccountData::ArmorType>(armorType));
    if (engine::GameObject* grid = _armorGrid.get()) grid->SetActive(!fits);
    if (_parentContainer) _parentContainer->SetDimmed(!fits);
    // The icon's index is cast to the armor type, so the order of _armorTypes must follow the
    // enum's values.
    for (size_t i = 0; i < _armorTypes.size(); ++i)
        if (engine::GameObject* icon = _armorTypes[i].get())
            icon->SetActive(_initialCard->IsCompatibleArmorType(static_cast<AccountData::ArmorType>(i)));
}

// ---- the page card ----

void CardContainer::RegisterType() {
    using C = CardContainer;
    // The names bind the fields, and the Message entry binds OnCardClick, so a click can reach it
    // by name.
    engine::ComponentTypes::Register<C>("CardContainer")
        .Field("_levels", &C::_levels)
        .Field("_card", &C::_card)
        .Field("_cardNumLabel", &C::_cardNumLabel)
        .Field("_cardNumObject", &C::_cardNumObject)
        .Field("_normalColor", &C::_normalColor)
        .Field("_noneColor", &C::_noneColor)
        .Field("_cardsNumContainer", &C::_cardsNumContainer)
        .Field("_cardsAmountObj", &C::_cardsAmountObj)
        .Field("_cardsInDeckObj", &C::_cardsInDeckObj)
        .Field("_cardsInDeckLable", &C::_cardsInDeckLable)
        .Field("_limitEffect", &C::_limitEffect)
        .Field("_upgradeHighlight", &C::_upgradeHighlight)
        .Field("_unviewedSign", &C::_unviewedSign)
        .Field("_showNumAsPack", &C::_showNumAsPack)
        .Field("_packItems", &C::_packItems)
        .Field("_hideLevelsContainer", &C::_hideLevelsContainer)
        .Message("OnCardClick", &C::OnCardClick);
}

void CardContainer::Awake() {
    if (_isInited) return;
    _isInited = true;
    if (engine::GameObject* amount = _cardsAmountObj.get()) amount->SetActive(true);
    if (CardUI* card = _card.get()) card->SetEnabled(true);
}

void CardContainer::Setup(std::shared_ptr<CardLevelsContainerData2> data, bool showLevels) {
    _data = std::move(data);
    if (!_data) return;
    // The card and its number are set before the levels, whose own Setup receives this container
    // as parent.
    SetCard(_data->GetMaxLevelOwnedCard(), _data->GetCardsNum());
    if (CardLevelsContainer* levels = _levels.get()) levels->Setup(this, _data);
    // The highlight starts off and the loop below can only switch it on, so one upgradable card is
    // enough.
    UIUtils::SetActive(_upgradeHighlight.get(), false);
    // Stands in when there is no account, so the viewed check still gets a valid reference.
    static const AccountData noAccount;
    const AccountData* account = KorvaneServer::ServerRequest::account();
    if (engine::GameObject* sign = _unviewedSign.get())
        sign->SetActive(!ViewedCardMarks::IsCardViewedByZeroLevelId(account ? *account : noAccount,
                                                                     _data->GetFirstLevelCardId()));
    const auto* deck = _data->GetCardsDeck();
    for (const auto& [cardId, count] : _data->GetCards()) {
        const auto* card = KorvaneServer::GameData::CardsDB::TryGet(cardId);
        if (!card) continue;
        const int32_t* inDeck = deck ? deck->Find(cardId) : nullptr;
        // Copies in the deck count as well: one outside and one in the deck make 2, which lights
        // the highlight if the card is below its maximum level. Without a deck only the family's
        // count is used.
        const int32_t copies = count + (inDeck ? *inDeck : 0);
        if (copies >= 2 && card->level() < card->maxLevel()) UIUtils::SetActive(_upgradeHighlight.get(), true);
    }
    engine::GameObject* levelsObject = _levels ? _levels->gameObject() : nullptr;
    if (showLevels) {
        if (engine::GameObject* number = _cardsNumContainer.get()) number->SetActive(false);
        // _hideLevelsContainer only blocks showing the pips; the branch below hides them whatever
        // it says.
        if (levelsObject && !_hideLevelsContainer) levelsObject->SetActive(true);
        if (_cardsAmountObj) {
            if (engine::Text* label = _cardNumLabel.get()) label->SetText(std::to_string(_data->GetCardsNum()));
            if (engine::GameObject* inDeckObj = _cardsInDeckObj.get(); inDeckObj && _cardsInDeckLable) {
                inDeckObj->SetActive(_data->IsDeckEditorMode());
                if (_data->IsDeckEditorMode())
                    _cardsInDeckLable->SetText(LocalizationUtils::LocalizeText("selected_card_in_deck_amount_template",
                                                                               {_data->GetCardsInDeck()}));
            }
        }
    } else {
        if (engine::GameObject* number = _cardsNumContainer.get()) number->SetActive(true);
        if (levelsObject) levelsObject->SetActive(false);
    }
}

// The widget gets its card first, because the pack display copies its backgrounds. A negative
// cardsNum changes the card alone and keeps the stored amount and its display.
void CardContainer::SetCard(const CardData* card, int32_t cardsNum) {
    if (CardUI* widget = _card.get()) widget->SetCard(card, true, true);
    if (cardsNum >= 0) {
        _amount = cardsNum;
        SetCardsNumLabelValue(cardsNum);
    }
}

bool CardContainer::SetCardsNum(int32_t num) {
    if (num < 0) return false;
    // The amount is stored before the redraw, since RedrawNumberBackground picks its colour from
    // _amount and not from num.
    _amount = num;
    SetCardsNumLabelValue(num);
    return true;
}

void CardContainer::IncreaseCardsNum() { SetCardsNum(_amount + 1); }

// At 0 the first test fails, so the amount stays and the result is false.
bool CardContainer::DecreaseCardsNum() { return _amount >= 1 && SetCardsNum(_amount - 1); }

void CardContainer::SetCardsNumLabelValue(int32_t num) {
    if (_showNumAsPack) {
        const CardUI* widget = _card.get();
        for (size_t j = 0; j < _packItems.size(); ++j) {
            BigCardContainerPackItem* item = _packItems[j].get();
            if (!item) continue;
            // The main card stands for the first copy, so the pack shows num - 1 extra items: num
            // 3 shows indexes 0 and 1, and num 1 shows none.
            item->gameObject()->SetActive(static_cast<int32_t>(j) + 1 < num);
            if (!widget) continue;
            // The item takes over the main card's sprites, so the copies behind it match its look.
            if (engine::Image* rarity = item->RarityBackground(); rarity && widget->RarityBackground())
                rarity->sprite = widget->RarityBackground()->sprite;
            if (engine::Image* header = item->HeaderBackground(); header && widget->HeaderBackground())
                header->sprite = widget->HeaderBackground()->sprite;
        }
        if (engine::GameObject* number = _cardsNumContainer.get()) number->SetActive(false);
        return;
    }
    if (engine::Text* label = _cardNumLabel.get()) label->SetText(std::to_string(num));
    RedrawNumberBackground();
}

void CardContainer::RedrawNumberBackground() {
    engine::Image* image = _cardNumObject.get();
    if (image) image->gameObject()->SetActive(true);
    if (engine::GameObject* limit = _limitEffect.get()) limit->SetActive(false);
    if (image) image->color = _amount != 0 ? _normalColor : _noneColor;
}

void CardContainer::SetUpgradable(bool value) { UIUtils::SetActive(_upgradeHighlight.get(), value); }
void CardContainer::SetUnviewedSign(bool value) { UIUtils::SetActive(_unviewedSign.get(), value); }
void CardContainer::SetUnviewed(bool value) {
    if (engine::GameObject* sign = _unviewedSign.get()) sign->SetActive(value);
}
// The state is read from the highlight object itself, as no separate flag is kept; a highlight
// that is not set reads as false.
bool CardContainer::IsUpgradable() const { return _upgradeHighlight && _upgradeHighlight->activeSelf(); }
bool CardContainer::IsUnviewed() const { return _unviewedSign && _unviewedSign->activeSelf(); }

// The limit effect and the number's background replace each other. Hiding the effect goes through
// RedrawNumberBackground, which also restores the background's colour.
void CardContainer::SetLimitCardsVisible(bool visible) {
    if (engine::GameObject* limit = _limitEffect.get()) limit->SetActive(visible);
    if (visible) {
        if (engine::Image* image = _cardNumObject.get()) image->gameObject()->SetActive(false);
    } else {
        RedrawNumberBackground();
    }
}

void CardContainer::SetScale(float scale) {
    if (CardUI* widget = _card.get()) widget->transform()->SetLocalScale({scale, scale, 0});
}
void CardContainer::SetCanRotate(bool value) {
    if (CardUI* widget = _card.get()) widget->SetCanRotate(value);
}
void CardContainer::SetDimmed(bool value) {
    if (CardUI* widget = _card.get()) widget->SetDimmed(value, false);
}
void CardContainer::SetDepleted(bool value) {
    if (CardUI* widget = _card.get()) widget->SetDepleted(value);
}
const KorvaneServer::GameData::CardData* CardContainer::GetCard() const {
    const CardUI* widget = _card.get();
    return widget ? widget->GetCard() : nullptr;
}

void CardContainer::OnCardClick() {
    // The callback receives this container, so one handler can serve many cards; without a
    // callback the click is ignored.
    if (_onClickCallback) _onClickCallback(this);
}

}  // namespace KorvaneCommon::UI
