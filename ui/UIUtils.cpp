/*
 * Shows and hides objects, formats times and updates currency labels for the screens. The cash
 * overloads share CashText for writing, and two of them use ShowsCash to decide whether a write is
 * needed. ShowsCash parses the label's current text back, so the label itself holds the last
 * amount and no separate copy is kept. Only the UILabel overload goes on to play tweens.
 */
#include "ui/UIUtils.h"

#include <optional>

#include "core/Exceptions.h"
#include "core/Numbers.h"
#include "core/TextFormat.h"
#include "core/TextUtils.h"
#include "data/tables/Utilites.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldTweens.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "ui/ShowHideUI.h"

namespace engine = korv::engine;

void UIUtils::NewClearCardsTextures(engine::GameObject* object) {
    if (!object || !object->activeSelf()) return;
    for (KorvaneCommon::UI::CardUI* card : object->GetComponentsInChildren<KorvaneCommon::UI::CardUI>(false))
        card->HideCardImage();
}

void UIUtils::SetActive(engine::GameObject* object, bool active, bool force) {
    if (!object) return;
    // A forced hide also activates first, so the Toggle below starts on an object that is switched
    // on.
    if (active || force) object->SetActive(true);
    if (auto* showHide = object->GetComponent<KorvaneCommon::UI::ShowHideUI>()) {
        if (showHide->IsActivated() != active || force) showHide->Toggle(active);
    } else if (object->activeSelf() != active || force) {
        object->SetActive(active);
    }
}

std::string UIUtils::CreateTimeLabel(int64_t milliseconds, bool withHours) {
    // 3725000 ms is 3725 s: with hours, 1 and a rest of 125 s give 01:02:05; without, 62:05. Parts
    // of a second are dropped.
    int64_t seconds = milliseconds / 1000;
    int64_t hours = 0;
    if (withHours) {
        hours = seconds / 3600;
        seconds %= 3600;
    }
    const std::string minutesAndSeconds = korv::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
    return withHours && hours > 0 ? korv::Format("{0:00}:", hours) + minutesAndSeconds : minutesAndSeconds;
}

namespace {

std::string CashText(int32_t cash, int32_t cashIndex) {
    return cashIndex == -1 ? korv::IntToString(cash) : Utilites::CashToString(cash, cashIndex);
}

// The amount a label shows; none when its text is no amount of that form.
std::optional<int32_t> ShownCash(const std::string& text, int32_t cashIndex) {
    try {
        return cashIndex == -1 ? korv::ParseInt32(text) : Utilites::StringToCash(text);
    } catch (const korv::Exception&) {
        return std::nullopt;
    }
}

// Whether an active label with text already shows the amount.
bool ShowsCash(bool activeInHierarchy, const std::string& text, int32_t cash, int32_t cashIndex) {
    // An empty optional never equals an int, so unreadable text counts as a different amount and
    // is rewritten.
    return activeInHierarchy && !text.empty() && ShownCash(text, cashIndex) == cash;
}

}  // namespace

void UIUtils::UpdateCashLabel(engine::Text* textLabel, int32_t cash, int32_t cashIndex) {
    if (textLabel) textLabel->SetText(CashText(cash, cashIndex));
}

void UIUtils::UpdateCashLabel(engine::Text* textLabel, int32_t cash, bool, int32_t cashIndex) {
    if (!textLabel || ShowsCash(textLabel->gameObject()->activeInHierarchy(), textLabel->text(), cash, cashIndex)) return;
    textLabel->SetText(CashText(cash, cashIndex));
}

void UIUtils::UpdateCashLabel(engine::UILabel* label, int32_t cash, bool withEffect, int32_t cashIndex) {
    if (!label) return;
    const bool active = label->gameObject()->activeInHierarchy();
    if (ShowsCash(active, label->text, cash, cashIndex)) return;
    // Read before SetText replaces the text. It stays empty when the label was inactive, blank or
    // unreadable, and then nothing flashes.
    const std::optional<int32_t> before = active && !label->text.empty() ? ShownCash(label->text, cashIndex) : std::nullopt;
    label->SetText(CashText(cash, cashIndex));
    if (!withEffect || !before) return;
    // Equal amounts returned earlier, so not greater means a fall. The target colour is set before
    // the loop below plays the tweens.
    if (auto* colour = label->GetComponent<engine::TweenColor>())
        colour->to = cash > *before ? engine::Color(1, 235.0f / 255, 4.0f / 255, 1) : engine::Color(1, 0, 0, 1);
    for (engine::UITweener* tween : label->gameObject()->GetComponents<engine::UITweener>()) PlayTweener(tween, true, true);
}
