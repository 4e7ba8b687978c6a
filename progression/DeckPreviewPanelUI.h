#pragma once
// The deck preview: a scrolling list of a deck's cards with their counts; a
// tapped card shows large, on the panel's own big card or in the reward
// details popup. The list's cells are kept between uses and only as many as
// the deck needs are shown.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "engine/ui/EventSystem.h"

namespace korv::engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace korv::engine

namespace KorvaneServer::GameData {
class CardData;
}

namespace KorvaneCommon::UI {

class CardUI;

class CardPreviewContainer : public korv::engine::Behaviour, public korv::engine::IPointerClickHandler {
public:
    using ClickCallback = std::function<void(const KorvaneServer::GameData::CardData*)>;
    static void RegisterType();

    // Shows the card (an id the table lacks fails in CardsDB::Get), the count badge above 1.
    void SetCard(int32_t cardId, int32_t cardsCount, ClickCallback clickCallback);
    void OnPointerClick(korv::engine::PointerEventData& eventData) override;
    CardUI* Card() const;
    const KorvaneServer::GameData::CardData* ShownCard() const { return _card; }

    // Set in the scene.
    korv::engine::Ref<korv::engine::GameObject> _cardsNumObject;
    korv::engine::Ref<korv::engine::Text> _cardsNumLabel;
    korv::engine::Ref<korv::engine::RectTransform> _cardAnchor;
    korv::engine::TemplateRef<CardUI> _cardPrefab;

private:
    korv::engine::Ref<CardUI> _cardInstance;
    const KorvaneServer::GameData::CardData* _card = nullptr;
    ClickCallback _cardClickCallback;
};

class DeckPreviewPanelUI : public korv::engine::Behaviour {
public:
    // Card id and count, in the deck's order.
    using Cards = std::vector<std::pair<int32_t, int32_t>>;
    static void RegisterType();

    // The predefined deck (a missing deck fails in DecksDB::GetAsAccountDeck).
    void Setup(int32_t deckId);
    // The account deck's counts summed per card id, in the order the ids first appear.
    void Setup(const KorvaneServer::GameData::AccountData::AccountDeck& accountDeck);
    void OnCardClick(const KorvaneServer::GameData::CardData* card);
    const std::vector<korv::engine::Ref<CardPreviewContainer>>& Containers() const { return _previewContainers; }

    // Set in the scene.
    korv::engine::Ref<korv::engine::ScrollRect> _scrollRect;
    korv::engine::Ref<korv::engine::RectTransform> _cardsParent;
    korv::engine::TemplateRef<CardPreviewContainer> _cardPreviewPrefab;
    korv::engine::Ref<korv::engine::GameObject> _bigCardPanel;
    korv::engine::Ref<CardUI> _bigCard;

private:
    void Show(const Cards& cards);
    void SetupContainers(size_t count);
    void SetupCards(const Cards& cards);

    std::vector<korv::engine::Ref<CardPreviewContainer>> _previewContainers;
};

}  // namespace KorvaneCommon::UI
