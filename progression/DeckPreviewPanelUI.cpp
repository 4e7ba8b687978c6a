/*
 * Turns a predefined deck or an account's deck into a list of card id and count pairs and lays it
 * out in reusable cells. Both Setup overloads end in Show, which first makes enough cells and
 * hides them all, then fills and reveals one per pair. Each cell creates its card view once and
 * holds the click callback the panel gave it, so a tap travels from the cell back to the panel,
 * which picks where to show the card large.
 */
#include "progression/DeckPreviewPanelUI.h"

#include <algorithm>
#include <string>

#include "data/tables/CardsDB.h"
#include "data/tables/DecksDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "progression/RewardDetailsUI.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;

// ---- CardPreviewContainer ----

void CardPreviewContainer::RegisterType() {
    using C = CardPreviewContainer;
    // Registers only the references set in the scene; the card instance, the shown card and the
    // callback come into being at run time through SetCard.
    engine::ComponentTypes::Register<C>("CardPreviewContainer")
        .Field("_cardsNumObject", &C::_cardsNumObject)
        .Field("_cardsNumLabel", &C::_cardsNumLabel)
        .Field("_cardAnchor", &C::_cardAnchor)
        .Field("_cardPrefab", &C::_cardPrefab);
}

CardUI* CardPreviewContainer::Card() const { return _cardInstance.get(); }

void CardPreviewContainer::SetCard(int32_t cardId, int32_t cardsCount, ClickCallback clickCallback) {
    // The card view is created on the first call only, then reused when the cell shows another
    // card. Without a prefab no view appears, yet the card, callback and badge below are still
    // set.
    if (!_cardInstance.get())
        if (const CardUI* prefab = _cardPrefab.get()) {
            CardUI* card = engine::World::Current().Instantiate(prefab);
            engine::RectTransform* anchor = _cardAnchor.get();
            // Without an anchor the card hangs directly under the cell itself.
            UtilitesScene::ParentTo(card->gameObject(), anchor ? anchor->transform() : transform());
            _cardInstance = card;
        }
    _card = KorvaneServer::GameData::CardsDB::Get(cardId);
    if (CardUI* card = _cardInstance.get()) {
        card->SetCard(_card, true, true);
        card->SetCanRotate(false);
    }
    // Replaces the callback of the cell's previous use, so a reused cell reports to its latest
    // caller.
    _cardClickCallback = std::move(clickCallback);
    // A single copy hides the badge, though the label still receives "1".
    if (engine::GameObject* badge = _cardsNumObject.get()) UIUtils::SetActive(badge, cardsCount > 1);
    if (engine::Text* label = _cardsNumLabel.get()) label->SetText(std::to_string(cardsCount));
}

void CardPreviewContainer::OnPointerClick(engine::PointerEventData&) {
    if (_cardClickCallback) _cardClickCallback(_card);
}

// ---- DeckPreviewPanelUI ----

namespace {

// Merges repeated ids by a linear search, which keeps first-appearance order where a sorted map
// would not. Entries (7,1), (9,2), (7,2), (4,0) give (7,3), (9,2).
DeckPreviewPanelUI::Cards CountedCards(const AccountData::AccountDeck& deck) {
    DeckPreviewPanelUI::Cards cards;
    for (const AccountData::DeckCard& entry : deck.cards) {
        if (entry.count <= 0) continue;
        auto it = std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c.first == entry.cardId; });
        if (it == cards.end())
            cards.emplace_back(entry.cardId, entry.count);
        else
            it->second += entry.count;
    }
    return cards;
}

}  // namespace

void DeckPreviewPanelUI::RegisterType() {
    using P = DeckPreviewPanelUI;
    engine::ComponentTypes::Register<P>("DeckPreviewPanelUI")
        .Field("_scrollRect", &P::_scrollRect)
        .Field("_cardsParent", &P::_cardsParent)
        .Field("_cardPreviewPrefab", &P::_cardPreviewPrefab)
        .Field("_bigCardPanel", &P::_bigCardPanel)
        .Field("_bigCard", &P::_bigCard);
}

void DeckPreviewPanelUI::Setup(int32_t deckId) {
    // Pairs are taken as they come, without merging; those with no copies are dropped so that they
    // use up no cell.
    Cards cards;
    for (const auto& [cardId, count] : KorvaneServer::GameData::DecksDB::GetAsAccountDeck(deckId))
        if (count > 0) cards.emplace_back(cardId, count);
    Show(cards);
}

void DeckPreviewPanelUI::Setup(const AccountData::AccountDeck& accountDeck) { Show(CountedCards(accountDeck)); }

void DeckPreviewPanelUI::Show(const Cards& cards) {
    // Containers must come before cards: this call hides every cell, and SetupCards reveals the
    // ones it fills.
    SetupContainers(cards.size());
    SetupCards(cards);
    if (engine::ScrollRect* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1);
}

void DeckPreviewPanelUI::SetupContainers(size_t count) {
    const CardPreviewContainer* prefab = _cardPreviewPrefab.get();
    engine::RectTransform* parent = _cardsParent.get();
    // The pool only grows: going from 8 cards to 12 creates 4 cells, and a later deck of 5 leaves
    // 12 cells with 5 shown. Testing the prefab in the condition ends the loop when there is
    // nothing to copy.
    while (prefab && _previewContainers.size() < count) {
        CardPreviewContainer* cell = engine::World::Current().Instantiate(prefab);
        UtilitesScene::ParentTo(cell->gameObject(), parent ? parent->transform() : transform());
        _previewContainers.emplace_back(cell);
    }
    for (const auto& cell : _previewContainers)
        if (CardPreviewContainer* c = cell.get()) UIUtils::SetActive(c->gameObject(), false);
}

void DeckPreviewPanelUI::SetupCards(const Cards& cards) {
    // Also bounded by the pool, which stays short when there is no prefab.
    for (size_t i = 0; i < cards.size() && i < _previewContainers.size(); ++i) {
        CardPreviewContainer* cell = _previewContainers[i].get();
        if (!cell) continue;
        // The callback holds a plain pointer to the panel, so the panel must outlive clicks on its
        // cells.
        cell->SetCard(cards[i].first, cards[i].second, [this](const CardData* card) { OnCardClick(card); });
        UIUtils::SetActive(cell->gameObject(), true);
    }
}

void DeckPreviewPanelUI::OnCardClick(const CardData* card) {
    if (!card) return;
    // The popup serves only panels without a big card panel of their own; if the popup does not
    // exist either, the code falls through to whatever big card is set.
    if (!_bigCardPanel.get() && RewardDetailsUI::IsExists()) {
        RewardDetailsUI::Instance()->ShowCardDetails(card->id);
        return;
    }
    if (CardUI* big = _bigCard.get()) big->SetCard(card, true, true);
    if (engine::GameObject* panel = _bigCardPanel.get()) UIUtils::SetActive(panel, true);
}

}  // namespace KorvaneCommon::UI
