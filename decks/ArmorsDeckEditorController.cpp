/*
 * Runs the screen where a player browses owned cards, fills the decks of one armour, and buys,
 * renames or deletes decks. Cards flow from the session account into the collection, which reports
 * back through the listener methods; these refresh the page, the family strip and the deck info.
 * Init has to come first, then Setup builds the deck buttons of an armour and Show presents them.
 * _needToUpdateCollection mutes most refreshes during a rebuild, while _currentDeck and
 * _currentContainer record what is open. Server answers and delayed coroutines reach the editor
 * through the weak _alive handle.
 */
#include "decks/ArmorsDeckEditorController.h"

#include <algorithm>

#include "account/AccountUtils.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "core/Log.h"
#include "core/LocalizationUtils.h"
#include "core/TextUtils.h"
#include "data/economy/PriceType.h"
#include "data/tables/CardsDB.h"
#include "data/tables/DeckSlotsDB.h"
#include "data/tables/GameParameters.h"
#include "decks/ArmorDeckButtonEditorController.h"
#include "decks/ArmorDeckRules.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/ArmorsDeckEditorDisplay.h"
#include "decks/ArmorsDeckEditorScreen.h"
#include "decks/CardLevelsContainerData2.h"
#include "decks/CardLevelsPanel.h"
#include "decks/CommonDeckEditorsConfig.h"
#include "decks/DeckEditorViews.h"
#include "decks/DeckInfoPanel.h"
#include "decks/PageController.h"
#include "decks/SmallDeckCardContainer.h"
#include "decks/ViewedCardMarks.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "lobby/CharactersModelsManager.h"
#include "lobby/LobbyUI.h"
#include "protocol/messages/responses/BuyRewardForCashResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/ads/AdsHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/LobbyLogic.h"
#include "shop/CreditsUtil.h"
#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"
#include "ui/UIUtils.h"
#include "ui/settings/SettingsDialogController.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneClient::FilterToggleView;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::DeckSlotsDB;
using KorvaneServer::GameData::PriceType;
using KorvaneServer::Operations::AbstractResponse;

namespace {

// The name the editor's warnings give as their owner.
constexpr const char* kDeckEditorOwner = "ArmorsDeckEditorController";
// Ends of frame before a deck asked for by Show opens.
constexpr int kOpenDeckFrames = 8;
// The values index _filterToggles, and LocalizeTexts walks its kinds array by the same index, so
// the two orders must change together: 0 is CardData::Type in both, 4 is FilterUpgradable.
enum FilterList : size_t { TypeToggles, RarityToggles, AmmoToggles, UnviewedToggles, UpgradableToggles };

// Accepts null, so a view getter's result can be passed straight in when the screen or the object
// is absent.
void DeckEditorShow(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void DeckEditorButtonText(GameButtonUI* button, const std::string& key) {
    if (button) button->SetText(key, true);
}

// A missing wrapper or a missing inner Button drops the action quietly. Listeners are added rather
// than replaced, so wiring a button twice would run its action twice; the _isInited test in Init
// prevents that.
void DeckEditorClick(GameButtonUI* button, std::function<void()> action) {
    if (engine::Button* b = button ? button->Button() : nullptr) b->onClick.AddListener(std::move(action));
}

// Clears the whole listener list, because DeckEditorClick keeps no token by which a single
// listener could be taken off.
void DeckEditorUnclick(GameButtonUI* button) {
    if (engine::Button* b = button ? button->Button() : nullptr) b->onClick.RemoveAllListeners();
}

// The weak handle refers to a shared cell holding a pointer to the editor, not to the editor
// itself. Locking it after the wait tells whether the editor still exists; a raw pointer captured
// before the wait could dangle.
engine::Routine OpenDeckAfterFrames(std::weak_ptr<ArmorsDeckEditorController*> alive, int32_t deckId) {
    for (int i = 0; i < kOpenDeckFrames; ++i) co_await engine::WaitForEndOfFrame{};
    const auto editor = alive.lock();
    if (!editor) co_return;
    // The deck is looked up again by id, since the buttons may have been rebuilt during the wait.
    // No match ends the routine without effect, and the return after the click keeps the loop from
    // walking _decks once the click has changed the editor's state.
    for (const auto& deck : (*editor)->Decks())
        if (deck->DeckId() == deckId) {
            deck->OnDeckClick();
            co_return;
        }
}

// Started by OnContainerClick right after the strip is filled and its panel shown; the scroll
// waits for the end of that frame rather than running against panels created a moment before.
engine::Routine GoToTargetCellAtEndOfFrame(std::weak_ptr<ArmorsDeckEditorController*> alive) {
    co_await engine::WaitForEndOfFrame{};
    const auto editor = alive.lock();
    ICardScrollView* strip = editor ? (*editor)->CardsScrollView() : nullptr;
    if (!strip) co_return;
    // A target outside the strip is ignored: with 5 panels, 0 to 4 scroll, while -1 and 5 do
    // nothing.
    const int32_t target = strip->TargetCardIndex();
    if (target >= 0 && target < strip->NumberOfPanels()) strip->GoToPanel(target);
}

// Recomputes the gradients of the deck column after its rows have changed, using the sizes found
// at the end of the frame.
engine::Routine RefreshDeckGradientsAtEndOfFrame(std::weak_ptr<ArmorsDeckEditorController*> alive) {
    co_await engine::WaitForEndOfFrame{};
    const auto editor = alive.lock();
    DeckCardsPanelView* panel = editor ? (*editor)->DeckCardsPanel() : nullptr;
    if (!panel) co_return;
    // Both start hidden because ToggleCardsGradientVisibility may return without touching them,
    // for example when there is no content; otherwise the gradients of the previous contents would
    // stay on.
    DeckEditorShow(panel->TopCardsGradient(), false);
    DeckEditorShow(panel->BottomCardsGradient(), false);
    if (engine::ScrollRect* scroll = panel->DeckCardsScroll())
        (*editor)->ToggleCardsGradientVisibility(scroll->normalizedPosition());
}

}  // namespace

// No listener is attached here. That is left to Init, which does nothing while there is no screen
// and can be called again later.
ArmorsDeckEditorController::ArmorsDeckEditorController(ArmorsDeckEditorScreen* screen,
                                                       const KorvaneClient::ArmorsDeckEditorConfig* config)
    : _screen(screen), _config(config), _deckAutofiller(config) {}

// Repeats the cleanup for an editor that was not disposed by hand; OnDispose returns at once if it
// has already run or if Init never completed.
ArmorsDeckEditorController::~ArmorsDeckEditorController() { OnDispose(); }

// May be null. The view getters below hand that null on instead of dereferencing it, so their
// callers have to test the result.
ArmorsDeckEditorScreen* ArmorsDeckEditorController::Screen() const { return _screen.get(); }

// ---- the screen's views ----

PageController* ArmorsDeckEditorController::GetPageController() const {
    return Screen() ? Screen()->Page() : nullptr;
}
DeckFilterController* ArmorsDeckEditorController::GetDeckFilterController() const {
    return Screen() ? Screen()->DeckFilter() : nullptr;
}
ShowHideWithCallbackUI* ArmorsDeckEditorController::DeckButtonsShowHideUI() const {
    return Screen() ? Screen()->DeckButtonsShowHideUI() : nullptr;
}
DeckCardsPanelView* ArmorsDeckEditorController::DeckCardsPanel() const {
    return Screen() ? Screen()->DeckCardsPanel() : nullptr;
}
engine::GameObject* ArmorsDeckEditorController::SelectedCardPanel() const {
    return Screen() ? Screen()->SelectedCardPanel() : nullptr;
}
ICardScrollView* ArmorsDeckEditorController::CardsScrollView() const { return _cardsScrollView.get(); }
engine::Ref<CardUI> ArmorsDeckEditorController::DetailedDeckCard() const {
    return Screen() ? Screen()->DetailedDeckCard() : nullptr;
}
engine::Ref<engine::GameObject> ArmorsDeckEditorController::DetailedCardRoot() const {
    return Screen() ? Screen()->DetailedCardRoot() : nullptr;
}

// ---- wiring ----

void ArmorsDeckEditorController::Init() {
    ArmorsDeckEditorScreen* screen = Screen();
    // Returning before _isInited is set means that a call made without a screen leaves the editor
    // free to be initialised later.
    if (_isInited || !screen) return;
    _account = SessionAccount::Get();
    _detailedHorizontalOffsetForHints = _config ? _config->DetailedHorizontalOffsetForHints() : 0;
    PageController* page = GetPageController();
    if (page) {
        page->Init(this, _config);
        page->SetCardContainerCallback([this](Family family) { OnContainerClick(std::move(family)); });
    }
    _cardsCollectionData = std::make_unique<CardsCollectionData2>();
    // From here on, changes to the collection come back through OnCollectionChanged, OnPageChanged
    // and OnSortChanged.
    _cardsCollectionData->SetListener(this);
    // Read after page->Init, which gives the page the config it works from. Without a page the
    // collection keeps its own default page size.
    if (page) _cardsCollectionData->SetItemsPerPage(page->ItemsPerPage());
    if (DeckNameInputPanelView* names = screen->DeckNameInputPanel()) {
        if (engine::InputField* input = names->DeckNameInputField())
            input->onValueChanged.AddListener([this](const std::string& text) { CheckDeckNameInputField(text); });
        DeckEditorClick(names->ConfirmNameChangeButton(), [this] { ConfirmNameChange(); });
        DeckEditorClick(names->BuyDeckSlotButton(), [this] { AskDeckSlotPurchaseConfirmation(); });
        DeckEditorClick(names->CancelNameChangeButton(), [this] { CloseChangeDeckNamePanel(); });
    }
    DeckEditorClick(screen->ForgeButton(), [] {
        if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr) lobby->OnCraftScreenClick();
    });
    DeckEditorClick(screen->DeckNameLabelButton(), [this] { ChangeCurrentDeckName(); });
    DeckEditorClick(screen->AutofillDeckButton(), [this] { AutofillCurrentDeck(); });
    DeckEditorClick(screen->DeleteCurrentDeckButton(), [this] { AskDeleteCurrentDeckConfirmation(); });
    DeckEditorClick(screen->DeckInfoButton(), [this] {
        if (_deckInfoPanelController) _deckInfoPanelController->Show();
    });
    DeckEditorClick(screen->CloseCardsPanelButton(), [this] {
        if (_currentDeck) _currentDeck->ToggleDeckPanel(false);
    });
    if (DeckCardsPanelView* panel = screen->DeckCardsPanel())
        if (engine::ScrollRect* scroll = panel->DeckCardsScroll())
            scroll->onValueChanged.AddListener([this](engine::Vector2 position) { ToggleCardsGradientVisibility(position); });
    _cardsScrollView = std::make_unique<CardLevelsPanelController>(screen->CardLevelsPanel(), _config);
    _cardsScrollView->Init(this);
    // The strip reports two things: a confirmed disassembly, which lowers the collection's counts
    // through CardsRemoved, and a click on a cell, which tries to put one copy into the open deck.
    _cardsScrollView->SetOnDisassembleConfirmed([this](int32_t cardId, int32_t copies) { CardsRemoved(cardId, copies); });
    _cardsScrollView->OnCardClick().Add([this](IDCECardCell* cell) { OnCardClickCallback(cell); });
    // Goes through the same chain as any other request to go back, so it closes the topmost open
    // layer. The returned bool is not needed here.
    if (engine::Button* back = screen->SelectedCardsBackButton()) back->onClick.AddListener([this] { TryCloseScreen(); });
    _deckInfoPanelController = std::make_unique<DeckInfoPanelController>(screen->GetDeckInfoPanelView(), _config);
    _deckInfoPanelController->Init(_account);
    if (DeckInfoPanelView* info = screen->GetDeckInfoPanelView())
        DeckEditorClick(info->ChangeDeckNameButton(), [this] { ChangeCurrentDeckName(); });
    // Has to precede LocalizeTexts, which labels the toggles this call creates.
    BuildFilterPanel();
    LocalizeTexts();
    // The event belongs to the settings dialog and not to this editor, and the lambda holds a raw
    // this. The token is kept so that OnDispose can take the listener off before the editor goes.
    _languageListener = SettingsDialogController::OnLanguageChanged().Add([this](const std::string&) { LocalizeTexts(); });
    _isInited = true;
}

