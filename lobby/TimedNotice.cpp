/*
 * Shows and hides a timed message widget. Show fills the texts, starts the countdowns and decides
 * if the widget opens; a countdown's end or the close control leads to Hide, which raises
 * OnDialogHide. The screen kind picks the preference that remembers a pop-up, so
 * SetSwitchableScreen has to come before Show.
 */
#include "lobby/TimedNotice.h"

#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/UITimer.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

namespace {

std::string Shown(bool doLocalize, const std::string& text) {
    return doLocalize ? LocalizationUtils::LocalizeText(text) : text;
}

// Keeps the low 32 bits: 90 stays 90, and 4294967301 becomes 5.
int32_t NarrowToInt32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

}  // namespace

void SpecialMessage::RegisterType() {
    engine::ComponentTypes::Register<SpecialMessage>("KorvaneCommon.UI.SpecialMessage")
        .Field("_text", &SpecialMessage::_text)
        .Field("_header", &SpecialMessage::_header)
        .Field("_timer", &SpecialMessage::_timer)
        .Field("_isPopup", &SpecialMessage::_isPopup)
        .Field("_messageButton", &SpecialMessage::_messageButton)
        .Field("_externalTimer", &SpecialMessage::_externalTimer)
        .Message("OnCloseClick", &SpecialMessage::OnCloseClick);
}

std::string SpecialMessage::ShownKey() const { return SHOWN_KEY_PREFIX + SwitchableScreenTypeName(_switchableScreenType); }

void SpecialMessage::StartTimer(UITimer* timer, int64_t now, int64_t endTime) {
    // Both times are in seconds, so an end at 1090 seen at 1000 counts down 90.
    timer->Show(now, NarrowToInt32(endTime - now), [this] { Hide(true); },
                LocalizationUtils::LocalizeText("sale_days_left"), "", false);
}

void SpecialMessage::Show(int32_t messageId, bool doLocalize, const std::string& text, const std::string& headerText,
                          int64_t endTime, bool showTimer) {
    // The division turns milliseconds into seconds, the unit of endTime: 5999 becomes 5.
    const int64_t now = GameUtilsCore::CurrentServerTime() / 1000;
    if (now >= endTime) {
        Hide(true);
        return;
    }
    if (engine::Text* header = _header.get()) header->SetText(Shown(doLocalize, headerText));
    if (engine::Text* label = _text.get()) label->SetText(Shown(doLocalize, text));
    if (UITimer* timer = _timer.get()) {
        timer->gameObject()->SetActive(showTimer);
        if (showTimer) StartTimer(timer, now, endTime);
    }
    korv::Preferences& preferences = korv::Preferences::Current();
    const std::string key = ShownKey();
    const int32_t stored = preferences.GetInt(key, 0);
    // With 7 stored, a pop-up with id 7 is not opened again, though its button and external
    // countdown are still set below; id 8 opens and is stored. Widgets that are not pop-ups open
    // on each call and store nothing.
    if (!(_isPopup && stored == messageId)) {
        if (_isPopup) {
            preferences.SetInt(key, messageId);
            preferences.Save();
        }
        gameObject()->SetActive(true);
    }
    if (engine::GameObject* button = _messageButton.get()) button->SetActive(true);
    if (UITimer* external = _externalTimer.get()) StartTimer(external, now, endTime);
}

void SpecialMessage::Hide(bool hideButton) {
    gameObject()->SetActive(false);
    // Raised even when the widget was already hidden, for example when Show gets a message whose
    // time has passed.
    OnDialogHide.Raise(this);
    if (hideButton)
        if (engine::GameObject* button = _messageButton.get()) button->SetActive(false);
}

}  // namespace KorvaneCommon::UI
