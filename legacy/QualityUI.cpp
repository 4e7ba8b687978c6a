/*
 * Lets the player pick a graphics level from a row of buttons whose index is the level itself.
 * Init marks the level in force and disables the unavailable ones; a click stores the index in
 * _newQualityLevel and passes it through ApplyChanges, which sets and saves it and renames the
 * summary button. Escape and the confirm message both lead back to the settings object.
 */
#include "legacy/QualityUI.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "legacy/widgets/GameButtonUI.h"
#include "shell/LocalizationUtilsLabels.h"
#include "shell/Quality.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void QualityUI::RegisterType() {
    engine::ComponentTypes::Register<QualityUI>("OldToolkit.QualityUI")
        .Field("settings", &QualityUI::settings)
        .Field("buttonQuality", &QualityUI::buttonQuality)
        .Field("buttons", &QualityUI::buttons)
        .Field("textKeys", &QualityUI::textKeys)
        .Message("OnQualityClick", &QualityUI::OnQualityClick)
        .Message("OnConfirmClick", &QualityUI::OnConfirmClick);
}

void QualityUI::Init() {
    _newQualityLevel = static_cast<int>(Quality::qualityLevel());
    // With level 2 in force, buttons[2] is the one lit. An empty slot is skipped without shifting
    // the rest, so index and level stay paired.
    for (size_t k = 0; k < buttons.size(); ++k) {
        GameButtonUI* button = buttons[k].get();
        if (!button) continue;
        // The key list may be shorter: five buttons with three keys leave buttons 3 and 4 with the
        // caption they had.
        if (k < textKeys.size()) button->SetText(textKeys[k], true);
        button->SetHighlight(static_cast<int>(k) == _newQualityLevel);
        button->SetEnabled(Quality::IsQualityLevelAvailable(static_cast<Quality::QualityLevel>(static_cast<int>(k))));
    }
}

void QualityUI::OnQualityClick(engine::GameObject* sender) {
    // One pass both clears the old highlight and sets the new one. A sender outside the list
    // leaves _newQualityLevel as it was, and that level is applied again.
    for (size_t k = 0; k < buttons.size(); ++k) {
        if (!buttons[k]) continue;
        const bool isSender = buttons[k]->gameObject() == sender;
        buttons[k]->SetHighlight(isSender);
        if (isSender) _newQualityLevel = static_cast<int>(k);
    }
    ApplyChanges();
}

void QualityUI::ApplyChanges() {
    // A level without a button of its own leaves the caption as it is.
    const auto chosen = static_cast<size_t>(_newQualityLevel);
    if (buttonQuality && _newQualityLevel >= 0 && chosen < buttons.size() && buttons[chosen]) {
        buttonQuality->SetText(buttons[chosen]->Text(), false);
    }
    // Set before saving, so the preferences are written with the new level in force.
    Quality::SetQualityLevel(static_cast<Quality::QualityLevel>(_newQualityLevel));
    Quality::SavePreferences();
    // Reads the level back from Quality, so where a text key exists it replaces the caption taken
    // from the button above.
    UpdateButtonQualityText();
    engine::Resources::UnloadUnusedAssets();
}

void QualityUI::UpdateButtonQualityText() {
    // A negative level would turn into a huge index here and fail the range test below.
    const auto level = static_cast<size_t>(static_cast<int>(Quality::qualityLevel()));
    if (level < textKeys.size() && buttonQuality) buttonQuality->SetText(textKeys[level], true);
}

void QualityUI::OnConfirmClick() {
    UIUtils::SetActive(gameObject(), false);
    UIUtils::SetActive(settings.get(), true);
}

void QualityUI::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Escape)) OnConfirmClick();
}
