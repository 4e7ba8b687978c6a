#pragma once
// A language's button: a game button with the language's flag.

#include "engine/Object.h"
#include "ui/GameButtonUI.h"

namespace korv::engine {
class Image;
}

namespace KorvaneCommon::UI {

class LanguageGameButtonUI : public GameButtonUI {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::Image> _flagImage;
    korv::engine::Image* FlagImage() const { return _flagImage.get(); }
};

}  // namespace KorvaneCommon::UI
