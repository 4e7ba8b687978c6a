#pragma once
// The rage quick-time event of the battle scene: the battle slows down to near
// standstill, the picture turns grey, the rage screen lets the player tap for
// a few seconds, then game time stops until the attack may go on and the slow
// motion fades out. The manager runs the slow motion, the pause, the screen
// effects and the timing, and hands the final percent to its listener (the
// card-use logic).
//
// The card-use logic ends the event at once through OnQuickTimeEventEnd with
// the default percent; the full event runs from StartQte (the scene's manual
// switch testFadeIn starts one). All timing runs on real time, since the
// event itself changes the game time scale (down to 0). Without a HUD, rage
// bar, screen or screen effects their steps are skipped; the rage bar fills
// over the tapping time. Main thread only.

#include <cstdint>

#include "core/EnumNames.h"
#include "engine/TemplateRef.h"
#include "engine/audio/Audio.h"
#include "engine/maths/AnimationCurve.h"
#include "shell/SceneSingleton.h"

class QuickTimeEventScreenEffectsController;
class UIQuickTimeEvent;

class QuickTimeEventManager : public SceneSingleton<QuickTimeEventManager> {
public:
    static constexpr const char* SINGLETON_NAME = "QuickTimeEventManager";

    KORV_NESTED_ENUM(State, int32_t, None = 0, SlowMotionFadeIn = 1, Qte = 2, AfterQteDelay = 3, Pause = 4,
                     SlowMotionFadeOut = 5)

    // Who gets the final percent of an event.
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnQuickTimeEventEnd(float finalPercent) = 0;
    };

    // ---- set in the scene ----
    // The shape of the slow-motion fades.
    korv::engine::AnimationCurve fadeCurve = DefaultFadeCurve();
    float slowMotionFadeInDuration = 0.5f;
    float slowMotionFadeOutDuration = 0.5f;
    // Seconds the player has to tap.
    float quickTimeEventDuration = 3;
    // Seconds between the end of tapping and the pause.
    float afterQuickTimeEventDelay = 1;
    // The game time scale at full slow motion.
    float slowMotionTimeScale = 0.03f;
    // The screen template; the screen instance once made.
    korv::engine::TemplateRef<UIQuickTimeEvent> qteScreenPrefab;
    korv::engine::Ref<korv::engine::AudioClip> fadeInSound;
    korv::engine::Ref<korv::engine::AudioClip> fadeOutSound;
    // Manual switches: start an event on the next frame; end the pause.
    bool testFadeIn = false;
    bool testFadeOut = false;

    static void RegisterType();
    // Two keys: (0, 0) leaving with slope 1 and (1, 1) arriving with slope 1.
    static korv::engine::AnimationCurve DefaultFadeCurve();

    // The screen under the HUD's quick-time root (kept in qteScreenPrefab, inactive), the screen
    // effects of the main camera.
    void Awake() override;
    // The per-frame step, on real time.
    void Update() override;

    // Refused (false, nothing changed) unless no event runs. Prepared from a server event only
    // the unit controls hide and the state stays None.
    bool StartQte(int32_t openedRageValue, bool isPrepairedFromServerEvent);
    // Ends the tapping at the next step (the timer is raised to the event's duration when below
    // it), then the listener, if any, gets the percent.
    void OnQuickTimeEventEnd(float finalPercent);
    // The pause may end.
    void Unpause();
    void SetListener(IListener* listener) { _listener = listener; }
    bool IsStarted() const { return _state != State::None; }
    // The colour grading back to the level's own, with x-ray or without.
    void RestoreScreenEffects(bool xray);

    // ---- what tests look at ----
    State state() const { return _state; }
    float timer() const { return _timer; }
    float factor() const { return _factor; }
    float qteDuration() const { return _qteDuration; }
    int32_t openedRageValue() const { return _openedRageValue; }
    IListener* listener() const { return _listener; }
    // The screen made at creation, or none.
    UIQuickTimeEvent* screen() const;
    QuickTimeEventScreenEffectsController* screenEffectsController() const;

private:
    // Fade start: fading in from 0 or out from 1 over the duration.
    void PrepareSlowMotion(float duration, bool fadeIn);
    // One fade step; true while the fade goes on.
    bool UpdateSlowMotion(float dt);
    // 0 grey, 1 grey into the rage grade, 2 the grade back to the level's (with x-ray or without).
    void SetScreenEffectStage(int stage, bool xray);
    void PlayInterfaceSound(korv::engine::AudioClip* clip) const;
    void HideUnitControlsAndResetSpeed() const;

    State _state = State::None;
    float _timer = 0;
    float _duration = 0;
    float _factor = 0;
    float _amountPerDelta = 0;
    float _realTime = 0;
    bool _unpause = false;
    IListener* _listener = nullptr;
    float _qteDuration = 0;
    int32_t _openedRageValue = 0;
    korv::engine::Ref<QuickTimeEventScreenEffectsController> _screenEffectsController;
};
