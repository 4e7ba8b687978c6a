/*
 * Registers the lootbox component types, then sets up the screen's making through
 * CreateLootboxScreen; SnapScrollList is not in the list because LootboxScrollView's own
 * RegisterType registers that base first.
 */
#include "shop/LootboxTypes.h"

#include "lobby/RecordedScreens.h"
#include "shop/LootboxCellUI.h"
#include "shop/LootboxRewardScroll.h"
#include "shop/LootboxScreen.h"
#include "shop/LootboxScrollView.h"
#include "shop/OpenLootboxPanel.h"

void LootboxTypes::Register() {
    using namespace KorvaneCommon::UI;
    LootboxCellUI::RegisterType();
    LootboxScrollView::RegisterType();
    LootboxRewardCell::RegisterType();
    LootboxRewardScroll::RegisterType();
    LootboxSmallRewardPanel::RegisterType();
    OpenLootboxPanel::RegisterType();
    ShowLootboxRewardsPanel::RegisterType();
    LootboxInfoPanel::RegisterType();
    LootboxScreen::RegisterType();
    korv::client::MakeThroughLobbyControllers(&ILobbyControllers::CreateLootboxScreen);
}
