#pragma once
// One status row of a unit information panel: its rectangle, the status icon
// with its sign-coloured border, the description, the remaining duration and
// the object behind the description.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace KorvaneClient {

class InitbarUnitInfoStatusView : public korv::engine::UIBehaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::RectTransform> _rectTransform;
    korv::engine::Ref<korv::engine::Image> _statusIcon;
    korv::engine::Ref<korv::engine::Image> _positiveNegativeBorder;
    korv::engine::Ref<korv::engine::Text> _statusText;
    korv::engine::Ref<korv::engine::Text> _statusDurationText;
    korv::engine::Ref<korv::engine::GameObject> _statusTextBg;

    korv::engine::RectTransform* RectTransform() const { return _rectTransform.get(); }
    korv::engine::Image* StatusIcon() const { return _statusIcon.get(); }
    korv::engine::Image* PositiveNegativeBorder() const { return _positiveNegativeBorder.get(); }
    korv::engine::Text* StatusText() const { return _statusText.get(); }
    korv::engine::Text* StatusDurationText() const { return _statusDurationText.get(); }
    korv::engine::GameObject* StatusTextBg() const { return _statusTextBg.get(); }
};

}  // namespace KorvaneClient