void ArmorsDeckEditorController::LocalizeTexts() {
    ArmorsDeckEditorScreen* screen = Screen();
    // Safe to repeat: it runs once from Init and again after each language change, and it just
    // rewrites texts on views that already exist.
    if (!screen || !_config) return;
    DeckEditorButtonText(screen->ForgeButton(), _config->ForgeButtonTextKey());
    if (DeckNameInputPanelView* names = screen->DeckNameInputPanel()) {
        // The placeholder is held as a more general type, so the cast yields null, and the text is
        // skipped, when it isn't a Text.
        if (engine::InputField* input = names->DeckNameInputField())
            if (auto* placeholder = dynamic_cast<engine::Text*>(input->placeholder.get()))
                placeholder->SetText(LocalizationUtils::LocalizeText(_config->EnterNewDeckNamePlaceholderTextKey()));
        if (engine::Text* header = names->ChangeDeckNamePanelHeader())
            header->SetText(LocalizationUtils::LocalizeTextToUpper(_config->DeckNamePanelHeaderTextKey()));
        DeckEditorButtonText(names->ConfirmNameChangeButton(), "button_ok");
        DeckEditorButtonText(names->CancelNameChangeButton(), "button_cancel");
    }
    DeckEditorButtonText(screen->DeleteCurrentDeckButton(), _config->DeleteCurrentDeckButtonTextKey());
    DeckEditorButtonText(screen->DeckInfoButton(), _config->DeckInfoButtonTextKey());
    DeckEditorButtonText(screen->CloseCardsPanelButton(), _config->CloseCurrentDeckButtonTextKey());
    DeckEditorButtonText(screen->AutofillDeckButton(), _config->AutofillDeckButtonTextKey());
    auto label = [](engine::Text* text, const std::string& key) {
        if (text) text->SetText(LocalizationUtils::LocalizeText(key));
    };
    label(screen->_typeFiltersLable.get(), _config->TypeFiltersLableKey());
    label(screen->_rarityFiltersLable.get(), _config->RarityFiltersLableKey());
    label(screen->_ammoFiltersLable.get(), _config->AmmoFiltersLableKey());
    label(screen->_otherFiltersLable.get(), _config->OtherFiltersLableKey());
    // Must stay in the order of FilterList and have an entry for each list in _filterToggles,
    // since the loop below uses one index for both.
    const std::type_index kinds[] = {typeid(CardData::Type), typeid(CardData::Rarity), typeid(CardData::AmmoType),
                                     typeid(CardsCollectionData2::FilterViewed),
                                     typeid(CardsCollectionData2::FilterUpgradable)};
    for (size_t list = 0; list < _filterToggles.size(); ++list)
        for (const auto& ref : _filterToggles[list]) {
            FilterToggleView* toggle = ref.get();
            engine::Text* text = toggle ? toggle->LableText() : nullptr;
            if (!text) continue;
            const std::string key = _config->GetLableTextKeyForFilter(kinds[list], toggle->FilterValue());
            // An empty key means that the config has no label for this filter. The label object is
            // then hidden rather than left with the prefab's text, and it is shown again if a
            // later pass finds a key.
            text->gameObject()->SetActive(!key.empty());
            if (!key.empty()) text->SetText(LocalizationUtils::LocalizeText(key));
        }
}

