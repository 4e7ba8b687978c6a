/*
 * Runs one armour's deck in the editor, with the lists in _smallSeparatedCardContainers as the
 * working deck: one row object per copy, keyed by card id. Init supplies the editor and the panels
 * that later calls depend on; without an editor no copy can be added. Adding lets ArmorDeckRules
 * take the copies first and then builds rows, while a tap or a removal drops rows, hands the
 * copies back to the family and the collection, and ends in OnCopyLeft. Saving and counting read
 * the row lists, so those lists must be up to date before either runs.
 */
#include "decks/ArmorDeckButtonEditorController.h"

#include "core/Log.h"
#include "core/LocalizationUtils.h"
#include "core/TextFormat.h"
#include "core/TextUtils.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "decks/ArmorDeckChanges.h"
#include "decks/ArmorDeckRules.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/ArmorsDeckEditorController.h"
#include "decks/ArmorsDeckEditorDisplay.h"
#include "decks/ArmorsDeckEditorViews.h"
#include "decks/CardLevelsContainerData2.h"
#include "decks/CardsCollectionData2.h"
#include "decks/SmallDeckCardContainer.h"
#include "engine/ComponentType.h"
#include "engine/World.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "hud/CardUI.h"
#include "lobby/ArmorLockUI.h"
#include "lobby/LobbyServicesUI.h"
#include "lobby/LobbyUI.h"
#include "shell/UtilitesScene.h"
#include "ui/CardHintUI.h"
#include "ui/ShowHideUI.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::CardsDB;

