#include "shell/ClientTypes.h"

#include "battle/scene/QuestObject.h"
#include "shell/AndroidPermissionsManager.h"
#include "shell/ShellTypes.h"
#include "shell/UGUIAssetBundlesDownloader.h"
#include "ui/ShowHideUI.h"
#include "ui/UILocalize.h"

void RegisterClientTypes() {
    ShellTypes::Register();
    AndroidPermissionsManager::RegisterType();
    UGUIAssetBundlesDownloader::RegisterType();
    KorvaneCommon::UI::ShowHideUI::RegisterType();
    KorvaneCommon::UI::UILocalize::RegisterType();
    QuestObjects::QuestObject::RegisterType();
}
