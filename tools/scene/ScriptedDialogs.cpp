/*
 * Sets up a scene's dialogs from plain text fields and then triggers them. Awake does the
 * building: it installs the texts, hands over the message box and progress dialog, fills the
 * language rows, then makes the settings dialog, the extra templates and the toast messenger.
 * Start sends the named calls to the templates kept in made_, and Update shows the spinner,
 * message and toast on a single frame. OnDestroy disposes the settings controller. A malformed
 * line or missing asset is logged and passed over, so the other parts still get their turn.
 */
#include "ScriptedDialogs.h"

#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "engine/FieldCodecList.h"
#include "engine/Resources.h"
#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"
#include "ui/settings/SettingsDialogView.h"
#include "core/Preferences.h"
#include "core/Exceptions.h"
#include "core/TextUtils.h"
#include "shell/SettingsConfig.h"
#include "data/serialization/ValuesMap.h"
#include "data/tables/LanguagesDB.h"

namespace korv::engine::tool {

using KorvaneCommon::UI::MessageBox;
using KorvaneCommon::UI::ProgressDialogUI;

void ScriptedDialogs::Register() {
    ComponentTypes::Register<ScriptedDialogs>("ScriptedDialogs")
        .Field("messageBox", &ScriptedDialogs::messageBox)
        .Field("progressDialog", &ScriptedDialogs::progressDialog)
        .Field("toastView", &ScriptedDialogs::toastView)
        .Field("language", &ScriptedDialogs::language)
        .Field("texts", &ScriptedDialogs::texts)
        .Field("showAtFrame", &ScriptedDialogs::showAtFrame)
        .Field("message", &ScriptedDialogs::message)
        .Field("middleButton", &ScriptedDialogs::middleButton)
        .Field("leftButton", &ScriptedDialogs::leftButton)
        .Field("rightButton", &ScriptedDialogs::rightButton)
        .Field("progressText", &ScriptedDialogs::progressText)
        .Field("toastConfig", &ScriptedDialogs::toastConfig)
        .Field("toastType", &ScriptedDialogs::toastType)
        .Field("toastArguments", &ScriptedDialogs::toastArguments)
        .Field("preferences", &ScriptedDialogs::preferences)
        .Field("settingsDialog", &ScriptedDialogs::settingsDialog)
        .Field("settingsConfig", &ScriptedDialogs::settingsConfig)
        .Field("settingsParent", &ScriptedDialogs::settingsParent)
        .Field("settingsPanel", &ScriptedDialogs::settingsPanel)
        .Field("languages", &ScriptedDialogs::languages)
        .Field("templates", &ScriptedDialogs::templates)
        .Field("calls", &ScriptedDialogs::calls);
}

// The order matters: texts and language rows go in before the settings dialog is made and shown.
// The messenger comes last because its guards return early, so a step added after them would be
// skipped in a scene without a toast.
void ScriptedDialogs::Awake() {
    korv::LocalizationStore::Texts table;
    for (const std::string& line : texts) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            Log::Error("ScriptedDialogs of '" + gameObject()->Path() + "': text without '=': " + line);
            continue;
        }
        // The split is at the first '=', so a text may hold more of them: "a=b=c" gives the key
        // "a" and the text "b=c".
        table.Set(line.substr(0, equals), line.substr(equals + 1));
    }
    // An empty list leaves the current texts alone. A list whose lines were all rejected still
    // installs its empty table.
    if (!texts.empty()) korv::LocalizationStore::SetCurrent(language, std::move(table));
    MessageBox::SetInstance(messageBox.get());
    ProgressDialogUI::SetInstance(progressDialog.get());
    FillLanguages();
    OpenSettingsDialog();
    MakeTemplates();
    if (toastConfig.empty() || !toastView) return;
    const auto* config = Resources::Load<KorvaneCommon::NewUI::PopupMessagerConfig>(toastConfig);
    if (!config) {
        Log::Error("ScriptedDialogs of '" + gameObject()->Path() + "': no messenger configuration '" + toastConfig + "'");
        return;
    }
    messenger_ = std::make_unique<KorvaneCommon::NewUI::PopupMessagerController>(toastView.get(), config);
}

