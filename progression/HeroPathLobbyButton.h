#pragma once
// The main lobby's hero path button: the tournament's button picture and its
// countdown, hidden without a running (or still shown) tournament; a click
// builds and opens the hero path.

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace korv::engine

namespace KorvaneServer::GameData {
class PersonalTournamentState;
}
class WebImageLoader;

namespace KorvaneCommon::UI {

class UITimer;

class HeroPathLobbyButton : public korv::engine::Behaviour {
public:
    static void RegisterType();
    HeroPathLobbyButton();
    ~HeroPathLobbyButton() override;

    // The state is copied: the countdown's end builds the button again from it.
    void Setup(const KorvaneServer::GameData::PersonalTournamentState* state);
    void OnButtonClick();
    void Awake() override;

    // Set in the scene.
    korv::engine::Ref<korv::engine::GameObject> _loadingDecor;
    korv::engine::Ref<korv::engine::Image> _buttonImage;
    korv::engine::Ref<UITimer> _timer;
    korv::engine::Ref<WebImageLoader> _imageLoader;
    korv::engine::Ref<korv::engine::Button> _button;

private:
    std::unique_ptr<korv::engine::Sprite> _buttonSprite;
};

}  // namespace KorvaneCommon::UI
