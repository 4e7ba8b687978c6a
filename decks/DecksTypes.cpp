#include "decks/DecksTypes.h"

#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/BrokenCardMaker.h"
#include "decks/CommonDeckEditorsConfig.h"
#include "decks/DeckEditorViews.h"
#include "decks/MatesDeckEditorConfig.h"
#include "decks/NewCraftScreenUI.h"
#include "decks/SceneCraftEffectManager.h"

void DecksTypes::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    using namespace KorvaneClient;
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
    CommonDeckEditorsConfig::RegisterType();
    ArmorsDeckEditorConfig::RegisterType();
    MatesDeckEditorConfig::RegisterType();
}
