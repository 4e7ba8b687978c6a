/*
 * Both pieces fetch a picture through a WebImageLoader and settle when it arrives: with a texture
 * they show it, without one they deactivate themselves. For the poster, the controller decides
 * whether to announce a season, stores its number in Preferences and queues itself with
 * DialogsManager; the view fills in texts, loads the background and fades. The view reports a
 * failed picture through OnShowError, and both that and the button click end in InvokeHideAction,
 * which raises OnDialogHide. Callbacks hold a Ref to their owner and test it before use, since
 * they may run after the owner is gone.
 */
#include "progression/BattlePassLobbyPieces.h"

#include <utility>

#include "core/LocalizationUtils.h"
#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyUI.h"
#include "protocol/messages/responses/BattlePassData.h"
#include "protocol/session/ServerRequest.h"
#include "shell/WebImageLoader.h"
#include "ui/DialogsManager.h"
#include "ui/GameButtonUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

namespace {

// The texture must not be null, as its size is read at once; both callers return early on a null
// texture before they get here.
std::unique_ptr<engine::Sprite> WholeTextureSprite(engine::Texture2D* texture) {
    return engine::Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0, 0});
}

// Loads a picture of the battle pass's group when the loader can run; otherwise tells of no picture.
void LoadBattlePassPicture(WebImageLoader* loader, const std::string& key,
                           std::function<void(engine::Texture2D*)> arrived) {
    // On this path the callback runs before the function returns, so callers must have everything
    // ready that their failure handling relies on.
    if (!loader || !loader->gameObject()->activeInHierarchy()) {
        arrived(nullptr);
        return;
    }
    loader->StartCoroutine(loader->GetTexture(key, std::move(arrived), BattlePassButton::IMAGES_GROUP));
}

}  // namespace

// ---- the lobby button ----

void BattlePassButton::RegisterType() {
    engine::ComponentTypes::Register<BattlePassButton>("BattlePassButton")
        .Field("_loadingObject", &BattlePassButton::_loadingObject)
        .Field("_seasonText", &BattlePassButton::_seasonText)
        .Field("_battlePassButtonImage", &BattlePassButton::_battlePassButtonImage)
        .Field("_imageLoader", &BattlePassButton::_imageLoader);
}

// Constructor and destructor are defined here because the header only forward-declares Sprite, and
// the unique_ptr needs the complete type to delete it.
BattlePassButton::BattlePassButton() = default;
BattlePassButton::~BattlePassButton() = default;

void BattlePassButton::Setup(const std::string& imageName, int32_t season) {
    if (engine::GameObject* loading = _loadingObject.get()) loading->SetActive(true);
    // Activated before the loader is tested, so a loader sitting on or under this object can count
    // as active in the hierarchy. If the picture cannot be loaded, OnIconLoaded switches the
    // object off again.
    gameObject()->SetActive(true);
    if (engine::Text* text = _seasonText.get())
        text->SetText(LocalizationUtils::LocalizeText("battle_pass_season_number_lable", {season}));
    const engine::Ref<BattlePassButton> self(this);
    LoadBattlePassPicture(_imageLoader.get(), imageName + "_icon", [self](engine::Texture2D* texture) {
        if (BattlePassButton* s = self.get()) s->OnIconLoaded(texture);
    });
}

void BattlePassButton::OnIconLoaded(engine::Texture2D* texture) {
    if (!texture) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // The image is handed a bare pointer, so _sprite stays the owner and must live as long as the
    // icon is shown. A later icon replaces the sprite here and the image is pointed at the new one
    // right after.
    _sprite = WholeTextureSprite(texture);
    if (engine::Image* image = _battlePassButtonImage.get()) image->overrideSprite = _sprite.get();
    if (engine::GameObject* loading = _loadingObject.get()) loading->SetActive(false);
}

// ---- the start poster ----

