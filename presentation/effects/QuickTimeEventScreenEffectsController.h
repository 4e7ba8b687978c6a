#pragma once
// The look of the rage quick-time event on the main battle camera: a fade to
// grey while time slows down, a change from grey into the rage colour grade
// while the slow motion ends, and a short fade from the rage grade (or, after
// an x-ray attack, from white) back to the level's own grade. During the rage
// look blood and effect sprites stay in colour: the main camera leaves out
// their layer and a second camera, following the main one, draws only it on
// top of the graded picture.
//
// Every fade runs on real time (the game time scale is near 0 or 0 meanwhile)
// and stops the one running before it. Without a grayscale effect nothing
// happens at all; without a colour grading on this object or a main camera the
// grade fades switch only effects, layers and cameras. Main thread only.

#include <vector>

#include "engine/Component.h"
#include "engine/maths/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "shell/ColorGradingEffects.h"

class QuickTimeEventScreenEffectsController : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "QuickTimeEventScreenEffectsController";
    // The layer of blood and effect sprites.
    static constexpr const char* BLOOD_AND_FX_LAYER = "BloodAndFX";
    // Seconds of the fade back to the level's grade.
    static constexpr float SATURATION_FADEOUT_DURATION = 0.2f;

    // ---- set in the scene ----
    // Other camera effects, switched off while the rage look is on.
    std::vector<korv::engine::Ref<korv::engine::Behaviour>> disableEffects;
    korv::engine::Ref<korv::engine::GrayscaleEffect> grayscaleEffect;
    // Draws the blood-and-effects layer during the rage look.
    korv::engine::Ref<korv::engine::Camera> bloodAndFxCamera;
    korv::engine::AnimationCurve fadeCurve = DefaultFadeCurve();
    // The grayscale ramp offset at the start and at the end of the grey fade.
    float startRampOffset = 0;
    float rampOffset = 0;
    korv::engine::Ref<korv::engine::Texture2D> grayscaleLut;
    korv::engine::Ref<korv::engine::Texture2D> qteLut;
    // The start of the fade back after x-ray.
    korv::engine::Ref<korv::engine::Texture2D> whiteLut;

    static void RegisterType();
    // Two keys: (0, 0) leaving with slope 1 and (1, 1) arriving with slope 1.
    static korv::engine::AnimationCurve DefaultFadeCurve();

    // The colour grading on this object and its own lookup texture, the main camera.
    void Awake() override;
    // The blood-and-effects camera takes the main camera's pose.
    void LateUpdate() override;

    // Fade to grey over fadeInTime seconds; the grey look then stays.
    void GoToGrayscale(float fadeInTime);
    // From grey into the rage grade over fadeOutTime seconds.
    void GoFromGrayScaleToSaturation(float fadeOutTime);
    // Back to the level's grade over SATURATION_FADEOUT_DURATION (from white after x-ray).
    void GoFromSaturation(bool xray);

    // ---- what tests look at ----
    korv::engine::Texture2D* mainLut() const { return _mainLut.get(); }
    ColorGradingBase* colorGrading() const { return _colorGrading.get(); }
    korv::engine::Camera* mainCamera() const { return _mainCamera.get(); }
    // A fade routine of this component runs.
    bool IsFading() const { return _fading; }

private:
    korv::engine::Routine FadeToGrayscale(float duration);
    // The grade fade: into the rage grade (fadeIn) or back to the level's.
    korv::engine::Routine FadeGrade(float duration, bool fadeIn, bool xray);
    void StopFade();
    void SetDisabledEffectsEnabled(bool enabled);
    // The main camera without (rage look on) or with the blood-and-effects layer; the second
    // camera and this component on or off with it.
    void SwitchBloodAndFxCamera(bool rageLookOn);

    korv::engine::Ref<korv::engine::Texture2D> _mainLut;
    korv::engine::Ref<ColorGradingBase> _colorGrading;
    korv::engine::Ref<korv::engine::Camera> _mainCamera;
    korv::engine::Coroutine _fade;
    bool _fading = false;
};
