#include "shell/FaultAlert.h"

#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "engine/World.h"
#include "engine/app/Application.h"
#include "engine/platform/NativeDialogs.h"
#include "shell/LocalTranslations.h"

namespace engine = korv::engine;

// A fault can come before the tables (and their texts) are loaded: the
// built-in translations first, then the tables' text.
std::string FaultText(const std::string& key) {
    std::string text;
    try {
        text = LocalTranslations::Instance().GetString(key);
    } catch (const std::exception&) {
        // A malformed asset (logged where it is read) gives no texts.
    }
    return text.empty() ? LocalizationUtils::LocalizeText(key) : text;
}

void ShowFilesDamagedAlert() {
    engine::NativeDialogs::ShowAlert(FaultText("label_error"), FaultText("label_files_damaged"), {FaultText("button_ok")}, [](int) {
                                         engine::World::Current().Service<engine::ApplicationState>().quitRequested = true;
                                     });
}

void ShowAccountDamagedAlert(const std::string& problem, const std::string& keptAs, std::function<void()> onOk) {
    Log::Error(problem);
    engine::NativeDialogs::ShowAlert(FaultText("label_error"), korv::Format(FaultText("label_account_damaged"), keptAs),
                                     {FaultText("button_ok")}, [onOk = std::move(onOk)](int) {
                                         if (onOk) onOk();
                                     });
}
