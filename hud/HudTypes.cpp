/*
 * Registers the component types that the battle HUD's scene data places, in one pass. Each class
 * describes its own fields in its RegisterType; this code settles which of them are called and in
 * what order. A function-local flag limits the pass to one per process. Besides HUD widgets the
 * list takes in types that the same scenes need from elsewhere, such as the window frame, the
 * speed controller and the rewards overlay. The pass has to be over before scene data with these
 * components is loaded.
 */
#include "hud/HudTypes.h"

#include "battle/scene/GameSpeed.h"

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/BattleUiConfigs.h"
#include "hud/BigCardContainer.h"
#include "hud/CardActionButton.h"
#include "hud/CardHeaderUI.h"
#include "hud/CardInfoPanel.h"
#include "hud/CardUI.h"
#include "hud/CardUsingHint.h"
#include "hud/CardsPanel.h"
#include "hud/ConfirmDialog.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/AltRewardPanels.h"
#include "hud/EndGameScreenUI.h"
#include "hud/EndGameScreens.h"
#include "hud/VictoryChallengeUI.h"
#include "lobby/Frame.h"
#include "hud/VictoryChallengesScreenUI.h"
#include "hud/EffortLabelView.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameMessageUI.h"
#include "hud/GameMessagesManager.h"
#include "hud/GameUI.h"
#include "hud/GhostCardController.h"
#include "hud/HealthStatValue.h"
#include "hud/HealthBar.h"
#include "hud/MissionObjectivesUI.h"
#include "hud/MovingOnDemandObject.h"
#include "hud/RageBarUI.h"
#include "hud/RageButtonUI.h"
#include "hud/PopupFxUI.h"
#include "hud/PopupMessageUI.h"
#include "hud/PvpTimerLabel.h"
#include "hud/ReviveDialogUI.h"
#include "hud/SegmentedHealthStatUI.h"
#include "hud/SmallCardContainer.h"
#include "hud/TargetImage.h"
#include "hud/TargetsPanel.h"
#include "hud/UIFixedRotate.h"
#include "hud/UIFixedScaler.h"
#include "hud/UnitStatValue.h"
#include "hud/UnitStatsUI.h"
#include "hud/UnitStatusBar.h"
#include "hud/UnitTracker.h"
#include "hud/UnitInitiativeBarButtonView.h"
#include "hud/UnitInitiativeBarPanelView.h"
#include "hud/BattleUnitInfoPanelView.h"
#include "hud/InitbarUnitInfoStatusView.h"
#include "hud/NewBattleInfoPanelView.h"
#include "hud/TeamUnitBattlePanelsView.h"
#include "hud/BattleEnemiesCounter.h"
#include "hud/ArmorIconData.h"
#include "hud/UnitUIController.h"
#include "hud/UsedCardsUI.h"
#include "progression/RewardContainerUI.h"
#include "shell/SmoothValue.h"
#include "hud/WavesCounterView.h"
#include "progression/RewardContainerUI.h"
#include "shell/SmoothValue.h"
#include "ui/HighlightSwappers.h"

