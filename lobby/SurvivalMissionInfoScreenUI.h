#pragma once
// The survival mode screen: the wave list and chance rewards of its window
// controller, built once when the screen is prepared; every showing only
// scrolls both lists back to the top. Its back button closes the screen.

#include "engine/Object.h"
#include "lobby/SwitchableScreen.h"

namespace KorvaneCommon::UI {

class SurvivalInfoWindowController;

class SurvivalMissionInfoScreenUI : public SwitchableScreen {
public:
    static void RegisterType();

    korv::engine::Ref<SurvivalInfoWindowController> _windowController;

    SwitchableScreenTypes ScreenType() const override { return SwitchableScreenTypes::SURVIVAL_MISSION; }
    void Prepare() override;
    // Scrolls the lists to the top; the base's showing (the server's special message) is left out.
    void OnActivated() override;
};

}  // namespace KorvaneCommon::UI