void ArmorsDeckEditorController::BuildFilterPanel() {
    ArmorsDeckEditorScreen* screen = Screen();
    DeckFilterController* filter = GetDeckFilterController();
    if (!screen || !_config) return;
    FilterToggleView* original = _config->FilterTogglePrefab();
    // Creates one toggle and files it in its list. Nothing is made when the prefab is missing or
    // the config holds no data for this kind and value, so the config decides which toggles the
    // panel shows.
    auto make = [&](std::type_index kind, int32_t value, engine::Transform* parent, FilterList list,
                    std::function<void(bool)> onChange) {
        if (!original || !_config->CheckFilterDataPresence(kind, value)) return;
        engine::GameObject* copy = engine::World::Current().Instantiate(original->gameObject(), parent);
        auto* toggle = copy->GetComponent<FilterToggleView>();
        if (!toggle) return;
        // Stored on the toggle because LocalizeTexts later looks the label key up by this value
        // together with the kind.
        toggle->SetFilterValue(value);
        if (engine::Image* icon = toggle->Icon()) {
            const std::string sprite = _config->GetFilterIconForFilter(kind, value);
            if (sprite.empty())
                icon->gameObject()->SetActive(false);
            else
                icon->sprite = sprite;
        }
        if (engine::Toggle* t = toggle->GetToggle()) {
            // The prefab may have been saved switched on. It is turned off before the listener is
            // attached, and without notification, so building the panel does not set a filter.
            t->SetIsOnWithoutNotify(false);
            t->onValueChanged.AddListener(std::move(onChange));
        }
        _filterToggles[list].push_back(toggle);
    };
    for (const auto& entry : _config->GetFilterToggles()) {
        const int32_t value = entry.value;
        // The handlers for type, rarity and ammo pass on just the value and ignore the bool, so
        // switching a toggle off makes the same call as switching it on. The value is captured by
        // copy because entry changes with each turn of the loop.
        if (entry.filterType == typeid(CardData::Type))
            make(entry.filterType, value, screen->_typeFiltersContent.get(), TypeToggles, [this, value](bool) {
                if (DeckFilterController* f = GetDeckFilterController()) f->SetTypeFilter(static_cast<CardData::Type>(value));
            });
        else if (entry.filterType == typeid(CardData::Rarity))
            make(entry.filterType, value, screen->_rarityFiltersContent.get(), RarityToggles, [this, value](bool) {
                if (DeckFilterController* f = GetDeckFilterController())
                    f->SetRareFilter(static_cast<CardData::Rarity>(value));
            });
        else if (entry.filterType == typeid(CardData::AmmoType))
            make(entry.filterType, value, screen->_ammoFiltersContent.get(), AmmoToggles, [this, value](bool) {
                if (DeckFilterController* f = GetDeckFilterController())
                    f->SetAmmoFilter(static_cast<CardData::AmmoType>(value));
            });
    }
    // This toggle and the next stand for a yes or no choice, not for an enum value. They carry -1
    // as their value for the config lookups, and unlike the ones above they pass their on or off
    // state to the filter.
    make(typeid(CardsCollectionData2::FilterViewed), -1, screen->_otherFiltersContent.get(), UnviewedToggles,
         [this](bool isOn) {
             if (DeckFilterController* f = GetDeckFilterController()) f->SetUnviewedFilter(isOn);
         });
    make(typeid(CardsCollectionData2::FilterUpgradable), -1, screen->_otherFiltersContent.get(), UpgradableToggles,
         [this](bool isOn) {
             if (DeckFilterController* f = GetDeckFilterController()) f->SetUpgradableFilter(isOn);
         });
    for (const auto& close : screen->_closeFilterPanelButtons) {
        DeckEditorClick(close.get(), [this] {
            if (DeckFilterController* f = GetDeckFilterController()) f->Toggle(false);
        });
        DeckEditorButtonText(close.get(), "button_ok");
    }
    DeckEditorClick(screen->_clearFiltersButton.get(), [this] { ClearFilters(); });
    DeckEditorButtonText(screen->_clearFiltersButton.get(), _config->ClearFiltersButtonTextKey());
    // The callback is attached before the filter is cleared, and the panel starts hidden with no
    // filter chosen, matching the toggles that were all created switched off.
    if (filter) {
        filter->OnFilterButtonClick = [this] { OnFiltersChanged(); };
        filter->gameObject()->SetActive(false);
        filter->ClearFilters();
    }
}

// ---- armours and decks ----

void ArmorsDeckEditorController::Setup(AccountData::ArmorType armorType) {
    // Done ahead of the early return below, so the perks are set up again even when the armour has
    // not changed.
    if (_deckInfoPanelController) _deckInfoPanelController->SetupPerks(armorType);
    if (_isSetupped) {
        // The same armour keeps its existing deck buttons and the open deck; a different one
        // discards them before new ones are built.
        if (armorType == _currentArmorType) return;
        _currentArmorType = armorType;
        ClearDecksData();
    } else {
        _currentArmorType = armorType;
    }
    // Set after ClearDecksData, which lowers the flag. Setting it earlier would leave the editor
    // looking as if it had not been set up after a change of armour.
    _isSetupped = true;
    CreateDeckButtons();
    UpdateCommonDecksInfo();
}

// Makes either a button for a real deck or the locked one that offers a new slot. Just the locked
// kind is wired and remembered here; a real deck's view is handed to AddDeckButton. Returns null
// when the template is missing or unusable.
ArmorDeckEditorButtonView* ArmorsDeckEditorController::CreateDeckEditorButtonView(bool existingDeck) {
    engine::GameObject* original = _config ? _config->ArmorDeckEditorButtonPrefab() : nullptr;
    engine::ScrollRect* scroll = Screen() ? Screen()->DecksScroll() : nullptr;
    if (!original) return nullptr;
    engine::GameObject* copy = engine::World::Current().Instantiate(original, scroll ? scroll->content.get() : nullptr);
    // The template object may be inactive, and its copy would then start inactive too.
    copy->SetActive(true);
    auto* view = copy->GetComponent<ArmorDeckEditorButtonView>();
    if (!view) {
        Log::Error("Deck button template has no ArmorDeckEditorButtonView");
        // The copy already sits in the scroll list, so it is destroyed rather than left there as a
        // button that does nothing.
        engine::World::Current().Destroy(copy);
        return nullptr;
    }
    view->ShowBackgrounds(existingDeck);
    if (!existingDeck) {
        DeckEditorClick(view->GameButton(), [this] { ShowUnlockDeckPanel(); });
        _lockedDeckButtons.push_back(view);
    }
    return view;
}

ArmorDeckButtonEditorController* ArmorsDeckEditorController::AddDeckButton(ArmorDeckEditorButtonView* view,
                                                                          const AccountData::AccountDeck& deck) {
    // The controller is tied to the armour current at this moment, which is why _currentArmorType
    // must be set before any deck button is built.
    auto button = std::make_unique<ArmorDeckButtonEditorController>(view, _currentArmorType, _config);
    button->Init(this);
    button->FillDeck(deck);
    _decks.push_back(std::move(button));
    // _decks owns the controller. The raw pointer returned stays valid while the entry is in the
    // list, even if the vector grows, because the vector moves the unique_ptr and not the object.
    return _decks.back().get();
}

void ArmorsDeckEditorController::CreateDeckButtons() {
    _decks.clear();
    const auto* decks = _account ? _account->customDecks.Find(_currentArmorType) : nullptr;
    // An armour with no entry in customDecks simply yields no deck buttons. A deck whose view
    // can't be created is skipped, so _decks can be shorter than the account's list.
    if (decks)
        for (const AccountData::AccountDeck& deck : *decks)
            if (ArmorDeckEditorButtonView* view = CreateDeckEditorButtonView(true)) AddDeckButton(view, deck);
    // A maximum of -1 means no limit. Otherwise the locked button appears while there is room:
    // with a maximum of 10 it is made for 9 decks but not for 10. It is created last and so
    // follows the deck buttons.
    if (GameParameters::maxDecksAmount == -1 || static_cast<int32_t>(_decks.size()) < GameParameters::maxDecksAmount)
        CreateDeckEditorButtonView(false);
}

void ArmorsDeckEditorController::UpdateCommonDecksInfo() {
    ArmorsDeckEditorScreen* screen = Screen();
    if (!screen) return;
    if (engine::Text* label = screen->DecksAmountLable(); label && _config)
        label->SetText(LocalizationUtils::LocalizeText(_config->DecksAmountLableTemplateKey(),
                                                      {static_cast<int32_t>(_decks.size()), GameParameters::maxDecksAmount}));
    SetButtonShown(screen->DeckNameLabelButton(), _currentDeck != nullptr);
}

void ArmorsDeckEditorController::SetButtonShown(GameButtonUI* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Searches just the decks of the armour now set up, so the id of another armour's deck gives null
// even though the account holds it.
ArmorDeckButtonEditorController* ArmorsDeckEditorController::FindDeck(int32_t deckId) const {
    for (const auto& deck : _decks)
        if (deck->DeckId() == deckId) return deck.get();
    return nullptr;
}

void ArmorsDeckEditorController::Show(int32_t deckId, int32_t armorTypeIndex) {
    // A negative index keeps the armour already chosen. If none has been set up yet it falls back
    // to 0, so Show(-1, -1) on a new editor builds the decks of armour type 0, while a later
    // Show(-1, -1) rebuilds nothing.
    if (armorTypeIndex >= 0 || !_isSetupped)
        Setup(static_cast<AccountData::ArmorType>(armorTypeIndex < 0 ? 0 : armorTypeIndex));
    if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr) lobby->ActivateArmorsDeckEditorScreen();
    // The viewed marks are loaded before the cards, because the filter applied while the cards are
    // filled in can ask for unviewed ones.
    UpdateViewedCards();
    UpdateCards();
    DeckFilterController* filter = GetDeckFilterController();
    if (filter) filter->CheckFilterMarker();
    OnFiltersChanged();
    if (PageController* page = GetPageController()) page->TogglePanelVisibility(true);
    if (GameButtonUI* button = filter ? filter->FilterButton() : nullptr) button->gameObject()->SetActive(true);
    DeckEditorShow(SelectedCardPanel(), false);
    // A negative id, or one that is not among this armour's decks, shows the collection with no
    // further deck being opened.
    if (deckId < 0 || !FindDeck(deckId)) return;
    // The lobby's own object is preferred as the runner of the delayed opening, with the screen as
    // the fallback. With neither, the deck is not opened.
    engine::Behaviour* runner = LobbyLogic::IsExists() ? static_cast<engine::Behaviour*>(LobbyLogic::Instance())
                                                        : static_cast<engine::Behaviour*>(Screen());
    if (runner) runner->StartCoroutine(OpenDeckAfterFrames(_alive, deckId));
}

