/*
 * Registers the two values set on the scene object; the renderer list is gathered at run time and
 * is not registered.
 */
#include "presentation/effects/fxAnimationProxyMultipleRange.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"

void fxAnimationProxyMultipleRange::RegisterType() {
    korv::engine::ComponentTypes::Register<fxAnimationProxyMultipleRange>(TYPE_NAME)
        .Field("paramName", &fxAnimationProxyMultipleRange::paramName)
        .Field("param", &fxAnimationProxyMultipleRange::param);
}
