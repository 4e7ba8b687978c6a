/*
 * Registers the road piece's rectangle and picture under their field names, so that scene data can
 * fill them.
 */
#include "lobby/MapPathLine.h"

#include "engine/ComponentType.h"

namespace KorvaneCommon::UI {

void MapPathLine::RegisterType() {
    korv::engine::ComponentTypes::Register<MapPathLine>("MapPathLine")
        .Field("_rectTransform", &MapPathLine::_rectTransform)
        .Field("_image", &MapPathLine::_image);
}

}  // namespace KorvaneCommon::UI
