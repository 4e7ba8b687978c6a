/*
 * Finishes a card's hand-off in a single Update: MoveGhost only raises a flag, and the next Update
 * places the ghost image, restores its colour, hides it and lowers the flag.
 */
#include "hud/GhostCardController.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void GhostCardController::RegisterType() {
    engine::ComponentTypes::Register<GhostCardController>("GhostCardController")
        .Field("_initialPoint", &GhostCardController::_initialPoint)
        .Field("_endPosition", &GhostCardController::_endPosition)
        .Field("_ghostImage", &GhostCardController::_ghostImage);
}

void GhostCardController::Awake() {
    // Update writes this colour back at the end of a move; without an image the white default
    // stays.
    if (_ghostImage) _initialColor = _ghostImage->color;
    _isMoving = false;
    HideGhost();
}

void GhostCardController::Update() {
    if (!_isMoving) return;
    // The whole hand-off in this one frame: the ghost ends at the end anchor, hidden.
    if (_ghostImage) {
        if (_endPosition) _ghostImage->transform()->SetPosition(_endPosition->position());
        _ghostImage->color = _initialColor;
    }
    HideGhost();
    // Lowered even when the image or the anchor is unset, so a HUD that waits on IsMoving is not
    // held up by a missing link.
    _isMoving = false;
}

void GhostCardController::HideGhost() {
    if (_ghostImage) _ghostImage->SetEnabled(false);
}

}  // namespace KorvaneCommon::UI
