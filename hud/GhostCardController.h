#pragma once
// The hand-off of a card from the hand to the current-use panel: set moving,
// it completes within the next frame, whatever that frame's time, and the HUD
// shows the current-use panel once it no longer moves.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"

namespace korv::engine {
class Image;
class RectTransform;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class GhostCardController : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    Ref<korv::engine::RectTransform> _initialPoint, _endPosition;
    Ref<korv::engine::Image> _ghostImage;

    void Awake() override;
    void Update() override;
    void MoveGhost() { _isMoving = true; }
    void HideGhost();

    bool IsMoving() const { return _isMoving; }
    void SetIsMoving(bool value) { _isMoving = value; }

private:
    korv::engine::Color _initialColor = korv::engine::Color::white();
    bool _isMoving = false;
};

}  // namespace KorvaneCommon::UI
