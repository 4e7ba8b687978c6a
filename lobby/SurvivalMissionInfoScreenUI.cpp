/*
 * Connects the survival window to the life of a lobby screen. CheckPrepared in the base calls
 * Prepare once, which fills the window and ties the frame's left button to OnBackClick; OnEnable
 * calls OnActivated after that, so the lists are filled before they are scrolled.
 */
#include "lobby/SurvivalMissionInfoScreenUI.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/ui/Selectable.h"
#include "lobby/Frame.h"
#include "lobby/SurvivalInfoWindow.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void SurvivalMissionInfoScreenUI::RegisterType() {
    SwitchableScreen::RegisterType();
    engine::ComponentTypes::Register<SurvivalMissionInfoScreenUI>("SurvivalMissionInfoScreenUI")
        .Base<SwitchableScreen>()
        .Field("_windowController", &SurvivalMissionInfoScreenUI::_windowController);
}

void SurvivalMissionInfoScreenUI::Prepare() {
    if (SurvivalInfoWindowController* controller = _windowController.get()) controller->Init();
    if (Frame* frame = GetFrameInstance())
        if (engine::Button* left = frame->LeftButton()) {
            const engine::Ref<SurvivalMissionInfoScreenUI> self(this);
            // Added once because Prepare runs once; a second run would make one press call
            // OnBackClick twice.
            left->onClick.AddListener([self] {
                if (SurvivalMissionInfoScreenUI* s = self.get()) s->OnBackClick();
            });
        }
}

void SurvivalMissionInfoScreenUI::OnActivated() {
    if (SurvivalInfoWindowController* controller = _windowController.get()) controller->ResetView();
}

}  // namespace KorvaneCommon::UI