// Preferences are stored before the check for an empty settingsDialog, so they take effect even in
// a scene that opens no dialog.
void ScriptedDialogs::OpenSettingsDialog() {
    for (const std::string& line : preferences) {
        const size_t equals = line.find('=');
        try {
            // Throwing here sends a line without '=' through the same catch as a number the parser
            // rejects. Either way only that line is lost, and the loop goes on.
            if (equals == std::string::npos) throw korv::FormatException("no '='");
            korv::Preferences::Current().SetInt(line.substr(0, equals), korv::ParseInt32(line.substr(equals + 1)));
        } catch (const korv::FormatException&) {
            Log::Error("ScriptedDialogs of '" + gameObject()->Path() + "': preference is not key=number: " + line);
        }
    }
    if (settingsDialog.empty()) return;
    const auto* dialogTemplate = Resources::Load<GameObject>(settingsDialog);
    const auto* config = Resources::Load<SettingsConfig>(settingsConfig);
    // Both assets are checked before anything is instantiated, so a failure leaves no half-made
    // dialog and settings_ stays null.
    if (!dialogTemplate || !config) {
        Log::Error("ScriptedDialogs of '" + gameObject()->Path() + "': no settings dialog '" + settingsDialog +
                   "' or configuration '" + settingsConfig + "'");
        return;
    }
    GameObject* dialog = Instantiate(dialogTemplate, settingsParent.get());
    // The copy is switched off before the controller gets its view, and Show is called only after
    // Init. The panel is picked last, on a dialog already shown.
    dialog->SetActive(false);
    settings_ = std::make_unique<KorvaneCommon::UI::SettingsDialogController>();
    settings_->Init(dialog->GetComponent<KorvaneCommon::UI::SettingsDialogView>(), config);
    settings_->Show();
    settings_->ShowSettingsPanel(static_cast<SettingsPanelType>(settingsPanel));
}

void ScriptedDialogs::FillLanguages() {
    int32_t id = 0;
    for (const std::string& line : languages) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            Log::Error("ScriptedDialogs of '" + gameObject()->Path() + "': language without '=': " + line);
            continue;
        }
        ValuesMap row;
        // The id grows only for accepted lines: "A=x", "bad", "B=y" give ids 1 and 2 with no gap.
        row.Set("id", ++id);
        row.Set("name", line.substr(0, equals));
        row.Set("localized_name", line.substr(equals + 1));
        KorvaneServer::GameData::LanguagesDB::Instance().AddItem(row);
    }
}

// A path that does not load adds nothing to made_, so Start meets only templates that were really
// made. They share the settings dialog's parent.
void ScriptedDialogs::MakeTemplates() {
    for (const std::string& path : templates) {
        const auto* made = Resources::Load<GameObject>(path);
        if (!made) {
            Log::Error("ScriptedDialogs of '" + gameObject()->Path() + "': no template '" + path + "'");
            continue;
        }
        GameObject* instance = Instantiate(made, settingsParent.get());
        made_.push_back(instance);
    }
}

// Each call goes to all templates before the next call starts: calls a, b on templates X, Y run as
// a on X, a on Y, b on X, b on Y. The reference is tested again before each send, because an
// earlier message runs handlers that may change the scene.
void ScriptedDialogs::Start() {
    for (const std::string& call : calls) {
        for (const Ref<GameObject>& made : made_) {
            if (made) made->BroadcastMessage(call, {}, SendMessageOptions::DontRequireReceiver);
        }
    }
}

void ScriptedDialogs::OnDestroy() {
    // settings_ is null when no dialog was asked for or its assets did not load.
    if (settings_) settings_->Dispose();
}

// The frame is compared for equality, so the shows happen once, and not at all if this component
// is not updated on that frame. Each show depends only on its own text or on messenger_, so
// leaving one out does not affect the others.
void ScriptedDialogs::Update() {
    if (showAtFrame <= 0 || Time::frameCount() != showAtFrame) return;
    if (!progressText.empty()) ProgressDialogUI::ShowProgress(progressText, true);
    if (!message.empty()) MessageBox::ShowMessage(true, message, middleButton, nullptr, leftButton, nullptr, rightButton, nullptr);
    if (messenger_)
        messenger_->ShowPopupMessage(static_cast<KorvaneCommon::NewUI::PopupMessageType>(toastType), toastArguments);
}

}  // namespace korv::engine::tool
