#pragma once
// The settings panel's language list and graphics-quality list: each shows a
// button per language (or level), highlights the current one and applies the
// player's pick; confirming (or holding Back) shows the settings panel again.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldTable.h"
#include "engine/Object.h"

namespace korv::engine {
class GameObject;
class Transform;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class GameButtonUI;
class LanguageGameButtonUI;

// A sprite looked up by a text key (a language's flag by its name).
struct StringIndexedSprite {
    std::string Key;
    std::string Sprite;  // resource path
};

class LanguagesUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::GameObject> _settingsDialog;
    korv::engine::Ref<LanguageGameButtonUI> _buttonPrefab;
    korv::engine::Ref<korv::engine::Transform> _buttonsContainer;
    korv::engine::Ref<LanguageGameButtonUI> _buttonSetLanguage;
    std::vector<StringIndexedSprite> _flagSprites;

    void Init();
    void SetFlagForButton(LanguageGameButtonUI* button, const std::string& languageName) const;
    void OnLanguageClick(LanguageGameButtonUI* langButton);
    void OnConfirmClick();
    void Update() override;

    const std::vector<korv::engine::Ref<LanguageGameButtonUI>>& Buttons() const { return _buttons; }

private:
    std::vector<korv::engine::Ref<LanguageGameButtonUI>> _buttons;
};

class QualityUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::GameObject> _settings;
    korv::engine::Ref<GameButtonUI> _buttonQuality;
    std::vector<korv::engine::Ref<GameButtonUI>> _buttons;
    std::vector<std::string> _textKeys;

    void Init();
    void OnQualityClick(korv::engine::GameObject* sender);
    void ApplyChanges();
    void OnConfirmClick();
    void UpdateButtonQualityText();
    void Update() override;

private:
    int _newQualityLevel = 0;
};

}  // namespace KorvaneCommon::UI

namespace korv::engine {

// {"Key": "English", "Sprite": "UI/Images/flag_en"}
template <>
struct FieldCodec<KorvaneCommon::UI::StringIndexedSprite> {
    static nlohmann::json Dump(const KorvaneCommon::UI::StringIndexedSprite& v);
    static void Load(KorvaneCommon::UI::StringIndexedSprite& v, const nlohmann::json& j, const FieldContext& c);
    static void Copy(const KorvaneCommon::UI::StringIndexedSprite& from, KorvaneCommon::UI::StringIndexedSprite& to,
                     const FieldContext&) {
        to = from;
    }
};

}  // namespace korv::engine
