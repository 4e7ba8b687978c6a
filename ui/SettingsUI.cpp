#include "ui/SettingsUI.h"

#include "core/Log.h"
#include "core/Preferences.h"
#include "protocol/session/ClientServices.h"

void SettingsUI::OpenGameStorePage() {
    if (gameStorePageUrl.empty()) {
        Log::Warning("SettingsUI.OpenGameStorePage: no store page address is set");
        return;
    }
    KorvaneServer::ClientServices::UrlOpener().OpenURL(gameStorePageUrl);
}

bool SettingsUI::IsHasteAI() { return korv::Preferences::Current().GetInt(HASTE_AI_KEY, 0) == 1; }