void ArmorsDeckEditorController::FillCollectionFor(AccountData::ArmorType armor) {
    if (_account) ArmorDeckRules::FillCollection(*_cardsCollectionData, *_account, armor);
}

void ArmorsDeckEditorController::UpdateCards() {
    if (!_cardsCollectionData) return;
    // Clearing, filling and filtering below can each call back into OnCollectionChanged. While the
    // flag is down that method skips the page and the family strip, so they are not redrawn from a
    // half-built collection.
    _needToUpdateCollection = false;
    _cardsCollectionData->Clear();
    if (IDeckContainer* deck = _currentDeck) {
        FillCollectionFor(deck->ArmorType());
        // Comes after the fill and before the deck takes its cards, so that the deck draws on a
        // prepared collection.
        _cardsCollectionData->PrepareForUseInDeckEditor();
        deck->SetIsCompanionInDeck(false);
        deck->ClearCards();
        bool refused = false;
        if (const AccountData::AccountDeck* stored = _account ? _account->GetDeck(deck->DeckId()) : nullptr) {
            // The loop walks a copy, so that whatever the deck does to the account while it takes
            // cards in cannot disturb the iteration.
            const AccountData::AccountDeck entries = *stored;
            for (const AccountData::DeckCard& entry : entries.cards)
                if (entry.count != 0 && !deck->AddCardToDeck(entry.cardId, entry.count, true, false)) refused = true;
        }
        // At least one stored entry no longer fits the deck. Saving at once brings the stored deck
        // into line with what was accepted, instead of meeting the same refusal at the next
        // opening.
        if (refused) {
            deck->SetDeckWasModified(true);
            deck->SaveDeck();
        }
        deck->UpdateCardsNum();
        if (_currentContainer) {
            // Clear has emptied the collection, so the family held from before is stale. It is
            // found again by the id of its first-level card, and becomes null if the collection no
            // longer has it.
            _currentContainer = _cardsCollectionData->FindContainerByFirstCard(_selectedCardFirstId);
            if (_currentContainer) {
                std::vector<int32_t> ids;
                for (const auto& [id, count] : _currentContainer->GetCards()) ids.push_back(id);
                // The deck's rows were rebuilt above and the new ones start undimmed, so the
                // dimming for the open family has to be applied again.
                deck->DimCards(true, ids);
            }
        }
        // Shown only as the lobby's current screen: made active while the lobby still fades over to it, the
        // screen would take the back button under the name of the screen before it.
        if (ArmorsDeckEditorScreen* screen = Screen()) {
            korv::client::LobbyUI* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr;
            if (!lobby || lobby->GetCurrentScreenName() == screen->gameObject()->name()) screen->gameObject()->SetActive(true);
        }
        DeckEditorShow(DetailedCardRoot().get(), false);
    } else {
        FillCollectionFor(_currentArmorType);
    }
    OnFiltersChanged();
    // Raised before the explicit call below, so that this one call does the full refresh the
    // earlier ones skipped.
    _needToUpdateCollection = true;
    OnCollectionChanged();
}

void ArmorsDeckEditorController::SetCurrentDeck(IDeckContainer* deckContainer) {
    // When a deck is closed its cards are cleared while the pointer is still at hand. Passing a
    // different deck instead of null does not clear the old one here.
    if (!deckContainer && _currentDeck) _currentDeck->ClearCards();
    _currentDeck = deckContainer;
    // Reads _currentDeck to choose between the deck's armour and the current one, so the
    // assignment above must come first.
    UpdateCards();
    ArmorsDeckEditorScreen* screen = Screen();
    if (!screen) return;
    if (GameButtonUI* remove = screen->DeleteCurrentDeckButton()) {
        remove->gameObject()->SetActive(_currentDeck != nullptr);
        const auto* decks = _account ? _account->customDecks.Find(_currentArmorType) : nullptr;
        // The last remaining deck of an armour cannot be deleted: with 2 decks the button
        // responds, with 1 it is shown but disabled.
        if (engine::Button* b = remove->Button()) b->SetInteractable(decks && decks->size() > 1);
    }
    if (_currentContainer && _cardsCollectionData)
        if (const Family family = _cardsCollectionData->FindContainerByFirstCard(_selectedCardFirstId)) {
            // Opening or closing a deck changes how many copies count as placed in it, so the
            // strip's values are worked out afresh for a family that is still open.
            _cardsScrollView->UpdateCardValues(GetCardData(family));
            _cardsScrollView->ToggleCurrentDeckElements(_currentDeck != nullptr);
            if (_currentDeck) {
                std::vector<int32_t> ids;
                for (const auto& [id, count] : family->GetCards()) ids.push_back(id);
                _currentDeck->DimCards(true, ids);
            }
        }
    UpdateCardsInDeckText(_selectedCardFirstId);
    const bool open = _currentDeck != nullptr;
    if (GameButtonUI* name = screen->DeckNameLabelButton()) name->SetText(open ? korv::ToUpperText(_currentDeck->DeckName()) : "", false);
    SetButtonShown(screen->DeckNameLabelButton(), open);
    SetButtonShown(screen->DeckInfoButton(), open);
    SetButtonShown(screen->AutofillDeckButton(), open);
    SetButtonShown(screen->CloseCardsPanelButton(), open);
    // The forge and lobby buttons take the opposite state to the deck buttons, so they are offered
    // just while no deck is open.
    SetButtonShown(screen->ForgeButton(), !open);
    DeckEditorShow(screen->LobbyButtonObj(), !open);
    if (open && _deckInfoPanelController) _deckInfoPanelController->SetDeckName(_currentDeck->DeckName());
}

// ---- the family panel ----

DCECardData::List ArmorsDeckEditorController::GetCardData(const Family& family) const {
    IDeckContainer* deck = _currentDeck;
    // The deck keeps one small container per copy, so the number of rows under a card id is its
    // count in the deck: three rows give 3. With no open deck, or no rows for the card, the count
    // is 0.
    return DCECardData::ForFamily(family, [deck](int32_t cardId) {
        const auto* rows = deck ? deck->SmallSeparatedCardContainers().Find(cardId) : nullptr;
        return rows ? static_cast<int32_t>(rows->size()) : 0;
    });
}

// The family panel and the page of cards exclude each other: showing one hides the other, and the
// filter button follows the page.
void ArmorsDeckEditorController::ShowFamilyPanel(bool shown) {
    UIUtils::SetActive(SelectedCardPanel(), shown, false);
    if (PageController* page = GetPageController()) page->TogglePanelVisibility(!shown);
    DeckFilterController* filter = GetDeckFilterController();
    if (GameButtonUI* button = filter ? filter->FilterButton() : nullptr) button->gameObject()->SetActive(!shown);
}

