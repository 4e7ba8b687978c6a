/*
 * Init resets the value and finds its targets, then Apply writes to them; Recursive selects the
 * renderer list or the single material `m`, so only one of the two is filled.
 */
#include "presentation/effects/fxAnimationProxy.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"

namespace engine = korv::engine;

void fxAnimationProxy::RegisterType() {
    engine::ComponentTypes::Register<fxAnimationProxy>(TYPE_NAME)
        .Field("paramName", &fxAnimationProxy::paramName)
        .Field("param", &fxAnimationProxy::param)
        .Field("paramDefault", &fxAnimationProxy::paramDefault)
        .Field("Recursive", &fxAnimationProxy::Recursive);
}

void fxAnimationProxy::Init() {
    param = paramDefault;
    if (Recursive) {
        CollectActiveRenderers(*gameObject(), ListOfRenderer);
    } else if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) {
        // The shared material is tested first, so a renderer without one leaves `m` as it was and
        // Apply skips it.
        if (renderer->sharedMaterial()) m = renderer->material();
    }
    Apply();
}

void fxAnimationProxy::Apply() {
    if (Recursive) SetFloatOnRenderers(ListOfRenderer, paramName, param);
    else if (engine::Material* material = m.get()) material->SetFloat(paramName, param);
}
