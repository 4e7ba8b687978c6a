#pragma once
// The header of a card: its effort cost and localised type on a background
// chosen by the card's action kind.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Image;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class CardHeaderUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _effortText;
    korv::engine::Ref<korv::engine::Text> _typeText;
    korv::engine::Ref<korv::engine::Image> _background;

    korv::engine::Image* Background() const { return _background.get(); }
    // The type (through the lookup when doLocalize) when there is a type label; the effort always.
    void SetText(bool doLocalize, const std::string& effortText, const std::string& typeText);
    // The background's sprite (a resource path).
    void SetBackground(const std::string& background);
};

}  // namespace KorvaneCommon::UI
