/*
 * Makes the world text known to the component registry, binding each of its fields under the
 * member's own name.
 */
#include "engine/effects/TextMesh.h"

namespace korv::engine {

void TextMesh::RegisterType() {
    ComponentTypes::Register<TextMesh>("TextMesh")
        .Field("text", &TextMesh::text)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("richText", &TextMesh::richText)
        .Field("color", &TextMesh::color);
}

}  // namespace korv::engine
