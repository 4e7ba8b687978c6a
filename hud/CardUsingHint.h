#pragma once
// The one-line hint shown on the card being played.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Text;
}

namespace KorvaneCommon::UI {

class CardUsingHint : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::Text> _text;
    void SetText(const std::string& text);
};

}  // namespace KorvaneCommon::UI
