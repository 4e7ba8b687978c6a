#pragma once
// One road piece between two mission buttons of the campaign map: a
// rectangle laid from one button towards the next, and its tinted picture.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace KorvaneCommon::UI {

class MapPathLine : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::RectTransform> _rectTransform;
    korv::engine::Ref<korv::engine::Image> _image;

    korv::engine::RectTransform* RectTransform() const { return _rectTransform.get(); }
    korv::engine::Image* Image() const { return _image.get(); }
};

}  // namespace KorvaneCommon::UI
