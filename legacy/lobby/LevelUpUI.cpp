/*
 * Creates the effect once, hidden, and then switches it on and off together with the notice. Show
 * stores the end action and activates both; OnEnd, reached as a message, runs that action and
 * hides them.
 */
#include "legacy/lobby/LevelUpUI.h"

#include "core/LocalizationUtils.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/oldui/OldToolkit.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void LevelUpUI::RegisterType() {
    engine::ComponentTypes::Register<LevelUpUI>("OldToolkit.LevelUpUI")
        .Field("levelLabel", &LevelUpUI::levelLabel)
        .Field("panel", &LevelUpUI::panel)
        .Field("effectPrefab", &LevelUpUI::effectPrefab)
        .Message("OnEnd", &LevelUpUI::OnEnd);
}

void LevelUpUI::Awake() {
    if (!effectPrefab) return;
    _effect = engine::World::Current().Instantiate(effectPrefab.get(), panel ? panel->transform() : transform());
    _effect->SetActive(false);
}

void LevelUpUI::Show(int32_t level, std::function<void()> onAnimationEnd) {
    // Set before activation, so an OnEnd message arriving while the objects are being switched on
    // neither runs the action nor hides the new notice.
    _init = true;
    _onAnimationEnd = std::move(onAnimationEnd);
    if (levelLabel) levelLabel->SetText(LocalizationUtils::LocalizeText("label_levelup_level", {level}));
    UIUtils::SetActive(gameObject(), true);
    UIUtils::SetActive(_effect.get(), true);
    _init = false;
}

void LevelUpUI::OnEnd() {
    if (_init) return;
    if (_onAnimationEnd) {
        // Runs from a copy, because the action may itself replace _onAnimationEnd, and a function
        // object must not be reassigned while it is executing.
        const std::function<void()> action = _onAnimationEnd;
        action();
    }
    UIUtils::SetActive(gameObject(), false);
    UIUtils::SetActive(_effect.get(), false);
}