void ArmorsDeckEditorController::OnContainerClick(Family family) {
    if (!family) return;
    _currentContainer = family;
    _currentCardsByLevelsData = GetCardData(family);
    // The strip gets its data before OnCellSelected and before the deck elements are toggled,
    // since both act on the cells this call builds.
    _cardsScrollView->UpdateData(_currentCardsByLevelsData);
    _cardsScrollView->OnCellSelected();
    _cardsScrollView->ToggleCurrentDeckElements(_currentDeck != nullptr);
    // This id, rather than the pointer, is what identifies the family later on, because a rebuild
    // of the collection replaces its containers.
    _selectedCardFirstId = family->GetFirstLevelCardId();
    const CardData* initial = family->GetInitialCard();
    if (initial)
        if (CardUI* big = Screen() ? Screen()->SelectedDetailCard() : nullptr) big->SetCard(initial, true, true);
    std::vector<int32_t> ids;
    for (const auto& item : _currentCardsByLevelsData)
        if (item && item->CardData) ids.push_back(item->CardData->id);
    for (const auto& deck : _decks) {
        // While the family is open, decks whose armour can't use the card have their buttons
        // disabled. CloseFamilyPanel enables them all again.
        if (initial)
            if (engine::Button* b = deck->DeckButton().get()) b->SetInteractable(initial->IsCompatibleArmorType(deck->ArmorType()));
        deck->DimCards(true, ids);
    }
    // Remembered so that CloseFamilyPanel can bring the player back to the page the family was
    // opened from.
    _currentPage = _cardsCollectionData->GetCurrentPageIndex();
    ShowFamilyPanel(true);
    if (ArmorsDeckEditorScreen* screen = Screen()) screen->StartCoroutine(GoToTargetCellAtEndOfFrame(_alive));
    UpdateCardsInDeckText(_selectedCardFirstId);
    // Opening the family is what marks it as seen, under the id of its first-level card.
    SetCardViewed(_selectedCardFirstId);
}

void ArmorsDeckEditorController::UpdateCardsInDeckText(int32_t cardId) {
    engine::Text* label = _cardsScrollView ? _cardsScrollView->CardsInDeckLabel().get() : nullptr;
    if (!label) return;
    // Emptied first, so that with no open family or no config the label does not keep the count of
    // the family shown before.
    label->SetText("");
    if (!_currentContainer || !_config) return;
    const Family family = _cardsCollectionData->FindContainerByFirstCard(cardId);
    label->SetText(ArmorsDeckEditorDisplay::CardsInDeckText(family.get(), _config->CardsInDeckLableActiveCardColor(),
                                                           _config->CardsInDeckLableInactiveCardColor()));
}

void ArmorsDeckEditorController::CloseFamilyPanel() {
    for (const auto& deck : _decks) deck->DimCards(false, -1);
    ShowFamilyPanel(false);
    // Filters again because the cards, or their viewed marks, may have changed while the family
    // was open, such as a new card that now counts as seen.
    OnFiltersChanged();
    // Steps forward to the remembered page. If it was 3 and filtering put the index back to 0,
    // three steps restore it; if fewer pages remain, a failed NextPage ends the loop on the last
    // one reached. An index already at or past the remembered one is left alone.
    while (_cardsCollectionData->GetCurrentPageIndex() < _currentPage &&
           _cardsCollectionData->GetCurrentPageIndex() < _cardsCollectionData->GetPagesCount())
        if (!_cardsCollectionData->NextPage()) break;
    _currentPage = 0;
    _cardsScrollView->RemoveAll();
    _currentContainer = nullptr;
    if (PageController* page = GetPageController()) page->TogglePagesControlsVisibility(true);
    // Undoes the compatibility lock set by OnContainerClick, for all decks and without testing
    // armour again.
    for (const auto& deck : _decks)
        if (engine::Button* b = deck->DeckButton().get()) b->SetInteractable(true);
}

// ---- the collection's listener ----

void ArmorsDeckEditorController::OnCollectionChanged() {
    // Lowered by UpdateCards and AutofillCurrentDeck during a rebuild. The deck info and the
    // gradients further down are refreshed whatever its value.
    if (_needToUpdateCollection) {
        if (PageController* page = GetPageController()) page->OnCollectionChanged();
        if (_currentContainer) {
            if (const Family family = _cardsCollectionData->FindContainerByFirstCard(_selectedCardFirstId)) {
                _cardsScrollView->UpdateCardValues(GetCardData(family));
            } else {
                // The open family has left the collection, for instance after its last copy was
                // disassembled, so its panel is closed instead of showing values for cards that
                // are gone.
                for (const auto& deck : _decks) deck->DimCards(false, -1);
                ShowFamilyPanel(false);
                if (PageController* page = GetPageController()) page->TogglePagesControlsVisibility(true);
                _cardsScrollView->RemoveAll();
                _currentContainer = nullptr;
            }
        }
    }
    // Counts the open deck's cards from its rows, one row to a copy. With no deck open the map
    // stays empty and the info panel is updated with no cards.
    DeckInfoPanelController::DeckData cards;
    if (_currentDeck)
        for (const auto& [cardId, rows] : _currentDeck->SmallSeparatedCardContainers())
            if (!rows.empty() && rows.front().get())
                if (const CardData* card = rows.front()->GetCardData()) cards[card] = static_cast<int32_t>(rows.size());
    if (_deckInfoPanelController) _deckInfoPanelController->UpdateDeckCardsInfo(cards);
    ArmorsDeckEditorScreen* screen = Screen();
    // A coroutine needs an active object to run on, so a hidden screen skips the gradient refresh.
    if (screen && screen->gameObject()->activeInHierarchy())
        screen->StartCoroutine(RefreshDeckGradientsAtEndOfFrame(_alive));
}

void ArmorsDeckEditorController::OnPageChanged() {
    if (PageController* page = GetPageController()) page->OnPageChanged();
}

void ArmorsDeckEditorController::OnSortChanged() {
    if (PageController* page = GetPageController()) page->OnSortChanged();
}

void ArmorsDeckEditorController::ToggleCardsGradientVisibility(engine::Vector2 position) {
    DeckCardsPanelView* panel = DeckCardsPanel();
    engine::ScrollRect* scroll = panel ? panel->DeckCardsScroll() : nullptr;
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return;
    engine::RectTransform* viewport = scroll->viewport.get();
    // A scroll without a separate viewport is measured by its own rectangle; if that isn't
    // available either, the view height is taken as 0.
    if (!viewport) viewport = dynamic_cast<engine::RectTransform*>(scroll->transform());
    const float viewHeight = viewport ? viewport->rect().height : 0;
    const auto gradients = ArmorsDeckEditorDisplay::GradientsAt(content->rect().height, viewHeight, position.y);
    // No result means that there is nothing to decide, and both gradients keep their present
    // state.
    if (!gradients) return;
    DeckEditorShow(panel->TopCardsGradient(), gradients->top);
    DeckEditorShow(panel->BottomCardsGradient(), gradients->bottom);
}

// ---- the back chain ----

bool ArmorsDeckEditorController::TryCloseScreen() {
    // Closes one layer per call, from the top down: the detailed card, the family panel, the
    // filter panel, then the open deck. The result is true when none was open, which tells the
    // caller that the screen itself may close. With a family and a deck open, three calls are
    // needed to get true.
    if (engine::GameObject* root = DetailedCardRoot().get(); root && root->activeSelf()) {
        // The textures are cleared while the card is still active, before its root is hidden.
        UIUtils::NewClearCardsTextures(root);
        root->SetActive(false);
        return false;
    }
    // The upgrade and disassembly panels come later: the strip has none yet.
    engine::GameObject* family = SelectedCardPanel();
    if (family && family->activeSelf()) {
        CloseFamilyPanel();
        return false;
    }
    DeckFilterController* filter = GetDeckFilterController();
    if (filter && filter->gameObject()->activeSelf()) {
        filter->Toggle(false);
        return false;
    }
    // Checked last because the other three layers can be open on top of a deck, and going back
    // should leave the deck in place until they are gone.
    if (_currentDeck) {
        _currentDeck->ToggleDeckPanel(false);
        return false;
    }
    return true;
}

void ArmorsDeckEditorController::ClearDecksData() {
    // Each deck gives up its cards and its listeners before its view object is destroyed, because
    // both steps may still work on that view.
    for (const auto& deck : _decks) {
        deck->ClearCards();
        deck->Dispose();
        if (engine::GameObject* object = deck->ViewObject().get()) engine::World::Current().Destroy(object);
    }
    _decks.clear();
    // Points at an entry of _decks without owning it, so it has to be dropped together with the
    // list.
    _currentDeck = nullptr;
    // Must follow _decks.clear(): that call keeps the locked buttons while there is room for more
    // decks, and a count of 0 is what makes it remove them regardless of the limit.
    RemoveLockedDeckButtons();
    _isSetupped = false;
}

