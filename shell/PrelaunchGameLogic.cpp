/*
 * Drives the launch as a chain: Start prepares the process and requests permissions, and the
 * granted callback then checks the build, reports the launch and loads the next scene. The
 * phone-state report runs beside this chain as a coroutine.
 */
#include "shell/PrelaunchGameLogic.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/AndroidPermissionsManager.h"
#include "shell/ApplicationWrapper.h"
#include "shell/StartupSteps.h"
#include "shell/UtilitesPlatform.h"

namespace engine = korv::engine;

void PrelaunchGameLogic::Start() {
    StartupSteps::PrepareProcess();
    const bool phoneStateNeeded = UtilitesPlatform::IsReadPhoneStatePermissionNesessary();
    // The extra permission is registered before AskForPermissions below, so that it is on the list
    // when the request is made.
    if (phoneStateNeeded)
        StartupSteps::PermissionsManager(*gameObject())
            .AddNecessaryPermission(AndroidPermissionsManager::AndroidPermission::READ_PHONE_STATE);
    StartCoroutine(ReportPhoneStatePermission(phoneStateNeeded));
    // The answer may come after this object is destroyed; the Ref then yields null and the launch
    // does not continue.
    StartupSteps::AskForPermissions(*gameObject(), [self = engine::Ref<PrelaunchGameLogic>(this)] {
        if (PrelaunchGameLogic* logic = self.get()) logic->OnPermissionsGranted();
    });
}

engine::Routine PrelaunchGameLogic::ReportPhoneStatePermission(bool needed) {
    co_await engine::WaitForEndOfFrame{};
    AnalyticsHelper::AskForPhoneStatePermission(needed);
}

void PrelaunchGameLogic::OnPermissionsGranted() {
    StartupSteps::CheckBuildVersion();
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnAppLaunch();
    ApplicationWrapper::LoadConnectionScene();
}

void PrelaunchGameLogic::RegisterType() { engine::ComponentTypes::Register<PrelaunchGameLogic>("PrelaunchGameLogic"); }
