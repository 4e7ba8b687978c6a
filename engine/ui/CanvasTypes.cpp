#include "engine/ui/CanvasTypes.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/LayoutGroup.h"

namespace korv::engine {

void RegisterCanvasTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RectTransform::RegisterType();
    Canvas::RegisterType();
    LayoutElement::RegisterType();
    HorizontalLayoutGroup::RegisterType();
    VerticalLayoutGroup::RegisterType();
    GridLayoutGroup::RegisterType();
    ContentSizeFitter::RegisterType();
    AspectRatioFitter::RegisterType();
}

}  // namespace korv::engine
