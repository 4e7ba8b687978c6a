/*
 * Gathers the references that the editor controller works through. The public Ref fields are
 * filled from outside under the names given in RegisterType, and the accessors hand them out as
 * plain pointers. Only the controller is private; it is created in Prepare, so the fields it reads
 * must be set by then.
 */
#pragma once
// The lobby screen of the armor deck editor: it holds every view object the
// editor uses and its configuration, makes the editor when it is prepared and
// hands it to the lobby logic, and routes the window frame's buttons (back
// peels one layer of the editor first; the right button goes to the lobby).

#include <memory>
#include <vector>

#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/ArmorsDeckEditorViews.h"
#include "decks/CardLevelsPanel.h"
#include "decks/DeckFilterController.h"
#include "decks/DeckInfoPanel.h"
#include "decks/PageController.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "lobby/SwitchableScreen.h"
#include "ui/GameButtonUI.h"
#include "ui/ShowHideUI.h"

namespace KorvaneCommon::UI {

// A forward declaration is enough, since shared_ptr can hold an incomplete type; code that calls
// into the controller has to include its own header.
class ArmorsDeckEditorController;

class ArmorsDeckEditorScreen : public SwitchableScreen {
public:
    // Binds the fields below by name and registers the base screen type as well. A field added or
    // renamed here needs the matching entry there.
    static void RegisterType();
    ArmorsDeckEditorScreen();
    ~ArmorsDeckEditorScreen() override;

    // ---- set on the object ----
    korv::engine::Ref<KorvaneClient::ArmorsDeckEditorConfig> _armorsDeckEditorConfig;
    korv::engine::Ref<PageController> _page;
    korv::engine::Ref<DeckNameInputPanelView> _deckNameInputPanel;
    korv::engine::Ref<GameButtonUI> _forgeButton;
    korv::engine::Ref<korv::engine::GameObject> _lobbyButtonObj;
    korv::engine::Ref<korv::engine::ScrollRect> _decksScroll;
    korv::engine::Ref<ShowHideWithCallbackUI> _deckButtonsShowHideUI;
    korv::engine::Ref<korv::engine::Text> _decksAmountLable;
    korv::engine::Ref<DeckCardsPanelView> _deckCardsPanel;
    korv::engine::Ref<GameButtonUI> _deckNameLabelButton;
    korv::engine::Ref<GameButtonUI> _autofillDeckButton;
    korv::engine::Ref<GameButtonUI> _deleteCurrentDeckButton;
    korv::engine::Ref<GameButtonUI> _deckInfoButton;
    korv::engine::Ref<GameButtonUI> _closeCardsPanelButton;
    korv::engine::Ref<CardLevelsPanelView> _cardLevelsPanel;
    korv::engine::Ref<korv::engine::GameObject> _detailedCardRoot;
    korv::engine::Ref<CardUI> _detailedDeckCard;
    korv::engine::Ref<CardUI> _selectedDetailCard;
    korv::engine::Ref<korv::engine::GameObject> _selectedCardPanel;
    korv::engine::Ref<korv::engine::Button> _selectedCardsBackButton;
    korv::engine::Ref<DeckFilterController> _deckFilter;
    // The four labels and the four content transforms below form pairs: type, rarity, ammo and
    // other. None of them has an accessor, so other code reads the fields directly.
    korv::engine::Ref<korv::engine::Text> _typeFiltersLable;
    korv::engine::Ref<korv::engine::Text> _rarityFiltersLable;
    korv::engine::Ref<korv::engine::Text> _ammoFiltersLable;
    korv::engine::Ref<korv::engine::Text> _otherFiltersLable;
    korv::engine::Ref<korv::engine::Transform> _typeFiltersContent;
    korv::engine::Ref<korv::engine::Transform> _rarityFiltersContent;
    korv::engine::Ref<korv::engine::Transform> _ammoFiltersContent;
    korv::engine::Ref<korv::engine::Transform> _otherFiltersContent;
    // Unlike the other fields this is a list, so several buttons can be set; each entry is its own
    // Ref and needs its own null check.
    std::vector<korv::engine::Ref<GameButtonUI>> _closeFilterPanelButtons;
    korv::engine::Ref<GameButtonUI> _clearFiltersButton;
    korv::engine::Ref<DeckInfoPanelView> _deckInfoPanelView;

    // Runs the base preparation, then the button wiring, then creates the controller; Controller()
    // returns null until that last step.
    void Prepare() override;
    // Closes the editor's innermost open layer; leaves the screen only when none is open.
    void OnBackClick() override;
    // Detaches the frame's buttons before the base class tears down.
    void OnDestroy() override;

    // The configuration is handed out as const, so callers can read it but not change it. Inside
    // the class this method's name hides the type of the same name, which is why the return type
    // is written with its namespace.
    const KorvaneClient::ArmorsDeckEditorConfig* ArmorsDeckEditorConfig() const { return _armorsDeckEditorConfig.get(); }
    // This accessor and those below return the pointer behind the Ref without a check, so a
    // reference that was not set comes back as null and the caller has to test it.
    PageController* Page() const { return _page.get(); }
    DeckNameInputPanelView* DeckNameInputPanel() const { return _deckNameInputPanel.get(); }
    GameButtonUI* ForgeButton() const { return _forgeButton.get(); }
    korv::engine::GameObject* LobbyButtonObj() const { return _lobbyButtonObj.get(); }
    korv::engine::ScrollRect* DecksScroll() const { return _decksScroll.get(); }
    ShowHideWithCallbackUI* DeckButtonsShowHideUI() const { return _deckButtonsShowHideUI.get(); }
    korv::engine::Text* DecksAmountLable() const { return _decksAmountLable.get(); }
    DeckCardsPanelView* DeckCardsPanel() const { return _deckCardsPanel.get(); }
    GameButtonUI* DeckNameLabelButton() const { return _deckNameLabelButton.get(); }
    GameButtonUI* AutofillDeckButton() const { return _autofillDeckButton.get(); }
    GameButtonUI* DeleteCurrentDeckButton() const { return _deleteCurrentDeckButton.get(); }
    GameButtonUI* DeckInfoButton() const { return _deckInfoButton.get(); }
    GameButtonUI* CloseCardsPanelButton() const { return _closeCardsPanelButton.get(); }
    CardLevelsPanelView* CardLevelsPanel() const { return _cardLevelsPanel.get(); }
    korv::engine::GameObject* DetailedCardRoot() const { return _detailedCardRoot.get(); }
    CardUI* DetailedDeckCard() const { return _detailedDeckCard.get(); }
    CardUI* SelectedDetailCard() const { return _selectedDetailCard.get(); }
    korv::engine::GameObject* SelectedCardPanel() const { return _selectedCardPanel.get(); }
    korv::engine::Button* SelectedCardsBackButton() const { return _selectedCardsBackButton.get(); }
    DeckFilterController* DeckFilter() const { return _deckFilter.get(); }
    DeckInfoPanelView* GetDeckInfoPanelView() const { return _deckInfoPanelView.get(); }
    // The editor made at preparation; null before.
    ArmorsDeckEditorController* Controller() const { return _armorsDeckEditorController.get(); }

private:
    // Shared because the same pointer is passed to LobbyLogic in Prepare. The controller itself is
    // built with a plain pointer to this screen, so holding the controller does not keep the
    // screen alive.
    std::shared_ptr<ArmorsDeckEditorController> _armorsDeckEditorController;
};

}  // namespace KorvaneCommon::UI
