#pragma once
// The six contracts both generations of the armor deck editor are built from,
// so that a deck column, a card-levels strip or an upgrade panel talks to
// "the editor" without knowing which generation it serves. Members are in
// their slot order; view members are engine object handles.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Dictionary.h"
#include "core/Event.h"
#include "decks/DCECardData.h"
#include "engine/Object.h"

namespace korv::engine {
class Animation;
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace korv::engine

namespace KorvaneServer::GameData {
class DeckData;
}

namespace KorvaneCommon::UI {

class CardLevelsContainerData2;
class CardsCollectionData2;
class CardUI;
class IArmorsDeckEditor;
// One row of a deck column (built with the deck columns).
class SmallDeckCardContainer;

class IDCECardCell {
public:
    virtual ~IDCECardCell() = default;
    virtual std::shared_ptr<DCECardData> Data() const = 0;
    virtual korv::engine::Ref<korv::engine::GameObject> ViewObject() const = 0;
    // Played when a copy flies to the deck.
    virtual korv::engine::Ref<korv::engine::GameObject> GoToDeckEffect() const = 0;
    virtual korv::engine::Ref<korv::engine::Transform> ViewTransform() const = 0;
    // Shows the record, remembering the anchor node.
    virtual void UpdateContent(std::shared_ptr<DCECardData> itemData, korv::engine::Transform* parentAnchor) = 0;
    // Sets the record's CardCount, recomputes IsUpgradable and redraws.
    virtual void SetCardsNum(int32_t number) = 0;
};

class IUpgradeCardPanel {
public:
    virtual ~IUpgradeCardPanel() = default;
    virtual korv::engine::Ref<korv::engine::GameObject> ViewObject() const = 0;
    // While it plays the editor does not close.
    virtual korv::engine::Ref<korv::engine::Animation> UpgradeEffectAnimation() const = 0;
    // The editor closes only while it is true; true from Init on.
    virtual bool CanCloseUpgradePanel() const = 0;
    virtual void Init(IArmorsDeckEditor* deckEditor) = 0;
    // The level to upgrade and the cell of the level above.
    virtual void Setup(IDCECardCell* sourceCell, IDCECardCell* resultCell) = 0;
    virtual void Show() = 0;
};

class IDisassembleCardPanel {
public:
    virtual ~IDisassembleCardPanel() = default;
    // Raised with (card id, copies) when a disassembly is confirmed.
    virtual korv::Event<int32_t, int32_t>& OnDisassembleConfirmed() = 0;
    virtual korv::engine::Ref<korv::engine::GameObject> ViewObject() const = 0;
    virtual void Init(IArmorsDeckEditor* deckEditor) = 0;
    virtual void Setup(IDCECardCell* cardCell) = 0;
    virtual void Show() = 0;
    // Called when the editor closes.
    virtual void SaveDisassembleCards() = 0;
};

class ICardScrollView {
public:
    using DisassembleConfirmed = std::function<void(int32_t cardId, int32_t copies)>;

    virtual ~ICardScrollView() = default;
    virtual const DisassembleConfirmed& OnDisassembleConfirmed() const = 0;
    virtual void SetOnDisassembleConfirmed(DisassembleConfirmed handler) = 0;
    virtual korv::engine::Ref<korv::engine::Text> CardsInDeckLabel() const = 0;
    virtual IUpgradeCardPanel* UpgradeCardPanel() const = 0;
    virtual IDisassembleCardPanel* DisassembleCardPanel() const = 0;
    virtual int32_t TargetCardIndex() const = 0;
    virtual korv::engine::Ref<korv::engine::Transform> CardCellsContent() const = 0;
    // Raised with the clicked cell.
    virtual korv::Event<IDCECardCell*>& OnCardClick() = 0;
    virtual int32_t NumberOfPanels() const = 0;
    // Refreshes the cells already shown that show the same cards; nothing without cells.
    virtual void UpdateCardValues(const DCECardData::List& data) = 0;
    virtual void Init(IArmorsDeckEditor* deckEditor) = 0;
    // Shows exactly these records, one cell each.
    virtual void UpdateData(const DCECardData::List& data) = 0;
    virtual void OnCellSelected() = 0;
    virtual void RemoveAll() = 0;
    virtual void GoToPanel(int32_t targetCardIndex) = 0;
    virtual void ToggleCurrentDeckElements(bool isActiva) = 0;
};

// One deck column: a deck button that opens the list of the deck's small cards.
class IDeckContainer {
public:
    using AccountData = KorvaneServer::GameData::AccountData;
    using SmallCard = korv::engine::Ref<SmallDeckCardContainer>;

