/*
 * Showing, fading and closing one message window run through SetEnabled. A first message hides
 * both labels and starts the background's alpha tween, and the labels return when the tween's
 * finish message or EndAnimation calls OnEndAnimateBackground. Later messages skip the fade and
 * leave the labels as they are. The back action is subscribed in OnEnable and taken off in
 * OnDisable, and it goes through SetEnabled(false, false) like any other closing.
 */
#include "legacy/widgets/GameMessageUI.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldTweens.h"
#include "engine/oldui/OldWidgets.h"
#include "hud/GameMessageUI.h"
#include "shell/DeviceInfo.h"
#include "shell/LocalizationUtilsLabels.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void GameMessageUI::RegisterType() {
    using G = GameMessageUI;
    engine::ComponentTypes::Register<G>("OldToolkit.GameMessageUI")
        .Field("nameLabel", &G::nameLabel)
        .Field("textLabel", &G::textLabel)
        .Field("portrait", &G::portrait)
        .Field("portraitFrame", &G::portraitFrame)
        .Field("background", &G::background)
        .Field("windowRoot", &G::windowRoot)
        .Field("windowScaleForHighDPI", &G::windowScaleForHighDPI)
        .Message("OnEndAnimateBackground", &G::OnEndAnimateBackground)
        .Message("deactivateBackKlick", &G::deactivateBackKlick);
}

engine::Texture2D* GameMessageUI::GetPortrait(const std::string& _name) { return KorvaneCommon::UI::GameMessageUI::GetPortrait(_name); }

void GameMessageUI::Awake() {
    if (windowRoot) {
        // The scale replaces the root's own on all three axes, so on an ordinary screen the root
        // is set to 1 whatever it had before.
        const float s = DeviceInfo::IsHighDPI() ? windowScaleForHighDPI : 1.0f;
        windowRoot->transform()->SetLocalScale({s, s, s});
    }
}

void GameMessageUI::OnEnable() {
    // Built at the first enable and then kept, so OnDisable hands the router the same action that
    // was subscribed. The closure holds a Ref and tests it before the call, because the router may
    // hold the action longer than the window lives.
    if (!_backAction) {
        const engine::Ref<GameMessageUI> self(this);
        _backAction = MakeFuncBack([self] {
            if (self) self->deactivateBackKlick();
        });
    }
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Subscribe(_backAction);
}

void GameMessageUI::OnDisable() {
    // The router is not made anew while the scene closes.
    engine::World* world = engine::World::CurrentOrNull();
    HardwareButtonController* router = world ? world->FindObjectOfType<HardwareButtonController>() : nullptr;
    if (router && _backAction) router->Unsubscribe(_backAction);
}

void GameMessageUI::SetPortrait(const std::string& portraitName) {
    if (!portrait) return;
    if (engine::Texture2D* texture = GetPortrait(portraitName)) portrait->SetMainTexture(texture);
}

void GameMessageUI::SetNameAndText(const std::string& nameStr, const std::string& textStr) {
    if (nameLabel) LocalizationUtilsLabels::SetLabelText(*nameLabel, nameStr);
    if (textLabel) LocalizationUtilsLabels::SetLabelText(*textLabel, textStr);
}

void GameMessageUI::SetEnabled(bool val, bool isFirstMessage) {
    // Hiding ends here, so it neither touches the labels nor counts as a message.
    gameObject()->SetActive(val);
    if (!val) return;
    if (isFirstMessage) {
        // Hidden before the fade starts, so that the finish message can only come after this and
        // show them again.
        SetLabelsVisible(false);
        StartAnimateBackground();
    }
    // Counts each showing, the first one included: show, hide, show leaves 2.
    ++_messageIndex;
}

engine::UITweener* GameMessageUI::BackgroundTween() const {
    return background ? background->gameObject()->GetComponent<engine::TweenAlpha>() : nullptr;
}

void GameMessageUI::StartAnimateBackground() {
    if (engine::UITweener* tween = BackgroundTween()) UIUtils::PlayTweener(tween, true, true);
}

bool GameMessageUI::IsEnabled() const { return gameObject()->activeSelf(); }

bool GameMessageUI::IsAnimate() const {
    const engine::UITweener* tween = BackgroundTween();
    // A fade counts as running for as long as its tween component is enabled, which is why
    // EndAnimation has to disable the tween as well as sample it.
    return tween && tween->enabled();
}

void GameMessageUI::EndAnimation() {
    if (engine::UITweener* tween = BackgroundTween()) {
        // Sampling at 1 puts the background at the end of its fade before the tween is stopped.
        // Stopping alone would leave it half faded.
        tween->Sample(1, true);
        tween->SetEnabled(false);
    }
    // Called directly, so the labels also appear when there is no background or no tween.
    OnEndAnimateBackground();
}

void GameMessageUI::OnEndAnimateBackground() { SetLabelsVisible(true); }

void GameMessageUI::SetLabelsVisible(bool visible) {
    if (nameLabel) nameLabel->gameObject()->SetActive(visible);
    if (textLabel) textLabel->gameObject()->SetActive(visible);
}
