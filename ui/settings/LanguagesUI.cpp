/*
 * Fills and runs two pick lists, and converts flag entries to and from JSON. LanguagesUI clones
 * one button per language and keeps the language's name as the name of the button's object, which
 * the click handler reads back. QualityUI works on buttons it is given, where a button's index is
 * its quality level. In both, a pick takes effect on the click itself; confirming only swaps which
 * object is active. Init brings the highlights in line with the current setting.
 */
#include "ui/settings/LanguagesUI.h"

#include "core/LocalizationStore.h"
#include "core/LocalizationUtils.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/LanguagesDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "shell/Quality.h"
#include "shell/UtilitesScene.h"
#include "ui/GameButtonUI.h"
#include "ui/UIUtils.h"
#include "ui/settings/LanguageGameButtonUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::LanguagesDB;

// ---- languages ----

void LanguagesUI::RegisterType() {
    engine::ComponentTypes::Register<LanguagesUI>("KorvaneCommon.UI.LanguagesUI")
        .Field("_settingsDialog", &LanguagesUI::_settingsDialog)
        .Field("_buttonPrefab", &LanguagesUI::_buttonPrefab)
        .Field("_buttonsContainer", &LanguagesUI::_buttonsContainer)
        .Field("_buttonSetLanguage", &LanguagesUI::_buttonSetLanguage)
        .Field("_flagSprites", &LanguagesUI::_flagSprites);
}

void LanguagesUI::Init() {
    // Buttons from an earlier Init are destroyed before the list is rebuilt, so repeated calls do
    // not pile up duplicates. Entries whose button is already gone are skipped.
    for (const auto& button : _buttons) {
        if (button) engine::DestroyImmediate(button->gameObject());
    }
    _buttons.clear();
    if (!_buttonPrefab) return;
    // The template is switched on while it is cloned so that the copies start active, and is
    // hidden again after the loop so it does not show as an extra button.
    _buttonPrefab->gameObject()->SetActive(true);
    const std::string& current = korv::LocalizationStore::Language();
    for (const auto* language : LanguagesDB::Iterator()) {
        auto* button = engine::Instantiate(_buttonPrefab.get());
        button->SetText(language->localizedName, false);
        // This name is the key that OnLanguageClick reads back, so it has to be the table's name
        // and not the localized caption.
        button->gameObject()->SetName(language->name);
        SetFlagForButton(button, language->name);
        UtilitesScene::ParentTo(button->gameObject(), _buttonsContainer.get());
        engine::Ref<LanguagesUI> self(this);
        engine::Ref<LanguageGameButtonUI> handle(button);
        if (button->Button()) {
            button->Button()->onClick.AddListener([self, handle] {
                // Both handles are tested, since either the list or the button may be gone when
                // the click arrives.
                if (self && handle) self->OnLanguageClick(handle.get());
            });
        }
        _buttons.push_back(button);
        button->SetHighlight(language->name == current);
    }
    _buttonPrefab->gameObject()->SetActive(false);
}

void LanguagesUI::SetFlagForButton(LanguageGameButtonUI* button, const std::string& languageName) const {
    if (!button || !button->FlagImage()) return;
    // The first entry with a matching key wins, so a later duplicate has no effect. With no match
    // the image is hidden, which keeps the template's flag from showing for the wrong language.
    for (const StringIndexedSprite& flag : _flagSprites) {
        if (flag.Key != languageName) continue;
        button->FlagImage()->gameObject()->SetActive(true);
        button->FlagImage()->sprite = flag.Sprite;
        return;
    }
    button->FlagImage()->gameObject()->SetActive(false);
}

void LanguagesUI::OnLanguageClick(LanguageGameButtonUI* langButton) {
    for (const auto& button : _buttons) {
        if (button) button->SetHighlight(false);
    }
    const auto found = std::find_if(_buttons.begin(), _buttons.end(), [&](const auto& b) { return b.get() == langButton; });
    // A button that is not in the list changes no language.
    if (found == _buttons.end() || !langButton) return;
    langButton->SetHighlight(true);
    const std::string name = langButton->gameObject()->name();
    GameDataManager::SetCurrentLanguage(name);
    // The language is already switched at this point; a missing table row or button only skips the
    // update of the caption and flag.
    if (const auto* language = LanguagesDB::GetLanguageData(name); language && _buttonSetLanguage) {
        _buttonSetLanguage->SetText(language->localizedName, false);
        SetFlagForButton(_buttonSetLanguage.get(), name);
    }
}

