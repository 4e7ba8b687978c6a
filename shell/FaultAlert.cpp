#include "shell/FaultAlert.h"

#include "core/LocalizationUtils.h"
#include "engine/World.h"
#include "engine/app/Application.h"
#include "engine/platform/NativeDialogs.h"
#include "shell/LocalTranslations.h"

namespace engine = korv::engine;

namespace {

// A fault can come before the tables (and their texts) are loaded: the
// built-in translations first, then the tables' text.
std::string Text(const std::string& key) {
    std::string text;
    try {
        text = LocalTranslations::Instance().GetString(key);
    } catch (const std::exception&) {
        // A malformed asset (logged where it is read) gives no texts.
    }
    return text.empty() ? LocalizationUtils::LocalizeText(key) : text;
}

}  // namespace

void ShowFilesDamagedAlert() {
    engine::NativeDialogs::ShowAlert(Text("label_error"), Text("label_files_damaged"), {Text("button_ok")}, [](int) {
                                         engine::World::Current().Service<engine::ApplicationState>().quitRequested = true;
                                     });
}
