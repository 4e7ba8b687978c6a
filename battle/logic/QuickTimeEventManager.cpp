/*
 * Runs the rage tapping event as a chain of states: slow-motion fade in, tapping, a delay, a
 * pause, fade out. StartQte sets the first state and enables the component; Update then advances
 * it and disables the component once the state is None again. A step's length is the real time
 * since _realTime, so a time scale of 0 can't stall the event. One _timer serves the fades, the
 * tapping and the delay and is zeroed as each begins. The pause has no time limit: it ends once
 * _unpause is set.
 */
#include "battle/logic/QuickTimeEventManager.h"

#include <algorithm>
#include <cmath>

#include "battle/GameLogic.h"
#include "battle/logic/UIQuickTimeEvent.h"
#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "engine/maths/AnimationCurveField.h"
#include "engine/maths/Mathf.h"
#include "engine/render/AssetFields.h"
#include "engine/render/Camera.h"
#include "battle/BattleHud.h"
#include "hud/RageBarUI.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/effects/QuickTimeEventScreenEffectsController.h"
#include "ui/PlayAudioOnEvent.h"
#include "ui/SettingsUI.h"

namespace engine = korv::engine;
using engine::Time;

void QuickTimeEventManager::RegisterType() {
    // Registers the scene-set fields only; state, timers and the listener are left out and start
    // from their member defaults.
    engine::ComponentTypes::Register<QuickTimeEventManager>(SINGLETON_NAME)
        .Field("fadeCurve", &QuickTimeEventManager::fadeCurve)
        .Field("slowMotionFadeInDuration", &QuickTimeEventManager::slowMotionFadeInDuration)
        .Field("slowMotionFadeOutDuration", &QuickTimeEventManager::slowMotionFadeOutDuration)
        .Field("quickTimeEventDuration", &QuickTimeEventManager::quickTimeEventDuration)
        .Field("afterQuickTimeEventDelay", &QuickTimeEventManager::afterQuickTimeEventDelay)
        .Field("slowMotionTimeScale", &QuickTimeEventManager::slowMotionTimeScale)
        .Field("qteScreenPrefab", &QuickTimeEventManager::qteScreenPrefab)
        .Field("fadeInSound", &QuickTimeEventManager::fadeInSound)
        .Field("fadeOutSound", &QuickTimeEventManager::fadeOutSound)
        .Field("testFadeIn", &QuickTimeEventManager::testFadeIn)
        .Field("testFadeOut", &QuickTimeEventManager::testFadeOut);
}

engine::AnimationCurve QuickTimeEventManager::DefaultFadeCurve() {
    // Both slopes are 1 over a rise of 1, so the default fade is linear: factor 0.5 gives 0.5.
    return engine::AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}});
}

namespace {

KorvaneCommon::UI::RageBarUI* HudRageBar() {
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    return battle ? battle->GetRageBar() : nullptr;
}

}  // namespace

UIQuickTimeEvent* QuickTimeEventManager::screen() const {
    // Until the screen is made the field names the template, which is never opened itself.
    UIQuickTimeEvent* screen = qteScreenPrefab.get();
    return screen && screen->gameObject()->scene() ? screen : nullptr;
}

QuickTimeEventScreenEffectsController* QuickTimeEventManager::screenEffectsController() const {
    return _screenEffectsController.get();
}

void QuickTimeEventManager::Awake() {
    korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    if (battle == nullptr) return;
    // The screen is made under the HUD's quick-time root; without a HUD the template stays as it
    // is and the event runs without its screen.
    korv::client::GameUI* hud = battle->GetGameUI();
    engine::Transform* root = hud ? hud->QTERoot() : nullptr;
    if (UIQuickTimeEvent* screenTemplate = qteScreenPrefab.get(); root && screenTemplate) {
        engine::GameObject* made = gameObject()->world().Instantiate(screenTemplate->gameObject(), root);
        qteScreenPrefab = made->GetComponent<UIQuickTimeEvent>();
        made->SetActive(false);
    }
    // Looked up once and kept, so a main camera that appears later gives no screen effects.
    if (engine::Camera* camera = engine::Camera::main())
        _screenEffectsController = camera->gameObject()->GetComponent<QuickTimeEventScreenEffectsController>();
}

bool QuickTimeEventManager::StartQte(int32_t openedRageValue, bool isPrepairedFromServerEvent) {
    if (_state != State::None) return false;
    _qteDuration = quickTimeEventDuration;
    _openedRageValue = openedRageValue;
    korv::client::GameLogic* game = korv::client::GameLogic::Get();
    if (game) game->ResetGameSpeed(true, false);
    // A server-prepared event leaves _state at None, so the next Update normally just disables the
    // component again.
    if (isPrepairedFromServerEvent) {
        if (game) game->SetUnitControlsVisible(false, false);
    } else {
        PrepareSlowMotion(slowMotionFadeInDuration, true);
        PlayInterfaceSound(fadeInSound.get());
        _state = State::SlowMotionFadeIn;
        // Cleared on start so that an Unpause left from an earlier event can't skip this one's
        // pause. One that comes later counts even before the pause is reached.
        _unpause = false;
    }
    SetEnabled(true);
    return true;
}

