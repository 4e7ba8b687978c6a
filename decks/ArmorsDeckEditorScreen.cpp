/*
 * Wires the screen into the lobby. Prepare attaches the frame's two buttons, then builds the
 * editor controller from this screen and its configuration and offers it to LobbyLogic. From then
 * on a back click goes to the controller first and reaches the base screen only if the controller
 * lets the screen close. OnDestroy takes the button listeners off again.
 */
#include "decks/ArmorsDeckEditorScreen.h"

#include "decks/ArmorsDeckEditorController.h"
#include "engine/ComponentType.h"
#include "lobby/Frame.h"
#include "shell/LobbyLogic.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void ArmorsDeckEditorScreen::RegisterType() {
    using S = ArmorsDeckEditorScreen;
    // The base type is registered first because the chain below names it as its Base.
    SwitchableScreen::RegisterType();
    // Each string is the name a field is bound by, so it has to stay in step with the member it
    // points to.
    engine::ComponentTypes::Register<S>("ArmorsDeckEditorScreen")
        .Base<SwitchableScreen>()
        .Field("_armorsDeckEditorConfig", &S::_armorsDeckEditorConfig)
        .Field("_page", &S::_page)
        .Field("_deckNameInputPanel", &S::_deckNameInputPanel)
        .Field("_forgeButton", &S::_forgeButton)
        .Field("_lobbyButtonObj", &S::_lobbyButtonObj)
        .Field("_decksScroll", &S::_decksScroll)
        .Field("_deckButtonsShowHideUI", &S::_deckButtonsShowHideUI)
        .Field("_decksAmountLable", &S::_decksAmountLable)
        .Field("_deckCardsPanel", &S::_deckCardsPanel)
        .Field("_deckNameLabelButton", &S::_deckNameLabelButton)
        .Field("_autofillDeckButton", &S::_autofillDeckButton)
        .Field("_deleteCurrentDeckButton", &S::_deleteCurrentDeckButton)
        .Field("_deckInfoButton", &S::_deckInfoButton)
        .Field("_closeCardsPanelButton", &S::_closeCardsPanelButton)
        .Field("_cardLevelsPanel", &S::_cardLevelsPanel)
        .Field("_detailedCardRoot", &S::_detailedCardRoot)
        .Field("_detailedDeckCard", &S::_detailedDeckCard)
        .Field("_selectedDetailCard", &S::_selectedDetailCard)
        .Field("_selectedCardPanel", &S::_selectedCardPanel)
        .Field("_selectedCardsBackButton", &S::_selectedCardsBackButton)
        .Field("_deckFilter", &S::_deckFilter)
        .Field("_typeFiltersLable", &S::_typeFiltersLable)
        .Field("_rarityFiltersLable", &S::_rarityFiltersLable)
        .Field("_ammoFiltersLable", &S::_ammoFiltersLable)
        .Field("_otherFiltersLable", &S::_otherFiltersLable)
        .Field("_typeFiltersContent", &S::_typeFiltersContent)
        .Field("_rarityFiltersContent", &S::_rarityFiltersContent)
        .Field("_ammoFiltersContent", &S::_ammoFiltersContent)
        .Field("_otherFiltersContent", &S::_otherFiltersContent)
        .Field("_closeFilterPanelButtons", &S::_closeFilterPanelButtons)
        .Field("_clearFiltersButton", &S::_clearFiltersButton)
        .Field("_deckInfoPanelView", &S::_deckInfoPanelView);
}

ArmorsDeckEditorScreen::ArmorsDeckEditorScreen() = default;

ArmorsDeckEditorScreen::~ArmorsDeckEditorScreen() = default;

void ArmorsDeckEditorScreen::Prepare() {
    SwitchableScreen::Prepare();
    if (Frame* frame = GetFrameInstance()) {
        // The listeners hold a Ref instead of a bare this, and look the screen up at each click;
        // if the lookup gives null, the click does nothing.
        const engine::Ref<ArmorsDeckEditorScreen> self(this);
        if (engine::Button* left = frame->LeftButton())
            left->onClick.AddListener([self] {
                if (ArmorsDeckEditorScreen* s = self.get()) s->OnBackClick();
            });
        if (engine::Button* right = frame->RightButton())
            right->onClick.AddListener([self] {
                if (ArmorsDeckEditorScreen* s = self.get()) s->GoToLobby();
            });
    }
    _armorsDeckEditorController = std::make_shared<ArmorsDeckEditorController>(this, _armorsDeckEditorConfig.get());
    // The controller is stored before Init runs, so code reached from Init already gets it from
    // Controller().
    _armorsDeckEditorController->Init();
    // The lobby logic is optional here: without it the editor still works for this screen, but is
    // not handed on.
    if (LobbyLogic::IsExists()) LobbyLogic::Instance()->SetArmorsDeckEditorController(_armorsDeckEditorController);
}

void ArmorsDeckEditorScreen::OnBackClick() {
    // A false result means the controller has not agreed to close, so the click ends here. Without
    // a controller, as before Prepare, the click goes straight to the base screen.
    if (_armorsDeckEditorController && !_armorsDeckEditorController->TryCloseScreen()) return;
    SwitchableScreen::OnBackClick();
}

void ArmorsDeckEditorScreen::OnDestroy() {
    // The buttons belong to the frame, not to this screen, so their listeners are cleared here,
    // before the base teardown. A missing frame or button is skipped.
    if (Frame* frame = GetFrameInstance()) {
        if (engine::Button* left = frame->LeftButton()) left->onClick.RemoveAllListeners();
        if (engine::Button* right = frame->RightButton()) right->onClick.RemoveAllListeners();
    }
    SwitchableScreen::OnDestroy();
}

}  // namespace KorvaneCommon::UI
