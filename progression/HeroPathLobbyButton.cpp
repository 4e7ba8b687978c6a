/*
 * Keeps a lobby button in step with a tournament's time. Setup hides the button for a missing or
 * disabled tournament, or once the period after its end is over; otherwise it starts the
 * countdown, shows the button and requests its picture, which arrives later through a callback.
 * The countdown's end leads back into Setup, or hides the button in the period after the end. A
 * click rebuilds the hero path dialog before showing it.
 */
#include "progression/HeroPathLobbyButton.h"

#include <algorithm>
#include <climits>

#include "core/GameUtilsCore.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/economy/PersonalTournamentsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "progression/HeroPathDialog.h"
#include "shell/WebImageLoader.h"
#include "ui/UITimer.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::PersonalTournamentsDB;
using KorvaneServer::GameData::PersonalTournamentState;

void HeroPathLobbyButton::RegisterType() {
    engine::ComponentTypes::Register<HeroPathLobbyButton>("HeroPathLobbyButton")
        .Field("_loadingDecor", &HeroPathLobbyButton::_loadingDecor)
        .Field("_buttonImage", &HeroPathLobbyButton::_buttonImage)
        .Field("_timer", &HeroPathLobbyButton::_timer)
        .Field("_imageLoader", &HeroPathLobbyButton::_imageLoader)
        .Field("_button", &HeroPathLobbyButton::_button);
}

// Out of line for the sake of _buttonSprite, whose type the header only declares.
HeroPathLobbyButton::HeroPathLobbyButton() = default;
HeroPathLobbyButton::~HeroPathLobbyButton() = default;

void HeroPathLobbyButton::Awake() {
    if (!_button) return;
    const engine::Ref<HeroPathLobbyButton> self(this);
    _button->onClick.AddListener([self] {
        if (HeroPathLobbyButton* s = self.get()) s->OnButtonClick();
    });
}

void HeroPathLobbyButton::Setup(const PersonalTournamentState* state) {
    const auto* row = state ? PersonalTournamentsDB::TryGet(state->TournamentDataId) : nullptr;
    if (!row || !row->enabled) {
        UIUtils::SetActive(gameObject(), false);
        return;
    }
    const int64_t now = GameUtilsCore::CurrentServerTime() / 1000;
    int64_t left = state->EndTime / 1000 - now;
    const engine::Ref<HeroPathLobbyButton> self(this);
    std::function<void()> onEnd;
    if (left >= 0) {
        onEnd = [self, copy = *state] {
            if (HeroPathLobbyButton* s = self.get()) s->Setup(&copy);
        };
    } else {
        left += GameParameters::personalTournamentsEndTimeSec;
        // After the end, left is negative until the extra period is added: ended 30 seconds ago
        // with a period of 100 gives 70, with a period of 20 it gives -10 and the button goes.
        if (left < 0) {
            UIUtils::SetActive(gameObject(), false);
            return;
        }
        onEnd = [self] {
            if (HeroPathLobbyButton* s = self.get()) UIUtils::SetActive(s->gameObject(), false);
        };
    }
    if (UITimer* timer = _timer.get())
        timer->Show(now, static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX)), std::move(onEnd),
                    std::nullopt, "", false);
    // Comes before the loader check, because a loader placed below this object counts as active in
    // the hierarchy only once the object is.
    UIUtils::SetActive(gameObject(), true);
    if (_loadingDecor) UIUtils::SetActive(_loadingDecor.get(), true);
    WebImageLoader* loader = _imageLoader.get();
    if (!loader || !loader->gameObject()->activeInHierarchy()) return;
    auto arrived = [self](engine::Texture2D* texture) {
        HeroPathLobbyButton* s = self.get();
        if (!s || !texture) return;
        if (s->_loadingDecor) UIUtils::SetActive(s->_loadingDecor.get(), false);
        engine::Image* image = s->_buttonImage.get();
        if (!image) return;
        // The old sprite is freed by this assignment, so the image gets the new pointer in the
        // next statement, and its object is switched on last.
        s->_buttonSprite = engine::Sprite::Create(
            texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0.5f, 0.5f});
        image->overrideSprite = s->_buttonSprite.get();
        UIUtils::SetActive(image->gameObject(), true);
    };
    loader->StartCoroutine(loader->GetTexture(row->imageKey + "_btn", std::move(arrived), "hero_path"));
}

void HeroPathLobbyButton::OnButtonClick() {
    if (!korv::client::HeroPathDialog::IsExists()) return;
    korv::client::HeroPathDialog* dialog = korv::client::HeroPathDialog::Instance();
    // Setup has to come first: Show opens nothing unless the last Setup finished.
    dialog->Setup();
    dialog->Show();
}

}  // namespace KorvaneCommon::UI
