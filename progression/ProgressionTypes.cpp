/*
 * Calls RegisterType on the progression component types, one after another and without conditions.
 * Each class describes itself to the engine's type registry in its own RegisterType, as
 * PiggybankProgressBar does with its name and fields, so this list only decides which classes are
 * included. Templates and scenes that use these types depend on it having run first.
 */
#include "progression/ProgressionTypes.h"

#include "progression/BattlePassLobbyPieces.h"
#include "ui/GameButtonUI.h"
#include "progression/BattlePassProgression.h"
#include "progression/BattlePassPurchaseDialogs.h"
#include "progression/BattlePassScreen.h"
#include "progression/DailyTasksPanel.h"
#include "progression/DeckPreviewPanelUI.h"
#include "progression/HeroPathBuyPointsDialog.h"
#include "progression/HeroPathDialog.h"
#include "progression/HeroPathLobbyButton.h"
#include "progression/HeroPathRulesDialog.h"
#include "progression/HeroPathSlot.h"
#include "progression/HeroPathSlotOpenDialog.h"
#include "progression/DailyRewardDialog.h"
#include "progression/DailyRewardDialogNew.h"
#include "progression/HeroPathTopology.h"
#include "progression/HeroPathTopologyGenerator.h"
#include "progression/LevelUpUI.h"
#include "progression/PiggybankDialog.h"
#include "progression/PiggybankLobbyButton.h"
#include "progression/PiggybankProgressBar.h"
#include "progression/RefillInfoUI.h"
#include "progression/RefillManagers.h"
#include "progression/RewardConfigs.h"
#include "progression/RewardContainerUI.h"
#include "progression/RewardDetailsUI.h"
#include "progression/RewardPreviewPanels.h"
#include "progression/RewardScreenScroll.h"
#include "progression/RewardsScreenUI.h"
#include "progression/TournamentListElement.h"
#include "progression/TournamentRulesDialog.h"
#include "progression/TournamentsListDialog.h"
#include "progression/PvpRatingAvatar.h"
#include "progression/PvpRatingDialogUI.h"
#include "progression/PvpRatingDialogView.h"
#include "progression/PvpRatingViews.h"
#include "progression/RulesPanelView.h"
#include "progression/TournamentGlobalRatingDialog.h"
#include "progression/TournamentInfoDialog.h"
#include "progression/TournamentRewardRows.h"
#include "progression/UnitRewardScreenUI.h"

