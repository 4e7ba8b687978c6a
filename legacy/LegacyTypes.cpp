#include "legacy/LegacyTypes.h"

#include "legacy/LanguagesUI.h"
#include "legacy/QualityUI.h"
#include "legacy/widgets/ButtonReference.h"
#include "legacy/widgets/ButtonSwitches.h"
#include "legacy/widgets/CardUI.h"
#include "legacy/widgets/EquipSlotUI.h"
#include "legacy/widgets/Frame.h"
#include "legacy/widgets/GameButtonUI.h"
#include "legacy/widgets/GameMessageUI.h"
#include "legacy/widgets/MessageBox.h"
#include "legacy/widgets/ProgressBarUI.h"
#include "legacy/widgets/RandomAnimation.h"
#include "legacy/widgets/RotateWidgets.h"
#include "legacy/widgets/UIDockPanel.h"
#include "legacy/widgets/UIGridCentered.h"
#include "legacy/widgets/UISpriteAnimationExtended.h"
#include "legacy/widgets/UIStretchClipping.h"
#include "legacy/widgets/UITiledSlicedSprite.h"

void LegacyTypes::Register() {
    static bool done = false;
    if (done) return;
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
}
