/*
 * Plays a pop-up effect from its start and reports its end. Show stores the callback and restarts
 * the object's clip and sound, and Update counts towards the break timer when one is set. The
 * timer and the registered message both lead to OnEndAnimation, which runs the callback and can
 * hide the object. A delayed callback waits on a separate host object, out of reach of that
 * hiding.
 */
#include "hud/PopupFxUI.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "shell/LocalizationUtilsLabels.h"
#include "ui/PlayAudioOnEvent.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

namespace {

// Runs the effects' delayed end callbacks: an effect that hides itself when it
// ends would end a routine of its own, and the callback must still run.
class PopupFxCallbacks : public engine::Behaviour {
public:
    static PopupFxCallbacks& Get() {
        static engine::Ref<PopupFxCallbacks> host;
        // The static reference outlives a change of world, so a host that belongs to another world
        // is replaced by one in the current world.
        if (!host || &host->gameObject()->world() != &engine::World::Current()) {
            engine::GameObject* object = engine::World::Current().CreateGameObject("PopupFxUI callbacks");
            host = object->AddComponent<PopupFxCallbacks>();
        }
        return *host;
    }
    // The callback is taken by value: the routine keeps its own copy across the wait, where a
    // reference could dangle.
    engine::Routine CallAfter(float seconds, std::function<void()> callback) {
        co_await engine::WaitForSeconds{seconds};
        callback();
    }
};

}  // namespace

void PopupFxUI::RegisterType() {
    engine::ComponentTypes::Register<PopupFxUI>("PopupFxUI")
        .Field("_autoHide", &PopupFxUI::_autoHide)
        .Field("_animationBreakTimer", &PopupFxUI::_animationBreakTimer)
        .Field("_textLabel", &PopupFxUI::_textLabel)
        .Field("_timeDelay", &PopupFxUI::_timeDelay)
        .Message("OnEndAnimation", &PopupFxUI::OnEndAnimation);
}

void PopupFxUI::Show(std::function<void()> onAnimationEnd, const std::string& text, bool doLocalize) {
    // While this is set, OnEndAnimation returns at once, so an end raised by the restart below
    // cannot run the new callback.
    _initilize = true;
    _onAnimationEnd = std::move(onAnimationEnd);
    // An empty text leaves the label as it was.
    if (!text.empty() && _textLabel) {
        if (doLocalize)
            LocalizationUtilsLabels::SetLabelText(*_textLabel, text);
        else
            _textLabel->SetText(text);
    }
    UIUtils::SetActive(gameObject(), false);
    UIUtils::SetActive(gameObject(), true);
    // A clip player keeps its place over a deactivation: the effect's clip starts again.
    if (engine::Animation* clips = gameObject()->GetComponent<engine::Animation>(); clips && !clips->clip.empty()) {
        clips->Rewind();
        clips->Play();
    }
    if (PlayAudioOnEvent* sound = gameObject()->GetComponent<PlayAudioOnEvent>()) sound->Play();
    _initilize = false;
    if (_animationBreakTimer > 0) {
        _timer = 0;
        _isTicking = true;
    }
}

void PopupFxUI::Update() {
    if (!_isTicking) return;
    if (_animationBreakTimer <= 0) {
        _isTicking = false;
        return;
    }
    _timer += engine::Time::deltaTime();
    // The limit itself does not end the effect: with a timer of 2 and frames of 0.5 s, the sum 2.0
    // goes on and 2.5 ends it.
    if (_timer > _animationBreakTimer) {
        Log::Debug("End Popup Animation by timer!");
        OnEndAnimation();
    }
}

void PopupFxUI::OnEndAnimation() {
    if (_initilize) return;
    if (_onAnimationEnd) {
        // A copy, because the callback may call Show, which assigns _onAnimationEnd while it would
        // still be running.
        std::function<void()> callback = _onAnimationEnd;
        if (_timeDelay == 0)
            callback();
        else {
            PopupFxCallbacks& host = PopupFxCallbacks::Get();
            host.StartCoroutine(host.CallAfter(_timeDelay, std::move(callback)));
        }
    }
    // Stops the count when something else ended the effect first, so the timer does not end it a
    // second time.
    _isTicking = false;
    _timer = 0;
    if (_autoHide) UIUtils::SetActive(gameObject(), false);
}

}  // namespace KorvaneCommon::UI
