/*
 * Show stores the end callback, restarts the object with its tweens and, if a break timer is set,
 * enables Update to count the time. Either the tween's finish message or the timer reaches
 * OnEndAnimation, which runs the callback, stops the counting and may hide the popup.
 */
#include "legacy/widgets/PopupFxUI.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/oldui/OldInput.h"
#include "engine/oldui/OldToolkit.h"
#include "shell/LocalizationUtilsLabels.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void PopupFxUI::RegisterType() {
    engine::ComponentTypes::Register<PopupFxUI>("OldToolkit.PopupFxUI")
        .Field("autoHide", &PopupFxUI::autoHide)
        .Field("animationBreakTimer", &PopupFxUI::animationBreakTimer)
        .Message("OnEndAnimation", &PopupFxUI::OnEndAnimation);
}

void PopupFxUI::Awake() { FindTextLabel(); }

void PopupFxUI::FindTextLabel() {
    engine::Transform* text = transform()->Find("Text");
    _textLabel = text ? text->gameObject()->GetComponent<engine::UILabel>() : nullptr;
}

void PopupFxUI::Show(std::function<void()> onAnimationEnd, const std::string& text, bool doLocalize) {
    // Raised while the object and its tweens are restarted, so that an end message sent in the
    // middle of Show is ignored and does not run the new callback early.
    _initilize = true;
    _onAnimationEnd = std::move(onAnimationEnd);
    // A popup shown before it ever woke has not looked its label up yet.
    if (!Awoken()) FindTextLabel();
    // An empty text leaves the label with what it showed before.
    if (!text.empty() && _textLabel) {
        if (doLocalize) LocalizationUtilsLabels::SetLabelText(*_textLabel, text);
        else _textLabel->SetText(text);
    }
    // Switched off first so that a popup already on screen is really activated anew.
    gameObject()->SetActive(false);
    UIUtils::SetActive(gameObject(), true);
    UIUtils::PlayTweens(gameObject(), true, true, true);
    if (auto* sound = GetComponent<engine::UIPlaySound>()) sound->Play();
    _initilize = false;
    if (HasAnimBreakTimer()) {
        // Update may have been switched off by the last end or by its own check, so the timer
        // needs it enabled again.
        SetEnabled(true);
        _timer = 0;
    }
}

void PopupFxUI::OnEndAnimation() {
    if (_initilize) return;
    if (_onAnimationEnd) {
        // A copy: the callback may show the popup again with another one.
        const std::function<void()> callback = _onAnimationEnd;
        callback();
    }
    SetEnabled(false);
    _timer = 0;
    if (autoHide) UIUtils::SetActive(gameObject(), false);
}

void PopupFxUI::Update() {
    if (!HasAnimBreakTimer()) {
        // With no timer there is nothing to count, so Update turns itself off and the end is left
        // to the tween's message.
        SetEnabled(false);
        return;
    }
    _timer += engine::Time::deltaTime();
    // The limit has to be passed, not just reached: with a limit of 2 and frames of 0.5 s, the
    // fourth frame gives 2.0 and waits, the fifth gives 2.5 and ends.
    if (_timer <= animationBreakTimer) return;
    Log::Debug("End Popup Animation by timer!");
    OnEndAnimation();
}
