/*
 * Gathers the registration of the older widget classes behind one call that does its work a single
 * time. Each class describes itself in its own static RegisterType, and this code only decides
 * that those run and in what order. A widget class added to this group needs its header included
 * above and a line of its own in Register.
 */
#include "legacy/LegacyTypes.h"

#include "legacy/LanguagesUI.h"
#include "legacy/QualityUI.h"
#include "legacy/battle/MissionObjectivesUI.h"
#include "legacy/battle/ReviveDialogUI.h"
#include "legacy/battle/RewardUI.h"
#include "legacy/battle/SmallCardContainer.h"
#include "legacy/battle/UsedCardsUI.h"
#include "legacy/battle/VictoryChallengeUI.h"
#include "legacy/battle/WavesCounterUI.h"
#include "legacy/lobby/ArmorLockUI.h"
#include "legacy/lobby/BoosterCardUI.h"
#include "legacy/lobby/CooldownUI.h"
#include "legacy/lobby/CreditsUI.h"
#include "legacy/lobby/GiftBoxButton.h"
#include "legacy/lobby/LevelUpUI.h"
#include "legacy/lobby/MissionButtonUI.h"
#include "legacy/lobby/RewardContainerUI.h"
#include "legacy/lobby/SelectMatePortraitUI.h"
#include "legacy/lobby/SkullBoxDialog.h"
#include "legacy/lobby/SkullsBoxUI.h"
#include "legacy/lobby/SpecialOfferCardUI.h"
#include "legacy/lobby/UpgradeButtonUI.h"
#include "legacy/widgets/ButtonReference.h"
#include "legacy/widgets/ButtonSwitches.h"
#include "legacy/widgets/CardContainer.h"
#include "legacy/widgets/CardHintUI.h"
#include "legacy/widgets/CardUI.h"
#include "legacy/widgets/DeckContaner.h"
#include "legacy/widgets/DeckGrid.h"
#include "legacy/widgets/EquipSlotUI.h"
#include "legacy/widgets/Frame.h"
#include "legacy/widgets/GameButtonUI.h"
#include "legacy/widgets/FilterAndSortUI.h"
#include "legacy/widgets/GameMessageUI.h"
#include "legacy/widgets/MessageBox.h"
#include "legacy/widgets/ObjectReference.h"
#include "legacy/widgets/PopupFxUI.h"
#include "legacy/widgets/ProgressBarUI.h"
#include "legacy/widgets/RandomAnimation.h"
#include "legacy/widgets/RotateWidgets.h"
#include "legacy/widgets/TriggerCardTween.h"
#include "legacy/widgets/UICardScroll.h"
#include "legacy/widgets/UIDockPanel.h"
#include "legacy/widgets/UIGridCentered.h"
#include "legacy/widgets/UISpriteAnimationExtended.h"
#include "legacy/widgets/UIStretchClipping.h"
#include "legacy/widgets/UITiledSlicedSprite.h"

// Each line hands over to the class itself: LanguagesUI, for instance, ties the string
// "OldToolkit.LanguagesUI" to its type, its four fields and its two click messages. Classes and
// headers do not pair up one to one. The RewardUI header declares both RewardUI and
// SmallRewardsPanel, and the MissionObjectivesUI header declares both ObjectiveUI and
// MissionObjectivesUI, so a second class in a header that is already included still needs its own
// call here.
void LegacyTypes::Register() {
    // Local to the function but kept for the life of the process, so all callers share this one
    // flag.
    static bool done = false;
    // A repeated call leaves before it reaches the type table, so callers need not know whether
    // another one came first, and no type is entered twice through here.
    if (done) return;
    // Set ahead of the registrations rather than after them, so a call to Register from inside one
    // of them would return at once instead of starting the list again.
    done = true;
    ::GameButtonUI::RegisterType();
    ::ButtonReference::RegisterType();
    ::Frame::RegisterType();
    ::RandomAnimation::RegisterType();
    ::MessageBox::RegisterType();
    ::GameMessageUI::RegisterType();
    ::EquipSlotUI::RegisterType();
    ::CardUI::RegisterType();
    ::QualityUI::RegisterType();
    ::LanguagesUI::RegisterType();
    ::UIGridCentered::RegisterType();
    ::UIFixedRotate::RegisterType();
    ::UIFixedScroll::RegisterType();
    ::UISlideObjectRotate::RegisterType();
    ::UISpriteAnimationExtended::RegisterType();
    ::UIStretchClipping::RegisterType();
    ::UIButtonActivateExtended::RegisterType();
    ::UIButtonPressSwitch::RegisterType();
    ::UIShowHide::RegisterType();
    ::UITiledSlicedSprite::RegisterType();
    ::ProgressBarUI::RegisterType();
    ::UIDockPanelObject::RegisterType();
    ::UIDockPanel::RegisterType();
    ::CardHintUI::RegisterType();
    ::TriggerCardTween::RegisterType();
    ::PopupFxUI::RegisterType();
    ::ObjectReference::RegisterType();
    ::CardContainer::RegisterType();
    ::DeckUI2::RegisterType();
    ::DeckContaner::RegisterType();
    ::DeckGrid::RegisterType();
    ::FilterAndSortUI::RegisterType();
    ::UICardScroll::RegisterType();
    ::UIDragScrollCard::RegisterType();
    ::ArmorLockUI::RegisterType();
    ::BoosterCardUI::RegisterType();
    ::SpecialOfferCardUI::RegisterType();
    ::MissionButtonUI::RegisterType();
    ::GiftBoxButton::RegisterType();
    ::UpgradeButtonUI::RegisterType();
    ::SelectMatePortraitUI::RegisterType();
    ::LevelUpUI::RegisterType();
    ::CooldownUI::RegisterType();
    ::RewardContainerUI::RegisterType();
    ::SkullsBoxUI::RegisterType();
    ::SkullBoxDialog::RegisterType();
    ::CreditsUI::RegisterType();
    ::UsedCardsUI::RegisterType();
    ::SmallCardContainer::RegisterType();
    ::RewardUI::RegisterType();
    ::SmallRewardsPanel::RegisterType();
    ::ObjectiveUI::RegisterType();
    ::MissionObjectivesUI::RegisterType();
    ::VictoryChallengeUI::RegisterType();
    ::WavesCounterUI::RegisterType();
    ::ReviveDialogUI::RegisterType();
}
