/*
 * Starts the logo screen: it launches a connection check, calls up the notifications, and then
 * either triggers the logo animation or, on a device with little memory, shows the apology dialog
 * instead.
 */
#include "ui/ShowGameLogoUI.h"

#include <string>

#include "engine/ComponentType.h"
#include "engine/platform/SystemInfo.h"
#include "shell/DeviceInfo.h"
#include "shell/Notifications.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void ShowGameLogoUI::ShowLogo() {
    // The callback is empty: the check runs as its own coroutine and its result is not used here.
    StartCoroutine(DeviceInfo::CheckInternetConnection([](DeviceInfo::InternetStatus, const std::string&) {}));
    Notifications::Instance();
    if (NeedApologiseToUser()) return;
    if (engine::Animator* animator = _logoAnimator.get()) animator->SetTrigger(ANIMATE_LOGO_TRIGGER);
}

bool ShowGameLogoUI::NeedApologiseToUser() {
    // Memory exactly at the limit still gets the apology.
    if (engine::SystemInfo::systemMemorySize() > APOLOGY_MEMORY_MB) return false;
    UIUtils::SetActive(_apologizeDialog.get(), true);
    return true;
}

void ShowGameLogoUI::RegisterType() {
    engine::ComponentTypes::Register<ShowGameLogoUI>("ShowGameLogoUI")
        .Field("_logoAnimator", &ShowGameLogoUI::_logoAnimator)
        .Field("_apologizeDialog", &ShowGameLogoUI::_apologizeDialog)
        .Message("OnLogoAnimationEnds", &ShowGameLogoUI::OnLogoAnimationEnds);
}

}  // namespace KorvaneCommon::UI
