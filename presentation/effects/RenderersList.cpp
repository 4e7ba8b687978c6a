/*
 * Registers the renderer list as a scene field; the class adds no behaviour.
 */
#include "presentation/effects/RenderersList.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"

void RenderersList::RegisterType() {
    korv::engine::ComponentTypes::Register<RenderersList>(TYPE_NAME).Field("renderers", &RenderersList::renderers);
}
