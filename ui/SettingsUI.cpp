#include "ui/SettingsUI.h"

#include "core/Log.h"
#include "protocol/session/ClientServices.h"

void SettingsUI::OpenGameStorePage() {
    if (gameStorePageUrl.empty()) {
        Log::Warning("SettingsUI.OpenGameStorePage: no store page address is set");
        return;
    }
    KorvaneServer::ClientServices::UrlOpener().OpenURL(gameStorePageUrl);
}