void LanguagesUI::OnConfirmClick() {
    UIUtils::SetActive(gameObject(), false);
    UIUtils::SetActive(_settingsDialog.get(), true);
}

void LanguagesUI::Update() {
    // Tests whether the key is held, so a press that began before this list appeared also closes
    // it.
    if (engine::Input::GetKey(engine::KeyCode::Escape)) OnConfirmClick();
}

// ---- quality ----

void QualityUI::RegisterType() {
    engine::ComponentTypes::Register<QualityUI>("KorvaneCommon.UI.QualityUI")
        .Field("_settings", &QualityUI::_settings)
        .Field("_buttonQuality", &QualityUI::_buttonQuality)
        .Field("_buttons", &QualityUI::_buttons)
        .Field("_textKeys", &QualityUI::_textKeys);
}

void QualityUI::Init() {
    _newQualityLevel = static_cast<int>(Quality::qualityLevel());
    for (size_t k = 0; k < _buttons.size(); ++k) {
        GameButtonUI* button = _buttons[k].get();
        // An empty slot is skipped but still uses up its index, so the buttons after it keep their
        // levels.
        if (!button) continue;
        // With fewer keys than buttons, the extra buttons keep the text they have.
        if (k < _textKeys.size()) button->SetText(LocalizationUtils::LocalizeText(_textKeys[k]), false);
        button->SetHighlight(static_cast<int>(k) == _newQualityLevel);
        button->SetEnabled(Quality::IsQualityLevelAvailable(static_cast<Quality::QualityLevel>(static_cast<int>(k))), true);
    }
}

void QualityUI::OnQualityClick(engine::GameObject* sender) {
    for (size_t k = 0; k < _buttons.size(); ++k) {
        if (!_buttons[k]) continue;
        const bool isSender = _buttons[k]->gameObject() == sender;
        _buttons[k]->SetHighlight(isSender);
        // The index becomes the level: a click on the third button gives k = 2 and so level 2. If
        // no button matches the sender, the level stays as it was and is applied again.
        if (isSender) _newQualityLevel = static_cast<int>(k);
    }
    ApplyChanges();
}

void QualityUI::ApplyChanges() {
    // A level without a button of its own leaves the caption as it is.
    const bool hasButton = _newQualityLevel >= 0 && static_cast<size_t>(_newQualityLevel) < _buttons.size() &&
                           _buttons[static_cast<size_t>(_newQualityLevel)];
    if (_buttonQuality && hasButton) _buttonQuality->SetText(_buttons[static_cast<size_t>(_newQualityLevel)]->Text(), false);
    Quality::SetQualityLevel(static_cast<Quality::QualityLevel>(_newQualityLevel));
    Quality::SavePreferences();
    // Has to follow SetQualityLevel, because it reads the level back from Quality. The caption
    // then names the level in force, even if that differs from the one asked for.
    UpdateButtonQualityText();
    engine::Resources::UnloadUnusedAssets();
}

void QualityUI::UpdateButtonQualityText() {
    const auto level = static_cast<size_t>(static_cast<int>(Quality::qualityLevel()));
    // A negative level turns into a huge unsigned number, so this one bound rejects it as well: -1
    // fails the test just as an index past the end does.
    if (level < _textKeys.size() && _buttonQuality) _buttonQuality->SetText(LocalizationUtils::LocalizeText(_textKeys[level]), false);
}

void QualityUI::OnConfirmClick() {
    UIUtils::SetActive(gameObject(), false);
    UIUtils::SetActive(_settings.get(), true);
}

void QualityUI::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Escape)) OnConfirmClick();
}

}  // namespace KorvaneCommon::UI

namespace korv::engine {

nlohmann::json FieldCodec<KorvaneCommon::UI::StringIndexedSprite>::Dump(const KorvaneCommon::UI::StringIndexedSprite& v) {
    // Pairs that start with a string make the JSON library build an object here, not an array of
    // arrays.
    return {{"Key", v.Key}, {"Sprite", v.Sprite}};
}

void FieldCodec<KorvaneCommon::UI::StringIndexedSprite>::Load(KorvaneCommon::UI::StringIndexedSprite& v, const nlohmann::json& j,
                                                              const FieldContext& c) {
    if (!j.is_object()) ThrowFieldType("an object", j);
    // Clearing first means a key absent from the JSON leaves an empty string and not the previous
    // value.
    v = {};
    if (j.contains("Key")) FieldCodec<std::string>::Load(v.Key, j["Key"], c);
    if (j.contains("Sprite")) FieldCodec<std::string>::Load(v.Sprite, j["Sprite"], c);
}

}  // namespace korv::engine
