#pragma once
// The logic of the armor deck editor: for one armour at a time, the column of
// its deck buttons (and an add-deck button while more decks are allowed), the
// paged and filtered collection, the family strip of a tapped family, and the
// open deck's card column with its info panel. It rebuilds the collection from
// the account, moves copies between the strip and the open deck, renames,
// deletes, fills and buys decks, keeps the filter panel and the viewed marks,
// and peels one open layer per back press.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "decks/ArmorDeckChanges.h"
#include "decks/CardsCollectionData2.h"
#include "decks/DeckAutoFiller.h"
#include "decks/DeckEditorContracts.h"
#include "shell/LobbyControllers.h"

namespace KorvaneClient {
class ArmorsDeckEditorConfig;
class FilterToggleView;
}  // namespace KorvaneClient

namespace KorvaneCommon::UI {

class ArmorDeckButtonEditorController;
class ArmorDeckEditorButtonView;
class ArmorsDeckEditorScreen;
class CardLevelsPanelController;
class DeckCardsPanelView;
class DeckFilterController;
class DeckInfoPanelController;
class GameButtonUI;
class PageController;
class ShowHideWithCallbackUI;

class ArmorsDeckEditorController : public IArmorsDeckEditor,
                                   public CardsCollectionData2::IListener,
                                   public IArmorsDeckEditorController {
public:
    using AccountData = KorvaneServer::GameData::AccountData;
    using Family = CardsCollectionData2::Family;

    ArmorsDeckEditorController(ArmorsDeckEditorScreen* screen, const KorvaneClient::ArmorsDeckEditorConfig* config);
    ~ArmorsDeckEditorController() override;
    ArmorsDeckEditorController(const ArmorsDeckEditorController&) = delete;
    ArmorsDeckEditorController& operator=(const ArmorsDeckEditorController&) = delete;

    // The wiring, once, right after construction.
    void Init();
    // The deck buttons of an armour (kept when it is already the one set up).
    void Setup(AccountData::ArmorType armorType);
    // ---- IArmorsDeckEditorController ----
    void Setup(int32_t armorType) override { Setup(static_cast<AccountData::ArmorType>(armorType)); }
    // Switches to the screen; armorTypeIndex -1 keeps the armour set up (the
    // first one when none was); a deck id of the armour opens that deck eight
    // ends of frame later.
    void Show(int32_t deckId, int32_t armorTypeIndex) override;
    void OnDispose() override;

    // Closes the innermost open layer (false), or answers true when none is open.
    bool TryCloseScreen();

    // ---- CardsCollectionData2::IListener ----
    void OnCollectionChanged() override;
    void OnPageChanged() override;
    void OnSortChanged() override;

    // ---- IArmorsDeckEditor ----
    bool IsNewDeckEditor() const override { return true; }
    ICardScrollView* CardsScrollView() const override;
    IDeckContainer* CurrentDeck() const override { return _currentDeck; }
    korv::engine::Ref<CardUI> DetailedDeckCard() const override;
    float DetailedHorizontalOffsetForHints() const override { return _detailedHorizontalOffsetForHints; }
    korv::engine::Ref<korv::engine::GameObject> DetailedCardRoot() const override;
    AccountData* Account() const override { return _account; }
    std::shared_ptr<CardLevelsContainerData2> CurrentContainer() const override { return _currentContainer; }
    CardsCollectionData2* CardsCollectionData() const override { return _cardsCollectionData.get(); }
    void AddCard(int32_t id, int32_t cardsAmount) override;
    void CardsRemoved(int32_t cardId, int32_t cardsAmount) override;
    void UpdateCards() override;
    void FillDeckOnUnlock(IDeckContainer* deckContainer) override;
    void SetCurrentDeck(IDeckContainer* deckContainer) override;
    bool IsCardViewed(int32_t cardId) override;
    void RemoveCardFromDeck(int32_t cardId, int32_t amount, int32_t deckId) override;
    void AddCardToDeck(int32_t cardId, int32_t amount, int32_t deckId) override;

    // ---- the screen's buttons ----
    void OnContainerClick(Family family);
    void OnCardClickCallback(IDCECardCell* cell);
    void AutofillCurrentDeck();
    void ChangeCurrentDeckName();
    void ConfirmNameChange();
    void CloseChangeDeckNamePanel();
    void CheckDeckNameInputField(const std::string& text);
    void AskDeleteCurrentDeckConfirmation();
    void ShowUnlockDeckPanel();
    void AskDeckSlotPurchaseConfirmation();
    void PreparePurchase();
    void OnFiltersChanged();
    void ClearFilters();
    void ToggleCardsGradientVisibility(korv::engine::Vector2 position);

    // ---- the viewed marks ----
    static bool IsCardViewedByZeroLevelId(int32_t cardId);
    void SetCardViewed(int32_t cardId);
    void UpdateViewedCards();

    // ---- the screen's views ----
    PageController* GetPageController() const;
    DeckFilterController* GetDeckFilterController() const;
    ShowHideWithCallbackUI* DeckButtonsShowHideUI() const;
    DeckCardsPanelView* DeckCardsPanel() const;
    korv::engine::GameObject* SelectedCardPanel() const;

    const std::vector<std::unique_ptr<ArmorDeckButtonEditorController>>& Decks() const { return _decks; }
    const std::vector<korv::engine::Ref<ArmorDeckEditorButtonView>>& LockedDeckButtons() const {
        return _lockedDeckButtons;
    }
    AccountData::ArmorType CurrentArmorType() const { return _currentArmorType; }
    bool IsSetupped() const { return _isSetupped; }
    int32_t CurrentPage() const { return _currentPage; }
    const DeckSlotPurchase& SlotPurchase() const { return _slotPurchase; }
    DeckInfoPanelController* DeckInfoPanel() const { return _deckInfoPanelController.get(); }
    // The filter toggles made from the configuration: type, rarity, ammunition, unviewed, upgradable.
    const std::vector<korv::engine::Ref<KorvaneClient::FilterToggleView>>& FilterToggles(size_t list) const {
        return _filterToggles.at(list);
    }

private:
    void CreateDeckButtons();
    ArmorDeckEditorButtonView* CreateDeckEditorButtonView(bool existingDeck);
    ArmorDeckButtonEditorController* AddDeckButton(ArmorDeckEditorButtonView* view,
                                                   const AccountData::AccountDeck& deck);
    void UpdateCommonDecksInfo();
    void ClearDecksData();
    void RemoveLockedDeckButtons();
    void FillCollectionFor(AccountData::ArmorType armor);
    DCECardData::List GetCardData(const Family& family) const;
    void UpdateCardsInDeckText(int32_t cardId);
    void CloseFamilyPanel();
    void ShowFamilyPanel(bool shown);
    void LocalizeTexts();
    void BuildFilterPanel();
    void ShowNamePanel();
    void DeleteCurrentDeck();
    void OnDeckRemoved(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> answer);
    void SubmitInnerBuy(const std::vector<int32_t>& price);
    void OnSlotBought(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> answer);
    void ConfirmDeckCreation();
    void OnDeckAdded(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> answer);
    void ShowCreatedDeck(const AccountData::AccountDeck* deck);
    void SetButtonShown(GameButtonUI* button, bool shown);
    std::string InputText() const;
    ArmorDeckButtonEditorController* FindDeck(int32_t deckId) const;

    ArmorsDeckEditorScreen* Screen() const;

    korv::engine::Ref<ArmorsDeckEditorScreen> _screen;
    const KorvaneClient::ArmorsDeckEditorConfig* _config;
    KorvaneClient::DeckAutoFiller _deckAutofiller;
    AccountData* _account = nullptr;
    AccountData::ArmorType _currentArmorType = AccountData::ArmorType::PowerArmor;
    bool _isSetupped = false;
    bool _isInited = false;
    bool _needToUpdateCollection = true;
    int32_t _currentPage = 0;
    int32_t _selectedCardFirstId = 0;
    float _detailedHorizontalOffsetForHints = 0;
    std::vector<std::unique_ptr<ArmorDeckButtonEditorController>> _decks;
    std::vector<korv::engine::Ref<ArmorDeckEditorButtonView>> _lockedDeckButtons;
    IDeckContainer* _currentDeck = nullptr;
    std::shared_ptr<CardLevelsContainerData2> _currentContainer;
    DCECardData::List _currentCardsByLevelsData;
    std::unique_ptr<CardsCollectionData2> _cardsCollectionData;
    std::unique_ptr<CardLevelsPanelController> _cardsScrollView;
    std::unique_ptr<DeckInfoPanelController> _deckInfoPanelController;
    DeckSlotPurchase _slotPurchase;
    std::vector<std::vector<korv::engine::Ref<KorvaneClient::FilterToggleView>>> _filterToggles{5};
    std::optional<korv::ListenerId> _languageListener;
    // Held by the answers and routines, which land only while the editor lives.
    std::shared_ptr<ArmorsDeckEditorController*> _alive = std::make_shared<ArmorsDeckEditorController*>(this);
};

}  // namespace KorvaneCommon::UI