void BattlePassStartPosterView::RegisterType() {
    engine::ComponentTypes::Register<BattlePassStartPosterView>("BattlePassStartPosterView")
        .Field("_goToBattlePassButton", &BattlePassStartPosterView::_goToBattlePassButton)
        .Field("_canvasGroup", &BattlePassStartPosterView::_canvasGroup)
        .Field("_poster", &BattlePassStartPosterView::_poster)
        .Field("_imageLoader", &BattlePassStartPosterView::_imageLoader)
        .Field("_battlePassLable", &BattlePassStartPosterView::_battlePassLable)
        .Field("_battlePassSeasonText", &BattlePassStartPosterView::_battlePassSeasonText)
        .Field("_battlePassDescrition", &BattlePassStartPosterView::_battlePassDescrition);
}

// Defined here for the same reason as in BattlePassButton: _sprite needs the complete Sprite type.
BattlePassStartPosterView::BattlePassStartPosterView() = default;
BattlePassStartPosterView::~BattlePassStartPosterView() = default;

GameButtonUI* BattlePassStartPosterView::GoToBattlePassButton() const { return _goToBattlePassButton.get(); }

void BattlePassStartPosterView::ShowPoster(const BattlePassData& season) {
    std::string background;
    // The picture key comes from the season held by ServerRequest, not from the argument. A
    // missing or empty key is replaced by the default in that held data itself, so later readers
    // see the default too.
    if (auto& held = KorvaneServer::ServerRequest::BattlePassData) {
        if (held->startSeasonPosterBgKey.value_or("").empty())
            held->startSeasonPosterBgKey = BattlePassStartPosterController::DEFAULT_POSTER_KEY;
        background = *held->startSeasonPosterBgKey;
    }
    // The text key comes from the season passed in, which stays unchanged: the fallback is only
    // chosen for this call.
    const std::string textKey = season.startSeasonPosterTextKey.value_or("").empty()
                                    ? BattlePassStartPosterController::DEFAULT_POSTER_TEXT_KEY
                                    : *season.startSeasonPosterTextKey;
    if (engine::Text* label = _battlePassLable.get())
        label->SetText(LocalizationUtils::LocalizeText("battle_pass_new_season_poster_lable"));
    if (engine::Text* text = _battlePassSeasonText.get())
        text->SetText(LocalizationUtils::LocalizeText("battle_pass_season_number_lable", {season.seasonNumber}));
    if (engine::Text* text = _battlePassDescrition.get()) text->SetText(LocalizationUtils::LocalizeText(textKey));
    if (background.empty() || !_poster) return;
    const engine::Ref<BattlePassStartPosterView> self(this);
    LoadBattlePassPicture(_imageLoader.get(), background, [self](engine::Texture2D* texture) {
        if (BattlePassStartPosterView* s = self.get()) s->OnPosterLoaded(texture);
    });
}

void BattlePassStartPosterView::OnPosterLoaded(engine::Texture2D* texture) {
    if (!texture) {
        // The view is deactivated before the event goes out, so listeners find the poster already
        // hidden when the controller reports the dialog closed.
        gameObject()->SetActive(false);
        OnShowError.Invoke();
        return;
    }
    gameObject()->SetActive(true);
    if (engine::CanvasGroup* group = _canvasGroup.get()) {
        // Any fade still running on the group is stopped first; otherwise a fade-out begun by
        // HidePoster would pull the alpha against this fade-in.
        engine::Tweens::Kill(group);
        engine::Tweens::FadeTo(group, 1, DEFAULT_ANIMATION_DURATION);
    }
    _sprite = WholeTextureSprite(texture);
    if (engine::Image* poster = _poster.get()) poster->overrideSprite = _sprite.get();
}

void BattlePassStartPosterView::HidePoster() {
    engine::CanvasGroup* group = _canvasGroup.get();
    // Without a canvas group there is nothing to fade, so the view goes at once. With one it stays
    // active for the 0.5 seconds of the fade.
    if (!group) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Tweens::Kill(group);
    const engine::Ref<BattlePassStartPosterView> self(this);
    engine::Tweens::FadeTo(group, 0, DEFAULT_ANIMATION_DURATION).OnComplete([self] {
        if (BattlePassStartPosterView* s = self.get()) s->gameObject()->SetActive(false);
    });
}

