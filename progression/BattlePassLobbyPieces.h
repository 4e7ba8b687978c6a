#pragma once
// The battle pass on the main lobby screen: the lobby button with the season's
// number and icon, and the season start poster, queued once per season number
// on this device and closed only by its button to the battle-pass screen.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/IDialogWindow.h"
#include "ui/UIBases.h"

class WebImageLoader;

namespace korv::engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
class Texture2D;
}  // namespace korv::engine

namespace KorvaneCommon {
class BattlePassData;
}

namespace KorvaneCommon::UI {

class GameButtonUI;

class BattlePassButton : public korv::engine::Behaviour {
public:
    static void RegisterType();
    static constexpr const char* IMAGES_GROUP = "battle_pass";
    korv::engine::Ref<korv::engine::GameObject> _loadingObject;
    korv::engine::Ref<korv::engine::Text> _seasonText;
    korv::engine::Ref<korv::engine::Image> _battlePassButtonImage;
    korv::engine::Ref<WebImageLoader> _imageLoader;

    BattlePassButton();
    ~BattlePassButton() override;
    // Shows the button while its icon (imageName + "_icon") loads; no icon hides it.
    void Setup(const std::string& imageName, int32_t season);

private:
    void OnIconLoaded(korv::engine::Texture2D* texture);
    std::unique_ptr<korv::engine::Sprite> _sprite;
};

class BattlePassStartPosterController;

class BattlePassStartPosterView : public AbstractUIView<BattlePassStartPosterController> {
public:
    static void RegisterType();
    static constexpr float DEFAULT_ANIMATION_DURATION = 0.5f;
    korv::engine::Ref<GameButtonUI> _goToBattlePassButton;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;
    korv::engine::Ref<korv::engine::Image> _poster;
    korv::engine::Ref<WebImageLoader> _imageLoader;
    korv::engine::Ref<korv::engine::Text> _battlePassLable;
    korv::engine::Ref<korv::engine::Text> _battlePassSeasonText;
    korv::engine::Ref<korv::engine::Text> _battlePassDescrition;
    // The poster's picture could not be shown.
    korv::Event<> OnShowError;

    BattlePassStartPosterView();
    ~BattlePassStartPosterView() override;
    GameButtonUI* GoToBattlePassButton() const;
    void ShowPoster(const BattlePassData& season);
    // Fades out, then deactivates.
    void HidePoster();

private:
    void OnPosterLoaded(korv::engine::Texture2D* texture);
    std::unique_ptr<korv::engine::Sprite> _sprite;
};

class BattlePassStartPosterController
    : public AbstractUIController<BattlePassStartPosterController, BattlePassStartPosterView>,
      public IDialogWindow {
public:
    static void RegisterType();
    static inline const std::string LAST_SEEN_SEASON_KEY = "last_seen_battle_pass_season";
    static constexpr const char* DEFAULT_POSTER_KEY = "BP_new_juggernaut";
    static constexpr const char* DEFAULT_POSTER_TEXT_KEY = "battle_pass_poster_text";

    // Binds the go-to button to the battle-pass screen.
    void Init() override;
    // A running season whose number was not handled yet is marked handled and,
    // with showPoster, queued with the lobby's dialogs.
    void SetData(const BattlePassData& season, bool showPoster);
    void ShowDialog(const BattlePassData& season);
    void ShowBattlePassScreen();

    korv::ListenerId AddOnDialogHide(HideHandler handler) override { return OnDialogHide.Add(std::move(handler)); }
    void RemoveOnDialogHide(korv::ListenerId id) override { OnDialogHide.Remove(id); }
    DialogHideEvent OnDialogHide;

private:
    void InvokeHideAction();
    korv::ListenerId _showErrorListener;
    bool _errorSubscribed = false;
};

}  // namespace KorvaneCommon::UI