namespace {

void DeckButtonShow(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void DeckButtonText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Moves the deck cards scroll so that the row is at its top, at the end of the frame.
engine::Routine ScrollDeckToRowAtEndOfFrame(engine::Ref<SmallDeckCardContainer> row,
                                            engine::Ref<engine::ScrollRect> scroll) {
    // The row was created in this same frame, so its position is read only after the frame's work
    // is done. Row and scroll may be destroyed during the wait, which is why the Refs are resolved
    // after it and not before.
    co_await engine::WaitForEndOfFrame{};
    SmallDeckCardContainer* r = row.get();
    engine::ScrollRect* s = scroll.get();
    if (!r || !s || !s->content.get()) co_return;
    const engine::Vector3 viewport = s->viewport.get() ? s->viewport->localPosition() : engine::Vector3{};
    // With the viewport at y 10 and the row at y -240, the content moves to -(10 - 240) = 230. A
    // scroll without a viewport counts as one at zero, giving 240.
    const engine::Vector3 first = r->transform()->localPosition();
    // A column: only its height moves, the rows keep their place across.
    s->content->SetLocalPosition({s->content->localPosition().x, -(viewport.y + first.y), 0});
}

}  // namespace

void ArmorDeckEditorButtonView::RegisterType() {
    using V = ArmorDeckEditorButtonView;
    engine::ComponentTypes::Register<V>("ArmorDeckEditorButtonView")
        .Field("_gameButton", &V::_gameButton)
        .Field("_armorLock", &V::_armorLock)
        .Field("_deckNameLabel", &V::_deckNameLabel)
        .Field("_cardsAmountLabel", &V::_cardsAmountLabel)
        .Field("_armorIcon", &V::_armorIcon)
        .Field("_existingDeckBackground", &V::_existingDeckBackground)
        .Field("_addDeckBackground", &V::_addDeckBackground)
        .Field("_lockedDeckBackground", &V::_lockedDeckBackground);
}

// _addDeckBackground is not switched here and keeps whatever state it has.
void ArmorDeckEditorButtonView::ShowBackgrounds(bool existingDeck) {
    DeckButtonShow(_existingDeckBackground.get(), existingDeck);
    DeckButtonShow(_lockedDeckBackground.get(), !existingDeck);
}

ArmorDeckButtonEditorController::ArmorDeckButtonEditorController(ArmorDeckEditorButtonView* view,
                                                                 AccountData::ArmorType armorType,
                                                                 const KorvaneClient::ArmorsDeckEditorConfig* config)
    : _view(view), _armorType(armorType), _config(config) {}

ArmorDeckButtonEditorController::~ArmorDeckButtonEditorController() = default;

engine::Ref<engine::GameObject> ArmorDeckButtonEditorController::ViewObject() const {
    ArmorDeckEditorButtonView* view = _view.get();
    return view ? view->gameObject() : nullptr;
}

// Each link from view to button is tested, so a destroyed view or an unset game button gives a
// null Ref, and Init and Dispose then skip their listener work.
engine::Ref<engine::Button> ArmorDeckButtonEditorController::DeckButton() const {
    ArmorDeckEditorButtonView* view = _view.get();
    GameButtonUI* button = view ? view->GameButton() : nullptr;
    return button ? button->Button() : nullptr;
}

// _deckName keeps the spelling it was given, since it is what DeckName returns and SaveDeck
// writes; only the label is upper-cased. _nameWasModified is left alone, so a caller that renames
// the deck must set it for the name to be saved.
void ArmorDeckButtonEditorController::SetDeckName(const std::string& value) {
    _deckName = value;
    if (ArmorDeckEditorButtonView* view = _view.get()) DeckButtonText(view->DeckNameLabel(), korv::ToUpperText(value));
}

// The lock is set up before the editor's concrete type is tested, so it works with any
// IArmorsDeckEditor. The panels, the icon and the click listener need an
// ArmorsDeckEditorController and are skipped for another kind. Existing row objects are not
// destroyed when the maps are cleared here; ClearCards does that.
void ArmorDeckButtonEditorController::Init(IArmorsDeckEditor* deckEditor) {
    _deckEditor = deckEditor;
    _smallCardContainers.Clear();
    _smallSeparatedCardContainers.Clear();
    ArmorDeckEditorButtonView* view = _view.get();
    if (ArmorLockUI* lock = view ? view->ArmorLock() : nullptr) {
        // The callback holds this controller by plain pointer, so the controller has to outlive
        // the lock's use of it.
        lock->SetEndCallback([this] {
            if (_deckEditor) _deckEditor->FillDeckOnUnlock(this);
        });
        lock->Setup(static_cast<int32_t>(_armorType), -1, nullptr);
    }
    auto* editor = dynamic_cast<ArmorsDeckEditorController*>(deckEditor);
    if (!editor) return;
    _showHideUIDeckButtons = editor->DeckButtonsShowHideUI();
    _deckCardsPanelView = editor->DeckCardsPanel();
    if (!view) return;
    if (engine::Image* icon = view->ArmorIcon(); icon && _config) icon->sprite = _config->GetArmorIcon(_armorType);
    if (engine::Button* button = DeckButton().get()) button->onClick.AddListener([this] { OnDeckClick(); });
}

// A button with no view or no lock object counts as unlocked.
bool ArmorDeckButtonEditorController::IsArmorLocked() const {
    ArmorDeckEditorButtonView* view = _view.get();
    ArmorLockUI* lock = view ? view->ArmorLock() : nullptr;
    return lock && lock->IsLocked();
}

std::string ArmorDeckButtonEditorController::CountText(int32_t total) const {
    if (IsArmorLocked() || !_config) return "";
    return ArmorDeckChanges::CountText(_config->CardsInDeckAmountTemplateKey(), total);
}

// The panel comes from the editor and not from this deck's own button, so its label shows
// whichever text was written to it last.
void ArmorDeckButtonEditorController::SetCountLabels(const std::string& text) {
    if (ArmorDeckEditorButtonView* view = _view.get()) DeckButtonText(view->CardsAmountLabel(), text);
    if (DeckCardsPanelView* panel = _deckCardsPanelView.get()) DeckButtonText(panel->CardsAmountPanelLabel(), text);
}

// The total comes from the account's entries and not from GetCardsNumInDeck, because no rows need
// to exist at this point: two entries with counts 2 and 3 give 5.
void ArmorDeckButtonEditorController::FillDeck(const AccountData::AccountDeck& accountDeck) {
    std::vector<int32_t> ids;
    int32_t total = 0;
    for (const AccountData::DeckCard& entry : accountDeck.cards) {
        // A card the table lacks has no row to show; it is left out of the deck's record.
        if (CardsDB::TryGet(entry.cardId)) ids.push_back(entry.cardId);
        total += entry.count;
    }
    SetDeckName(accountDeck.name);
    _deckId = accountDeck.id;
    _data = KorvaneServer::GameData::DeckData(static_cast<int32_t>(_armorType), ids);
    _data.ArmorType = static_cast<int32_t>(_armorType);
    // Doubles as the localisation key for a deck without a name: armour type 3 gives
    // "armor_type_3", whose localised text then becomes _deckName as well as the label.
    _data.Name = korv::Format("armor_type_{0}", static_cast<int32_t>(_armorType));
    if (_deckName.empty()) SetDeckName(LocalizationUtils::LocalizeText(_data.Name));
    SetCountLabels(CountText(total));
}

void ArmorDeckButtonEditorController::DimCards(bool isDimmed, int32_t exceptionId) {
    DimCards(isDimmed, std::vector<int32_t>{exceptionId});
}

void ArmorDeckButtonEditorController::DimCards(bool isDimmed, const std::vector<int32_t>& exceptionIds) {
    for (const auto& [cardId, rows] : _smallSeparatedCardContainers) {
        // Excepted cards get the opposite state, not merely an unchanged one. DimCards(true, {7})
        // dims every row but those of card 7, and DimCards(false, {7}) dims the rows of card 7
        // alone.
        const bool excepted = std::find(exceptionIds.begin(), exceptionIds.end(), cardId) != exceptionIds.end();
        for (const SmallCard& row : rows)
            if (SmallDeckCardContainer* r = row.get()) r->SetDimmed(excepted ? !isDimmed : isDimmed);
    }
}

void ArmorDeckButtonEditorController::OnDeckClick() {
    const AccountData* account = _deckEditor ? _deckEditor->Account() : nullptr;
    if (account && account->IsArmorUnlocked(_armorType)) {
        ToggleDeckPanel(true);
        return;
    }
    ArmorDeckEditorButtonView* view = _view.get();
    // The first callback runs this method again, so once the account reports the armour as
    // unlocked the same click goes on to open the deck. With no account at hand the armour is
    // treated as locked.
    UnlockArmorUtil::Open([this] { OnDeckClick(); }, nullptr, static_cast<int32_t>(_armorType),
                          view ? view->ArmorLock() : static_cast<ArmorLockUI*>(nullptr));
}

void ArmorDeckButtonEditorController::ToggleDeckPanel(bool showDeckContent) {
    ShowHideWithCallbackUI* buttons = _showHideUIDeckButtons.get();
    DeckCardsPanelView* panel = _deckCardsPanelView.get();
    ShowHideWithCallbackUI* column = panel ? panel->ShowHideUI() : nullptr;
    ShowHideWithCallbackUI* hidden = showDeckContent ? buttons : column;
    // Kept as a Ref because the hide callback uses it later, when the column may already have been
    // destroyed.
    const engine::Ref<ShowHideWithCallbackUI> shown(showDeckContent ? column : buttons);
    if (hidden && !hidden->gameObject()->activeInHierarchy()) {
        // Not on screen yet (the lobby is still fading over to the editor): no hide animation would
        // run to its end, so the columns change places at once.
        hidden->gameObject()->SetActive(false);
        if (ShowHideWithCallbackUI* s = shown.get()) s->gameObject()->SetActive(true);
    } else if (hidden) {
        // The callback is set before Toggle(false) so that it is in place whenever the hide ends.
        // The other column is activated inside it, which keeps the two from being shown together,
        // and is made active before its own Toggle(true).
        hidden->SetCallback(
            [shown] {
                if (ShowHideWithCallbackUI* s = shown.get()) {
                    s->gameObject()->SetActive(true);
                    s->Toggle(true);
                }
            },
            true);
        hidden->Toggle(false);
    }
    // Going back to the buttons passes null, leaving the editor with no current deck. This runs at
    // once and does not wait for the hide animation.
    if (_deckEditor) _deckEditor->SetCurrentDeck(showDeckContent ? this : nullptr);
}

// Only the row objects go: no copy returns to the collection, and neither the modified flags nor
// the saved deck are touched. Since SaveDeck counts rows, a pending change must be saved before
// this call, or the deck would be written without cards.
void ArmorDeckButtonEditorController::ClearCards() {
    for (auto& [cardId, rows] : _smallSeparatedCardContainers) {
        for (const SmallCard& row : rows)
            if (SmallDeckCardContainer* r = row.get()) engine::World::Current().Destroy(r->gameObject());
        rows.clear();
    }
    _smallSeparatedCardContainers.Clear();
}

// One list entry is one copy, so two rows of card 5 and one of card 9 give 3.
int32_t ArmorDeckButtonEditorController::GetCardsNumInDeck() const {
    int32_t total = 0;
    for (const auto& [cardId, rows] : _smallSeparatedCardContainers) total += static_cast<int32_t>(rows.size());
    return total;
}

engine::Transform* ArmorDeckButtonEditorController::RowsContent() const {
    DeckCardsPanelView* panel = _deckCardsPanelView.get();
    engine::ScrollRect* scroll = panel ? panel->DeckCardsScroll() : nullptr;
    return scroll ? scroll->content.get() : nullptr;
}

bool ArmorDeckButtonEditorController::AddCardToDeck(int32_t cardId, int32_t cardsCount, bool initialization,
                                                    bool scrollTo) {
    CardsCollectionData2* collection = _deckEditor ? _deckEditor->CardsCollectionData() : nullptr;
    if (!collection) return false;
    // The rules decide on the deck size before the new rows exist, so this must stay ahead of the
    // loop below. A refusal leaves the rows as they were, and shows a popup only when its result
    // has a key.
    const ArmorDeckAddResult result = ArmorDeckRules::TakeCopies(*collection, _armorType, GetCardsNumInDeck(),
                                                                 _isCompanionInDeck, cardId, cardsCount, initialization);
    if (result != ArmorDeckAddResult::Added) {
        if (const std::string popup = ArmorDeckRules::PopupKey(result); !popup.empty())
            korv::client::LobbyUI::ShowPopup(popup, true);
        return false;
    }
    const auto* card = CardsDB::TryGet(cardId);
    engine::GameObject* original = _config ? _config->SmallDeckContainerPrefab() : nullptr;
    engine::Transform* content = RowsContent();
    std::vector<SmallCard>& rows = _smallSeparatedCardContainers[cardId];
    // Index at which new copies go in, keeping copies of a card together. With the card's first
    // listed row at index 4, each new copy is put at 4 and pushes the earlier ones down; -1 means
    // no row yet, so the first copy stays where Instantiate put it and the next ones go in front
    // of it.
    int32_t before = -1;
    if (!rows.empty() && rows.front().get()) before = rows.front()->transform()->GetSiblingIndex();
    SmallDeckCardContainer* firstRow = nullptr;
    for (int32_t i = 0; i < cardsCount && original; ++i) {
        engine::GameObject* copy = engine::World::Current().Instantiate(original, content);
        auto* row = copy->GetComponent<SmallDeckCardContainer>();
        // A template without the row component would fail for every further copy too, so the loop
        // ends after destroying the stray object.
        if (!row) {
            Log::Error("Small deck card template has no SmallDeckCardContainer");
            engine::World::Current().Destroy(copy);
            break;
        }
        copy->SetActive(true);
        row->SetClickCallback([this](SmallDeckCardContainer* r) { OnDeckCardClick(r); });
        row->SetHoldCallback([this](SmallDeckCardContainer* r, bool isHold) { OnDeckCardHold(r, isHold); });
        row->SetCard(card, 1);
        row->SetDimmed(false);
        if (before >= 0) copy->transform()->SetSiblingIndex(before);
        before = copy->transform()->GetSiblingIndex();
        // The older toolkit's spring would pull the row back where it was made.
        if (auto* spring = copy->GetComponent<engine::SpringPosition>()) spring->SetEnabled(false);
        UtilitesScene::ParentTo(copy, copy->transform()->parent());
        UIUtils::SetActive(copy, false, true);
        UIUtils::SetActive(copy, true, true);
        rows.push_back(row);
        if (!firstRow) firstRow = row;
    }
    // The lookup above created the key, so it is taken out again if no row was made. The other
    // methods keep the same rule: a card id in the map has at least one row. The rows reference
    // must not be used past this point.
    if (rows.empty()) _smallSeparatedCardContainers.Remove(cardId);
    if (scrollTo && firstRow) {
        DeckCardsPanelView* panel = _deckCardsPanelView.get();
        firstRow->StartCoroutine(ScrollDeckToRowAtEndOfFrame(firstRow, panel ? panel->DeckCardsScroll() : nullptr));
    }
    // Filling the deck from saved data passes initialization as true, so loading does not write
    // the deck back.
    if (!initialization) SaveDeck();
    return true;
}

void ArmorDeckButtonEditorController::SaveDeck() {
    if (!_deckWasModified && !_nameWasModified) return;
    AccountData* account = _deckEditor ? _deckEditor->Account() : nullptr;
    if (account) {
        korv::Dictionary<int32_t, int32_t> cards;
        // The saved counts are the list lengths: three rows of card 12 are stored as 12 with 3.
        for (const auto& [cardId, rows] : _smallSeparatedCardContainers)
            cards.Add(cardId, static_cast<int32_t>(rows.size()));
        ArmorDeckChanges::SaveDeck(*account, _armorType, _deckId, cards, _nameWasModified ? _deckName : "");
    }
    _deckWasModified = false;
    _nameWasModified = false;
}

void ArmorDeckButtonEditorController::UpdateCardsNum() {
    // A locked armour clears both labels and leaves the strip's label alone.
    if (IsArmorLocked()) {
        SetCountLabels("");
        return;
    }
    SetCountLabels(CountText(GetCardsNumInDeck()));
    if (!_deckEditor || !_config) return;
    const std::shared_ptr<CardLevelsContainerData2> open = _deckEditor->CurrentContainer();
    CardsCollectionData2* collection = _deckEditor->CardsCollectionData();
    if (!open || !open->GetInitialCard() || !collection) return;
    // The open container only names the family by its initial card; the counts come from the
    // collection's own family object, which adding and removing copies update.
    const CardsCollectionData2::Family family = collection->FindContainerByInitialCard(open->GetInitialCard()->id);
    if (!family) return;
    ICardScrollView* strip = _deckEditor->CardsScrollView();
    engine::Text* label = strip ? strip->CardsInDeckLabel().get() : nullptr;
    if (!label) return;
    // In deck-editor mode the family itself knows how many of its copies are in the deck.
    if (family->IsDeckEditorMode()) {
        label->SetText(ArmorsDeckEditorDisplay::CardsInDeckText(family.get(), _config->CardsInDeckLableActiveCardColor(),
                                                               _config->CardsInDeckLableInactiveCardColor()));
        return;
    }
    // Outside deck-editor mode the copies the account's decks use are counted.
    int32_t used = 0;
    if (const AccountData* account = _deckEditor->Account())
        for (const auto& [id, count] : family->GetCards()) used += account->HowManyCardsUsed(id);
    label->SetText(ArmorsDeckEditorDisplay::PipsText(family->GetMaxCardsNumInDeck(), used,
                                                    _config->CardsInDeckLableActiveCardColor(),
                                                    _config->CardsInDeckLableInactiveCardColor()));
}

void ArmorDeckButtonEditorController::OnCopyLeft(int32_t cardId) {
    CardsCollectionData2* collection = _deckEditor ? _deckEditor->CardsCollectionData() : nullptr;
    const CardsCollectionData2::Family family = collection ? collection->FindContainerData(cardId) : nullptr;
    // Must run after the family's count was lowered: the companion flag drops only when the last
    // copy of the companion's family has left, not when one of several has.
    if (family && family->IsSpawnCompanion() && family->GetCardsInDeck() == 0) _isCompanionInDeck = false;
    // SaveDeck returns early without a pending change, so the flag is raised first. Both callers
    // have already shortened the row list by now, which makes the saved counts and the label
    // agree.
    _deckWasModified = true;
    SaveDeck();
    UpdateCardsNum();
}

void ArmorDeckButtonEditorController::OnDeckCardClick(SmallDeckCardContainer* cardContainer) {
    if (!cardContainer || cardContainer->Amount() == 0) return;
    const auto* card = cardContainer->GetCardData();
    if (!card) {
        Log::Error("Container has null card!");
        return;
    }
    CardsCollectionData2* collection = _deckEditor ? _deckEditor->CardsCollectionData() : nullptr;
    // The family is looked up before anything changes, so a card without one leaves the row, the
    // deck and the collection as they were.
    const CardsCollectionData2::Family family = collection ? collection->FindContainerData(card->id) : nullptr;
    if (!family) return;
    // The id is copied out because it is still needed after the row object has been destroyed.
    const int32_t cardId = card->id;
    if (std::vector<SmallCard>* rows = _smallSeparatedCardContainers.Find(cardId)) {
        // Matches the tapped object itself and not the card id, so the other copies of the same
        // card keep their rows.
        std::erase_if(*rows, [cardContainer](const SmallCard& r) { return r.get() == cardContainer; });
        if (rows->empty()) _smallSeparatedCardContainers.Remove(cardId);
    }
    engine::World::Current().Destroy(cardContainer->gameObject());
    family->AddCardToDeck(cardId, -1, false);
    collection->AddToCollection(cardId, 1);
    OnCopyLeft(cardId);
}

void ArmorDeckButtonEditorController::RemoveCardsFromCurrentDeck(int32_t cardId, int32_t amount) {
    if (amount > 0)
        if (std::vector<SmallCard>* rows = _smallSeparatedCardContainers.Find(cardId)) {
            // Rows leave from the back of the list, the latest added first. With 3 rows and an
            // amount of 2, the oldest one stays and so does the map key.
            for (int32_t i = 0; i < amount && !rows->empty(); ++i) {
                if (SmallDeckCardContainer* r = rows->back().get()) engine::World::Current().Destroy(r->gameObject());
                rows->pop_back();
            }
            if (rows->empty()) _smallSeparatedCardContainers.Remove(cardId);
        }
    CardsCollectionData2* collection = _deckEditor ? _deckEditor->CardsCollectionData() : nullptr;
    if (const CardsCollectionData2::Family family = collection ? collection->FindContainerData(cardId) : nullptr) {
        family->AddCardToDeck(cardId, -amount, false);
        collection->AddToCollection(cardId, amount);
    }
    OnCopyLeft(cardId);
}

void ArmorDeckButtonEditorController::OnDeckCardHold(SmallDeckCardContainer* cardContainer, bool isHold) {
    // The root is checked before the row because a release needs nothing else: it hides the
    // detailed card even when no row is passed.
    engine::GameObject* root = _deckEditor ? _deckEditor->DetailedCardRoot().get() : nullptr;
    if (!root) {
        Log::Error("detailedDeckCardRoot is null!");
        return;
    }
    if (!isHold) {
        root->SetActive(false);
        return;
    }
    if (!cardContainer) {
        Log::Error("Container is null!");
        return;
    }
    const auto* card = cardContainer->GetCardData();
    if (!card) {
        Log::Error("Container has null card!");
        return;
    }
    CardUI* detailed = _deckEditor->DetailedDeckCard().get();
    if (detailed) {
        detailed->SetCard(card, true, true);
        detailed->SetDescriptionHintsVisible(true);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(detailed->transform())) {
            // A card with hints is shifted sideways by the editor's offset, while one without them
            // sits at x 0. The position is written on every hold, so the shift from the card shown
            // before does not linger.
            const float x = CardHintUI::FindHints(*card).empty() ? 0 : _deckEditor->DetailedHorizontalOffsetForHints();
            rect->SetAnchoredPosition({x, 0});
        }
    }
    root->SetActive(true);
    if (detailed) detailed->ResetRotation(false);
}

// The click listener holds this controller by plain pointer and the destructor does not remove it,
// so call Dispose before the controller goes away while its button lives on. It removes every
// listener on the button's onClick, not just the one added by Init.
void ArmorDeckButtonEditorController::Dispose() {
    if (engine::Button* button = DeckButton().get()) button->onClick.RemoveAllListeners();
}

}  // namespace KorvaneCommon::UI
