/*
 * Enters the lobby's component types into the engine's registry by calling their own registration
 * functions one after another. The first call does the work and later ones return at once. A new
 * lobby component needs a line here, unless the registration of another type or one of the group
 * functions already covers it.
 */
#include "lobby/LobbyTypes.h"

#include "engine/ui/Selectable.h"
#include "lobby/ArmorClassButtonUI.h"
#include "lobby/ArmorLockUI.h"
#include "lobby/DeckSelectionItemUI.h"
#include "lobby/Frame.h"
#include "lobby/LobbyDialogUI.h"
#include "lobby/LobbyScreens.h"
#include "lobby/LobbyServicesUI.h"
#include "lobby/LobbyUI.h"
#include "lobby/ChaptersMapScreenUI.h"
#include "lobby/CharactersModelsManager.h"
#include "lobby/LobbyCharacters.h"
#include "lobby/MainLobbyScreen.h"
#include "lobby/MateLocalData.h"
#include "lobby/MissionButtonUI.h"
#include "lobby/MissionDescriptionPanel.h"
#include "lobby/MissionsMapScreenUI.h"
#include "lobby/MissionConfigInfo.h"
#include "lobby/MissionConfigScreenUI.h"
#include "lobby/MissionInfoUI.h"
#include "lobby/RecordedScreens.h"
#include "lobby/LightColorTween.h"
#include "lobby/RosterMateHelperUI.h"
#include "lobby/RosterSelectMateCell.h"
#include "lobby/RosterUI.h"
#include "lobby/SelectDeckPanelUI.h"
#include "lobby/SelectMateCells.h"
#include "lobby/SelectMatePortraitUI.h"
#include "lobby/SelectMateUI.h"
#include "lobby/MissionsMapWithDescriptionScreenUI.h"
#include "lobby/PvpMissionConfigScreenUI.h"
#include "lobby/PvpSearchScreenUI.h"
#include "lobby/ShopTimers.h"
#include "lobby/SkullsSurvivalTypes.h"
#include "lobby/VexitesShop.h"
#include "lobby/TimedNotice.h"
#include "lobby/SwitchableScreen.h"
#include "services/ads/OfferwallHelper.h"
#include "services/crosspromo/Promobeam.h"

void LobbyTypes::Register() {
    // Lives as long as the program, so the list runs once however many lobby scenes are opened.
    static bool done = false;
    if (done) return;
    // Set before the list runs: a registration that came back here would return at once instead of
    // starting over.
    done = true;
    using namespace KorvaneCommon::UI;
    // The common base goes ahead of the screens that build on it through RegisterDerived, such as
    // NewShopScreen and AdsScreenUI.
    SwitchableScreen::RegisterType();
    Frame::RegisterType();
    SpecialMessage::RegisterType();
    LobbyDialogUI::RegisterType();
    // Adds the fields and then one message for each of the lobby's named operations, all under the
    // name "LobbyUI".
    korv::client::LobbyUI::RegisterType();
    MainLobbyScreen::RegisterType();
    LobbyCharacterUI::RegisterType();
    CharactersModelsManager::RegisterType();
    // This screen and the next one also name the ILobbyControllers method that creates them,
    // beyond registering their fields.
    korv::client::NewShopScreen::RegisterType();
    korv::client::RewardScreenContainerUI::RegisterType();
    // One registered type serves many different screens, because its ScreenType comes from a field
    // of the instance and not from the class.
    korv::client::PlainLobbyScreen::RegisterType();
    korv::client::RegisterRecordedLobbyTypes();
    korv::client::AdsScreenUI::RegisterType();
    korv::client::SignInDialog::RegisterType();
    // Registers its base ShowHideUI itself, which is why the base has no line of its own in this
    // list.
    korv::client::ShowHideBackgroundFade::RegisterType();
    korv::client::DailyRewardsListUI::RegisterType();
    PendingRewardsManager::RegisterType();
    OfferwallHelper::RegisterType();
    Promobeam::RegisterType();
    ::UITimer::RegisterType();
    ShopSaleLeftTime::RegisterType();
    VexitesShop::RegisterType();
    MissionButtonUI::RegisterType();
    ChapterScreen::RegisterType();
    MissionSelectCell::RegisterType();
    MissionSelectScrollView::RegisterType();
    MissionsMapScreenUI::RegisterType();
    ArmorLockUI::RegisterType();
    ArmorClassButtonUI::RegisterType();
    DeckSelectionItemUI::RegisterType();
    SelectDeckPanelUI::RegisterType();
    SelectMatePortraitUI::RegisterType();
    SelectMateCellContainer::RegisterType();
    SelectMateScrollView::RegisterType();
    MateLocalData::RegisterType();
    RosterSelectMateCell::RegisterType();
    RosterMateHelperUI::RegisterType();
    RosterUI::RegisterType();
    LightColorTween::RegisterType();
    SelectMateUI::RegisterType();
    // Hands over to another group of types, so its members are to be looked for there.
    SkullsSurvivalTypes::Register();
    PvpSearchScreenUI::RegisterType();
    NewMissionsMapObjectiveUI::RegisterType();
    AdditionalRewardUI::RegisterType();
    MissionDescriptionPanel::RegisterType();
    NewMissionButtonUI::RegisterType();
    MapPathLine::RegisterType();
    MissionsMapWithDescriptionScreenUI::RegisterType();
    ChapterMissionsDialog::RegisterType();
    ChaptersMapScreenUI::RegisterType();
    MissionConfigInfo::RegisterType();
    MissionConfigScreenUI::RegisterType();
    PvpMissionConfigScreenUI::RegisterType();
    MissionInfoUI::RegisterType();
}
