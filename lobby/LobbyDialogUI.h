#pragma once
// A lobby dialog that the back key closes: registered with the back-key
// router as a pop-up while its object is active.

#include "engine/Component.h"

namespace KorvaneCommon::UI {

class LobbyDialogUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    void OnEnable() override;
    void OnDisable() override;
    // The close button.
    void OnCloseClick();
};

}  // namespace KorvaneCommon::UI
