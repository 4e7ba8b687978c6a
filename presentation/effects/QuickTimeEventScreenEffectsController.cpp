/*
 * Runs timed fades of a grayscale effect and of a colour grade, one at a time. Each of the three
 * Go methods first stops the running fade, then starts a coroutine whose handle is kept in _fade,
 * with _fading telling whether it still runs. GoToGrayscale turns the listed effects off, and they
 * come back at the end of the fade that GoFromSaturation starts. The end of a grade fade also
 * moves a layer in or out of the main camera's view and switches this component on or off, which
 * decides whether LateUpdate keeps the two cameras together.
 */
#include "presentation/effects/QuickTimeEventScreenEffectsController.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/maths/AnimationCurveField.h"
#include "engine/render/AssetFields.h"

namespace engine = korv::engine;

void QuickTimeEventScreenEffectsController::RegisterType() {
    engine::ComponentTypes::Register<QuickTimeEventScreenEffectsController>(TYPE_NAME)
        .Field("disableEffects", &QuickTimeEventScreenEffectsController::disableEffects)
        .Field("grayscaleEffect", &QuickTimeEventScreenEffectsController::grayscaleEffect)
        .Field("bloodAndFxCamera", &QuickTimeEventScreenEffectsController::bloodAndFxCamera)
        .Field("fadeCurve", &QuickTimeEventScreenEffectsController::fadeCurve)
        .Field("startRampOffset", &QuickTimeEventScreenEffectsController::startRampOffset)
        .Field("rampOffset", &QuickTimeEventScreenEffectsController::rampOffset)
        .Field("grayscaleLut", &QuickTimeEventScreenEffectsController::grayscaleLut)
        .Field("qteLut", &QuickTimeEventScreenEffectsController::qteLut)
        .Field("whiteLut", &QuickTimeEventScreenEffectsController::whiteLut);
}

engine::AnimationCurve QuickTimeEventScreenEffectsController::DefaultFadeCurve() {
    return engine::AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}});
}

void QuickTimeEventScreenEffectsController::Awake() {
    _colorGrading = gameObject()->GetComponent<ColorGradingBase>();
    // Kept so that the fade out can return to the table that was set at the beginning.
    if (_colorGrading) _mainLut = _colorGrading->lutTexture;
    _mainCamera = engine::Camera::main();
}

void QuickTimeEventScreenEffectsController::LateUpdate() {
    if (!bloodAndFxCamera || !_mainCamera) return;
    engine::Transform* from = _mainCamera->gameObject()->transform();
    engine::Transform* to = bloodAndFxCamera->gameObject()->transform();
    to->SetPosition(from->position());
    to->SetRotation(from->rotation());
}

void QuickTimeEventScreenEffectsController::GoToGrayscale(float fadeInTime) {
    StopFade();
    // Tested after StopFade, so a call without the effect still ends a running fade.
    if (!grayscaleEffect) return;
    SetDisabledEffectsEnabled(false);
    grayscaleEffect->SetEnabled(true);
    _fade = StartCoroutine(FadeToGrayscale(fadeInTime));
}

void QuickTimeEventScreenEffectsController::GoFromGrayScaleToSaturation(float fadeOutTime) {
    StopFade();
    if (!grayscaleEffect) return;
    grayscaleEffect->SetEnabled(false);
    _fade = StartCoroutine(FadeGrade(fadeOutTime, true, false));
}

void QuickTimeEventScreenEffectsController::GoFromSaturation(bool xray) {
    StopFade();
    if (!grayscaleEffect) return;
    _fade = StartCoroutine(FadeGrade(SATURATION_FADEOUT_DURATION, false, xray));
}

engine::Routine QuickTimeEventScreenEffectsController::FadeToGrayscale(float duration) {
    _fading = true;
    float time = 0, factor = 0;
    // A duration of 0 or less skips the loop, so nothing is divided by it and the ramp is left
    // alone.
    while (time < duration) {
        co_await engine::WaitForNextFrame{};
        // Unscaled time keeps the fade at its own pace when game time is slowed or stopped.
        const float step = engine::Time::unscaledDeltaTime();
        time += step;
        factor = std::clamp(factor + step / duration, 0.0f, 1.0f);
        const float a = fadeCurve.Evaluate(factor);
        // From -0.4 towards 0.1, a curve value of 0.5 gives -0.15. The effect is tested again
        // because it may have gone during the wait.
        if (grayscaleEffect) grayscaleEffect->rampOffset = (1 - a) * startRampOffset + a * rampOffset;
    }
    _fading = false;
}

engine::Routine QuickTimeEventScreenEffectsController::FadeGrade(float duration, bool fadeIn, bool xray) {
    _fading = true;
    if (_colorGrading && _mainCamera) {
        _colorGrading->SetEnabled(true);
        if (fadeIn) {
            _colorGrading->lutTexture = grayscaleLut;
            _colorGrading->lutBlendTexture = qteLut;
        } else {
            _colorGrading->lutTexture = _mainLut;
            // Without xray both tables are the main one, so the duration then mostly serves to
            // delay the steps after the loop.
            _colorGrading->lutBlendTexture = xray ? whiteLut : _mainLut;
        }
        const float end = fadeIn ? 1.0f : 0.0f;
        float factor = fadeIn ? 0.0f : 1.0f;
        _colorGrading->blendAmount = factor;
        _mainCamera->Render();
        float time = 0;
        while (time < duration) {
            co_await engine::WaitForNextFrame{};
            const float step = engine::Time::unscaledDeltaTime();
            time += step;
            factor = std::clamp(fadeIn ? factor + step / duration : factor - step / duration, 0.0f, 1.0f);
            if (_colorGrading) _colorGrading->blendAmount = fadeCurve.Evaluate(factor);
        }
        // Sets the exact end, which a curve that does not finish on 0 or 1, or a loop skipped for
        // a zero duration, would miss.
        if (_colorGrading) _colorGrading->blendAmount = end;
    }
    // These steps run even without a colour grade or main camera. A fade stopped early never gets
    // here, so the listed effects stay off until a later fade out ends.
    if (!fadeIn) SetDisabledEffectsEnabled(true);
    SwitchBloodAndFxCamera(fadeIn);
    _fading = false;
}

void QuickTimeEventScreenEffectsController::StopFade() {
    if (!_fading) return;
    StopCoroutine(_fade);
    _fading = false;
}

void QuickTimeEventScreenEffectsController::SetDisabledEffectsEnabled(bool enabled) {
    for (const auto& effect : disableEffects)
        if (effect) effect->SetEnabled(enabled);
}

void QuickTimeEventScreenEffectsController::SwitchBloodAndFxCamera(bool rageLookOn) {
    if (!bloodAndFxCamera) return;
    if (_mainCamera) {
        const int layerBit = engine::World::Current().settings().GetMask({BLOOD_AND_FX_LAYER});
        // The main camera leaves the layer out while the second camera is on and takes it back
        // afterwards; the other bits of its mask are untouched.
        if (rageLookOn)
            _mainCamera->cullingMask &= ~layerBit;
        else
            _mainCamera->cullingMask |= layerBit;
    }
    bloodAndFxCamera->SetEnabled(rageLookOn);
    SetEnabled(rageLookOn);
}
