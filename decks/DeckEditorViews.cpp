/*
 * Binds the fields of the deck editor views to the names the engine knows them by, and holds the
 * few accessors and the click handler that go with them. A string here and its member must change
 * together with the layouts that use the name. The header only forward-declares CardUI and
 * GameButtonUI, so code that needs their definitions belongs here.
 */
#include "decks/DeckEditorViews.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "hud/CardUI.h"
#include "ui/GameButtonUI.h"

namespace KorvaneClient {

namespace engine = korv::engine;

namespace {

template <class V>
void RegisterDeckPanel(const char* name) {
    // The fields are inherited, so &V::_headerText has the type of a pointer to a DeckPanelView
    // member. Spelling out the field type lets it convert to a member of V, which template
    // deduction would not do.
    engine::ComponentTypes::Register<V>(name)
        .template Field<ViewRef<engine::Text>>("_headerText", &V::_headerText)
        .template Field<ViewRef<engine::ScrollRect>>("_cardsScroll", &V::_cardsScroll)
        .template Field<ViewRef<engine::GameObject>>("_topGradient", &V::_topGradient)
        .template Field<ViewRef<engine::GameObject>>("_bottomGradient", &V::_bottomGradient);
}

}  // namespace

void FilterToggleView::RegisterType() {
    engine::ComponentTypes::Register<FilterToggleView>("FilterToggleView")
        .Field("_filterValue", &FilterToggleView::_filterValue)
        .Field("_icon", &FilterToggleView::_icon)
        .Field("_lableText", &FilterToggleView::_lableText)
        .Field("_toggle", &FilterToggleView::_toggle);
}

void BaseDeckPanelView::RegisterType() { RegisterDeckPanel<BaseDeckPanelView>("BaseDeckPanelView"); }

void UpgradesDeckPanelView::RegisterType() { RegisterDeckPanel<UpgradesDeckPanelView>("UpgradesDeckPanelView"); }

void DeckEffortEquilizerItemView::RegisterType() {
    // With a _smoothValue, DeckEffortEquilizerController sends the fill through it and moves the
    // slider from its reports; without one it sets the slider directly.
    engine::ComponentTypes::Register<DeckEffortEquilizerItemView>("DeckEffortEquilizerItemView")
        .Field("_labelText", &DeckEffortEquilizerItemView::_labelText)
        .Field("_valueSlider", &DeckEffortEquilizerItemView::_valueSlider)
        .Field("_smoothValue", &DeckEffortEquilizerItemView::_smoothValue);
}

// DeckEffortEquilizerController::Clear destroys this object to remove the bar, so it has to be the
// bar's own object and not a child.
ViewRef<engine::GameObject> DeckEffortEquilizerItemView::ViewObject() const { return gameObject(); }

void DeckEffortEquilizerView::RegisterType() {
    engine::ComponentTypes::Register<DeckEffortEquilizerView>("DeckEffortEquilizerView")
        .Field("_equilizerItemsContent", &DeckEffortEquilizerView::_equilizerItemsContent);
}

void MateUpgradeCardContainerView::RegisterType() {
    engine::ComponentTypes::Register<MateUpgradeCardContainerView>("MateUpgradeCardContainerView")
        .Field("_cardUi", &MateUpgradeCardContainerView::_cardUi)
        .Field("_selectUpgradeButton", &MateUpgradeCardContainerView::_selectUpgradeButton);
}

KorvaneCommon::UI::CardUI* MateUpgradeCardContainerView::CardUi() const { return _cardUi.get(); }

KorvaneCommon::UI::GameButtonUI* MateUpgradeCardContainerView::SelectUpgradeButton() const {
    return _selectUpgradeButton.get();
}

void MateUpgradeCardContainerView::OnPointerClick(engine::PointerEventData&) {
    const KorvaneCommon::UI::CardUI* card = _cardUi.get();
    // Raised on each click, with null when there is no widget, so handlers must check the card.
    OnMateUpgradeCardContainerClick.Invoke(card ? card->GetCard() : nullptr);
}

void MateUpdateCardsSlotView::RegisterType() {
    // Each container in the vector raises its own click event; the slot has none, so a listener
    // subscribes to them one by one.
    engine::ComponentTypes::Register<MateUpdateCardsSlotView>("MateUpdateCardsSlotView")
        .Field("_mateUpgradeCardContainerViews", &MateUpdateCardsSlotView::_mateUpgradeCardContainerViews)
        .Field("_requiredLevelText", &MateUpdateCardsSlotView::_requiredLevelText)
        .Field("_levelText", &MateUpdateCardsSlotView::_levelText)
        .Field("_lockCurtain", &MateUpdateCardsSlotView::_lockCurtain);
}

}  // namespace KorvaneClient
