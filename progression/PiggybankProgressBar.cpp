/*
 * Drives a filling bar from a value and its full amount. SmoothProgressUpdate stores the full
 * amount, then either hands the target to the SmoothValue on the same object, whose callback feeds
 * UpdateProgress, or calls UpdateProgress directly. UpdateProgress moves the slider and text and
 * completes the marks that were reached. SetBarSeparators runs as a routine that replaces the
 * marks, and marks it adds are completed by a later UpdateProgress.
 */
#include "progression/PiggybankProgressBar.h"

#include "core/Log.h"
#include "core/Numbers.h"
#include "core/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/SmoothValue.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

// ---- one mark ----

void PiggybankBarSeparator::RegisterType() {
    engine::ComponentTypes::Register<PiggybankBarSeparator>("PiggybankBarSeparator")
        .Field("_separatorImage", &PiggybankBarSeparator::_separatorImage)
        .Field("_separatorTargetFilling", &PiggybankBarSeparator::_separatorTargetFilling)
        .Field("_separatorRewardAmount", &PiggybankBarSeparator::_separatorRewardAmount)
        .Field("_defaultColor", &PiggybankBarSeparator::_defaultColor)
        .Field("_completedColor", &PiggybankBarSeparator::_completedColor);
}

void PiggybankBarSeparator::Init(float fillingTarget, float rewardsAmount, const std::string& prefix,
                                 const std::string& suffix) {
    if (engine::Text* target = _separatorTargetFilling.get())
        target->SetText(prefix + korv::Format("{0}", fillingTarget) + suffix);
    // Stored before the early return below, so a mark without a reward label can still be
    // completed.
    FillingValue = fillingTarget;
    engine::Text* reward = _separatorRewardAmount.get();
    if (!reward) return;
    // A zero amount hides the label instead of printing 0; SetBarSeparators passes 0 for its
    // marks.
    if (rewardsAmount != 0) {
        reward->SetText(korv::Format("{0}", rewardsAmount));
        UIUtils::SetActive(reward->gameObject(), true);
    } else {
        UIUtils::SetActive(reward->gameObject(), false);
    }
}

void PiggybankBarSeparator::ToggleCompleting(bool isCompleted) {
    if (engine::Image* image = _separatorImage.get()) image->SetColor(isCompleted ? _completedColor : _defaultColor);
    IsCompleted = isCompleted;
}

// ---- the bar ----

void PiggybankProgressBar::RegisterType() {
    engine::ComponentTypes::Register<PiggybankProgressBar>("PiggybankProgressBar")
        .Field("_progressBarSlider", &PiggybankProgressBar::_progressBarSlider)
        .Field("_progressBarText", &PiggybankProgressBar::_progressBarText)
        .Field("_barSeparatorPref", &PiggybankProgressBar::_barSeparatorPref)
        .Field("_barSeparatorsContainer", &PiggybankProgressBar::_barSeparatorsContainer);
}

void PiggybankProgressBar::Awake() {
    // Init may already have run by a direct call; the flag keeps the callback from being set
    // twice.
    if (!IsInitialized) Init();
}

void PiggybankProgressBar::Init() {
    _smoother = GetComponent<SmoothValue>();
    if (SmoothValue* smoother = _smoother.get()) {
        // The callback checks this reference each time, so a value that arrives after the bar is
        // gone is dropped.
        const engine::Ref<PiggybankProgressBar> self(this);
        smoother->Init([self](float value) {
            if (PiggybankProgressBar* s = self.get()) s->UpdateProgress(value);
        });
    }
    // Set even without a smoother; updates then go straight to UpdateProgress.
    IsInitialized = true;
}

void PiggybankProgressBar::SmoothProgressUpdate(float targetValue, float fullValue, bool doSmootly) {
    // Stored before either path, because UpdateProgress divides by it and prints it.
    _maxFillingValue = fullValue;
    if (SmoothValue* smoother = _smoother.get(); smoother && doSmootly)
        smoother->SetTargetValue(targetValue);
    else
        UpdateProgress(targetValue);
}

void PiggybankProgressBar::UpdateProgress(float currentValue) {
    // While the object is inactive nothing is drawn and the value is not kept, so the bar needs
    // another update once it is active.
    if (!gameObject()->activeInHierarchy()) return;
    // The slider takes a share: 150 of 600 sets 0.25.
    if (engine::Slider* slider = _progressBarSlider.get()) slider->SetValue(currentValue / _maxFillingValue);
    UpdateSeparatorCompliting(currentValue);
    if (engine::Text* text = _progressBarText.get())
        text->SetText(korv::Format("{0} / {1}", korv::ToInt32(currentValue), _maxFillingValue));
}

// Marks only move towards completed here, so a falling value does not reset them. The target
// itself counts: at 250, marks at 100 and 250 are completed and one at 600 is not.
void PiggybankProgressBar::UpdateSeparatorCompliting(float currentFilling) {
    for (const auto& ref : _separators) {
        PiggybankBarSeparator* separator = ref.get();
        if (separator && !separator->IsCompleted && separator->FillingValue <= currentFilling)
            separator->ToggleCompleting(true);
    }
}

engine::Routine PiggybankProgressBar::SetBarSeparators(std::vector<int32_t> fillingRanksValues, float currentValue,
                                                       int32_t eventCounter) {
    (void)currentValue;
    // Returns before the old marks are touched, so they stay in place when the prefab is missing.
    if (!_barSeparatorPref) {
        Log::Error(gameObject()->name() + ": bar separator link is null");
        co_await engine::WaitForNextFrame{};
        co_return;
    }
    for (const auto& ref : _separators)
        if (PiggybankBarSeparator* separator = ref.get()) engine::World::Current().Destroy(separator->gameObject());
    // Emptied before the wait, so an UpdateProgress in between finds no marks being destroyed.
    _separators.clear();
    engine::GameObject* container = _barSeparatorsContainer ? _barSeparatorsContainer.get() : gameObject();
    co_await engine::WaitForEndOfFrame{};
    const PiggybankBarSeparator* prefab = _barSeparatorPref.get();
    // The prefab is read again after the wait, and the empty check must come before back().
    if (!prefab || fillingRanksValues.empty()) co_return;
    const std::string prefix = eventCounter >= 1 ? GetIconByEventCounter(eventCounter) : "";
    const float last = static_cast<float>(fillingRanksValues.back());
    for (int32_t value : fillingRanksValues) {
        PiggybankBarSeparator* separator = engine::World::Current().Instantiate(prefab);
        UtilitesScene::ParentTo(separator->gameObject(), container->transform());
        if (auto* rect = separator->GetComponent<engine::RectTransform>()) {
            // The last target is the bar's full width, so the list should rise: 100, 250, 500 give
            // 0.2, 0.5 and 1.
            const float x = static_cast<float>(value) / last;
            // Equal left and right anchors pin the mark to one point across the bar; its vertical
            // anchors stay as the prefab has them.
            rect->SetAnchorMin({x, rect->anchorMin().y});
            rect->SetAnchorMax({x, rect->anchorMax().y});
        }
        separator->Init(static_cast<float>(value), 0, prefix, "");
        _separators.emplace_back(separator);
    }
}

std::string PiggybankProgressBar::GetIconByEventCounter(int32_t eventCounter) {
    switch (eventCounter) {
        case 1:
        case 2: return "¾";
        case 3:
        case 4: return "§";
        case 5:
        case 6: return "¶";
        default: return "";
    }
}

}  // namespace KorvaneCommon::UI
