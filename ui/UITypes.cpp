/*
 * Calls RegisterType on the UI classes one after another, behind a flag that lets the list run
 * once. In UIClickScaler, UILocalize, UISlideObjectRotate, UITimer and UITranslateObject that call
 * hands ComponentTypes a type name and member pointers. A new component needs its header above and
 * its own call in the list. Several class names exist both in KorvaneCommon::UI and in the global
 * namespace, so the qualification on a call decides which class is registered.
 */
#include "ui/UITypes.h"

#include "ui/BlockableContentButton.h"
#include "ui/CardHintUI.h"
#include "ui/ClickBlocker.h"
#include "ui/ClickMessages.h"
#include "ui/CraftGroupTest.h"
#include "ui/DialogsManager.h"
#include "ui/GameButtonUI.h"
#include "ui/HighlightSwappers.h"
#include "ui/HoldButtonView.h"
#include "ui/MessageBox.h"
#include "ui/PlayAudioOnEvent.h"
#include "ui/PopupMessager.h"
#include "ui/ProgressDialogUI.h"
#include "ui/RandomAnimation.h"
#include "ui/SettingsUI.h"
#include "ui/ShowHideUI.h"
#include "ui/SmallDialogs.h"
#include "ui/SmallScreensUI.h"
#include "ui/TypingTextUI.h"
#include "ui/UIClickScaler.h"
#include "ui/UILocalize.h"
#include "ui/UISlideObjectRotate.h"
#include "ui/UITimer.h"
#include "ui/UITranslateObject.h"
#include "ui/URIButton.h"
#include "ui/ViewHelpers.h"
#include "ui/settings/AccountInfoUI.h"
#include "ui/settings/DeleteAccountPanel.h"
#include "ui/settings/LanguagesUI.h"
#include "ui/settings/LanguageGameButtonUI.h"
#include "ui/settings/PrivacyDialog.h"
#include "ui/settings/PromoCodeManager.h"
#include "progression/RewardContainerUI.h"
#include "ui/settings/RateDialog.h"
#include "progression/RewardPreviewPanels.h"
#include "progression/RewardsScreenUI.h"
#include "ui/settings/SettingsDialogView.h"

void UITypes::Register() {
    static bool done = false;
    if (done) return;
    // Set before the list runs, so a call made from within it would return at once.
    done = true;
    using namespace KorvaneCommon::UI;
    // The canvas widgets, not their older twins.
    using KorvaneCommon::UI::GameButtonUI;
    using KorvaneCommon::UI::LanguagesUI;
    using KorvaneCommon::UI::QualityUI;
    ShowHideUI::RegisterType();
    ShowHideFrameUI::RegisterType();
    ShowHideWithCallbackUI::RegisterType();
    UILocalize::RegisterType();
    RandomAnimation::RegisterType();
    // Besides its fields it registers OnPress as a message, so that the scene can bind it.
    UISlideObjectRotate::RegisterType();
    CardHintUI::RegisterType();
    UICanvasRoot::RegisterType();
    FPSCounterUGUI::RegisterType();
    PlatformSpecificObjectUI::RegisterType();
    SmallScreensUI::UIModifier::RegisterType();
    UITranslateObject::RegisterType();
    // The using-declaration above hides a global class of this name, so the bare name is not
    // ambiguous and means the KorvaneCommon::UI one.
    GameButtonUI::RegisterType();
    GameExpandedButtonUI::RegisterType();
    HoldButtonView::RegisterType();
    BlockableContentButton::RegisterType();
    // Scene data can set the two scales and the duration; the original scale is not a registered
    // field and comes from Awake.
    UIClickScaler::RegisterType();
    ImageWithExtraHighlight::RegisterType();
    ButtonWithExtraHighlight::RegisterType();
    ToggleButtonWithExtraHighlight::RegisterType();
    URIButton::RegisterType();
    SocialURIButton::RegisterType();
    KVAppLinkButton::RegisterType();
    PlayAudioOnEvent::RegisterType();
    PlayAudioOnActivate::RegisterType();
    PlayAudioOnButtonClick::RegisterType();
    Audio::PlayAudioOnClickUI::RegisterType();
    ClickBlocker::RegisterType();
    ClickMessages::RegisterType();
    CraftGroupTest::RegisterType();
    // Only the label is a registered field; the start time, seconds and callback come from Show at
    // run time.
    UITimer::RegisterType();
    // With the using-directive, a bare TypingTextUI would match both this class and the global one
    // and be ambiguous, so both are written with their namespace.
    KorvaneCommon::UI::TypingTextUI::RegisterType();
    ::TypingTextUI::RegisterType();
    // This class sits directly in KorvaneCommon, which the using-directive for KorvaneCommon::UI
    // does not cover.
    KorvaneCommon::DialogsManager::RegisterType();
    KorvaneCommon::UI::ProgressDialogUI::RegisterType();
    ::ProgressDialogUI::RegisterType();
    NameDialogUI::RegisterType();
    PlayDialog::RegisterType();
    GenericDialogUI::RegisterType();
    ::PopupMessageUI::RegisterType();
    MessageBox::RegisterType();
    EventMessageBox::RegisterType();
    NewEventMessageBox::RegisterType();
    KorvaneCommon::NewUI::PopupMessagerConfig::RegisterType();
    KorvaneCommon::NewUI::PopupMessageItem::RegisterType();
    KorvaneCommon::NewUI::PopupMessagerView::RegisterType();
    DeleteAccountPanel::RegisterType();
    LanguageGameButtonUI::RegisterType();
    SettingsButtonView::RegisterType();
    SettingsPanelView::RegisterType();
    SettingsDialogView::RegisterType();
    KorvaneCommon::UI::PrivacyDialog::RegisterType();
    ::PrivacyDialog::RegisterType();
    RateButton::RegisterType();
    RateDialog::RegisterType();
    RateFeedbackDialog::RegisterType();
    RateRewardDialog::RegisterType();
    PromoCodeManager::RegisterType();
    RewardElement::RegisterType();
    SmallRewardsPanel::RegisterType();
    RewardsScreenUI::RegisterType();
    // The cells of the rewards overlay the promo-code window places.
    RewardContainerUI::RegisterType();
    LanguagesUI::RegisterType();
    QualityUI::RegisterType();
    AccountInfoUI::RegisterType();
    AccountIdLabelUI::RegisterType();
    IOSLoginButtonsUI::RegisterType();
    VersionLabelUI::RegisterType();
    CreditsUI::RegisterType();
    // Qualified like PrivacyDialog above: the two SettingsUI classes need a call each.
    KorvaneCommon::UI::SettingsUI::RegisterType();
    ::SettingsUI::RegisterType();
}