void ArmorsDeckEditorController::OnDispose() {
    // Makes a second call harmless, so disposing by hand and then destroying the editor cleans up
    // once.
    if (!_isInited) return;
    if (_languageListener) SettingsDialogController::OnLanguageChanged().Remove(*_languageListener);
    _languageListener.reset();
    ClearDecksData();
    if (DeckFilterController* filter = GetDeckFilterController()) filter->OnFilterButtonClick = nullptr;
    if (_cardsScrollView) {
        _cardsScrollView->SetOnDisassembleConfirmed(nullptr);
        _cardsScrollView->OnCardClick().Clear();
        _cardsScrollView->Dispose();
    }
    // The callbacks given to the page, the strip and the filter hold a raw this and those objects
    // can outlive the editor, so they are reset along with the button listeners below.
    if (PageController* page = GetPageController()) page->SetCardContainerCallback(nullptr);
    if (ArmorsDeckEditorScreen* screen = Screen()) {
        for (GameButtonUI* button : {screen->ForgeButton(), screen->DeckNameLabelButton(), screen->AutofillDeckButton(),
                                     screen->DeleteCurrentDeckButton(), screen->DeckInfoButton(),
                                     screen->CloseCardsPanelButton(), screen->_clearFiltersButton.get()})
            DeckEditorUnclick(button);
        for (const auto& close : screen->_closeFilterPanelButtons) DeckEditorUnclick(close.get());
        if (DeckNameInputPanelView* names = screen->DeckNameInputPanel()) {
            DeckEditorUnclick(names->ConfirmNameChangeButton());
            DeckEditorUnclick(names->CancelNameChangeButton());
            DeckEditorUnclick(names->BuyDeckSlotButton());
            if (engine::InputField* input = names->DeckNameInputField()) input->onValueChanged.RemoveAllListeners();
        }
        if (engine::Button* back = screen->SelectedCardsBackButton()) back->onClick.RemoveAllListeners();
        if (DeckCardsPanelView* panel = screen->DeckCardsPanel())
            if (engine::ScrollRect* scroll = panel->DeckCardsScroll()) scroll->onValueChanged.RemoveAllListeners();
        if (DeckInfoPanelView* info = screen->GetDeckInfoPanelView()) DeckEditorUnclick(info->ChangeDeckNameButton());
    }
    // The toggle objects stay in the scene and lose just their listeners; emptying the lists drops
    // the editor's references to them.
    for (auto& list : _filterToggles) {
        for (const auto& ref : list)
            if (FilterToggleView* toggle = ref.get())
                if (engine::Toggle* t = toggle->GetToggle()) t->onValueChanged.RemoveAllListeners();
        list.clear();
    }
    if (_deckInfoPanelController) _deckInfoPanelController->Dispose();
    _isInited = false;
}

// ---- deck changes ----

void ArmorsDeckEditorController::OnCardClickCallback(IDCECardCell* cell) {
    if (!_currentDeck || !cell) return;
    const std::shared_ptr<DCECardData> data = cell->Data();
    // A cell with no copies left does nothing, so a click can't place more copies than the player
    // has.
    if (!data || !data->CardData || data->CardCount <= 0) return;
    // The deck may turn the card down. Everything below then has to be skipped, or the cell would
    // lose a copy that never reached the deck.
    if (!_currentDeck->AddCardToDeck(data->CardData->id, 1, false, true)) return;
    // Lowers the cell at once to match the copy just placed: a cell showing 3 now shows 2.
    cell->SetCardsNum(data->CardCount - 1);
    DeckEditorShow(cell->GoToDeckEffect().get(), true);
    // The modified flag is raised before SaveDeck, the order this class follows wherever it saves
    // a deck.
    _currentDeck->SetDeckWasModified(true);
    _currentDeck->SaveDeck();
    _currentDeck->UpdateCardsNum();
    OnCollectionChanged();
}

void ArmorsDeckEditorController::AddCardToDeck(int32_t cardId, int32_t, int32_t deckId) {
    // The open deck has to change through its container, which keeps its rows, the collection and
    // the saved deck in step. Other decks have no rows on show and are changed in the account
    // directly.
    if (_currentDeck && _currentDeck->DeckId() == deckId) {
        if (!_currentDeck->AddCardToDeck(cardId, 1, false, true)) return;
        _currentDeck->SetDeckWasModified(true);
        _currentDeck->SaveDeck();
        _currentDeck->UpdateCardsNum();
        OnCollectionChanged();
        return;
    }
    if (!_account || !ArmorDeckChanges::AddCopy(*_account, deckId, cardId)) return;
    // The dereference relies on AddCopy having succeeded for this deckId, so the account must hold
    // that deck. The button exists just for decks of the current armour, hence the test on
    // FindDeck.
    if (ArmorDeckButtonEditorController* deck = FindDeck(deckId)) deck->FillDeck(*_account->GetDeck(deckId));
    OnCollectionChanged();
}

void ArmorsDeckEditorController::RemoveCardFromDeck(int32_t cardId, int32_t amount, int32_t deckId) {
    // The container handles its own removal for the open deck, so nothing is saved or refreshed
    // here for that case.
    if (_currentDeck && _currentDeck->DeckId() == deckId) {
        _currentDeck->RemoveCardsFromCurrentDeck(cardId, amount);
        return;
    }
    if (!_account || !ArmorDeckChanges::RemoveCopies(*_account, deckId, cardId, amount)) return;
    if (CharactersModelsManager::IsExists())
        CharactersModelsManager::Instance()->DestroyModelNotImmediately(
            _account->GetPlayerUnitDataId(AccountData::PlayerUnits::Hero), -1, true);
    // Brings the button in line with the account after the removal; a deck of another armour has
    // no button here and needs no redraw.
    if (ArmorDeckButtonEditorController* deck = FindDeck(deckId)) deck->FillDeck(*_account->GetDeck(deckId));
    OnCollectionChanged();
}

void ArmorsDeckEditorController::AddCard(int32_t id, int32_t cardsAmount) {
    if (_cardsCollectionData) _cardsCollectionData->AddToCollection(id, cardsAmount);
}

void ArmorsDeckEditorController::CardsRemoved(int32_t cardId, int32_t cardsAmount) {
    if (!_cardsCollectionData) return;
    if (const Family family = _cardsCollectionData->FindContainerData(cardId)) {
        family->DecreaseCardsNum(cardId, cardsAmount);
        const auto* rows = _currentDeck ? _currentDeck->SmallSeparatedCardContainers().Find(cardId) : nullptr;
        const int32_t inDeck = rows ? static_cast<int32_t>(rows->size()) : 0;
        // The family goes once neither the collection nor the open deck has a copy. If the last 2
        // copies are removed but 1 sits in the deck, the sum is 0 + 1 and the family stays, so
        // that the copy in the deck still has a family to belong to.
        if (family->GetCardsNum() + inDeck == 0) _cardsCollectionData->RemoveFromCollection(family.get());
    }
    OnCollectionChanged();
}

void ArmorsDeckEditorController::FillDeckOnUnlock(IDeckContainer* deckContainer) {
    if (!deckContainer || !_account) return;
    // The container is refilled from the account's version of the deck; if the account has no deck
    // with that id it is left as it is.
    if (const AccountData::AccountDeck* deck = _account->GetDeck(deckContainer->DeckId())) deckContainer->FillDeck(*deck);
}

void ArmorsDeckEditorController::AutofillCurrentDeck() {
    if (!_currentDeck || !_account) return;
    // Rebuilds collection and deck as UpdateCards does, with refreshes muted until the end, but
    // takes the cards from the autofiller instead of the stored deck.
    _needToUpdateCollection = false;
    _cardsCollectionData->Clear();
    FillCollectionFor(_currentDeck->ArmorType());
    _cardsCollectionData->PrepareForUseInDeckEditor();
    _currentDeck->SetIsCompanionInDeck(false);
    _currentDeck->ClearCards();
    std::vector<AccountData::AccountCard> owned;
    // Entries with a count of 0 can remain in cardsOwned, and the autofiller must not be offered
    // cards the player has none of.
    for (const auto& [id, card] : _account->cardsOwned)
        if (card.count != 0) owned.push_back(card);
    AccountData::AccountDeck deck = _deckAutofiller.GetAutoDeck(_currentArmorType, owned);
    // The autofiller returns a new deck, so the id and name of the open one are carried over;
    // without them the result would not be tied to the deck being edited.
    deck.id = _currentDeck->DeckId();
    deck.name = _currentDeck->DeckName();
    _currentDeck->FillDeck(deck);
    // Places the chosen cards one entry at a time, which takes their copies from the collection
    // prepared above.
    for (const AccountData::DeckCard& entry : deck.cards) _currentDeck->AddCardToDeck(entry.cardId, entry.count, true, false);
    _currentDeck->SetDeckWasModified(true);
    _currentDeck->SaveDeck();
    _currentDeck->UpdateCardsNum();
    DeckEditorShow(DetailedCardRoot().get(), false);
    OnFiltersChanged();
    _needToUpdateCollection = true;
    OnCollectionChanged();
}

// ---- the name panel ----

