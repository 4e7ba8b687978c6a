/*
 * Two window classes show the same privacy text, one for each UI toolkit. Their Show methods run
 * the same course: fill the labels from LocalTranslations unless _inited says that was done, make
 * the window active, return the scroll to its start, subscribe the window to
 * HardwareButtonController and report the opening. Closing hides the window and reports that too,
 * while the labels stay filled for the next opening. WithLineBreaks serves both classes, so a
 * change to it affects both windows.
 */
#include "ui/settings/PrivacyDialog.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/HardwareButtonController.h"
#include "shell/LocalTranslations.h"
#include "ui/GameButtonUI.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

std::string PrivacyTexts::WithLineBreaks(std::string text) {
    // Comparing i + 1 with the size keeps text[i + 1] in range. For an empty string the test is 1
    // < 0, so the loop never starts, whereas size() - 1 would wrap to a huge unsigned number.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\\' && text[i + 1] == 'n') {
            // Overwriting both characters in place means nothing has to be shifted: the four
            // characters a, backslash, n, b become a, blank, line feed, b.
            text[i] = ' ';
            text[i + 1] = '\n';
        }
    }
    return text;
}

void PrivacyDialog::RegisterType() {
    // The qualified name keeps this class apart in the registry from the global PrivacyDialog
    // below, which registers under the bare name.
    engine::ComponentTypes::Register<PrivacyDialog>("KorvaneCommon.UI.PrivacyDialog")
        .Field("_scrollRect", &PrivacyDialog::_scrollRect)
        .Field("_closeButton", &PrivacyDialog::_closeButton)
        .Field("_title", &PrivacyDialog::_title)
        .Field("_text", &PrivacyDialog::_text);
}

void PrivacyDialog::Awake() {
    if (!_closeButton || !_closeButton->Button()) return;
    // The listener holds a Ref and tests it on each click, so a click that arrives after the
    // dialog is gone does nothing.
    engine::Ref<PrivacyDialog> self(this);
    _closeButton->Button()->onClick.AddListener([self] {
        if (self) self->OnCloseButtonClick();
    });
}

void PrivacyDialog::Show(bool updateText) {
    // Clearing _inited forces the labels to be read again, which a caller needs after switching
    // the language of LocalTranslations. With false, a second opening keeps the texts of the
    // first.
    if (updateText) _inited = false;
    if (!_inited) {
        const LocalTranslations& texts = LocalTranslations::Instance();
        if (_closeButton) _closeButton->SetText(texts.GetString("perm_ok"), false);
        if (_title) _title->SetText(texts.GetString("privacy_title"));
        if (_text) _text->SetText(PrivacyTexts::WithLineBreaks(texts.GetString("privacy_text")));
        _inited = true;
    }
    UIUtils::SetActive(gameObject(), true);
    // The reset runs on each opening, outside the _inited block, so the position left by the last
    // reading is not kept.
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
    if (auto* router = HardwareButtonController::Instance()) router->Subscribe(gameObject());
    AnalyticsHelper::OnEULAAction(EULAAction::ShowPrivacy);
}

void PrivacyDialog::OnCloseButtonClick() {
    UIUtils::SetActive(gameObject(), false);
    AnalyticsHelper::OnEULAAction(EULAAction::ClosePrivacy);
}

}  // namespace KorvaneCommon::UI

void PrivacyDialog::RegisterType() {
    korv::engine::ComponentTypes::Register<PrivacyDialog>("PrivacyDialog")
        .Field("rootObject", &PrivacyDialog::rootObject)
        .Field("textScrollView", &PrivacyDialog::textScrollView)
        .Field("closeButton", &PrivacyDialog::closeButton)
        .Field("title", &PrivacyDialog::title)
        .Field("text", &PrivacyDialog::text);
}

void PrivacyDialog::Show(bool updateText) {
    if (updateText) _inited = false;
    if (!_inited) {
        const LocalTranslations& texts = LocalTranslations::Instance();
        if (closeButton) {
            if (auto* caption = closeButton->GetComponentInChildren<korv::engine::UILabel>(true)) caption->SetText(texts.GetString("perm_ok"));
        }
        if (title) title->SetText(texts.GetString("privacy_title"));
        if (text) text->SetText(KorvaneCommon::UI::PrivacyTexts::WithLineBreaks(texts.GetString("privacy_text")));
        _inited = true;
    }
    if (rootObject) UIUtils::SetActive(rootObject.get(), true);
    if (textScrollView) {
        korv::engine::Transform* scroll = textScrollView->transform();
        // The first opening records where the scroll view stands before the player has moved it,
        // and later openings put it back there. The flag is needed because any vector, zero
        // included, can be a real start position.
        if (!_scrollStartKnown) {
            _scrollStart = scroll->localPosition();
            _scrollStartKnown = true;
        }
        scroll->SetLocalPosition(_scrollStart);
    }
    if (rootObject) {
        if (auto* router = HardwareButtonController::Instance()) router->Subscribe(rootObject.get());
    }
    AnalyticsHelper::OnEULAAction(EULAAction::ShowPrivacy);
}

void PrivacyDialog::OnCloseButtonClick() {
    if (rootObject) UIUtils::SetActive(rootObject.get(), false);
    AnalyticsHelper::OnEULAAction(EULAAction::ClosePrivacy);
}
