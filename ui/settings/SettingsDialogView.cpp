/*
 * Registers the settings window's components with the engine's type table, pairing a field name
 * with a member pointer for each widget, and runs the view's countdown for the send-code button.
 * The countdown is shared with SettingsDialogController: its BlockSendCodeButton routine sets the
 * remaining time, Update here lowers it frame by frame, and the routine enables the button again
 * once the time is used up. The view itself decides nothing about the button; it only keeps the
 * time.
 */
#include "ui/settings/SettingsDialogView.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/FullScreenVideoPlayer.h"
#include "ui/GameButtonUI.h"
#include "ui/settings/LanguageGameButtonUI.h"
#include "ui/settings/PrivacyDialog.h"
#include "ui/settings/RateDialog.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

// The base class's fields are registered before the type that names it as Base, so this
// registration adds only the flag image on top of what GameButtonUI brings. The other components
// here declare no base.
void LanguageGameButtonUI::RegisterType() {
    GameButtonUI::RegisterFields();
    engine::ComponentTypes::Register<LanguageGameButtonUI>("LanguageGameButtonUI")
        .Base<GameButtonUI>()
        .Field("_flagImage", &LanguageGameButtonUI::_flagImage);
}

// The member SettingsPanelType has the same name as the enum it holds, so the qualified form is
// what selects the member. Its value ties a button to a panel, and since the controller's table
// has one entry per panel type, each button in a dialog needs a type of its own.
void SettingsButtonView::RegisterType() {
    engine::ComponentTypes::Register<SettingsButtonView>("SettingsButtonView")
        .Field("SettingsPanelType", &SettingsButtonView::SettingsPanelType)
        .Field("GameButton", &SettingsButtonView::GameButton)
        .Field("LabelText", &SettingsButtonView::LabelText)
        .Field("AdditionalText", &SettingsButtonView::AdditionalText);
}

void SettingsPanelView::RegisterType() {
    engine::ComponentTypes::Register<SettingsPanelView>("SettingsPanelView").Field("PanelView", &SettingsPanelView::PanelView);
}

void SettingsDialogView::RegisterType() {
    using V = SettingsDialogView;
    // Each string is the field's name in the type table and is independent of the C++ member.
    // Renaming a member needs only a new pointer, while changing a string changes the name under
    // which the field is looked up. Spellings such as "SignInLable" therefore have to stay the
    // same wherever that name is used. BlockingSendCodeButtonElapsedTime is registered like the
    // widgets although it changes at run time; InitDeleteAccountPanel sets it to 0, so a value
    // present before that doesn't start a wait.
    engine::ComponentTypes::Register<V>("SettingsDialogView")
        .Field("CloseButtons", &V::CloseButtons)
        .Field("SectionButtons", &V::SectionButtons)
        .Field("SectionPanels", &V::SectionPanels)
        .Field("UserNameText", &V::UserNameText)
        .Field("UserIdText", &V::UserIdText)
        .Field("UserAvatar", &V::UserAvatar)
        .Field("SignInLable", &V::SignInLable)
        .Field("SignInDescriptionText", &V::SignInDescriptionText)
        .Field("AndroidLoginButton", &V::AndroidLoginButton)
        .Field("AndroidLogoutButton", &V::AndroidLogoutButton)
        .Field("AppleIDLoginButton", &V::AppleIDLoginButton)
        .Field("GameCenterIcon", &V::GameCenterIcon)
        .Field("GpIcon", &V::GpIcon)
        .Field("GraphicsQualityLabel", &V::GraphicsQualityLabel)
        .Field("QualityButtonsContent", &V::QualityButtonsContent)
        .Field("SoundToggle", &V::SoundToggle)
        .Field("MusicToggle", &V::MusicToggle)
        .Field("GridToggle", &V::GridToggle)
        .Field("InitiativeBarToggle", &V::InitiativeBarToggle)
        .Field("HasteAiToggle", &V::HasteAiToggle)
        .Field("TeamPanelsToggle", &V::TeamPanelsToggle)
        .Field("EndTurnToggle", &V::EndTurnToggle)
        .Field("HealthBarEffectsToggle", &V::HealthBarEffectsToggle)
        .Field("SoundToggleLable", &V::SoundToggleLable)
        .Field("MusicToggleLable", &V::MusicToggleLable)
        .Field("GridToggleLable", &V::GridToggleLable)
        .Field("InitiativeBarToggleLable", &V::InitiativeBarToggleLable)
        .Field("HasteAiToggleLable", &V::HasteAiToggleLable)
        .Field("TeamPanelsToggleLable", &V::TeamPanelsToggleLable)
        .Field("EndTurnToggleLable", &V::EndTurnToggleLable)
        .Field("HealthBarEffectsToggleLable", &V::HealthBarEffectsToggleLable)
        .Field("RateLable", &V::RateLable)
        .Field("RateDescription", &V::RateDescription)
        .Field("RateButton", &V::RateButton)
        .Field("RateDialog", &V::RateDialog)
        .Field("PrivacyButton", &V::PrivacyButton)
        .Field("PrivacyDialog", &V::PrivacyDialog)
        .Field("DiscordButton", &V::DiscordButton)
        .Field("SupportButton", &V::SupportButton)
        .Field("IntroButton", &V::IntroButton)
        .Field("WikiButton", &V::WikiButton)
        .Field("GameVersionText", &V::GameVersionText)
        .Field("VideoPlayer", &V::VideoPlayer)
        .Field("LanguageButtonsContent", &V::LanguageButtonsContent)
        .Field("DeleteAccountPanelHeader", &V::DeleteAccountPanelHeader)
        .Field("SendCodeDescription", &V::SendCodeDescription)
        .Field("EmailInputField", &V::EmailInputField)
        .Field("SendDeleteConfirmationCodeButton", &V::SendDeleteConfirmationCodeButton)
        .Field("ConfirmCodeDescription", &V::ConfirmCodeDescription)
        .Field("ConfirmationCodeInputField", &V::ConfirmationCodeInputField)
        .Field("ConfirmDeleteAccountButton", &V::ConfirmDeleteAccountButton)
        .Field("DeleteAccountWarning", &V::DeleteAccountWarning)
        .Field("DeletedAccountPanelHeader", &V::DeletedAccountPanelHeader)
        .Field("CancelAccountRemovalButton", &V::CancelAccountRemovalButton)
        .Field("DaysLeftToRemoveAccountDescription", &V::DaysLeftToRemoveAccountDescription)
        .Field("BlockingSendCodeButtonElapsedTime", &V::BlockingSendCodeButtonElapsedTime);
}

void SettingsDialogView::Update() {
    // Despite its name, the field holds the time remaining, not the time passed. The last step can
    // overshoot: with 0.01 left and a frame of 0.02 it ends at -0.01 and then stays there, so
    // readers must test for > 0 and not for equality with zero. This is the only place where the
    // count runs down, so the button's wait stands still while the view isn't updated.
    if (BlockingSendCodeButtonElapsedTime > 0) BlockingSendCodeButtonElapsedTime -= engine::Time::deltaTime();
}

}  // namespace KorvaneCommon::UI
