/*
 * Gathers the registration calls of the client's modules in one place and keeps no state itself.
 * Modules with many components offer one grouped call, while a lone component is registered
 * through its own RegisterType. A new component needs a call here or inside one of these groups.
 */
#include "shell/ClientTypes.h"

#include "battle/BattleViewTypes.h"
#include "decks/DecksTypes.h"
#include "hud/HudTypes.h"
#include "legacy/LegacyTypes.h"
#include "lobby/LobbyTypes.h"
#include "progression/ProgressionTypes.h"
#include "shell/AndroidPermissionsManager.h"
#include "shell/ShellTypes.h"
#include "shell/UGUIAssetBundlesDownloader.h"
#include "shop/BoostersScreenUI.h"
#include "shop/BuyButttonUI.h"
#include "shop/LootboxTypes.h"
#include "shop/OfferStore.h"
#include "shop/ShardsScreen.h"
#include "shop/ShopScreenItem.h"
#include "shop/SubscriptionOfferViews.h"
#include "ui/UITypes.h"

void RegisterClientTypes() {
    ShellTypes::Register();
    AndroidPermissionsManager::RegisterType();
    UGUIAssetBundlesDownloader::RegisterType();
    UITypes::Register();
    HudTypes::Register();
    LegacyTypes::Register();
    LobbyTypes::Register();
    DecksTypes::Register();
    // The shop has no single group: its buttons, offer sprites, shards and boosters are registered
    // one by one, its lootbox and subscription types as groups.
    BuyButttonUI::RegisterType();
    KorvaneCommon::UI::ShopScreenItem::RegisterType();
    OffersSprites::RegisterType();
    OfferFacturedCardsIconsLocalData::RegisterType();
    ProgressionTypes::Register();
    KorvaneCommon::UI::ShardsItem::RegisterType();
    KorvaneCommon::UI::ShardsScreen::RegisterType();
    KorvaneCommon::UI::BoosterCardUI::RegisterType();
    KorvaneCommon::UI::BoostersScreenUI::RegisterType();
    RegisterBattleViewTypes();
    LootboxTypes::Register();
    KorvaneCommon::UI::SubscriptionOfferTypes::Register();
}
