/*
 * Builds a list of language buttons by cloning one template per table row, and turns a press on a
 * clone into a change of the game's language. Init fills _buttons, and OnLanguageClick looks the
 * pressed object up in that list, so a press has no effect on the language until Init has run. The
 * object name given to each clone carries the language from Init to the click handler. Escape and
 * the confirm message take the same way out, back to the settings object.
 */
#include "legacy/LanguagesUI.h"

#include "core/LocalizationStore.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/LanguagesDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/oldui/OldWidgets.h"
#include "legacy/widgets/GameButtonUI.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::LanguagesDB;

void LanguagesUI::RegisterType() {
    engine::ComponentTypes::Register<LanguagesUI>("OldToolkit.LanguagesUI")
        .Field("settings", &LanguagesUI::settings)
        .Field("buttonPrefab", &LanguagesUI::buttonPrefab)
        .Field("buttonsGrid", &LanguagesUI::buttonsGrid)
        .Field("buttonSetLanguage", &LanguagesUI::buttonSetLanguage)
        .Message("OnLanguageClick", &LanguagesUI::OnLanguageClick)
        .Message("OnConfirmClick", &LanguagesUI::OnConfirmClick);
}

void LanguagesUI::Init() {
    // The clones of an earlier Init are destroyed before their references are dropped, so a
    // repeated call rebuilds the list without duplicates.
    for (const auto& button : _buttons) {
        if (button) engine::DestroyImmediate(button->gameObject());
    }
    _buttons.clear();
    if (!buttonPrefab) return;
    // The template is on while it is being cloned and goes off again after the loop, so the copies
    // are taken from an active object.
    buttonPrefab->gameObject()->SetActive(true);
    const std::string& current = korv::LocalizationStore::Language();
    for (const auto* language : LanguagesDB::Iterator()) {
        GameButtonUI* button = engine::Instantiate(buttonPrefab.get());
        button->SetText(language->localizedName, false);
        // The table name, not the localized one, becomes the object's name, because
        // OnLanguageClick reads it back as the key for the switch and the table lookup.
        button->gameObject()->SetName(language->name);
        button->SetImageName(language->name);
        if (buttonsGrid) UtilitesScene::ParentTo(button->gameObject(), buttonsGrid->transform());
        _buttons.push_back(button);
        if (language->name == current) button->SetHighlight(true);
    }
    buttonPrefab->gameObject()->SetActive(false);
    // The grid lays the new buttons out (the template no longer among them).
    if (buttonsGrid) buttonsGrid->Reposition();
}

void LanguagesUI::OnLanguageClick(engine::GameObject* collider) {
    // Clearing the highlights first leaves at most one button lit afterwards.
    for (const auto& button : _buttons) {
        if (button) button->SetHighlight(false);
    }
    GameButtonUI* pressed = nullptr;
    for (const auto& button : _buttons) {
        if (button && button->gameObject() == collider) {
            pressed = button.get();
            break;
        }
    }
    // Only the list's own buttons are bound to this handler.
    if (!pressed) return;
    pressed->SetHighlight(true);
    // Held as a copy, so the lookups after the switch do not depend on the button object.
    const std::string name = pressed->gameObject()->name();
    GameDataManager::SetCurrentLanguage(name);
    if (!buttonSetLanguage) return;
    // A name without a table row still gets shown, as both the raw caption and the image name.
    if (const auto* language = LanguagesDB::GetLanguageData(name)) {
        buttonSetLanguage->SetText(language->localizedName, false);
        buttonSetLanguage->SetImageName(language->name);
    } else {
        buttonSetLanguage->SetText(name, false);
        buttonSetLanguage->SetImageName(name);
    }
}

void LanguagesUI::OnConfirmClick() {
    UIUtils::SetActive(gameObject(), false);
    UIUtils::SetActive(settings.get(), true);
}

void LanguagesUI::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Escape)) OnConfirmClick();
}
