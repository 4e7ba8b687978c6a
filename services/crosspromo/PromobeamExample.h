#pragma once
// A demonstration of the cross-promotion banner: started, it makes the
// instance (game 278) and binds its two buttons to the banner's show and
// hide; Escape quits the application unless a message box is open.

#include <string>

#include "engine/Component.h"
#include "engine/ui/Selectable.h"

class PromobeamExample : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Button> ShowBanner;
    korv::engine::Ref<korv::engine::Button> HideBanner;

    void Start() override;
    void Update() override;
    // "show" or "hide".
    void BtnClicked(const std::string& name);
};