void QuickTimeEventManager::Update() {
    if (testFadeIn) {
        testFadeIn = false;
        // An accepted StartQte clears this flag, so the event started here waits in Pause for
        // testFadeOut or Unpause. If an event already runs, the call is refused and the flag
        // releases that event's pause.
        _unpause = true;
        StartQte(0, false);
    }
    if (testFadeOut) {
        testFadeOut = false;
        _unpause = true;
    }
    if (_state == State::None) {
        SetEnabled(false);
        return;
    }
    const float dt = Time::realtimeSinceStartup() - _realTime;
    switch (_state) {
        case State::SlowMotionFadeIn:
            if (!UpdateSlowMotion(dt)) {
                _state = State::Qte;
                _timer = 0;
                if (UIQuickTimeEvent* ui = screen()) ui->Prepare(200, _qteDuration, _openedRageValue);
                // The bar keeps this fill time until RestoreFillDuration at the end of the
                // tapping, so the two calls must stay paired.
                if (KorvaneCommon::UI::RageBarUI* bar = HudRageBar()) bar->SetCustomFillDuration(_qteDuration);
            }
            break;
        case State::Qte:
            _timer += dt;
            // With 3 seconds, a timer raised to exactly 3 by OnQuickTimeEventEnd doesn't pass yet;
            // the next step adds its dt and does.
            if (_timer > _qteDuration) {
                _state = State::AfterQteDelay;
                _timer = 0;
                if (KorvaneCommon::UI::RageBarUI* bar = HudRageBar()) bar->RestoreFillDuration();
            }
            break;
        case State::AfterQteDelay:
            _timer += dt;
            if (_timer > afterQuickTimeEventDelay) {
                // Stops game time entirely. The first fade-out step sets the scale from the curve
                // again, so time resumes from about slowMotionTimeScale, not from 0.
                Time::SetTimeScale(0);
                _state = State::Pause;
            }
            break;
        case State::Pause:
            if (_unpause) {
                if (UIQuickTimeEvent* ui = screen()) ui->Unpause();
                PrepareSlowMotion(slowMotionFadeOutDuration, false);
                _state = State::SlowMotionFadeOut;
                PlayInterfaceSound(fadeOutSound.get());
            }
            break;
        case State::SlowMotionFadeOut:
            if (!UpdateSlowMotion(dt)) {
                _state = State::None;
                HideUnitControlsAndResetSpeed();
            }
            break;
        case State::None:
            break;
    }
    _realTime = Time::realtimeSinceStartup();
}

void QuickTimeEventManager::PrepareSlowMotion(float duration, bool fadeIn) {
    _duration = duration;
    _factor = fadeIn ? 0.0f : 1.0f;
    // Change of _factor per real second: a duration of 0.5 gives 2, or -2 when fading out. A
    // duration of 0 gives an infinity, which UpdateSlowMotion handles.
    _amountPerDelta = fadeIn ? 1 / duration : -1 / duration;
    _timer = 0;
    _realTime = Time::realtimeSinceStartup();
    SetScreenEffectStage(fadeIn ? 0 : 1, false);
    if (SoundManager::IsExists()) SoundManager::Instance()->SlowMotion(duration, fadeIn);
}

bool QuickTimeEventManager::UpdateSlowMotion(float dt) {
    _timer += dt;
    float delta = _amountPerDelta * dt;
    // A fade of no length (an infinite speed) over a step of no time jumps to its end.
    if (std::isnan(delta)) delta = _amountPerDelta;
    _factor = std::clamp(_factor + delta, 0.0f, 1.0f);
    const float a = fadeCurve.Evaluate(_factor);
    // Blends normal speed with slow motion: at a scale of 0.03, a = 0.5 gives 0.5 + 0.015 = 0.515
    // and a = 1 gives 0.03.
    Time::SetTimeScale((1 - a) + a * slowMotionTimeScale);
    return _timer < _duration;
}

// Stages 0 and 1 come with the two fades and ignore xray. Stage 2 is reached only through
// RestoreScreenEffects, so the end of the fade out doesn't ask for the level's own colours by
// itself.
void QuickTimeEventManager::SetScreenEffectStage(int stage, bool xray) {
    QuickTimeEventScreenEffectsController* effects = screenEffectsController();
    if (!effects) return;
    switch (stage) {
        case 0:
            effects->GoToGrayscale(slowMotionFadeInDuration);
            break;
        case 1:
            effects->GoFromGrayScaleToSaturation(slowMotionFadeOutDuration);
            break;
        default:
            effects->GoFromSaturation(xray);
            break;
    }
}

void QuickTimeEventManager::OnQuickTimeEventEnd(float finalPercent) {
    // The listener is called in any state, even with no event running; the raised timer then has
    // no effect, as PrepareSlowMotion zeroes it at the next start.
    if (_timer < _qteDuration) _timer = _qteDuration;
    if (_listener) _listener->OnQuickTimeEventEnd(finalPercent);
}

void QuickTimeEventManager::Unpause() { _unpause = true; }

void QuickTimeEventManager::RestoreScreenEffects(bool xray) { SetScreenEffectStage(2, xray); }

void QuickTimeEventManager::PlayInterfaceSound(engine::AudioClip* clip) const {
    if (!KorvaneCommon::UI::SettingsUI::IsSoundMuted()) KorvaneCommon::UI::PlayAudioOnEvent::PlaySound(clip, 1, 1);
}

void QuickTimeEventManager::HideUnitControlsAndResetSpeed() const {
    korv::client::GameLogic* game = korv::client::GameLogic::Get();
    if (!game) return;
    game->SetUnitControlsVisible(false, false);
    game->ResetGameSpeed(true, false);
}
