/*
 * Registers the deck editors' components and configuration assets by calling the RegisterType of
 * each class in turn. A local flag makes the whole list run once, however often Register is
 * called. Each class describes its own fields and messages, so the list only decides which types
 * take part.
 */
#include "decks/DecksTypes.h"

#include "decks/ArmorDeckButtonEditorController.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/ArmorsDeckEditorScreen.h"
#include "decks/ArmorsDeckEditorViews.h"
#include "decks/CardContainer.h"
#include "decks/CardLevelsPanel.h"
#include "decks/BrokenCardMaker.h"
#include "decks/CommonDeckEditorsConfig.h"
#include "decks/DeckEditorViews.h"
#include "decks/DeckFilterController.h"
#include "decks/DeckInfoPanel.h"
#include "decks/EnabledDisabledImage.h"
#include "decks/MatesDeckEditorConfig.h"
#include "decks/PageController.h"
#include "decks/SmallDeckCardContainer.h"
#include "decks/NewCraftScreenUI.h"
#include "decks/SceneCraftEffectManager.h"

void DecksTypes::Register() {
    // The flag is set before the first registration, so a later or nested call returns at once and
    // no type is registered twice. It is a plain bool, not a lock, so the first call must not
    // overlap another one.
    static bool done = false;
    if (done) return;
    done = true;
    using namespace KorvaneClient;
    // A new view or configuration class of the deck editors needs its own line in this list;
    // writing its RegisterType alone does not get it called from here.
    KorvaneCommon::UI::SceneCraftEffectManager::RegisterType();
    KorvaneCommon::UI::BrokenCardMaker::RegisterType();
    KorvaneCommon::UI::UseRunesButton::RegisterType();
    KorvaneCommon::UI::NewCraftScreenUI::RegisterType();
    FilterToggleView::RegisterType();
    BaseDeckPanelView::RegisterType();
    UpgradesDeckPanelView::RegisterType();
    DeckEffortEquilizerItemView::RegisterType();
    DeckEffortEquilizerView::RegisterType();
    MateUpgradeCardContainerView::RegisterType();
    MateUpdateCardsSlotView::RegisterType();
    // The three configurations sit in the same list as the scene components, although
    // MatesDeckEditorConfig, for one, registers itself with the resource store as a configuration
    // asset rather than as a component type.
    CommonDeckEditorsConfig::RegisterType();
    ArmorsDeckEditorConfig::RegisterType();
    MatesDeckEditorConfig::RegisterType();
    KorvaneCommon::UI::EnabledDisabledImage::RegisterType();
    KorvaneCommon::UI::PortraitGradient::RegisterType();
    KorvaneCommon::UI::CardContainerPackItem::RegisterType();
    KorvaneCommon::UI::SmallDeckCardContainer::RegisterType();
    KorvaneCommon::UI::BigCardContainerPackItem::RegisterType();
    KorvaneCommon::UI::CardLevelsContainer::RegisterType();
    KorvaneCommon::UI::CardContainer::RegisterType();
    KorvaneCommon::UI::CardsPage::RegisterType();
    KorvaneCommon::UI::PageUIPanel::RegisterType();
    KorvaneCommon::UI::PageController::RegisterType();
    KorvaneCommon::UI::DeckFilterController::RegisterType();
    KorvaneCommon::UI::FilterTypeButton::RegisterType();
    KorvaneCommon::UI::RarityButton::RegisterType();
    KorvaneCommon::UI::UnviewedFilterButton::RegisterType();
    KorvaneCommon::UI::UpgradableFilterButton::RegisterType();
    KorvaneCommon::UI::SortTypeButton::RegisterType();
    KorvaneCommon::UI::CardLevelsPanelView::RegisterType();
    KorvaneCommon::UI::CardLevelsCellView::RegisterType();
    KorvaneCommon::UI::DeckInfoPerkItemView::RegisterType();
    KorvaneCommon::UI::CardTypesAmountItemView::RegisterType();
    KorvaneCommon::UI::DeckInfoPanelView::RegisterType();
    KorvaneCommon::UI::DeckCardsPanelView::RegisterType();
    KorvaneCommon::UI::DeckNameInputPanelView::RegisterType();
    KorvaneCommon::UI::CardDescriptionPanelView::RegisterType();
    KorvaneCommon::UI::ArmorDeckEditorButtonView::RegisterType();
    KorvaneCommon::UI::ArmorsDeckEditorScreen::RegisterType();
}