    virtual ~IDeckContainer() = default;
    virtual korv::engine::Ref<korv::engine::GameObject> ViewObject() const = 0;
    virtual AccountData::ArmorType ArmorType() const = 0;
    virtual korv::engine::Ref<korv::engine::Button> DeckButton() const = 0;
    // Card id to one small card with an amount: the older way of listing a deck.
    virtual const korv::Dictionary<int32_t, SmallCard>& SmallCardContainers() const = 0;
    virtual bool IsCompanionInDeck() const = 0;
    virtual void SetIsCompanionInDeck(bool value) = 0;
    virtual bool DeckWasModified() const = 0;
    virtual void SetDeckWasModified(bool value) = 0;
    virtual const KorvaneServer::GameData::DeckData* Data() const = 0;
    virtual std::string DeckName() const = 0;
    virtual void SetDeckName(const std::string& value) = 0;
    virtual int32_t DeckId() const = 0;
    virtual void SetDeckId(int32_t value) = 0;
    virtual bool NameWasModified() const = 0;
    virtual void SetNameWasModified(bool value) = 0;
    // Card id to one small card per copy: the current way of listing a deck.
    virtual const korv::Dictionary<int32_t, std::vector<SmallCard>>& SmallSeparatedCardContainers() const = 0;
    virtual void Init(IArmorsDeckEditor* deckEditor) = 0;
    virtual void FillDeck(const AccountData::AccountDeck& accountDeck) = 0;
    virtual void DimCards(bool isDimmed, int32_t exceptionId) = 0;
    virtual void DimCards(bool isDimmed, const std::vector<int32_t>& exceptionIds) = 0;
    virtual void OnDeckClick() = 0;
    virtual void ToggleDeckPanel(bool showDeckContent) = 0;
    virtual void ClearCards() = 0;
    // True when added; initialization loads without saving.
    virtual bool AddCardToDeck(int32_t cardId, int32_t cardsCount, bool initialization, bool scrollTo) = 0;
    virtual void SaveDeck() = 0;
    virtual void UpdateCardsNum() = 0;
    virtual void OnDeckCardClick(SmallDeckCardContainer* cardContainer) = 0;
    virtual void RemoveCardsFromCurrentDeck(int32_t cardId, int32_t amount) = 0;
};

class IArmorsDeckEditor {
public:
    using AccountData = KorvaneServer::GameData::AccountData;

    virtual ~IArmorsDeckEditor() = default;
    // True for the current editor, false for the older one.
    virtual bool IsNewDeckEditor() const = 0;
    virtual ICardScrollView* CardsScrollView() const = 0;
    // The deck being edited; null when none is open.
    virtual IDeckContainer* CurrentDeck() const = 0;
    virtual korv::engine::Ref<CardUI> DetailedDeckCard() const = 0;
    virtual float DetailedHorizontalOffsetForHints() const = 0;
    virtual korv::engine::Ref<korv::engine::GameObject> DetailedCardRoot() const = 0;
    virtual AccountData* Account() const = 0;
    // The family the card-levels panel shows; null when none.
    virtual std::shared_ptr<CardLevelsContainerData2> CurrentContainer() const = 0;
    virtual CardsCollectionData2* CardsCollectionData() const = 0;
    virtual void AddCard(int32_t id, int32_t cardsAmount) = 0;
    virtual void CardsRemoved(int32_t cardId, int32_t upgradesCount) = 0;
    virtual void UpdateCards() = 0;
    virtual void FillDeckOnUnlock(IDeckContainer* deckContainer) = 0;
    // Null leaves deck editing.
    virtual void SetCurrentDeck(IDeckContainer* deckContainer) = 0;
    // True when the card's family counts as viewed (also when its first level cannot be found).
    virtual bool IsCardViewed(int32_t cardId) = 0;
    virtual void RemoveCardFromDeck(int32_t cardId, int32_t amount, int32_t deckId) = 0;
    virtual void AddCardToDeck(int32_t cardId, int32_t amount, int32_t deckId) = 0;
};

}  // namespace KorvaneCommon::UI
