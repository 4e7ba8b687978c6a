/*
 * Ties the status row's links to the names under which its prefab supplies them; the unit
 * information panel's controller then fills each row through the header's accessors, testing each
 * for null.
 */
#include "hud/InitbarUnitInfoStatusView.h"

#include "engine/ComponentType.h"

namespace KorvaneClient {

void InitbarUnitInfoStatusView::RegisterType() {
    using V = InitbarUnitInfoStatusView;
    korv::engine::ComponentTypes::Register<V>("InitbarUnitInfoStatusView")
        .Field("_rectTransform", &V::_rectTransform)
        .Field("_statusIcon", &V::_statusIcon)
        .Field("_positiveNegativeBorder", &V::_positiveNegativeBorder)
        .Field("_statusText", &V::_statusText)
        .Field("_statusDurationText", &V::_statusDurationText)
        .Field("_statusTextBg", &V::_statusTextBg);
}

}  // namespace KorvaneClient
