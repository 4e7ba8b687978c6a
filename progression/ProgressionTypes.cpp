#include "progression/ProgressionTypes.h"

#include "progression/DeckPreviewPanelUI.h"
#include "progression/LevelUpUI.h"
#include "progression/RewardConfigs.h"
#include "progression/RewardContainerUI.h"
#include "progression/RewardDetailsUI.h"
#include "progression/RewardPreviewPanels.h"
#include "progression/RewardScreenScroll.h"
#include "progression/RewardsScreenUI.h"
#include "progression/UnitRewardScreenUI.h"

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
    KorvaneCommon::RewardIcons::RegisterType();
    KorvaneCommon::RewardRarityIcons::RegisterType();
    KorvaneCommon::ChallengeIcons::RegisterType();
    KorvaneCommon::RunesIconsConfig::RegisterType();
    KorvaneCommon::LootboxModelsConfig::RegisterType();
    KorvaneCommon::UI::RewardScreenScroll::RegisterType();
}
