/*
 * Builds a button from a template under this object and hands the placeholder's settings to it.
 * Awake and instance() both go through Init, which does nothing once a button exists, so whichever
 * runs first makes it. Between OnEnable and OnDisable a language change sets the caption again
 * through UpdateText.
 */
#include "legacy/widgets/ButtonReference.h"

#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/oldui/OldInput.h"
#include "engine/physics/Collider.h"
#include "legacy/widgets/GameButtonUI.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void ButtonReference::RegisterType() {
    using R = ButtonReference;
    engine::ComponentTypes::Register<R>("OldToolkit.ButtonReference")
        .Field("buttonPrefab", &R::buttonPrefab)
        .Field("depthOffset", &R::depthOffset)
        .Field("colliderOffset", &R::colliderOffset)
        .Field("text", &R::text)
        .Field("width", &R::width)
        .Field("height", &R::height)
        .Field("isHighlight", &R::isHighlight)
        .Field("isDisabled", &R::isDisabled)
        .Field("target", &R::target)
        .Field("targetFunction", &R::targetFunction)
        .Message("OnLocalize", &R::UpdateText);
}

void ButtonReference::Awake() { Init(); }

void ButtonReference::OnEnable() {
    // The callback tests this Ref before using the component, so a language change told after the
    // component has gone does nothing.
    engine::Ref<ButtonReference> self(this);
    _languageListener = korv::LocalizationStore::LanguageChanged().Add([self] {
        if (self) self->UpdateText();
    });
    // A language change is not heard while the object is disabled, so the caption is set afresh
    // here.
    UpdateText();
}

void ButtonReference::OnDisable() { korv::LocalizationStore::LanguageChanged().Remove(_languageListener); }

GameButtonUI* ButtonReference::instance() {
    Init();
    return _instance.get();
}

void ButtonReference::Init() {
    if (_instance) return;
    // Clearing comes before building: UpdateButton parents the new button here, and the other
    // order would destroy it too.
    UtilitesScene::DestroyChildren(transform());
    _instance = UpdateButton();
}

std::string ButtonReference::PathForLog() const {
    std::string path;
    // Stops at the object without a parent, so the root's name is left out. Names go in front:
    // "Ok." becomes "Dialog.Ok.".
    for (const engine::Transform* t = transform(); t && t->parent(); t = t->parent()) path = t->gameObject()->name() + "." + path;
    return path;
}

GameButtonUI* ButtonReference::UpdateButton() {
    // _instance then stays null, so a later Init tries again.
    if (!buttonPrefab) return nullptr;
    GameButtonUI* button = gameObject()->world().Instantiate(buttonPrefab.get());
    button->gameObject()->SetName(gameObject()->name());
    UtilitesScene::ParentTo(button->gameObject(), transform());
    if (!text.empty()) button->SetText(text, true);
    // The target needs both object and function name; lacking either is logged only for a button
    // that has a buttonMessage.
    if (target && !targetFunction.empty()) button->SetTarget(target.get(), targetFunction);
    else if (button->buttonMessage) Log::Error("Button reference without target: " + PathForLog());
    // Zero or less keeps the template's own size.
    if (width > 0) button->SetWidth(width);
    if (height > 0) button->SetHeight(height);
    if (depthOffset != 0) UIUtils::IncreaseWidgetDepth(button->gameObject(), depthOffset);
    if (colliderOffset != 0 && button->colliderToResize) {
        engine::Vector3 centre = button->colliderToResize->center;
        centre.z += static_cast<float>(colliderOffset);
        button->colliderToResize->center = centre;
    }
    if (isHighlight) button->SetHighlight(true);
    if (isDisabled) button->SetEnabled(false);
    return button;
}

void ButtonReference::UpdateText() {
    if (_instance && !text.empty()) _instance->SetText(text, true);
}