// A new progression component needs its header included above and a line here; writing its
// RegisterType alone does not register it. There is no guard against a second call in this
// function, so the caller decides how often it runs.
void ProgressionTypes::Register() {
    KorvaneCommon::UI::LevelUpUI::RegisterType();
    KorvaneCommon::UI::RewardContainerUI::RegisterType();
    KorvaneCommon::UI::RewardsScreenUI::RegisterType();
    KorvaneCommon::UI::RewardDetailsView::RegisterType();
    KorvaneCommon::UI::RewardDetailsUI::RegisterType();
    KorvaneCommon::UI::RewardPanelUI::RegisterType();
    KorvaneCommon::UI::CardPreviewContainer::RegisterType();
    KorvaneCommon::UI::DeckPreviewPanelUI::RegisterType();
    KorvaneCommon::UI::UnitRewardScreenUI::RegisterType();
    // These five types sit directly in KorvaneCommon, not in its UI namespace. The list mixes
    // several namespaces, which is why each name is written in full.
    KorvaneCommon::RewardIcons::RegisterType();
    KorvaneCommon::RewardRarityIcons::RegisterType();
    KorvaneCommon::ChallengeIcons::RegisterType();
    KorvaneCommon::RunesIconsConfig::RegisterType();
    KorvaneCommon::LootboxModelsConfig::RegisterType();
    KorvaneCommon::UI::HeroPathHeader::RegisterType();
    KorvaneCommon::UI::HeroPathTopology::RegisterType();
    KorvaneCommon::UI::HeroPathSlot::RegisterType();
    KorvaneCommon::UI::HeroPathSlotOpenDialog::RegisterType();
    KorvaneCommon::UI::HeroPathLobbyButton::RegisterType();
    // The one entry from KorvaneClient::UI; the spelling differs from the KorvaneCommon::UI lines
    // around it.
    KorvaneClient::UI::HeroPathTopologyGenerator::RegisterType();
    // This dialog lives in korv::client. ProgressionHubServices reaches it through its Instance
    // once it exists.
    korv::client::HeroPathDialog::RegisterType();
    KorvaneCommon::UI::HeroPathOtherRuleRow::RegisterType();
    KorvaneCommon::UI::HeroPathRulesDialog::RegisterType();
    KorvaneCommon::UI::HeroPathBuyPointsDialog::RegisterType();
    KorvaneCommon::UI::TournamentListElement::RegisterType();
    // ProgressionHubServices::ShowTournamentsList opens this dialog, and skips the call while no
    // instance exists.
    KorvaneCommon::UI::TournamentsListDialog::RegisterType();
    KorvaneCommon::UI::TournamentRulesDialog::RegisterType();
    KorvaneCommon::UI::TournamentRatingItem::RegisterType();
    KorvaneCommon::UI::TournamentGroupRewardItem::RegisterType();
    KorvaneCommon::UI::TournamentInfoDialog::RegisterType();
    KorvaneCommon::UI::TournamentGlobalRatingDialog::RegisterType();
    KorvaneCommon::UI::PvpRatingSectionButtonView::RegisterType();
    KorvaneCommon::UI::PvpRatingSectionPanelView::RegisterType();
    // RatingTableItemView and the RatingTableItemUI further down are separate classes; each needs
    // its own line.
    KorvaneCommon::UI::RatingTableItemView::RegisterType();
    KorvaneCommon::UI::LeagueSeasonRewardItemView::RegisterType();
    KorvaneCommon::UI::PvpRatingDialogView::RegisterType();
    // ProgressionPvpServices finds this component with GetComponent on the panel object it is
    // given. Without the component on that object the rules calls have no effect.
    KorvaneCommon::UI::RulesPanelView::RegisterType();
    // Found by GetComponent on the avatar object as well. Its registration covers the effect
    // prefabs, gem sets and league icon objects that its drawing code reads.
    KorvaneCommon::UI::PvpRatingAvatar::RegisterType();
    KorvaneCommon::UI::RatingTableItemUI::RegisterType();
    // The older rating table shown by ShowOlderRatingTable, registered beside PvpRatingDialogView
    // because they are different types.
    KorvaneCommon::UI::PvpRatingDialogUI::RegisterType();
    KorvaneCommon::UI::BattlePassProgressReward::RegisterType();
    KorvaneCommon::UI::BattlePassProgressionItem::RegisterType();
    KorvaneCommon::UI::BattlePassProgressionController::RegisterType();
    KorvaneCommon::UI::BattlePassProgressionView::RegisterType();
    KorvaneCommon::UI::BattlePassButton::RegisterType();
    KorvaneCommon::UI::BattlePassStartPosterController::RegisterType();
    KorvaneCommon::UI::BattlePassStartPosterView::RegisterType();
    KorvaneCommon::UI::DailyTaskItemView::RegisterType();
    KorvaneCommon::UI::DailyTasksPanelController::RegisterType();
    KorvaneCommon::UI::DailyTasksPanelView::RegisterType();
    KorvaneCommon::UI::BattlePassPremiumPurchaseDialogView::RegisterType();
    KorvaneCommon::UI::BattlePassLevelsPurchaseDialogView::RegisterType();
    KorvaneCommon::UI::BattlePassPremiumPurchaseDialogController::RegisterType();
    KorvaneCommon::UI::BattlePassLevelsPurchaseDialogController::RegisterType();
    KorvaneCommon::UI::BattlePassScreen::RegisterType();
    KorvaneCommon::UI::RewardScreenScroll::RegisterType();
    // The two managers are in KorvaneCommon, while the two info components after them are in
    // KorvaneCommon::UI.
    KorvaneCommon::AccountEnergyManager::RegisterType();
    KorvaneCommon::AccountPvpTokensManager::RegisterType();
    KorvaneCommon::UI::EnergyInfoUI::RegisterType();
    KorvaneCommon::UI::PvpTokensInfoUI::RegisterType();
    // The bar refers to this type through _barSeparatorPref and creates its marks from that
    // prefab, so both types have to be registered for a complete bar.
    KorvaneCommon::UI::PiggybankBarSeparator::RegisterType();
    KorvaneCommon::UI::PiggybankProgressBar::RegisterType();
    KorvaneCommon::UI::PiggybankLobbyButton::RegisterType();
    KorvaneCommon::UI::PiggybankLobbyButtonsPanel::RegisterType();
    KorvaneCommon::UI::PiggyRewardContainerUI::RegisterType();
    KorvaneCommon::UI::PiggybankItemContainer::RegisterType();
    // This panel and the dialog after it belong to korv::client, unlike the other piggybank types.
    korv::client::PiggybankPanel::RegisterType();
    korv::client::PiggybankDialog::RegisterType();
    // Names with and without the New ending are different classes. Removing either set would leave
    // its own components unregistered.
    KorvaneCommon::UI::DailyRewardContainerUINew::RegisterType();
    KorvaneCommon::UI::DailyRewardBeginnersTable::RegisterType();
    KorvaneCommon::UI::DailyRewardAdvancedTable::RegisterType();
    KorvaneCommon::UI::DailyRewardDialogNew::RegisterType();
    KorvaneCommon::UI::DailyRewardContainerUI::RegisterType();
    KorvaneCommon::UI::DailyRewardScreenScroll::RegisterType();
    KorvaneCommon::UI::DailyRewardDialog::RegisterType();
    KorvaneCommon::UI::DailyRewardScreen::RegisterType();
}
