#include "ScriptedDialogs.h"

#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "engine/FieldCodecList.h"
#include "engine/Resources.h"
#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"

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
        .Field("toastArguments", &ScriptedDialogs::toastArguments);
}

void ScriptedDialogs::Awake() {
    korv::LocalizationStore::Texts table;
    for (const std::string& line : texts) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            Log::Error("ScriptedDialogs of '" + gameObject()->Path() + "': text without '=': " + line);
            continue;
        }
        table.Set(line.substr(0, equals), line.substr(equals + 1));
    }
    if (!texts.empty()) korv::LocalizationStore::SetCurrent(language, std::move(table));
    MessageBox::SetInstance(messageBox.get());
    ProgressDialogUI::SetInstance(progressDialog.get());
    if (toastConfig.empty() || !toastView) return;
    const auto* config = Resources::Load<KorvaneCommon::NewUI::PopupMessagerConfig>(toastConfig);
    if (!config) {
        Log::Error("ScriptedDialogs of '" + gameObject()->Path() + "': no messenger configuration '" + toastConfig + "'");
        return;
    }
    messenger_ = std::make_unique<KorvaneCommon::NewUI::PopupMessagerController>(toastView.get(), config);
}

void ScriptedDialogs::Update() {
    if (showAtFrame <= 0 || Time::frameCount() != showAtFrame) return;
    if (!progressText.empty()) ProgressDialogUI::ShowProgress(progressText, true);
    if (!message.empty()) MessageBox::ShowMessage(true, message, middleButton, nullptr, leftButton, nullptr, rightButton, nullptr);
    if (messenger_)
        messenger_->ShowPopupMessage(static_cast<KorvaneCommon::NewUI::PopupMessageType>(toastType), toastArguments);
}

}  // namespace korv::engine::tool
