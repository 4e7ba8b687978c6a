/*
 * Plain holders of references for a settings dialog: the components here keep the widgets and the
 * panel types, and the logic that fills them lives with the code that drives the view. A section
 * button and a section panel each carry a SettingsPanelType, so the two can be matched by value
 * rather than by position in their lists. The one piece of changing state is a countdown that
 * Update lowers each frame.
 */
#pragma once
// The settings dialog's scene parts: the tab buttons with the panel each
// opens, the panels by type, and the dialog's root holding every widget the
// controller drives. The view's own behaviour is the send-code block timer.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "shell/SettingsPanelType.h"

namespace korv::engine {
// Forward declarations are enough for the Ref members; code that calls into these widgets must
// include their full headers.
class GameObject;
class Image;
class InputField;
class Text;
class Toggle;
class Transform;
}  // namespace korv::engine

class FullScreenVideoPlayer;

namespace KorvaneCommon::UI {

class GameButtonUI;
class PrivacyDialog;
class RateDialog;

class SettingsButtonView : public korv::engine::Behaviour {
public:
    static void RegisterType();
    ::SettingsPanelType SettingsPanelType = ::SettingsPanelType::None;
    korv::engine::Ref<KorvaneCommon::UI::GameButtonUI> GameButton;
    korv::engine::Ref<korv::engine::Text> LabelText;
    korv::engine::Ref<korv::engine::Text> AdditionalText;
};

class SettingsPanelView : public korv::engine::Behaviour {
public:
    static void RegisterType();
    // None is the value of a panel whose type has not been set.
    SettingsPanelType PanelView = SettingsPanelType::None;
};

class SettingsDialogView : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using Text = korv::engine::Text;
    using Toggle = korv::engine::Toggle;
    static void RegisterType();

    std::vector<Ref<GameButtonUI>> CloseButtons;
    // Buttons and panels are separate lists, so neither their order nor their length has to agree.
    std::vector<Ref<SettingsButtonView>> SectionButtons;
    std::vector<Ref<SettingsPanelView>> SectionPanels;
    // profile
    Ref<Text> UserNameText, UserIdText;
    Ref<korv::engine::Image> UserAvatar;
    Ref<Text> SignInLable, SignInDescriptionText;
    Ref<GameButtonUI> AndroidLoginButton, AndroidLogoutButton, AppleIDLoginButton;
    Ref<korv::engine::GameObject> GameCenterIcon, GpIcon;
    // options
    Ref<Text> GraphicsQualityLabel;
    Ref<korv::engine::Transform> QualityButtonsContent;
    Ref<Toggle> SoundToggle, MusicToggle, GridToggle, InitiativeBarToggle, HasteAiToggle, TeamPanelsToggle, EndTurnToggle,
        HealthBarEffectsToggle;
    // Listed in the same order as the toggles above; keep the two declarations in step when adding
    // an option.
    Ref<Text> SoundToggleLable, MusicToggleLable, GridToggleLable, InitiativeBarToggleLable, HasteAiToggleLable,
        TeamPanelsToggleLable, EndTurnToggleLable, HealthBarEffectsToggleLable;
    // information
    Ref<Text> RateLable, RateDescription;
    Ref<GameButtonUI> RateButton;
    // The full qualification is needed because the member has the same name as its type and hides
    // it inside the class.
    Ref<KorvaneCommon::UI::RateDialog> RateDialog;
    Ref<GameButtonUI> PrivacyButton;
    Ref<KorvaneCommon::UI::PrivacyDialog> PrivacyDialog;
    Ref<GameButtonUI> DiscordButton, SupportButton, IntroButton, WikiButton;
    Ref<Text> GameVersionText;
    Ref<FullScreenVideoPlayer> VideoPlayer;
    // language
    Ref<korv::engine::Transform> LanguageButtonsContent;
    // account deletion
    Ref<Text> DeleteAccountPanelHeader, SendCodeDescription;
    Ref<korv::engine::InputField> EmailInputField;
    Ref<GameButtonUI> SendDeleteConfirmationCodeButton;
    Ref<Text> ConfirmCodeDescription;
    Ref<korv::engine::InputField> ConfirmationCodeInputField;
    Ref<GameButtonUI> ConfirmDeleteAccountButton;
    Ref<Text> DeleteAccountWarning, DeletedAccountPanelHeader;
    Ref<GameButtonUI> CancelAccountRemovalButton;
    Ref<Text> DaysLeftToRemoveAccountDescription;

    // Counts down in spite of its name: 0 means no block, and a value of 30 would take about 30
    // seconds of frames to run out. Test it with > 0, since a frame's step need not land exactly
    // on 0.
    float BlockingSendCodeButtonElapsedTime = 0;

    // Lowers the block timer by the frame's duration while it is above 0.
    void Update() override;
};

}  // namespace KorvaneCommon::UI
