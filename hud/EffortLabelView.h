#pragma once
// An effort number with its icon, its fade group and its counter.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/SmoothValue.h"

class SmoothValue;
namespace korv::engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace korv::engine

namespace KorvaneClient {

class EffortLabelView : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _effortText;
    korv::engine::Ref<korv::engine::Image> _effortIcon;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;
    korv::engine::Ref<SmoothValue> _smooth;

    korv::engine::Text* EffortText() const { return _effortText.get(); }
    korv::engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    SmoothValue* Smooth() const { return _smooth.get(); }
    // Shows or hides the label's own object.
    void SetVisible(bool visible);
};

}  // namespace KorvaneClient
