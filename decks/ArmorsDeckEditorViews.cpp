/*
 * Registers the three views' fields by name and gives the card description panel its behaviour.
 * The first two views only carry references for other code; the third opens through Show and
 * closes itself through the button wired in Awake.
 */
#include "decks/ArmorsDeckEditorViews.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void DeckCardsPanelView::RegisterType() {
    using V = DeckCardsPanelView;
    engine::ComponentTypes::Register<V>("DeckCardsPanelView")
        .Field("_showHideUI", &V::_showHideUI)
        .Field("_cardsAmountPanelLabel", &V::_cardsAmountPanelLabel)
        .Field("_deckCardsScroll", &V::_deckCardsScroll)
        .Field("_topCardsGradient", &V::_topCardsGradient)
        .Field("_bottomCardsGradient", &V::_bottomCardsGradient);
}

void DeckNameInputPanelView::RegisterType() {
    using V = DeckNameInputPanelView;
    engine::ComponentTypes::Register<V>("DeckNameInputPanelView")
        .Field("_deckNameInputField", &V::_deckNameInputField)
        .Field("_confirmNameChangeButton", &V::_confirmNameChangeButton)
        .Field("_cancelNameChangeButton", &V::_cancelNameChangeButton)
        .Field("_buyDeckSlotButton", &V::_buyDeckSlotButton)
        .Field("_changeDeckNamePanelHeader", &V::_changeDeckNamePanelHeader)
        .Field("_canvasGroup", &V::_canvasGroup);
}

void CardDescriptionPanelView::RegisterType() {
    using V = CardDescriptionPanelView;
    engine::ComponentTypes::Register<V>("CardDescriptionPanelView")
        .Field("_descriptionCard", &V::_descriptionCard)
        .Field("_closeButton", &V::_closeButton);
}

void CardDescriptionPanelView::Awake() {
    if (engine::Button* close = _closeButton.get()) {
        // The listener checks the Ref at click time, so a click does nothing once the panel can no
        // longer be reached.
        const engine::Ref<CardDescriptionPanelView> self(this);
        close->onClick.AddListener([self] {
            if (CardDescriptionPanelView* panel = self.get()) panel->gameObject()->SetActive(false);
        });
    }
}

void CardDescriptionPanelView::Show(const KorvaneServer::GameData::CardData* card) {
    // The panel is activated before the checks, so a null card still opens it, with the widget
    // left as it was.
    gameObject()->SetActive(true);
    CardUI* widget = _descriptionCard.get();
    if (!widget || !card) return;
    widget->SetCard(card, true, true);
    widget->ToggleInfoPanel(true);
    // The widget's own close button is hidden once its information is open, leaving _closeButton
    // to dismiss the whole panel.
    if (engine::GameObject* closeInfo = widget->_infoPanelButtonClose.get()) closeInfo->SetActive(false);
}

}  // namespace KorvaneCommon::UI