void BattlePassStartPosterController::RegisterType() {
    // _view is declared in a base class, so its member pointer has the base's type; the cast turns
    // it into one of this class.
    engine::ComponentTypes::Register<BattlePassStartPosterController>("BattlePassStartPosterController")
        .Field("_view", static_cast<engine::Ref<BattlePassStartPosterView> BattlePassStartPosterController::*>(
                            &BattlePassStartPosterController::_view));
}

void BattlePassStartPosterController::Init() {
    AbstractUIController::Init();
    BattlePassStartPosterView* view = _view.get();
    GameButtonUI* button = view ? view->GoToBattlePassButton() : nullptr;
    if (!button || !button->Button()) return;
    const engine::Ref<BattlePassStartPosterController> self(this);
    button->Button()->onClick.AddListener([self] {
        if (BattlePassStartPosterController* s = self.get()) s->ShowBattlePassScreen();
    });
}

void BattlePassStartPosterController::SetData(const BattlePassData& season, bool showPoster) {
    korv::Preferences& preferences = korv::Preferences::Current();
    // Only an equal number counts as handled: with 6 stored, season 7 passes and stores 7, and the
    // next call with 7 stops here. The number is stored before showPoster and the dialog manager
    // are looked at, so a season that arrives with showPoster false is used up as well and gets no
    // poster later.
    if (!season.IsActive() || preferences.GetInt(LAST_SEEN_SEASON_KEY, 0) == season.seasonNumber) return;
    preferences.SetInt(LAST_SEEN_SEASON_KEY, season.seasonNumber);
    preferences.Save();
    if (!showPoster || !DialogsManager::IsExists()) return;
    const engine::Ref<BattlePassStartPosterController> self(this);
    // The queue may open it later: it shows the season as it is now.
    auto shown = std::make_shared<BattlePassData>(season);
    DialogsManager::Instance()->TryShowDialog(this, [self, shown] {
        if (BattlePassStartPosterController* s = self.get()) s->ShowDialog(*shown);
    });
}

void BattlePassStartPosterController::ShowDialog(const BattlePassData& season) {
    BattlePassStartPosterView* view = _view.get();
    // With no view nothing could ever close the dialog, so it is reported hidden straight away.
    if (!view) {
        InvokeHideAction();
        return;
    }
    // The subscription must precede ShowPoster, because an inactive loader makes the view raise
    // OnShowError inside that very call. The flag keeps it to one listener while the dialog is
    // open.
    if (!_errorSubscribed) {
        const engine::Ref<BattlePassStartPosterController> self(this);
        _showErrorListener = view->OnShowError.Add([self] {
            if (BattlePassStartPosterController* s = self.get()) s->InvokeHideAction();
        });
        _errorSubscribed = true;
    }
    view->ShowPoster(season);
}

void BattlePassStartPosterController::ShowBattlePassScreen() {
    if (korv::client::LobbyUI::IsExists()) korv::client::LobbyUI::Instance()->OpenBattlePassScreen();
    // The fade only starts here; the dialog is reported hidden on the next line without waiting
    // for it to finish.
    if (BattlePassStartPosterView* view = _view.get()) view->HidePoster();
    InvokeHideAction();
}

void BattlePassStartPosterController::InvokeHideAction() {
    // The subscription is dropped and the flag cleared before the event is raised, so a handler
    // that opens this dialog again starts from a clean state and ShowDialog subscribes anew.
    if (_errorSubscribed) {
        if (BattlePassStartPosterView* view = _view.get()) view->OnShowError.Remove(_showErrorListener);
        _errorSubscribed = false;
    }
    OnDialogHide.Raise(this);
}

}  // namespace KorvaneCommon::UI