std::string ArmorsDeckEditorController::InputText() const {
    DeckNameInputPanelView* names = Screen() ? Screen()->DeckNameInputPanel() : nullptr;
    engine::InputField* input = names ? names->DeckNameInputField() : nullptr;
    return input ? input->text() : "";
}

void ArmorsDeckEditorController::ShowNamePanel() {
    DeckNameInputPanelView* names = Screen() ? Screen()->DeckNameInputPanel() : nullptr;
    if (!names) return;
    engine::CanvasGroup* group = names->CanvasGroup();
    // The fade starts from 0 just when the panel was hidden. Reopened in the middle of a fade-out,
    // it carries on from its present alpha and does not flash.
    if (group && !names->gameObject()->activeSelf()) group->alpha = 0;
    names->gameObject()->SetActive(true);
    if (group) {
        // A fade-out begun by CloseChangeDeckNamePanel must not run on, since its completion would
        // hide the panel that is being opened.
        engine::Tweens::Kill(group);
        const auto* common = _config ? _config->GetCommonDeckEditorsConfig() : nullptr;
        engine::Tweens::FadeTo(group, 1, common ? common->AnimationsDuration() : 0);
    }
    const std::string text = _currentDeck ? korv::ToUpperText(_currentDeck->DeckName()) : "";
    // Setting the text without notification does not trigger the field's listener, so the check
    // that enables the buttons is called by hand afterwards.
    if (engine::InputField* input = names->DeckNameInputField()) input->SetTextWithoutNotify(text);
    CheckDeckNameInputField(text);
}

void ArmorsDeckEditorController::ChangeCurrentDeckName() {
    DeckNameInputPanelView* names = Screen() ? Screen()->DeckNameInputPanel() : nullptr;
    if (!names) return;
    // One panel serves both renaming and buying. Renaming shows the confirm button;
    // ShowUnlockDeckPanel makes the opposite choice.
    SetButtonShown(names->BuyDeckSlotButton(), false);
    SetButtonShown(names->ConfirmNameChangeButton(), true);
    ShowNamePanel();
}

void ArmorsDeckEditorController::CheckDeckNameInputField(const std::string& text) {
    DeckNameInputPanelView* names = Screen() ? Screen()->DeckNameInputPanel() : nullptr;
    if (!names) return;
    // Both buttons are updated although one of them is hidden, so the check need not know which
    // mode the panel is in. An empty name disables them.
    for (GameButtonUI* button : {static_cast<GameButtonUI*>(names->ConfirmNameChangeButton()),
                                 static_cast<GameButtonUI*>(names->BuyDeckSlotButton())})
        if (engine::Button* b = button ? button->Button() : nullptr) b->SetInteractable(!text.empty());
}

void ArmorsDeckEditorController::ConfirmNameChange() {
    const std::string name = InputText();
    const std::string upper = korv::ToUpperText(name);
    // An unchanged name is not saved. With a deck called ALPHA, confirming ALPHA just closes the
    // panel, while typing Beta stores and saves BETA.
    if (_currentDeck && _currentDeck->DeckName() != name) {
        _currentDeck->SetDeckName(upper);
        _currentDeck->SetNameWasModified(true);
        _currentDeck->SaveDeck();
    }
    if (GameButtonUI* label = Screen() ? Screen()->DeckNameLabelButton() : nullptr) label->SetText(upper, false);
    if (_deckInfoPanelController) _deckInfoPanelController->SetDeckName(name);
    CloseChangeDeckNamePanel();
}

void ArmorsDeckEditorController::CloseChangeDeckNamePanel() {
    DeckNameInputPanelView* names = Screen() ? Screen()->DeckNameInputPanel() : nullptr;
    if (!names) return;
    engine::CanvasGroup* group = names->CanvasGroup();
    // With no canvas group there is nothing to fade, so the panel is hidden at once.
    if (!group) {
        names->gameObject()->SetActive(false);
        return;
    }
    engine::Tweens::Kill(group);
    const auto* common = _config ? _config->GetCommonDeckEditorsConfig() : nullptr;
    // The completion runs after the fade, by which time the panel may be gone. The Ref is tested
    // then, where a raw pointer could not be.
    const engine::Ref<DeckNameInputPanelView> closed(names);
    engine::Tweens::FadeTo(group, 0, common ? common->AnimationsDuration() : 0).OnComplete([closed] {
        if (DeckNameInputPanelView* n = closed.get()) n->gameObject()->SetActive(false);
    });
}

// ---- deleting ----

void ArmorsDeckEditorController::AskDeleteCurrentDeckConfirmation() {
    if (!_config) return;
    MessageBox::ShowMessage(true, _config->DeleteDeckConfirmationQuestionTextKey(), "", nullptr, "button_ok",
                            MakeAction([this] { DeleteCurrentDeck(); }), "button_cancel", nullptr);
}

void ArmorsDeckEditorController::DeleteCurrentDeck() {
    // The confirmation box stays open for a while, and the deck may have been closed before the
    // player answers.
    if (!_currentDeck) return;
    ProgressDialogUI::ShowProgress("label_status_connecting", true);
    // The answer can arrive after the editor has been destroyed. The callback then does nothing,
    // whereas a captured this would dangle.
    const std::weak_ptr<ArmorsDeckEditorController*> alive = _alive;
    ServerRequest::RemoveDeck(_currentDeck->DeckId(), [alive](std::shared_ptr<AbstractResponse> answer) {
        if (const auto editor = alive.lock()) (*editor)->OnDeckRemoved(std::move(answer));
    });
}

void ArmorsDeckEditorController::OnDeckRemoved(std::shared_ptr<AbstractResponse> answer) {
    ProgressDialogUI::Hide();
    // An empty string means that the removal was applied to the account. Anything else, including
    // a missing account, is treated as failure: the player is told and the deck's button stays.
    const std::string warning =
        _account ? ArmorDeckChanges::ApplyDeckRemoval(*_account, _currentArmorType, answer.get(), kDeckEditorOwner)
                 : std::string(kDeckEditorOwner) + ": wrong response recieved";
    if (!warning.empty()) {
        MessageBox::ShowMessage(true, "remove_deck_failure_message_text", "button_ok", nullptr, "", nullptr, "", nullptr);
        Log::Warning(warning);
        return;
    }
    const auto it = std::find_if(_decks.begin(), _decks.end(), [this](const auto& d) { return d.get() == _currentDeck; });
    // Kept until the deck column has closed on it.
    std::unique_ptr<ArmorDeckButtonEditorController> removed;
    if (it != _decks.end()) {
        removed = std::move(*it);
        _decks.erase(it);
        removed->Dispose();
        if (engine::GameObject* object = removed->ViewObject().get()) engine::World::Current().Destroy(object);
    }
    // Comes after the erase, because the label shows the size of _decks.
    UpdateCommonDecksInfo();
    TryCloseScreen();
}

// ---- deck slots ----

void ArmorsDeckEditorController::ShowUnlockDeckPanel() {
    DeckNameInputPanelView* names = Screen() ? Screen()->DeckNameInputPanel() : nullptr;
    if (!names) return;
    SetButtonShown(names->ConfirmNameChangeButton(), false);
    SetButtonShown(names->BuyDeckSlotButton(), true);
    // Slots are numbered from 1, so the next one is the deck count plus one: with 3 decks the data
    // of slot 4 is chosen. The choice is kept in _slotPurchase, and the later purchase steps read
    // it from there.
    _slotPurchase.Choose(DeckSlotsDB::Instance().GetDataForSlot(static_cast<int32_t>(_decks.size()) + 1));
    if (::BuyButttonUI* buy = names->BuyDeckSlotButton())
        buy->Setup(std::make_shared<OfferData>(ArmorDeckChanges::SlotOffer(_slotPurchase.Slot())), "");
    ShowNamePanel();
}

void ArmorsDeckEditorController::AskDeckSlotPurchaseConfirmation() {
    if (!_config) return;
    const auto& slot = _slotPurchase.Slot();
    // The price goes into the question as formatted text, made from the same slot that
    // PreparePurchase will charge for.
    const std::string text = LocalizationUtils::LocalizeText(
        _config->DeckSlotPurchaseConfirmationTextKey(),
        {CreditsUtil::GetPriceString(static_cast<PriceType>(slot.priceType), slot.priceValue)});
    MessageBox::ShowMessage(false, text, "", nullptr, LocalizationUtils::LocalizeText("button_ok"),
                            MakeAction([this] { PreparePurchase(); }), LocalizationUtils::LocalizeText("button_cancel"),
                            nullptr);
}