// A new HUD component needs its header included above and its RegisterType called here before
// scene data can place it.
void HudTypes::Register() {
    static bool done = false;
    if (done) return;
    // Set before the first registration, so a call made from within one of them returns at once
    // instead of starting the list again.
    done = true;
    using namespace KorvaneCommon::UI;
    // The using directive lets classes of KorvaneCommon::UI stand without a qualifier; the leading
    // :: on RageButtonUI picks the class from the global namespace.
    UIFixedRotate::RegisterType();
    UIFixedScaler::RegisterType();
    MovingOnDemandObject::RegisterType();
    CardHeaderUI::RegisterType();
    CardActionButton::RegisterType();
    CardUsingHint::RegisterType();
    CardInfoElement::RegisterType();
    CardInfoPanel::RegisterType();
    CardUI::RegisterType();
    ::RageButtonUI::RegisterType();
    RageBarUI::RegisterType();
    PopupFxUI::RegisterType();
    SmallCardContainer::RegisterType();
    CardsPanel::RegisterType();
    BigCardContainer::RegisterType();
    CurrentUseCardPanel::RegisterType();
    GhostCardController::RegisterType();
    TargetImage::RegisterType();
    TargetsPanel::RegisterType();
    EndTurnPanel::RegisterType();
    EquipSlot::RegisterType();
    EquipSlotsPanel::RegisterType();
    UnitUIController::RegisterType();
    UsedCardsUI::RegisterType();
    ObjectiveUI::RegisterType();
    MissionObjectivesUI::RegisterType();
    PopupRewardMessageUI::RegisterType();
    PvpTimerLabel::RegisterType();
    ReviveDialogUI::RegisterType();
    ConfirmDialog::RegisterType();
    NewVictoryScreenUI::RegisterType();
    DefeatScreenUI::RegisterType();
    DefeatDialog::RegisterType();
    AltRewardChoosePanelUI::RegisterType();
    AltRewardWinPanelUI::RegisterType();
    // Qualified because the using directive opens KorvaneCommon::UI and not KorvaneCommon itself.
    KorvaneCommon::PvpRatingConfig::RegisterType();
    // The after-mission screen's window frame.
    Frame::RegisterType();
    VictoryChallengesScreenUI::RegisterType();
    VictoryChallengeUI::RegisterType();
    RewardsCardContainer::RegisterType();
    RewardCardsScroll::RegisterType();
    // The HUD template holds the battle's speed controller.
    GameSpeed::RegisterType();
    // The initiative bar and the battle panels' configurations.
    SmoothValue::RegisterType();
    // Its links include SmoothValue counters for the bar and for the number, a type registered
    // just before it.
    KorvaneClient::HealthBar::RegisterType();
    KorvaneClient::EffortLabelView::RegisterType();
    KorvaneClient::UnitInitiativeBarButtonView::RegisterType();
    KorvaneClient::UnitInitiativeBarPanelView::RegisterType();
    // InitiativeBarUnitInfoPanelController looks for this component on the panel it instantiates
    // and, not finding it, logs an error and destroys the panel.
    KorvaneClient::BattleUnitInfoPanelView::RegisterType();
    // The same controller copies a prefab with this component for each row of its status list.
    KorvaneClient::InitbarUnitInfoStatusView::RegisterType();
    KorvaneClient::NewBattleInfoPanelView::RegisterType();
    KorvaneClient::TeamUnitBattlePanelsView::RegisterType();
    KorvaneClient::BattleEnemiesCounterView::RegisterType();
    KorvaneClient::TeamBattleUnitPortraitPanelView::RegisterType();
    KorvaneClient::UnitTeamPanelStatusItemView::RegisterType();
    KorvaneClient::BattleInfoObjectiveView::RegisterType();
    KorvaneCommon::ArmorIconData::RegisterType();
    KorvaneClient::RegisterBattleUiConfigTypes();
    GameMessageUI::RegisterType();
    GameMessagesManager::RegisterType();
    WavesCounterView::RegisterType();
    // Unit overlays (their stats count with the value animator)
    SmoothValue::RegisterType();
    // This type, HealthStatValue and HealthStatValueSmallScreen stand in order of inheritance:
    // each of the latter two names the one before it as its Base, so a base is registered ahead of
    // what derives from it.
    UnitStatValue::RegisterType();
    HealthStatValue::RegisterType();
    HealthStatValueSmallScreen::RegisterType();
    SegmentedHealthStatUI::RegisterType();
    UnitStatusIcon::RegisterType();
    UnitStatusBar::RegisterType();
    UnitStatsUI::RegisterType();
    UnitTracker::RegisterType();
    korv::client::GameUI::RegisterType();
    // GameUI spreads its fields over several functions; RegisterToastFields, for one, calls
    // Register for GameUI under the same type name to add the toast links. A field added in such a
    // function is known to scene data only once that function has been called.
    korv::client::GameUI::RegisterMessageFields();
    // The rewards overlay the HUD places, with its reward cells.
    KorvaneCommon::UI::RewardContainerUI::RegisterType();
}
