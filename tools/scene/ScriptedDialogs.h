#pragma once
// The scene tool's stand-in for the lobby's dialog set-up: it registers the
// scene's message box and progress dialog as the lobby does when it starts,
// builds its toast messenger, and at one frame shows the progress spinner, a
// message with its three captions and a toast, so that a scene file can show
// the dialogs as a player sees them. Its texts become the current language's.
//   texts          "key=text" lines of the language "language"
//   showAtFrame    the frame of the shows (0: never)
//   message, middleButton, leftButton, rightButton   keys of the message and its captions
//   progressText   the key of the spinner's status
//   toastConfig, toastType, toastArguments           the messenger's configuration asset and one toast
//   preferences    "key=number" options stored before the settings dialog is made
//   settingsDialog, settingsConfig, settingsParent, settingsPanel   a settings dialog made from
//                  its template under the parent, set up with the configuration asset, shown on
//                  the panel of that type
//   languages      "name=localized name" rows of the languages table
//   templates      resource paths of templates made under settingsParent after the settings dialog
//   calls          messages sent by name to the templates made when this starts, in order (a panel's click handlers)

#include <string>
#include <vector>

#include "engine/World.h"
#include "ui/PopupMessager.h"
#include "ui/settings/SettingsDialogController.h"

namespace KorvaneCommon::UI {
class MessageBox;
class ProgressDialogUI;
}  // namespace KorvaneCommon::UI

namespace korv::engine::tool {

class ScriptedDialogs : public Behaviour {
public:
    Ref<KorvaneCommon::UI::MessageBox> messageBox;
    Ref<KorvaneCommon::UI::ProgressDialogUI> progressDialog;
    Ref<KorvaneCommon::NewUI::PopupMessagerView> toastView;
    std::string language = "English";
    std::vector<std::string> texts;
    int showAtFrame = 0;
    std::string message, middleButton, leftButton, rightButton;
    std::string progressText;
    std::string toastConfig;
    int toastType = 0;
    std::vector<std::string> toastArguments;
    std::vector<std::string> preferences;
    std::string settingsDialog, settingsConfig;
    Ref<Transform> settingsParent;
    int settingsPanel = 0;
    std::vector<std::string> languages;
    std::vector<std::string> templates;
    std::vector<std::string> calls;

    void Awake() override;
    // Sends the calls (the templates were made when it woke).
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Registers the type as "ScriptedDialogs".
    static void Register();

private:
    void OpenSettingsDialog();
    void FillLanguages();
    void MakeTemplates();
    std::vector<Ref<GameObject>> made_;
    std::unique_ptr<KorvaneCommon::NewUI::PopupMessagerController> messenger_;
    std::unique_ptr<KorvaneCommon::UI::SettingsDialogController> settings_;
};

}  // namespace korv::engine::tool
