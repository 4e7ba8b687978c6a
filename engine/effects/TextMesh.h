#pragma once
// A text placed in the world: drawn by the text layout (rich-text tags as on
// the canvas) centred on the point where its object projects, its letters
// `characterSize` × `fontSize` / 10 world units high at that distance, in
// its colour (the alpha included). Nothing is drawn behind the camera.

#include <string>

#include "engine/Component.h"
#include "engine/maths/Color.h"

namespace korv::engine {

class TextMesh : public Behaviour {
public:
    static void RegisterType();

    std::string text;
    int fontSize = 10;
    float characterSize = 0.1f;
    bool richText = true;
    Color color = Color::white();
};

}  // namespace korv::engine
