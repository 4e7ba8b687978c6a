/*
 * Shows the levels of a card family as a strip of cells and turns clicks on them into events. The
 * panel controller clones cells from the configured prefab when data needs more of them, keeps
 * them for reuse, and hands each one a shared DCECardData, from which the cell draws its amounts
 * and buttons. A cell click travels from the view's button through the cell's event to the panel's
 * _onCardClick. The panel's Init has to run before the first UpdateData, because new cells receive
 * the deck editor as they are created.
 */
#include "decks/CardLevelsPanel.h"

#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "hud/CardUI.h"
#include "progression/RewardDetailsUI.h"
#include "ui/GameButtonUI.h"
#include "ui/HoldButtonView.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using Config = KorvaneClient::ArmorsDeckEditorConfig;

namespace {

void ShowLevelsCellPart(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowLevelsCellButton(GameButtonUI* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// The view is held by Ref in the routine's own copy and looked up again after the wait, since it
// may be gone by the end of the frame.
engine::Routine HideStripGradientsAtEndOfFrame(engine::Ref<CardLevelsPanelView> view) {
    co_await engine::WaitForEndOfFrame{};
    if (CardLevelsPanelView* v = view.get()) {
        ShowLevelsCellPart(v->LeftCardsGradient(), false);
        ShowLevelsCellPart(v->RightCardsGradient(), false);
    }
}

}  // namespace

void CardLevelsPanelView::RegisterType() {
    using V = CardLevelsPanelView;
    engine::ComponentTypes::Register<V>("CardLevelsPanelView")
        .Field("_cardLevelCellsScroll", &V::_cardLevelCellsScroll)
        .Field("_cardsInDeckLabel", &V::_cardsInDeckLabel)
        .Field("_leftCardsGradient", &V::_leftCardsGradient)
        .Field("_rightCardsGradient", &V::_rightCardsGradient);
}

void CardLevelsCellView::RegisterType() {
    using V = CardLevelsCellView;
    engine::ComponentTypes::Register<V>("CardLevelsCellView")
        .Field("_cardUi", &V::_cardUi)
        .Field("_cardsLeftAmountBg", &V::_cardsLeftAmountBg)
        .Field("_cardsLeftAmountText", &V::_cardsLeftAmountText)
        .Field("_cardsInDeckAmountObj", &V::_cardsInDeckAmountObj)
        .Field("_cardsInDeckAmountText", &V::_cardsInDeckAmountText)
        .Field("_upgradeHighlight", &V::_upgradeHighlight)
        .Field("_goToDeckEffect", &V::_goToDeckEffect)
        .Field("_addButton", &V::_addButton)
        .Field("_disassembleButton", &V::_disassembleButton)
        .Field("_upgradeButton", &V::_upgradeButton)
        .Field("_holdButton", &V::_holdButton);
}

// ---- one cell ----

CardLevelCellController::CardLevelCellController(CardLevelsCellView* containerView, const Config* config)
    : _config(config), _view(containerView) {}

// The listeners on the view capture this cell, so they have to be removed before it goes.
CardLevelCellController::~CardLevelCellController() { Dispose(); }

// Without a view only the deck editor is stored. Call this once per cell: a second call would
// overwrite the two tokens that Dispose needs to remove the hold button's listeners.
void CardLevelCellController::Init(IArmorsDeckEditor* deckEditor) {
    _deckEditor = deckEditor;
    CardLevelsCellView* view = _view.get();
    if (!view) return;
    if (HoldButtonView* hold = view->HoldButton()) {
        hold->SetHoldDuration(_config ? _config->CardButtonHoldDuration() : 0);
        _holdListener = hold->OnButtonHolded.Add([this] { ShowBigCard(); });
        _tapListener = hold->OnButtonClick.Add([this] { OnCardCellClick.Invoke(this); });
    }
    const auto wire = [this](GameButtonUI* button, korv::Event<IDCECardCell*>& event) {
        // The listener keeps a reference to the event, not a copy. The event belongs to this cell,
        // so the reference lasts as long as the captured this.
        if (button && button->Button()) button->Button()->onClick.AddListener([this, &event] { event.Invoke(this); });
    };
    // The add button raises the same event as a tap on the cell, so a subscriber cannot tell the
    // two apart by the event.
    wire(view->AddButton(), OnCardCellClick);
    wire(view->DisassembleButton(), OnDisassembleCardClick);
    wire(view->UpgradeButton(), OnUpgradeCardClick);
}

// Can run more than once: the tokens are reset after use. The hold button loses only this cell's
// two listeners, but the other buttons lose all of theirs, including those added elsewhere.
void CardLevelCellController::Dispose() {
    CardLevelsCellView* view = _view.get();
    if (!view) return;
    if (HoldButtonView* hold = view->HoldButton()) {
        if (_holdListener) hold->OnButtonHolded.Remove(*_holdListener);
        if (_tapListener) hold->OnButtonClick.Remove(*_tapListener);
    }
    _holdListener.reset();
    _tapListener.reset();
    for (GameButtonUI* button : {view->AddButton(), view->DisassembleButton(), view->UpgradeButton()})
        if (button && button->Button()) button->Button()->onClick.RemoveAllListeners();
}

engine::Ref<engine::GameObject> CardLevelCellController::ViewObject() const {
    CardLevelsCellView* view = _view.get();
    return view ? view->gameObject() : nullptr;
}

engine::Ref<engine::GameObject> CardLevelCellController::GoToDeckEffect() const {
    CardLevelsCellView* view = _view.get();
    return view ? view->GoToDeckEffect() : nullptr;
}

engine::Ref<engine::Transform> CardLevelCellController::ViewTransform() const {
    CardLevelsCellView* view = _view.get();
    return view ? view->transform() : nullptr;
}

// The cell shares the data with its supplier, so a later SetCardsNum is visible to both. Null data
// passes a null card to the card view, while the amounts and buttons stay as they were, because
// UpdateViewData stops without data.
void CardLevelCellController::UpdateContent(std::shared_ptr<DCECardData> itemData, engine::Transform* parentAnchor) {
    _data = std::move(itemData);
    _parentAnchor = parentAnchor;
    if (CardLevelsCellView* view = _view.get())
        if (CardUI* card = view->CardUi()) card->SetCard(_data ? _data->CardData : nullptr, true, true);
    UpdateViewData();
}

void CardLevelCellController::UpdateViewData() {
    CardLevelsCellView* view = _view.get();
    if (!view || !_data) return;
    const DCECardData& data = *_data;
    if (engine::Text* left = view->CardsLeftAmountText())
        left->SetText(LocalizationUtils::LocalizeText(_config->CellCardsLeftAmountTemplateKey(), {data.CardCount}));
    if (engine::Image* background = view->CardsLeftAmountBg())
        background->color =
            data.CardCount != 0 ? _config->CardCellAmountBgNormalColor() : _config->CardCellAmountBgNoneColor();
    // The highlight depends on the data before this one, not on this cell's own IsUpgradable: when
    // one entry becomes upgradable, the mark appears on the cell that has that entry as
    // PreviousData.
    const bool upgrade = data.PreviousData && data.PreviousData->IsUpgradable;
    ShowLevelsCellPart(view->UpgradeHighlight(), upgrade);
    ShowLevelsCellButton(view->UpgradeButton(), upgrade);
    const bool undisassemblable =
        data.CardData &&
        data.CardData->HasCustomTag(KorvaneServer::GameData::CardData::CustomTag::UndisassemblableCard);
    // Copies in the deck count too: 0 free and 2 in the deck still show the button, unless the
    // card carries the tag.
    ShowLevelsCellButton(view->DisassembleButton(), data.CardCount + data.CardsInDeck >= 1 && !undisassemblable);
    // Outside deck-editor mode the button is left alone here, as ToggleCurrentDeckElements has
    // already hidden it when the mode was switched off.
    if (_isDeckEditorMode) ShowLevelsCellButton(view->AddButton(), data.CardCount > 0);
    if (engine::Text* inDeck = view->CardsInDeckAmountText())
        inDeck->SetText(LocalizationUtils::LocalizeText(_config->CellCardsInDeckAmountTemplateKey(), {data.CardsInDeck}));
    if (engine::Image* background = view->CardsLeftAmountBg())
        background->gameObject()->SetActive(!data.IsCardLimit);
}

void CardLevelCellController::SetCardsNum(int32_t number) {
    if (!_data) return;
    _data->CardCount = number;
    const auto* card = _data->CardData;
    // An upgrade takes at least two copies, free or in the deck, and a level below the maximum.
    // With number 1 and 1 in the deck the sum is 2, so a level 1 card of maximum 3 is upgradable;
    // with none in the deck it is not. Only this cell is redrawn, so a cell that has this data as
    // PreviousData shows the change at its own next redraw.
    _data->IsUpgradable = number + _data->CardsInDeck > 1 && card && card->level() < card->maxLevel();
    UpdateViewData();
}

// The mode is stored before the view check because later redraws read it to decide on the add
// button. A cell without data gets no add button.
void CardLevelCellController::ToggleCurrentDeckElements(bool isActiva) {
    _isDeckEditorMode = isActiva;
    CardLevelsCellView* view = _view.get();
    if (!view) return;
    ShowLevelsCellButton(view->AddButton(), isActiva && _data && _data->CardCount > 0);
    ShowLevelsCellPart(view->CardsInDeckAmountObj(), isActiva);
}

void CardLevelCellController::ToggleActivation(bool isActive) {
    if (CardLevelsCellView* view = _view.get()) view->gameObject()->SetActive(isActive);
}

// Runs when the hold button reports a completed hold. Without a deck editor or its detailed card
// root it does nothing, whereas a missing card is logged as an error.
void CardLevelCellController::ShowBigCard() {
    if (!_deckEditor || !_deckEditor->DetailedCardRoot()) return;
    if (!_data || !_data->CardData) {
        Log::Error("Container has null card!");
        return;
    }
    if (RewardDetailsUI::IsExists()) RewardDetailsUI::Instance()->ShowCardDetails(_data->CardData->id);
}

// ---- the strip ----

CardLevelsPanelController::CardLevelsPanelController(CardLevelsPanelView* cardLevelsPanelView,
                                                     const Config* armorsDeckEditorConfig)
    : _view(cardLevelsPanelView), _config(armorsDeckEditorConfig) {}

CardLevelsPanelController::~CardLevelsPanelController() { Dispose(); }

engine::Ref<engine::Text> CardLevelsPanelController::CardsInDeckLabel() const {
    CardLevelsPanelView* view = _view.get();
    return view ? view->CardsInDeckLabel() : nullptr;
}

engine::Ref<engine::Transform> CardLevelsPanelController::CardCellsContent() const {
    CardLevelsPanelView* view = _view.get();
    engine::ScrollRect* scroll = view ? view->CardLevelCellsScroll() : nullptr;
    return scroll ? scroll->content.get() : nullptr;
}

void CardLevelsPanelController::Init(IArmorsDeckEditor* deckEditor) {
    _deckEditor = deckEditor;
    CardLevelsPanelView* view = _view.get();
    if (engine::ScrollRect* scroll = view ? view->CardLevelCellsScroll() : nullptr)
        _scrollListener = scroll->onValueChanged.AddListener([](engine::Vector2) {});
}

// Adds up to amount cells: none without a prefab, and it stops at the first copy that lacks the
// cell view, destroying that copy. Callers therefore cannot count on getting the full number.
void CardLevelsPanelController::AddCardContainers(size_t amount) {
    engine::GameObject* original = _config ? _config->CardLevelsCellPrefab() : nullptr;
    engine::Transform* content = CardCellsContent().get();
    if (!original) return;
    for (size_t i = 0; i < amount; ++i) {
        engine::GameObject* copy = engine::World::Current().Instantiate(original, content);
        auto* cellView = copy->GetComponent<CardLevelsCellView>();
        if (!cellView) {
            Log::Error("Card levels cell template has no CardLevelsCellView");
            engine::World::Current().Destroy(copy);
            return;
        }
        auto cell = std::make_unique<CardLevelCellController>(cellView, _config);
        // The token is stored at the same index as its cell, which is how Dispose pairs the two
        // lists.
        _cellClickListeners.push_back(cell->OnCardCellClick.Add([this](IDCECardCell* c) { _onCardClick.Invoke(c); }));
        cell->Init(_deckEditor);
        _cells.push_back(std::move(cell));
    }
}

// The strip grows but never shrinks. With 3 cells and 5 entries, 2 cells are added; with 5 cells
// and 3 entries, the last two are hidden and wait for reuse.
void CardLevelsPanelController::UpdateData(const DCECardData::List& data) {
    if (_cells.size() < data.size()) AddCardContainers(data.size() - _cells.size());
    for (size_t i = 0; i < _cells.size(); ++i) _cells[i]->ToggleActivation(i < data.size());
    if (CardLevelsPanelView* view = _view.get()) {
        // A strip filled before its family panel opens runs no routine: its gradients go at once.
        if (view->isActiveAndEnabled()) {
            view->StartCoroutine(HideStripGradientsAtEndOfFrame(view));
        } else {
            ShowLevelsCellPart(view->LeftCardsGradient(), false);
            ShowLevelsCellPart(view->RightCardsGradient(), false);
        }
    }
    engine::Transform* content = CardCellsContent().get();
    // Bounded by both sizes, since AddCardContainers may have added fewer cells than asked.
    for (size_t i = 0; i < data.size() && i < _cells.size(); ++i) _cells[i]->UpdateContent(data[i], content);
}

// Refreshes cells in place, matching by card id, without changing their order or visibility.
// Entries with no matching cell are skipped. Hidden cells keep their old data and are searched
// too; the first match takes the entry.
void CardLevelsPanelController::UpdateCardValues(const DCECardData::List& data) {
    if (_cells.empty()) return;
    engine::Transform* content = CardCellsContent().get();
    for (const auto& item : data) {
        if (!item || !item->CardData) continue;
        for (const auto& cell : _cells) {
            const auto current = cell->Data();
            if (!current || !current->CardData || current->CardData->id != item->CardData->id) continue;
            cell->UpdateContent(item, content);
            break;
        }
    }
}

// Only hides the cells; they keep their data and listeners, and the next UpdateData shows them
// again.
void CardLevelsPanelController::RemoveAll() {
    for (const auto& cell : _cells) cell->ToggleActivation(false);
}

// Reaches only the cells that exist now, so cells added by a later UpdateData need another call.
void CardLevelsPanelController::ToggleCurrentDeckElements(bool isActiva) {
    for (const auto& cell : _cells) cell->ToggleCurrentDeckElements(isActiva);
}

// Detaches the panel from its cells and the scroll view but keeps the cells, whose own destructors
// release their button listeners. The cleared tokens make a second call, such as the destructor's,
// harmless.
void CardLevelsPanelController::Dispose() {
    for (size_t i = 0; i < _cells.size() && i < _cellClickListeners.size(); ++i)
        _cells[i]->OnCardCellClick.Remove(_cellClickListeners[i]);
    _cellClickListeners.clear();
    CardLevelsPanelView* view = _view.get();
    if (engine::ScrollRect* scroll = view ? view->CardLevelCellsScroll() : nullptr; scroll && _scrollListener)
        scroll->onValueChanged.RemoveListener(*_scrollListener);
    _scrollListener.reset();
}

}  // namespace KorvaneCommon::UI
