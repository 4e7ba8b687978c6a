#include "decks/DecksTypes.h"

#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/CommonDeckEditorsConfig.h"
#include "decks/DeckEditorViews.h"
#include "decks/MatesDeckEditorConfig.h"

void DecksTypes::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    using namespace KorvaneClient;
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