void ArmorsDeckEditorController::PreparePurchase() {
    const auto& slot = _slotPurchase.Slot();
    const PriceType type = static_cast<PriceType>(slot.priceType);
    // INAPP and ADS slots leave before the cash steps: the first closes the name panel, the second
    // offers a rewarded video and leaves the panel open.
    if (type == PriceType::INAPP) {
        CloseChangeDeckNamePanel();
        return;
    }
    if (type == PriceType::ADS) {
        if (AdsHelper* ads = AdsHelper::Instance()) ads->OfferToShowRewardedVideo();
        return;
    }
    // No value means that the slot has no price that can be paid in cash, and the purchase stops
    // here.
    const std::optional<std::vector<int32_t>> price = ArmorDeckChanges::SlotPrice(slot);
    if (!price) return;
    // Paid already, its AddDeck failed: only the deck is asked for again.
    if (_slotPurchase.IsPaid()) {
        ProgressDialogUI::ShowProgress("label_status_connecting", true);
        ConfirmDeckCreation();
        return;
    }
    const std::weak_ptr<ArmorsDeckEditorController*> alive = _alive;
    // Copied out of the optional so that the callback owns its own price; a reference to this
    // method's local would be dead by the time it runs.
    const std::vector<int32_t> cost = *price;
    CreditsUtil::CheckEnoughCash(cost, [alive, cost](CreditsUtil::Response) {
        if (const auto editor = alive.lock()) (*editor)->SubmitInnerBuy(cost);
    });
}

void ArmorsDeckEditorController::SubmitInnerBuy(const std::vector<int32_t>& price) {
    // The progress dialog stays up through the purchase and the request for the deck. It is hidden
    // in OnSlotBought on failure, and otherwise in OnDeckAdded.
    ProgressDialogUI::ShowProgress("label_status_connecting", true);
    const std::weak_ptr<ArmorsDeckEditorController*> alive = _alive;
    ServerRequest::BuyRewardForCash(price, _slotPurchase.Slot().rewardId, -1, -1, -1,
                                    [alive](std::shared_ptr<AbstractResponse> answer) {
                                        if (const auto editor = alive.lock()) (*editor)->OnSlotBought(std::move(answer));
                                    });
}

void ArmorsDeckEditorController::OnSlotBought(std::shared_ptr<AbstractResponse> answer) {
    auto* bought = dynamic_cast<KorvaneServer::Operations::BuyRewardForCashResponse*>(answer.get());
    // An answer of another type, or none, counts as a failed purchase: nothing is charged and the
    // slot is not marked as paid, so the player can try again.
    if (!bought || !_account) {
        ProgressDialogUI::Hide();
        return;
    }
    // The amount comes from the answer rather than from the price that was sent. The charge and
    // the reward are both applied before the account is saved, so the save holds them together.
    _account->ChargeCash(bought->price, true);
    AccountUtils::GrantReward(*_account, &bought->reward);
    UtilitesAccount::SaveAccount(false);
    // Set before the deck is asked for. If AddDeck then fails, the next attempt finds the slot
    // paid and skips the charge.
    _slotPurchase.SetPaid();
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnDeckSlotPurchase(_currentArmorType, _slotPurchase.Slot().deckSlotNumber);
    ConfirmDeckCreation();
}

void ArmorsDeckEditorController::ConfirmDeckCreation() {
    // Read before the panel begins to close, while the text the player typed is still in the
    // field.
    const std::string name = InputText();
    CloseChangeDeckNamePanel();
    const std::weak_ptr<ArmorsDeckEditorController*> alive = _alive;
    ServerRequest::AddDeck(name, _currentArmorType, [alive](std::shared_ptr<AbstractResponse> answer) {
        if (const auto editor = alive.lock()) (*editor)->OnDeckAdded(std::move(answer));
    });
}

void ArmorsDeckEditorController::OnDeckAdded(std::shared_ptr<AbstractResponse> answer) {
    ProgressDialogUI::Hide();
    const AccountData::AccountDeck* deck = _account ? ArmorDeckChanges::ApplyDeckAddition(*_account, answer.get()) : nullptr;
    // The slot stays marked as paid on this path, which is what lets PreparePurchase ask for the
    // deck again without a second charge.
    if (!deck) {
        Log::Warning(std::string(kDeckEditorOwner) + ": wrong response recieved");
        MessageBox::ShowMessage(true, "adding_deck_failure_message_text", "button_ok", nullptr, "", nullptr, "", nullptr);
        return;
    }
    // Ends the paid state, so the next slot is bought at its own price.
    _slotPurchase.SetDeckAdded();
    ShowCreatedDeck(deck);
    // Runs after ShowCreatedDeck has added to _decks, since it goes by that count. With a maximum
    // of 10, the tenth deck makes it 10 and the locked button goes; run earlier it would see 9 and
    // keep it.
    RemoveLockedDeckButtons();
    UpdateCommonDecksInfo();
}

void ArmorsDeckEditorController::ShowCreatedDeck(const AccountData::AccountDeck* deck) {
    ArmorsDeckEditorScreen* screen = Screen();
    if (!deck || !screen || !screen->gameObject()->activeInHierarchy()) return;
    ArmorDeckEditorButtonView* view = CreateDeckEditorButtonView(true);
    if (!view) return;
    // The new button was appended behind the locked one. _decks does not include the new deck yet,
    // so with 3 decks the index is 3, counted from 0, which is the place after the third deck and
    // ahead of the locked button.
    if (!_lockedDeckButtons.empty()) view->transform()->SetSiblingIndex(static_cast<int>(_decks.size()));
    // The new deck is opened at once, through the same click handler a player's tap would use.
    AddDeckButton(view, *deck)->OnDeckClick();
}

void ArmorsDeckEditorController::RemoveLockedDeckButtons() {
    const int32_t count = static_cast<int32_t>(_decks.size());
    // Keeps the locked buttons while another deck may be added. A count of 0 goes past this test
    // on purpose, because ClearDecksData calls here with an empty list to have them removed.
    if (count != 0 && (GameParameters::maxDecksAmount == -1 || count < GameParameters::maxDecksAmount)) return;
    for (const auto& ref : _lockedDeckButtons)
        if (ArmorDeckEditorButtonView* view = ref.get()) {
            DeckEditorUnclick(view->GameButton());
            engine::World::Current().Destroy(view->gameObject());
        }
    _lockedDeckButtons.clear();
}

// ---- filters ----

void ArmorsDeckEditorController::OnFiltersChanged() {
    DeckFilterController* filter = GetDeckFilterController();
    if (!filter || !_cardsCollectionData) return;
    // Hands over the filter panel's whole state on each call, so the collection needs no record of
    // which single filter changed. The sort type follows in a call of its own.
    _cardsCollectionData->ApplyFilter(filter->RareFilter(), filter->TypeFilter(), filter->UnviewedFilter(),
                                      filter->UpgradableFilter(), this, filter->AmmoFilter());
    _cardsCollectionData->SetSortType(filter->SortType());
}

void ArmorsDeckEditorController::ClearFilters() {
    // The toggles are switched off first because SetIsOn runs their handlers, and those for type,
    // rarity and ammo send their value to the filter even when switched off. Clearing the filter
    // afterwards wipes whatever they set.
    for (auto& list : _filterToggles)
        for (const auto& ref : list)
            if (FilterToggleView* toggle = ref.get())
                if (engine::Toggle* t = toggle->GetToggle()) t->SetIsOn(false);
    if (DeckFilterController* filter = GetDeckFilterController()) filter->ClearFilters();
    OnFiltersChanged();
}

// ---- viewed marks ----

bool ArmorsDeckEditorController::IsCardViewedByZeroLevelId(int32_t cardId) {
    // Asks for the session account itself instead of using _account, so the result does not depend
    // on Init having stored one.
    const AccountData* account = SessionAccount::Get();
    return !account || ViewedCardMarks::IsCardViewedByZeroLevelId(*account, cardId);
}

bool ArmorsDeckEditorController::IsCardViewed(int32_t cardId) {
    // Without an account a card counts as viewed, so no card is presented as new when there are no
    // marks to go by.
    return !_account || ViewedCardMarks::IsCardViewed(*_account, cardId);
}

void ArmorsDeckEditorController::SetCardViewed(int32_t cardId) {
    if (_account) ViewedCardMarks::SetCardViewed(*_account, cardId);
}

void ArmorsDeckEditorController::UpdateViewedCards() {
    if (_account) ViewedCardMarks::Load(*_account);
}

}  // namespace KorvaneCommon::UI
