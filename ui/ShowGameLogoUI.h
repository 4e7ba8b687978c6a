#pragma once
// The start-up logo: ShowLogo starts the internet check, makes sure the
// notifications manager exists and plays the logo, or, on a device with
// 768 MB of memory or less, shows the apology instead. The logo clip's end
// event raises OnLogoShown; destroying the logo drops every subscriber.

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"

namespace KorvaneCommon::UI {

class ShowGameLogoUI : public korv::engine::Behaviour {
public:
    static constexpr const char* ANIMATE_LOGO_TRIGGER = "AnimateLogo";
    static constexpr int APOLOGY_MEMORY_MB = 768;

    using LogoShownHandler = korv::Event<>;
    LogoShownHandler OnLogoShown;

    // Set in the scene.
    korv::engine::Ref<korv::engine::Animator> _logoAnimator;
    korv::engine::Ref<korv::engine::GameObject> _apologizeDialog;

    void ShowLogo();
    // Shows the apology and answers true on a device with 768 MB of memory or less.
    bool NeedApologiseToUser();
    // The end event of the logo clip.
    void OnLogoAnimationEnds() { OnLogoShown.Invoke(); }
    void OnDestroy() override { OnLogoShown.Clear(); }

    static void RegisterType();
};

}  // namespace KorvaneCommon::UI
