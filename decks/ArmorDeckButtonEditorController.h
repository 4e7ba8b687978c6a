#pragma once
// One deck of the armor deck editor: its button in the column of deck buttons
// and, while it is the open deck, its card column (one small row per copy,
// copies of a card side by side). It keeps the deck rules when copies are put
// in, gives a tapped copy back to the collection, shows a held row's detailed
// card, dims the rows of other families and saves the deck at every change.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "data/tables/DecksDB.h"
#include "decks/DeckEditorContracts.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "lobby/ArmorLockUI.h"
#include "ui/GameButtonUI.h"

namespace KorvaneClient {
class ArmorsDeckEditorConfig;
}

namespace KorvaneCommon::UI {

class ArmorLockUI;
class ArmorsDeckEditorController;
class DeckCardsPanelView;
class ShowHideWithCallbackUI;

// A deck button of the editor's column; the editor switches its existing and
// locked backgrounds (a locked one is the add-deck button).
class ArmorDeckEditorButtonView : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<GameButtonUI> _gameButton;
    korv::engine::Ref<ArmorLockUI> _armorLock;
    korv::engine::Ref<korv::engine::Text> _deckNameLabel;
    korv::engine::Ref<korv::engine::Text> _cardsAmountLabel;
    korv::engine::Ref<korv::engine::Image> _armorIcon;
    korv::engine::Ref<korv::engine::GameObject> _existingDeckBackground;
    korv::engine::Ref<korv::engine::GameObject> _addDeckBackground;
    korv::engine::Ref<korv::engine::GameObject> _lockedDeckBackground;

    GameButtonUI* GameButton() const { return _gameButton.get(); }
    ArmorLockUI* ArmorLock() const { return _armorLock.get(); }
    korv::engine::Text* DeckNameLabel() const { return _deckNameLabel.get(); }
    korv::engine::Text* CardsAmountLabel() const { return _cardsAmountLabel.get(); }
    korv::engine::Image* ArmorIcon() const { return _armorIcon.get(); }
    // Shows the existing deck's background and hides the locked one, or the other way round.
    void ShowBackgrounds(bool existingDeck);
};

class ArmorDeckButtonEditorController : public IDeckContainer {
public:
    static constexpr const char* RED_TEXT_TEMPLATE = "<color=#FF0000>{0}</color>";

    ArmorDeckButtonEditorController(ArmorDeckEditorButtonView* view, AccountData::ArmorType armorType,
                                    const KorvaneClient::ArmorsDeckEditorConfig* config);
    ~ArmorDeckButtonEditorController() override;
    ArmorDeckButtonEditorController(const ArmorDeckButtonEditorController&) = delete;
    ArmorDeckButtonEditorController& operator=(const ArmorDeckButtonEditorController&) = delete;

    // ---- IDeckContainer ----
    korv::engine::Ref<korv::engine::GameObject> ViewObject() const override;
    AccountData::ArmorType ArmorType() const override { return _armorType; }
    korv::engine::Ref<korv::engine::Button> DeckButton() const override;
    const korv::Dictionary<int32_t, SmallCard>& SmallCardContainers() const override { return _smallCardContainers; }
    bool IsCompanionInDeck() const override { return _isCompanionInDeck; }
    void SetIsCompanionInDeck(bool value) override { _isCompanionInDeck = value; }
    bool DeckWasModified() const override { return _deckWasModified; }
    void SetDeckWasModified(bool value) override { _deckWasModified = value; }
    const KorvaneServer::GameData::DeckData* Data() const override { return &_data; }
    std::string DeckName() const override { return _deckName; }
    // Also written upper-cased to the button's name label.
    void SetDeckName(const std::string& value) override;
    int32_t DeckId() const override { return _deckId; }
    void SetDeckId(int32_t value) override { _deckId = value; }
    bool NameWasModified() const override { return _nameWasModified; }
    void SetNameWasModified(bool value) override { _nameWasModified = value; }
    const korv::Dictionary<int32_t, std::vector<SmallCard>>& SmallSeparatedCardContainers() const override {
        return _smallSeparatedCardContainers;
    }
    void Init(IArmorsDeckEditor* deckEditor) override;
    // The button's texts; no rows.
    void FillDeck(const AccountData::AccountDeck& accountDeck) override;
    void DimCards(bool isDimmed, int32_t exceptionId) override;
    void DimCards(bool isDimmed, const std::vector<int32_t>& exceptionIds) override;
    // Opens the deck when its armour is unlocked, else tells the player it is locked.
    void OnDeckClick() override;
    void ToggleDeckPanel(bool showDeckContent) override;
    void ClearCards() override;
    bool AddCardToDeck(int32_t cardId, int32_t cardsCount, bool initialization, bool scrollTo) override;
    // Saves only while a change is pending.
    void SaveDeck() override;
    void UpdateCardsNum() override;
    void OnDeckCardClick(SmallDeckCardContainer* cardContainer) override;
    void RemoveCardsFromCurrentDeck(int32_t cardId, int32_t amount) override;

    // A held row shows its card in the editor's detailed card; a release hides it.
    void OnDeckCardHold(SmallDeckCardContainer* cardContainer, bool isHold);
    int32_t GetCardsNumInDeck() const;
    void Dispose();
    ArmorDeckEditorButtonView* View() const { return _view.get(); }

private:
    // The localised count text, red unless the deck holds exactly the deck size; empty while the armour is locked.
    std::string CountText(int32_t total) const;
    bool IsArmorLocked() const;
    void SetCountLabels(const std::string& text);
    void OnCopyLeft(int32_t cardId);
    korv::engine::Transform* RowsContent() const;

    korv::engine::Ref<ArmorDeckEditorButtonView> _view;
    AccountData::ArmorType _armorType;
    const KorvaneClient::ArmorsDeckEditorConfig* _config;
    IArmorsDeckEditor* _deckEditor = nullptr;
    korv::engine::Ref<ShowHideWithCallbackUI> _showHideUIDeckButtons;
    korv::engine::Ref<DeckCardsPanelView> _deckCardsPanelView;
    KorvaneServer::GameData::DeckData _data;
    int32_t _deckId = 0;
    std::string _deckName;
    bool _isCompanionInDeck = false;
    bool _deckWasModified = false;
    bool _nameWasModified = false;
    korv::Dictionary<int32_t, SmallCard> _smallCardContainers;
    korv::Dictionary<int32_t, std::vector<SmallCard>> _smallSeparatedCardContainers;
};

}  // namespace KorvaneCommon::UI
